// How the match tool scores a stalled game: by who can still reach the
// winning score on a split meadow.
#include "rules/brett.h"
#include "rules/fixture.h"
#include "rules/suche.h"
#include "rules/vorzeitig.h"
#include "tools/match/urteil.h"

#include <gtest/gtest.h>

using namespace fesko;
using namespace fesko::test;

namespace {

// The corner-start board of layout 1 with a band of hedge cells across rows
// `von` to `bis`: the band splits the free meadow in two.
Spielzustand Geteilt(int von, int bis) {
    Spielzustand s = Brettchen([](int k) { return 1 + k % 6; });
    for (int k = von * Spalten + 1; k <= (bis + 1) * Spalten; ++k)
        if (s.Besitz[I(k)] == 0)
            s.Besitz[I(k)] = s.Blumen[I(k)] = KeineBlume;
    return s;
}

} // namespace

TEST(Stillstand, GehtAnDieSeiteDieNochDieSiegschwelleErreicht) {
    const int schwelle = Siegschwelle(1);
    struct Fall {
        const char* was;
        int von, bis;
    };
    // Near either edge one side keeps nearly the whole meadow; across the
    // middle neither keeps enough; without a band both can still win.
    const Fall faelle[] = {{"band near the top", 6, 7},
                           {"band near the bottom", Reihen - 8, Reihen - 7},
                           {"band across the middle", 20, 23},
                           {"no band", 0, -1}};
    std::array<int, 3> gesehen{};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Spielzustand s = Geteilt(f.von, f.bis);
        const Gruppengraph g(s);
        const Stellung st = StellungAus(g, s);
        // Counted on the board: the free cells connected to each territory.
        const int reicht1 = Erreichbar(s.Spieler1, s.Besitz) - 6 >= schwelle;
        const int reicht2 = Erreichbar(s.Spieler2, s.Besitz) - 6 >= schwelle;
        const int erwartet = reicht1 == reicht2 ? 0 : (reicht1 ? 1 : 2);
        EXPECT_EQ(match::StillstandsSieger(g, st, schwelle), erwartet);
        ++gesehen[static_cast<std::size_t>(erwartet)];
    }
    // The bands give each outcome at least once.
    EXPECT_GT(gesehen[0], 0);
    EXPECT_GT(gesehen[1], 0);
    EXPECT_GT(gesehen[2], 0);
}
