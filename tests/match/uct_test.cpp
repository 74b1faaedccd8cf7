// The sparring partner of the match tool: whole games by the rules, and the
// playout rule it is documented with.
#include "rules/computer.h"
#include "rules/suche.h"
#include "rules/zufallsspiele.h"
#include "tools/match/statistik.h"
#include "tools/match/uct.h"

#include <gtest/gtest.h>

using namespace fesko;
using namespace fesko::test;

// Over whole games on every layout, colour count and start, against the
// greedy computer, the partner chooses only allowed colours and leaves the
// board as it was; every game reaches its end.
TEST(Uct, SpieltGanzePartienNachDenRegeln) {
    for (const Partie& partie : Partien(6)) {
        SCOPED_TRACE(partie.Name());
        Spielzustand s;
        Zufall z(partie.seed);
        StarteSpiel(s, partie.e, z);
        const Gruppengraph g(s);
        int zuege = 0;
        bool weiter = true;
        std::uint64_t seed = partie.seed;
        while (weiter && zuege < 2000) {
            int c = 0;
            if (s.AmZug == 1) {
                const Spielzustand vorher = s;
                const auto r = match::UctFarbe(g, StellungAus(g, s), partie.e,
                                               std::chrono::microseconds{300}, ++seed);
                c = r.farbe;
                ASSERT_TRUE(FarbeErlaubt(s, partie.e, c)) << "Zug " << zuege << ", Farbe " << c;
                EXPECT_GE(r.playouts, 1);
                EXPECT_EQ(s.Besitz, vorher.Besitz);
                EXPECT_EQ(s.Spieler1, vorher.Spieler1);
                EXPECT_EQ(s.Spieler2, vorher.Spieler2);
            } else {
                c = GierigeFarbe(s, partie.e, s.Spieler2);
            }
            weiter = SpieleZug(s, partie.e, c);
            ++zuege;
        }
        EXPECT_FALSE(weiter) << "no end after " << zuege << " moves";
    }
}

// The playout takes the greediest colour three times in four, otherwise a
// colour drawn evenly from the allowed ones, and never a forbidden one.
TEST(Uct, PlayoutWaehltMeistDieGierigsteFarbe) {
    const Partie partie = Partien(4)[3]; // eight colours: six allowed
    Spielzustand s;
    Zufall z(partie.seed);
    StarteSpiel(s, partie.e, z);
    const Gruppengraph g(s);
    const Stellung st = StellungAus(g, s);
    const int gierig = GierigeFarbe(s, partie.e, s.Spieler(s.AmZug));
    std::array<int, FarbenGesamt> farben{};
    const int n = ErlaubteFarben(st, partie.e, farben);
    ASSERT_EQ(n, 6);
    constexpr int Ziehungen = 60000;
    std::array<int, FarbenGesamt + 1> zahl{};
    std::uint64_t zufall = 42;
    for (int i = 0; i < Ziehungen; ++i) {
        const int c = match::PlayoutFarbe(g, st, partie.e, zufall);
        ASSERT_TRUE(FarbeErlaubt(s, partie.e, c)) << c;
        ++zahl[static_cast<std::size_t>(c)];
    }
    const double anteilZufall = (100.0 - match::UctGierigProzent) / 100.0;
    for (int i = 0; i < n; ++i) {
        const int c = farben[static_cast<std::size_t>(i)];
        const double erwartet = anteilZufall / n + (c == gierig ? 1 - anteilZufall : 0.0);
        EXPECT_NEAR(zahl[static_cast<std::size_t>(c)] / double{Ziehungen}, erwartet, 0.01)
            << "Farbe " << c;
    }
}

// The interval over board pairs: the textbook values, and a real width when
// every pair scored the same.
TEST(Statistik, WilsonIntervall) {
    struct Fall {
        double p;
        double n;
        double unten;
        double oben;
    };
    const Fall faelle[] = {
        {0.5, 100, 0.4038, 0.5962}, {1.0, 100, 0.9630, 1.0}, {0.0, 100, 0.0, 0.0370},
        {0.8, 25, 0.6087, 0.9114},  {1.0, 1, 0.2065, 1.0},
    };
    for (const Fall& f : faelle) {
        const auto [unten, oben] = match::Wilson(f.p, f.n);
        EXPECT_NEAR(unten, f.unten, 5e-4) << f.p << " over " << f.n;
        EXPECT_NEAR(oben, f.oben, 5e-4) << f.p << " over " << f.n;
    }
}
