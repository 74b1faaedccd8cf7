// Hand-made positions for the rules tests: a board whose free cells carry a
// chosen pattern of colours, with both start areas placed.
#pragma once

#include "rules/aufbau.h"
#include "rules/spielzustand.h"
#include "rules/wiesen.h"
#include "rules/zufall.h"

#include <functional>

namespace fesko::test {

// Index of cell k in the per-cell arrays and the territory lists.
inline std::size_t I(int k) {
    return static_cast<std::size_t>(k);
}

// Corner start (or the given one) on layout `wiese`; every free cell gets the
// colour `muster(k)`. Opening colours 7 for player 1 and 8 for player 2, so
// that colours 1..6 are free to choose.
inline Spielzustand Brettchen(const std::function<int(int)>& muster, int wiese = 1,
                              int startPos = 0) {
    Spielzustand s;
    Einstellungen e;
    e.Wiese = static_cast<std::uint8_t>(wiese);
    e.StartPos = static_cast<std::uint8_t>(startPos);
    Zufall z(1);
    LeereSpiel(s, e);
    MarkiereHecken(s, wiese);
    const auto c = Startfelder(s, e, z);
    s.MarkerPos[1] = static_cast<std::uint16_t>(c.spieler1);
    s.MarkerPos[2] = static_cast<std::uint16_t>(c.spieler2);
    BaueBesitzAuf(s);
    for (int k = 1; k <= ZellenZahl; ++k)
        if (s.Blumen[static_cast<std::size_t>(k)] == 0)
            s.Blumen[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(muster(k));
    s.Spieler1.Farbe = 7;
    s.Spieler2.Farbe = 8;
    return s;
}

} // namespace fesko::test
