// How the match tool scores a stalled game: by who can still reach the
// winning score on a split meadow; and when it sees the meadow split.
#include "rules/brett.h"
#include "rules/fixture.h"
#include "rules/suche.h"
#include "rules/vorzeitig.h"
#include "rules/zufallsspiele.h"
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

// Whether the two territories can still reach a common free cell, decided
// independently on the cells: a flood through free cells from each of them.
// The hedge across the middle splits the meadow, so both answers occur.
TEST(Teilung, BeruehrenSichStimmtMitZellenUeberein) {
    std::array<int, 2> faelle{};
    const auto pruefe = [&](const Spielzustand& s) {
        std::array<std::array<bool, ZellenZahl + 1>, 3> erreicht{};
        for (int p = 1; p <= 2; ++p) {
            auto& r = erreicht[static_cast<std::size_t>(p)];
            std::vector<int> stapel;
            const TSpielerFelder& sp = s.Spieler(p);
            for (int i = 1; i <= sp.Anzahl; ++i)
                stapel.push_back(sp.Feld[static_cast<std::size_t>(i)]);
            while (!stapel.empty()) {
                const int k = stapel.back();
                stapel.pop_back();
                for (const std::uint16_t n : NachbarnVon(k))
                    if (s.Besitz[n] == 0 && s.Blumen[n] != KeineBlume && !r[n]) {
                        r[n] = true;
                        stapel.push_back(n);
                    }
            }
        }
        bool gemeinsam = false;
        for (std::size_t k = 1; k <= ZellenZahl; ++k)
            gemeinsam = gemeinsam || (erreicht[1][k] && erreicht[2][k]);
        ++faelle[gemeinsam ? 1 : 0];
        const Gruppengraph g(s);
        ASSERT_EQ(match::BeruehrenSich(g, StellungAus(g, s)), gemeinsam);
    };
    for (const Partie& partie : Partien(12)) {
        SCOPED_TRACE(partie.Name());
        for (const Spielzustand& s : Stellungen(partie, 9)) {
            pruefe(s);
            Spielzustand geteilt = s;
            for (int k = 20 * Spalten + 1; k <= 24 * Spalten; ++k)
                if (geteilt.Besitz[I(k)] == 0)
                    geteilt.Besitz[I(k)] = geteilt.Blumen[I(k)] = KeineBlume;
            pruefe(geteilt);
        }
    }
    EXPECT_GT(faelle[0], 0);
    EXPECT_GT(faelle[1], 0);
}

// One cell short of the winning score, the tree search takes a colour that
// wins a cell (and so the game), whatever its budget.
