#include "fixture.h"
#include "rules/computer.h"
#include "rules/zug.h"
#include "rules/zugfolge.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fesko;
using fesko::test::Brettchen;
using fesko::test::I;

namespace {

// Column 1 carries colour 2 from top to bottom: 42 free cells (rows 1 and 3
// of that column, cells 26 and 74, belong to player 1's corner start area),
// one chain that touches the start area and runs away from it to the bottom.
int Kette(int k) {
    return Spalte(k) == 1 ? 2 : 1;
}

} // namespace

TEST(TesteZug, EineKetteWirdGanzGewonnen) {
    Spielzustand s = Brettchen(Kette);
    s.AmZug = 1;
    const Zugergebnis r = Wachse(s, 2);
    EXPECT_EQ(s.Spieler1.Farbe, 2);
    EXPECT_EQ(s.Spieler1.Anzahl, 6 + 42);
    EXPECT_EQ(s.Spieler1.Feld[7], 122); // discovered first, from start cell 97
    for (int i = 7; i <= s.Spieler1.Anzahl; ++i) {
        const int k = s.Spieler1.Feld[I(i)];
        EXPECT_EQ(Spalte(k), 1);
        EXPECT_EQ(s.Besitz[I(k)], 1);
    }
    EXPECT_EQ(s.Spieler1.Feld[49], 0);
    // The new cells take the colour in the order they are walked; start-area
    // cells carry no flower and are not named.
    const std::vector<std::uint16_t> neu(s.Spieler1.Feld.begin() + 7, s.Spieler1.Feld.begin() + 49);
    EXPECT_EQ(r.gefaerbt, neu);
    EXPECT_EQ(r.gewonnen, neu);
    EXPECT_EQ(r.spieler, 1);
    EXPECT_EQ(r.farbe, 2);
    EXPECT_EQ(r.punkte, (std::array<int, 3>{0, 42, 0}));
}

TEST(TesteZug, FarbeOhneGewinnFaerbtDasGebietTrotzdemUm) {
    Spielzustand s = Brettchen(Kette);
    s.AmZug = 1;
    Wachse(s, 2);
    const Zugergebnis r = Wachse(s, 3); // no cell of colour 3 anywhere
    EXPECT_EQ(s.Spieler1.Anzahl, 48);
    EXPECT_EQ(r.gefaerbt.size(), 42u);
    EXPECT_TRUE(r.gewonnen.empty());
    for (int i = 7; i <= 48; ++i)
        EXPECT_EQ(s.Blumen[s.Spieler1.Feld[I(i)]], 3);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(s.Blumen[s.Spieler1.Feld[I(i)]], KeineBlume);
}

TEST(TesteZug, FremdeZellenBleibenFremd) {
    Spielzustand s = Brettchen(Kette);
    // Player 2 already owns part of the chain: player 1 must stop there.
    for (int r = 10; r < Reihen; ++r) {
        s.Besitz[I(Zelle(r, 1))] = 2;
    }
    s.AmZug = 1;
    s.Spieler1.Farbe = 2;
    TesteZug(s, s.Spieler1);
    EXPECT_EQ(s.Spieler1.Anzahl, 6 + 8); // rows 0, 2 and 4..9
    EXPECT_EQ(s.Besitz[I(Zelle(10, 1))], 2);
}

TEST(TesteZug, SimulierterZugHinterlaesstKeineSpur) {
    Spielzustand s = Brettchen(Kette);
    s.AmZug = 1;
    const Spielzustand vorher = s;
    TSpielerFelder kopie = s.Spieler1;
    kopie.Farbe = 2;
    SimuliereZug(s, kopie);
    EXPECT_EQ(kopie.Anzahl, 48);
    EXPECT_EQ(s.Blumen, vorher.Blumen);
    EXPECT_EQ(s.Besitz, vorher.Besitz);
    EXPECT_EQ(s.Spieler1, vorher.Spieler1);
    // The real move wins the same cells in the same order.
    TSpielerFelder echt = s.Spieler1;
    echt.Farbe = 2;
    TesteZug(s, echt);
    EXPECT_EQ(echt, kopie);
}

TEST(Computerzug, WaehltDenGroesstenGewinnUndBeiGleichstandDieKleinereFarbe) {
    struct Fall {
        const char* was;
        int farbe50, farbe98; // the two free cells next to the corner territory
        std::array<std::uint8_t, 9> aktiv;
        int erwartet;
    };
    const Fall faelle[] = {
        {"nichts zu gewinnen: kleinste erlaubte Farbe", 8, 8, {0, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
        {"Farbe 1 aus", 8, 8, {0, 0, 1, 1, 1, 1, 1, 1, 1}, 2},
        {"Gleichstand 3 gegen 4", 4, 3, {0, 1, 1, 1, 1, 1, 1, 1, 1}, 3},
        {"eigene und gegnerische Farbe nie", 7, 8, {0, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
    };
    for (const auto& f : faelle) {
        Spielzustand s = Brettchen([](int) { return 8; });
        s.Blumen[50] = static_cast<std::uint8_t>(f.farbe50);
        s.Blumen[98] = static_cast<std::uint8_t>(f.farbe98);
        Einstellungen e;
        e.BlumenAktiv = f.aktiv;
        e.FarbZahl = static_cast<std::uint8_t>(AktiveFarben(e));
        s.AmZug = 1;
        const TSpielerFelder mensch = s.Spieler2;
        const Zug z = Computerzug(s, e);
        EXPECT_EQ(z.stand.Spieler1.Farbe, f.erwartet) << f.was;
        EXPECT_EQ(z.ergebnis.farbe, f.erwartet) << f.was;
        EXPECT_EQ(z.stand.Spieler2, mensch);
    }
}

TEST(Computerzug, MehrGewinnSchlaegtKleinereFarbe) {
    // Colour 3 wins one cell, colour 5 wins a chain of two.
    Spielzustand s = Brettchen([](int) { return 8; });
    s.Blumen[98] = 3;
    s.Blumen[50] = 5;
    s.Blumen[27] = 5; // reached only through 50
    Einstellungen e;
    s.AmZug = 1;
    const Zug z = Computerzug(s, e);
    EXPECT_EQ(z.stand.Spieler1.Farbe, 5);
    EXPECT_EQ(z.stand.Spieler1.Anzahl, 8);
    std::vector<std::uint16_t> gewonnen = z.ergebnis.gewonnen;
    std::sort(gewonnen.begin(), gewonnen.end());
    EXPECT_EQ(gewonnen, (std::vector<std::uint16_t>{27, 50}));
}
