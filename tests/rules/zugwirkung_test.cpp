// Why a colour is worth choosing, one move deep on each side: what it wins
// now, what it leaves the other player for his answer (nothing once it ends
// the game), and the reason given for a tip that is not the biggest gain.
#include "fixture.h"
#include "rules/zugwirkung.h"

#include <gtest/gtest.h>

using namespace fesko;
using fesko::test::Brettchen;
using fesko::test::Zwickmuehle;

namespace {

constexpr int ObereReihen = 22 * Spalten - 7; // player 1's start area lies in them

// Layout 1, corner start, player 2 to move: the upper 22 rows colour 1, the
// lower 22 colour 2. Each half holds 521 free cells, the winning score.
Spielzustand Haelften() {
    Spielzustand s = Brettchen([](int k) { return (k - 1) / Spalten < 22 ? 1 : 2; });
    s.AmZug = 2;
    return s;
}

TEST(Zugwirkung, WinsNowAndLeavesTheOtherPlayer) {
    const Zwickmuehle z;
    ASSERT_GT(z.zwei, 10);
    struct Fall {
        int farbe;
        Zugwirkung erwartet;
    } faelle[] = {
        {2, {z.zwei, ObereReihen}}, // the biggest gain, and player 1 answers with colour 1
        {1, {1, 0}},                // colour 1 is the mover's now: player 1 has nothing to take
        {4, {0, ObereReihen}},      // nothing now, and nothing taken from player 1
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.farbe);
        const Zugwirkung w = Wirkung(z.s, z.e, f.farbe);
        EXPECT_EQ(w.gewinn, f.erwartet.gewinn);
        EXPECT_EQ(w.gegnerHoechstens, f.erwartet.gegnerHoechstens);
    }
}

// Player 1's half is still free after player 2 takes his, but the game is
// over: there is no answer.
TEST(Zugwirkung, AMoveThatEndsTheGameLeavesNothing) {
    const Spielzustand s = Haelften();
    const Einstellungen e;
    ASSERT_EQ(Siegschwelle(e.Wiese), 521);
    const Zugwirkung sieg = Wirkung(s, e, 2);
    EXPECT_EQ(sieg.gewinn, 521);
    EXPECT_EQ(sieg.gegnerHoechstens, 0);
    const Zugwirkung nichts = Wirkung(s, e, 3);
    EXPECT_EQ(nichts.gewinn, 0);
    EXPECT_EQ(nichts.gegnerHoechstens, 521);
}

TEST(Zugwirkung, TheReasonForATip) {
    const Zwickmuehle z;
    const Spielzustand haelften = Haelften();
    // Where no colour wins anything, each of them is the biggest gain.
    Spielzustand nirgends = Brettchen([](int) { return 1; });
    nirgends.AmZug = 2;
    nirgends.Spieler2.Farbe = 1; // player 2 may not take colour 1, which is everywhere
    struct Fall {
        const char* was;
        const Spielzustand& s;
        int farbe;
        Tippbegruendung erwartet;
    } faelle[] = {
        {"the biggest gain", z.s, 2, {z.zwei, Tippgrund::GroessterGewinn}},
        {"less now, but it takes the other player's colour", z.s, 1, {1, Tippgrund::LaesstWeniger}},
        {"less now, and the other player keeps his colour", z.s, 4, {0, Tippgrund::Spaeter}},
        {"the winning move is the biggest gain", haelften, 2, {521, Tippgrund::GroessterGewinn}},
        {"less than the winning move, which leaves nothing", haelften, 3, {0, Tippgrund::Spaeter}},
        {"nothing wins anything", nirgends, 5, {0, Tippgrund::GroessterGewinn}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Tippbegruendung b = BegruendeTipp(f.s, Einstellungen{}, f.farbe);
        EXPECT_EQ(b.gewinn, f.erwartet.gewinn);
        EXPECT_EQ(b.grund, f.erwartet.grund);
    }
}

} // namespace
