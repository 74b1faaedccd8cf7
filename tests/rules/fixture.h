// Hand-made positions for the rules tests: a board whose free cells carry a
// chosen pattern of colours, with both start areas placed.
#pragma once

#include "rules/aufbau.h"
#include "rules/brett.h"
#include "rules/spielzustand.h"
#include "rules/wiesen.h"
#include "rules/zufall.h"

#include <functional>
#include <vector>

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

// Layout 1 without hedges, corner start, player 2 to move. The upper 22 rows
// are colour 1, so player 1 in his corner can take 521 cells with it. Below,
// colour 3, except round player 2's start: one free neighbour of colour 1
// and the others of colour 2, with a second ring of colour 2 behind them.
// So colour 2 wins the most now, but leaves colour 1 to player 1; colour 1
// wins one cell and takes his big colour away from him.
struct Zwickmuehle {
    Spielzustand s = Brettchen([](int k) { return (k - 1) / Spalten < 22 ? 1 : 3; });
    Einstellungen e;
    int zwei = 0; // the cells of colour 2, all joined to player 2's start

    Zwickmuehle() {
        s.AmZug = 2;
        std::vector<int> erster;
        for (std::size_t i = 1; i <= 6; ++i)
            for (const std::uint16_t n : NachbarnVon(s.Spieler2.Feld[i]))
                if (s.Besitz[n] == 0 && s.Blumen[n] == 3) {
                    s.Blumen[n] = erster.empty() ? 1 : 2;
                    erster.push_back(n);
                }
        zwei = static_cast<int>(erster.size()) - 1;
        for (std::size_t i = 1; i < erster.size(); ++i)
            for (const std::uint16_t n : NachbarnVon(erster[i]))
                if (s.Besitz[n] == 0 && s.Blumen[n] == 3) {
                    s.Blumen[n] = 2;
                    ++zwei;
                }
    }
};

} // namespace fesko::test
