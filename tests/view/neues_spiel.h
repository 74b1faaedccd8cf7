// A new game drawn into a scene as the game draws it: background, meadow,
// opening moves, panel. The view tests start from it.
#pragma once

#include "rules/aufbau.h"
#include "rules/spiel.h"
#include "rules/zugfolge.h"
#include "view/szene.h"

#include <cstdint>

namespace fesko::test {

inline void ZeichneNeuesSpiel(Spielzustand& s, Einstellungen& e, Szene& szene, std::uint64_t seed) {
    Zufall z(seed);
    LeereSpiel(s, e);
    szene.ShowBackground();
    BaueWieseAuf(s, e, z);
    szene.ZeichneAufbau();
    for (const Zugergebnis& r : Eroeffnungszuege(s, e))
        szene.ZeigeZug(r);
    szene.ZeigeErgebnis();
    szene.SpielerWechsel();
}

} // namespace fesko::test
