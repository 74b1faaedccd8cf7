// The tip: for whoever is to move, the colour the search chooses in the same
// position within the same limits, never a forbidden one; none while the
// computer thinks or once the game is over.
#include "partie.h"
#include "rules/gruppen.h"
#include "rules/suche.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace fesko;

TEST(Tipp, IstDieWahlDerSucheFuerDenSpielerAmZug) {
    // A fixed depth instead of the time budget: the same answer on any
    // machine, so that the search can be asked again for comparison.
    Suchgrenzen grenzen = GrenzenFuer(Spielstaerke::Meister);
    grenzen.zeit = {};
    grenzen.wandzeit = {};
    grenzen.tiefe = 2;
    int tipps = 0;
    for (int i = 0; i < 6; ++i) {
        Einstellungen e = test::Reihe(i);
        e.VorzeitigErlaubt = 0;
        // Two people: the tip serves player 1 as well as player 2.
        e.Gegner = static_cast<std::uint8_t>(i < 4 ? 1 : 0);
        test::Partie p(e, 300 + static_cast<std::uint32_t>(i));
        p.ablauf.SetzeTippGrenzen(grenzen);
        int tipp = 0;
        test::Tipphoerer hoerer;
        hoerer.bei = [&tipp](int farbe) { tipp = farbe; };
        p.ablauf.Beobachte(hoerer);
        Zufall wahl(static_cast<std::uint64_t>(i));
        for (int zug = 0; p.s.SpielAus == 0; ++zug) {
            SCOPED_TRACE("game " + std::to_string(i) + ", move " + std::to_string(zug));
            ASSERT_TRUE(p.ablauf.KannTipp());
            if (zug % 3 == 0) {
                tipp = 0;
                p.ablauf.Tipp();
                ASSERT_TRUE(test::WarteAufTipp(p.ablauf));
                const Gruppengraph g(p.s);
                EXPECT_EQ(tipp, Suche(g, StellungAus(g, p.s), p.e, grenzen).farbe);
                EXPECT_TRUE(FarbeErlaubt(p.s, p.e, tipp)) << "colour " << tipp;
                ++tipps;
            }
            p.Waehle(p.Zufallsfarbe(wahl));
        }
        EXPECT_FALSE(p.ablauf.KannTipp()) << "the game is over";
        EXPECT_TRUE(p.ablauf.TippGenutzt());
    }
    EXPECT_GT(tipps, 30);
}

// A tip asked for just before the game moves on is dropped: the move
// withdraws it, and nothing arrives for the position after.
TEST(Tipp, NachDemZugKommtKeinAlterTipp) {
    Einstellungen e = test::Reihe(3);
    e.Gegner = 1;
    test::Partie p(e, 77);
    int tipps = 0;
    test::Tipphoerer hoerer;
    hoerer.bei = [&tipps](int) { ++tipps; };
    p.ablauf.Beobachte(hoerer);
    p.ablauf.Tipp(); // with Meister's own budget, on its thread
    Zufall wahl(1);
    p.Waehle(p.Zufallsfarbe(wahl));
    // The withdrawn search stops at once; whatever reaches the event loop
    // from it within a second is dropped.
    EXPECT_FALSE(test::WarteAufTipp(p.ablauf, 1000));
    EXPECT_EQ(tipps, 0);
}
