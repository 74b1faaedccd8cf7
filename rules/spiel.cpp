#include "spiel.h"

#include "zug.h"

namespace fesko {

Startzentren StarteSpiel(Spielzustand& s, const Einstellungen& e, Zufall& z) {
    LeereSpiel(s, e);
    const Startzentren c = BaueWieseAuf(s, e, z);
    s.AmZug = 1;
    TesteZug(s, s.Spieler1, nullptr);
    s.AmZug = 2;
    TesteZug(s, s.Spieler2, nullptr);
    s.AmZug = e.Gegner == 1 ? 1 : 2;
    return c;
}

} // namespace fesko
