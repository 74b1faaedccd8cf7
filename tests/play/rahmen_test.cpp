// The selection frame shows exactly while a person here who chooses by
// keyboard is to move: player 1 of two people, the person against the
// computer once he has used a key, never once the game is over; it keeps
// its slot from turn to turn and goes back to slot 1 with a new game.
#include "partie.h"

#include <gtest/gtest.h>

using namespace fesko;

TEST(Rahmen, ZeigtSichNurDemTastaturspielerAmZug) {
    const struct {
        int gegner;
        bool taste; // the person against the computer chose by key first
    } faelle[] = {{1, false}, {0, false}, {0, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "opponent " << f.gegner << ", key " << f.taste);
        Einstellungen e = test::Reihe(f.gegner == 1 ? 3 : 0);
        e.VorzeitigErlaubt = 0;
        test::Partie p(e, 41);
        if (f.taste) {
            // A key that moves the frame: it shows from now on, on his turns.
            p.eingabe.FormKeyDown(Taste::Rechts);
            EXPECT_EQ(p.rahmen.Slot(), 2);
        }
        Zufall wahl(5);
        for (int zug = 0; zug < 300 && p.s.SpielAus == 0; ++zug) {
            const bool tastatur = f.gegner == 1 ? p.s.AmZug == 1 : f.taste;
            ASSERT_EQ(p.rahmen.Sichtbar(), tastatur) << "move " << zug;
            p.Waehle(p.Zufallsfarbe(wahl));
        }
        ASSERT_NE(p.s.SpielAus, 0);
        EXPECT_FALSE(p.rahmen.Sichtbar()) << "the game is over";
        p.rahmen.SetzeSlot(3);
        p.ablauf.NeueWiese(42);
        EXPECT_EQ(p.rahmen.Slot(), 1);
    }
}

// Two people: the keyboard player's digits put the frame on their slot and
// choose it; a digit beyond the palette, or on the other player's turn, does
// nothing; a colour one of them holds is refused with the frame left there.
TEST(Rahmen, ZiffernFuerDenTastaturspieler) {
    Einstellungen e = test::Reihe(3);
    e.Gegner = 1;
    e.VorzeitigErlaubt = 0;
    test::Partie p(e, 8);
    ASSERT_EQ(p.s.AmZug, 1);
    const auto vorher = p.s.Spieler1;
    p.eingabe.FormKeyDown(Taste::Andere, e.FarbZahl + 1);
    EXPECT_EQ(p.s.Spieler1, vorher);
    EXPECT_EQ(p.rahmen.Slot(), 1);

    int gehalten = 1;
    while (SlotFarbe(p.e, gehalten) != p.s.Spieler2.Farbe)
        ++gehalten;
    p.notizen.rufe.clear();
    p.eingabe.FormKeyDown(Taste::Andere, gehalten);
    EXPECT_EQ(p.rahmen.Slot(), gehalten);
    EXPECT_TRUE(p.rahmen.Sichtbar());
    EXPECT_EQ(p.notizen.rufe, std::vector<std::string>{"ton2.wav"});

    int frei = 1;
    while (!FarbeErlaubt(p.s, p.e, SlotFarbe(p.e, frei)))
        ++frei;
    p.eingabe.FormKeyDown(Taste::Andere, frei);
    EXPECT_EQ(p.s.Spieler1.Farbe, SlotFarbe(p.e, frei));
    EXPECT_EQ(p.s.AmZug, 2);
    EXPECT_FALSE(p.rahmen.Sichtbar());

    // Player 2 chooses by mouse: his turn takes no digit.
    const auto zweiter = p.s.Spieler2;
    p.eingabe.FormKeyDown(Taste::Andere, 1);
    EXPECT_EQ(p.s.Spieler2, zweiter);
    EXPECT_EQ(p.s.AmZug, 2);
}
