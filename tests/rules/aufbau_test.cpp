/*
 * Checks how a new meadow is built, with its hedges, start areas, flowers and markers, and which
 * settings are refused. Tests of the start areas alone run LeereSpiel, MarkiereHecken and
 * Startfelder in that order; tests of the finished board go through BaueWieseAuf or StarteSpiel.
 * Random numbers come from a seeded Zufall that the set-up advances, so a run can be repeated, yet
 * boards drawn in turn from one generator differ.
 */
#include "fixture.h"
#include "rules/aufbau.h"
#include "rules/spiel.h"
#include "rules/wiesen.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace fesko;
using fesko::test::I;

namespace {

// Takes the generator by reference, so the next call carries on in the same random stream and
// gives another board.
Spielzustand NeueWiese(const Einstellungen& e, Zufall& z) {
    Spielzustand s;
    LeereSpiel(s, e);
    BaueWieseAuf(s, e, z);
    return s;
}

// The list counts from 1, so Feld[0] stays out. Comparing vectors makes the order of the six cells
// count too.
std::vector<int> Startliste(const TSpielerFelder& f) {
    return {f.Feld[1], f.Feld[2], f.Feld[3], f.Feld[4], f.Feld[5], f.Feld[6]};
}

} // namespace

// Of the 1056 cells, the hedges and two start areas of seven cells carry no flower. Layout 2
// leaves 1056 - 34 - 14 = 1008, so 504 wins; layout 3 leaves 999, and the + 1 rounds its half up
// to 500.
TEST(Wiesen, HeckenzahlenUndSchwellen) {
    const int hecken[] = {0, 0, 34, 43, 49, 45, 90};
    for (int w = 1; w <= WiesenZahl; ++w) {
        EXPECT_EQ(static_cast<int>(Heckenzellen(w).size()), hecken[w]) << "Wiese " << w;
        EXPECT_EQ(Blumenzellen[I(w)], ZellenZahl - hecken[w] - 14);
        EXPECT_EQ(Siegschwelle(w), (Blumenzellen[I(w)] + 1) / 2);
    }
    EXPECT_TRUE(IstHecke(2, 522));
    EXPECT_FALSE(IstHecke(2, 498));
    EXPECT_TRUE(IstHecke(5, 548));
    EXPECT_FALSE(IstHecke(5, 533));
}

TEST(Aufbau, BlumenzahlJeWieseUndStartposition) {
    Zufall z(7);
    for (int w = 1; w <= WiesenZahl; ++w) {
        for (int pos = 0; pos <= 2; ++pos) {
            Einstellungen e;
            e.Wiese = static_cast<std::uint8_t>(w);
            e.StartPos = static_cast<std::uint8_t>(pos);
            const Spielzustand s = NeueWiese(e, z);
            int blumen = 0;
            for (int k = 1; k <= ZellenZahl; ++k) {
                const auto b = s.Blumen[I(k)];
                ASSERT_TRUE(b == KeineBlume || (b >= 1 && b <= 8));
                blumen += b != KeineBlume ? 1 : 0;
                // Besitz: never free exactly on hedge and start-area cells.
                ASSERT_EQ(s.Besitz[I(k)], b == KeineBlume ? KeineBlume : 0);
                if (IstHecke(w, k)) {
                    ASSERT_EQ(b, KeineBlume) << "Hecke " << k;
                }
            }
            // The count comes out only if the fourteen start cells are distinct and off the
            // hedges: a cell shared by both areas would leave one flower too many.
            EXPECT_EQ(blumen, Blumenzellen[I(w)]) << "Wiese " << w << " Start " << pos;
            // Six, not seven: the centre of the start area is neither in the player's list nor
            // counted in Anzahl.
            EXPECT_EQ(s.Spieler1.Anzahl, 6);
            EXPECT_EQ(s.Spieler2.Anzahl, 6);
            EXPECT_NE(s.Spieler1.Farbe, s.Spieler2.Farbe);
        }
    }
}

TEST(Aufbau, NurAktiveFarbenWerdenGesaet) {
    Einstellungen e;
    e.BlumenAktiv = {0, 0, 1, 0, 1, 1, 0, 1, 1}; // colours 2, 4, 5, 7, 8
    e.FarbZahl = 5;
    Zufall z(3);
    std::set<int> gesehen;
    for (int spiel = 0; spiel < 30; ++spiel) {
        const Spielzustand s = NeueWiese(e, z);
        for (int k = 1; k <= ZellenZahl; ++k)
            if (s.Blumen[I(k)] != KeineBlume)
                gesehen.insert(s.Blumen[I(k)]);
        for (int f : {int(s.Spieler1.Farbe), int(s.Spieler2.Farbe)})
            EXPECT_EQ(e.BlumenAktiv[I(f)], 1) << f;
        EXPECT_NE(s.Spieler1.Farbe, s.Spieler2.Farbe);
    }
    // Equality works both ways: no inactive colour was sown, and each active one turned up
    // somewhere in the thirty boards.
    EXPECT_EQ(gesehen, (std::set<int>{2, 4, 5, 7, 8}));
}

TEST(Aufbau, StartlistenUndMarkerzentren) {
    struct Fall {
        int wiese, startPos;
        std::vector<int> liste1, liste2;
        int zentrum1, zentrum2;
    };
    // The lists run two rows up, one up, two down and one down in the centre's own column, then
    // one up and one down in the column beside it. The row decides the side: centre 49 in even row
    // 2 takes 26 and 74 to its right, centre 1008 in odd row 41 takes 983 and 1031 to its left.
    const Fall faelle[] = {
        {1, 0, {1, 25, 97, 73, 26, 74}, {960, 984, 1056, 1032, 983, 1031}, 49, 1008},
        {1, 1, {464, 488, 560, 536, 487, 535}, {473, 497, 569, 545, 496, 544}, 512, 521},
    };
    for (const auto& f : faelle) {
        Einstellungen e;
        e.Wiese = static_cast<std::uint8_t>(f.wiese);
        e.StartPos = static_cast<std::uint8_t>(f.startPos);
        Zufall z(1);
        Spielzustand s;
        LeereSpiel(s, e);
        MarkiereHecken(s, f.wiese);
        const auto c = Startfelder(s, e, z);
        EXPECT_EQ(Startliste(s.Spieler1), f.liste1);
        EXPECT_EQ(Startliste(s.Spieler2), f.liste2);
        EXPECT_EQ(s.Spieler1.Feld[7], 0);
        EXPECT_EQ(c.spieler1, f.zentrum1);
        EXPECT_EQ(c.spieler2, f.zentrum2);

        // The whole set-up keeps each player's centre as his marker's place.
        Spielzustand ganz;
        LeereSpiel(ganz, e);
        Zufall z2(1);
        BaueWieseAuf(ganz, e, z2);
        EXPECT_EQ(ganz.MarkerPos[1], f.zentrum1);
        EXPECT_EQ(ganz.MarkerPos[2], f.zentrum2);
    }
}

// Blumenzellen counts the fourteen start cells apart from the hedges, so a hedge reaching into a
// fixed start area would put the flower count and the winning score off.
TEST(Aufbau, FesteMittelstartsBeruehrenKeineHecke) {
    for (int w = 1; w <= WiesenZahl; ++w) {
        Einstellungen e;
        e.Wiese = static_cast<std::uint8_t>(w);
        e.StartPos = 1;
        Spielzustand s;
        Zufall z(1);
        LeereSpiel(s, e);
        MarkiereHecken(s, w);
        const auto c = Startfelder(s, e, z);
        for (int zentrum : {c.spieler1, c.spieler2})
            for (int k : Startbereich(zentrum))
                EXPECT_FALSE(IstHecke(w, k)) << "Wiese " << w << " Zelle " << k;
    }
}

TEST(Aufbau, StartfeldFrei) {
    Spielzustand leer;
    struct Fall {
        int k;
        bool frei;
    };
    // A centre needs all six neighbours on the board. Cell 48 in row 1 has none two rows up, 72
    // lacks those on its right at the end of row 2, 73 those on its left at the start of row 3,
    // and corner cell 1 has only three.
    for (const auto& f : {Fall{49, true}, Fall{1008, true}, Fall{48, false}, Fall{72, false},
                          Fall{73, false}, Fall{1, false}, Fall{512, true}})
        EXPECT_EQ(StartfeldFrei(leer, f.k), f.frei) << f.k;

    // A marked neighbour refuses the centre; one cell farther away does not.
    Spielzustand s;
    s.Blumen[I(512 + 25)] =
        KeineBlume; // lower right of 512 (odd row: +24) is 536; 537 is not a neighbour
    EXPECT_TRUE(StartfeldFrei(s, 512));
    s.Blumen[I(536)] = KeineBlume;
    EXPECT_FALSE(StartfeldFrei(s, 512));
}

TEST(Aufbau, ZufallsstartsUeberlappenNieUndMeidenHecken) {
    Zufall z(11);
    for (int w = 1; w <= WiesenZahl; ++w) {
        for (int runde = 0; runde < 20; ++runde) {
            Einstellungen e;
            e.Wiese = static_cast<std::uint8_t>(w);
            e.StartPos = 2;
            Spielzustand s;
            LeereSpiel(s, e);
            MarkiereHecken(s, w);
            const auto c = Startfelder(s, e, z);
            std::set<int> zellen;
            for (int zentrum : {c.spieler1, c.spieler2})
                for (int k : Startbereich(zentrum)) {
                    EXPECT_FALSE(IstHecke(w, k));
                    zellen.insert(k);
                }
            // Two areas of seven cells: a single shared cell would leave only 13 in the set.
            EXPECT_EQ(zellen.size(), 14u);
        }
    }
}

TEST(Aufbau, ZweiSpieleHintereinanderUnterscheidenSich) {
    Zufall z(5);
    Einstellungen e;
    e.StartPos = 2;
    Spielzustand a;
    Spielzustand b;
    // Both games draw from z, the second where the first stopped. The seed matters: random starts
    // could by chance put player 1 on the same cells twice, and the last check would fail.
    StarteSpiel(a, e, z);
    StarteSpiel(b, e, z);
    EXPECT_NE(a.Blumen, b.Blumen);
    EXPECT_NE(a.Spieler1.Feld, b.Spieler1.Feld);
}

TEST(Aufbau, GleicherSeedGleichesSpiel) {
    Einstellungen e;
    e.StartPos = 2;
    Zufall z1(99);
    Zufall z2(99);
    Spielzustand a;
    Spielzustand b;
    StarteSpiel(a, e, z1);
    StarteSpiel(b, e, z2);
    EXPECT_EQ(a.Blumen, b.Blumen);
    EXPECT_EQ(a.Spieler1, b.Spieler1);
}

// A refused setting says which one and its values, no words: the shell
// words it in the player's language.
TEST(Einstellungen, UngueltigeWerdenMitCodeUndWertenAbgelehnt) {
    using F = Einstellungsfehler;
    // Each row spoils the default settings in one respect and names the values the exception has
    // to carry. The second value is 0 except where two numbers disagree, as with 7 colours stated
    // against 8 flags set. For a bad flag the value is the colour's index 3, not the flag's 2.
    struct Fall {
        const char* was;
        void (*aendern)(Einstellungen&);
        F fehler;
        int wert, zweiterWert;
    };
    const Fall faelle[] = {
        {"Wiese 0", [](Einstellungen& e) { e.Wiese = 0; }, F::Wiese, 0, 0},
        {"Wiese 7", [](Einstellungen& e) { e.Wiese = 7; }, F::Wiese, 7, 0},
        {"Start 3", [](Einstellungen& e) { e.StartPos = 3; }, F::Startposition, 3, 0},
        {"Gegner 2", [](Einstellungen& e) { e.Gegner = 2; }, F::Gegner, 2, 0},
        {"vier Farben",
         [](Einstellungen& e) {
             e.BlumenAktiv = {0, 1, 1, 1, 1, 0, 0, 0, 0};
             e.FarbZahl = 4;
         },
         F::ZuWenigeFarben, 4, 0},
        {"keine Farbe",
         [](Einstellungen& e) {
             e.BlumenAktiv = {};
             e.FarbZahl = 0;
         },
         F::ZuWenigeFarben, 0, 0},
        {"Farbzahl passt nicht", [](Einstellungen& e) { e.FarbZahl = 7; }, F::FarbzahlFalsch, 7, 8},
        {"Flag 2", [](Einstellungen& e) { e.BlumenAktiv[3] = 2; }, F::Blumenfarbe, 3, 0},
        {"Staerke 9", [](Einstellungen& e) { e.Computerstaerke = static_cast<Spielstaerke>(9); },
         F::Computerstaerke, 9, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Einstellungen e;
        f.aendern(e);
        Spielzustand s;
        Zufall z(1);
        try {
            StarteSpiel(s, e, z);
            ADD_FAILURE() << "nicht abgelehnt";
        } catch (const UngueltigeEinstellungen& fehler) {
            EXPECT_EQ(fehler.Fehler(), f.fehler);
            EXPECT_EQ(fehler.Wert(), f.wert);
            EXPECT_EQ(fehler.ZweiterWert(), f.zweiterWert);
            EXPECT_NE(std::string(fehler.what()).find(std::to_string(f.wert)), std::string::npos)
                << fehler.what();
        }
    }
    Einstellungen gut;
    EXPECT_NO_THROW(PruefeEinstellungen(gut));
}
