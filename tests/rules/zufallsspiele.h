// Whole games with random moves over all layouts, colour sets and start
// positions, played the way the turn sequence plays them. The tests of the
// group graph and of the search look at every position on the way.
#pragma once

#include "rules/computer.h"
#include "rules/spiel.h"
#include "rules/spielende.h"
#include "rules/vorzeitig.h"
#include "rules/wiesen.h"
#include "rules/zug.h"
#include "rules/zugfolge.h"

#include <functional>
#include <string>
#include <vector>

namespace fesko::test {

struct Partie {
    Einstellungen e;
    std::uint64_t seed = 0;
    std::string Name() const {
        return "Wiese " + std::to_string(e.Wiese) + ", Start " + std::to_string(e.StartPos) + ", " +
               std::to_string(e.FarbZahl) + " Farben, Seed " + std::to_string(seed);
    }
};

// `anzahl` settings: every layout, 5 to 8 colours (a different set each
// time), every start position.
inline std::vector<Partie> Partien(int anzahl) {
    std::vector<Partie> p;
    for (int i = 0; i < anzahl; ++i) {
        Partie x;
        x.e.Wiese = static_cast<std::uint8_t>(1 + i % WiesenZahl);
        x.e.StartPos = static_cast<std::uint8_t>(i % 3);
        const int farben = 5 + i % 4;
        x.e.BlumenAktiv.fill(0);
        for (int k = 0; k < farben; ++k)
            x.e.BlumenAktiv[static_cast<std::size_t>(1 + (k + i) % FarbenGesamt)] = 1;
        x.e.FarbZahl = static_cast<std::uint8_t>(farben);
        x.seed = 1000 + static_cast<std::uint64_t>(i);
        p.push_back(x);
    }
    return p;
}

// Plays colour c for player `s.AmZug` through the turn (no question is
// asked). True while the game goes on.
inline bool SpieleZug(Spielzustand& s, const Einstellungen& e, int c) {
    Zug z = ZieheOhneFrage(s, e, c);
    s = z.stand;
    return !z.ergebnis.aus;
}

// A random allowed colour for the player to move.
inline int ZufallsFarbe(const Spielzustand& s, const Einstellungen& e, Zufall& z) {
    std::vector<int> erlaubt;
    for (int c = 1; c <= FarbenGesamt; ++c)
        if (FarbeErlaubt(s, e, c))
            erlaubt.push_back(c);
    return erlaubt[static_cast<std::size_t>(z.Random(static_cast<int>(erlaubt.size())))];
}

// Plays a whole game. `waehle` gives the colour for each position (the
// position before the move); `zuege` bounds the game's length.
inline void SpielePartie(const Partie& partie,
                         const std::function<int(Spielzustand&, Zufall&)>& waehle,
                         int zuege = 10000) {
    Spielzustand s;
    Zufall z(partie.seed);
    StarteSpiel(s, partie.e, z);
    for (int i = 0; i < zuege; ++i)
        if (!SpieleZug(s, partie.e, waehle(s, z)))
            break;
}

// Positions along a game of random moves: the start and every `abstand`-th
// move after.
inline std::vector<Spielzustand> Stellungen(const Partie& partie, int abstand) {
    std::vector<Spielzustand> v;
    int zug = 0;
    SpielePartie(partie, [&](Spielzustand& s, Zufall& z) {
        if (zug++ % abstand == 0)
            v.push_back(s);
        return ZufallsFarbe(s, partie.e, z);
    });
    return v;
}

} // namespace fesko::test
