// One turn as a value: where it stops for the early-end question, the
// question's wording by the player examined, how the answer continues it and
// when the game ends; and the one rule of which colours may be chosen.
#include "fixture.h"
#include "rules/zugfolge.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace fesko;
using fesko::test::Brettchen;
using fesko::test::I;

namespace {

// Layout 1, corner start, every free cell colour 1: the first `belegt` free
// cells (in cell order, player 1's corner first) are marked as taken, so
// player 1 is shut in and player 2 reaches exactly the rest.
Spielzustand Eingeschlossen(int belegt) {
    Spielzustand s = Brettchen([](int) { return 1; });
    int gezaehlt = 0;
    for (int k = 1; k <= ZellenZahl && gezaehlt < belegt; ++k)
        if (s.Besitz[I(k)] == 0) {
            s.Besitz[I(k)] = 1;
            ++gezaehlt;
        }
    return s;
}

// Layout 1, every free cell colour 1, rows 5 to 8 taken: player 1 keeps the
// few free cells above the band, player 2 everything below it.
Spielzustand Band() {
    Spielzustand s = Brettchen([](int) { return 1; });
    for (int k = 5 * Spalten + 1; k <= 9 * Spalten; ++k)
        if (s.Besitz[I(k)] == 0)
            s.Besitz[I(k)] = 1;
    return s;
}

} // namespace

// A turn of player 2 through the move and, when the question comes due, the
// answer: where it stops, whom the question is about, and how it ends.
TEST(Zugfolge, ReihenfolgeUndEnde) {
    struct Fall {
        const char* name;
        Spielzustand s;
        int farbe;
        int frageUeber;  // 0: the move asks nothing
        Antwort antwort; // the answer given, when asked
        bool aus;        // the game is over after the turn
        int sieger;      // then: the winner
        Endgrund grund;
    } faelle[] = {
        {"ein gewoehnlicher Zug", Brettchen([](int k) { return 1 + k % 6; }), 2, 0, Antwort::Ja,
         false, 0, Endgrund::Laeuft},
        {"Siegschwelle erreicht, keine Frage mehr", Eingeschlossen(0), 1, 0, Antwort::Nein, true, 2,
         Endgrund::Erreicht},
        // The mover is examined first and asked about; then the other, who
        // is shut in, loses without a question.
        {"Weiterspielen, dann der andere blockiert", Eingeschlossen(1042 - 514), 2, 2, Antwort::Ja,
         true, 2, Endgrund::Eingeschlossen},
        {"Nein beendet fuer den anderen", Eingeschlossen(1042 - 514), 2, 2, Antwort::Nein, true, 1,
         Endgrund::Abgebrochen},
        {"Schliessen zaehlt wie Ja", Eingeschlossen(1042 - 514), 2, 2, Antwort::Geschlossen, true,
         2, Endgrund::Eingeschlossen},
        // The mover can still win; the question is about the other player,
        // after the turn has passed to him.
        {"Frage ueber den anderen, Ja", Band(), 2, 1, Antwort::Ja, false, 0, Endgrund::Laeuft},
        {"Frage ueber den anderen, Nein", Band(), 2, 1, Antwort::Nein, true, 2,
         Endgrund::Abgebrochen},
    };
    for (auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Einstellungen e;
        f.s.AmZug = 2;
        f.s.VorzeitigFragen = 1;
        const Spielzustand vorher = f.s;
        Zug z = Ziehe(f.s, e, f.farbe);
        // The position given stays as it was: the turn is a new value.
        EXPECT_EQ(f.s.Blumen, vorher.Blumen);
        EXPECT_EQ(f.s.Spieler2, vorher.Spieler2);
        EXPECT_EQ(z.stand.Spieler2.Farbe, f.farbe);
        EXPECT_EQ(z.ergebnis.spieler, 2);
        // Every owned flower cell takes the colour: the list but the six start cells.
        const auto& feld = z.stand.Spieler2.Feld;
        EXPECT_EQ(static_cast<long>(z.ergebnis.gefaerbt.size()),
                  std::count_if(feld.begin() + 7, feld.end(), [](int k) { return k; }));
        EXPECT_EQ(z.ergebnis.frageUeber, f.frageUeber);
        if (f.frageUeber != 0) {
            // The turn waits with the examined player `AmZug`; nothing has ended yet.
            EXPECT_EQ(z.stand.AmZug, f.frageUeber);
            EXPECT_NE(z.stand.FrageOffen, 0);
            EXPECT_FALSE(z.ergebnis.aus);
            EXPECT_EQ(z.stand.SpielAus, 0);
            const std::array<int, 3> punkte = z.ergebnis.punkte;
            z = Beantworte(z.stand, e, f.antwort);
            EXPECT_EQ(z.ergebnis.frageUeber, 0);
            // The panel keeps the scores of the move: an early end raises the
            // winner's count, not what is shown.
            EXPECT_EQ(z.ergebnis.punkte, punkte);
        }
        EXPECT_EQ(z.stand.FrageOffen, 0);
        EXPECT_EQ(z.ergebnis.aus, f.aus);
        EXPECT_EQ(z.stand.SpielAus, f.aus ? 1 : 0);
        EXPECT_EQ(z.ergebnis.sieger, f.sieger);
        EXPECT_EQ(z.ergebnis.grund, f.grund);
        // The turn passes also when the move ended the game.
        EXPECT_EQ(z.stand.AmZug, 1);
        EXPECT_EQ(z.ergebnis.amZug, 1);
        // After any answer but "Nein" no question comes in this game again.
        if (f.frageUeber != 0 && f.antwort != Antwort::Nein) {
            EXPECT_EQ(z.stand.VorzeitigFragen, 0);
        }
    }
}

TEST(Zugfolge, AntwortOhneOffeneFrageAendertNichts) {
    Spielzustand s = Brettchen([](int k) { return 1 + k % 6; });
    s.AmZug = 2;
    s.VorzeitigFragen = 1;
    Einstellungen e;
    const Zug z = Beantworte(s, e, Antwort::Nein);
    EXPECT_EQ(z.stand.SpielAus, 0);
    EXPECT_EQ(z.stand.AmZug, 2);
    EXPECT_EQ(z.stand.Spieler1, s.Spieler1);
    EXPECT_EQ(z.stand.VorzeitigFragen, 1);
}

TEST(Zugfolge, OhneFrageWirdWeitergespielt) {
    // Headless players are asked nothing: the question counts as "play on" and comes no more.
    Spielzustand s = Eingeschlossen(1042 - 514);
    s.AmZug = 2;
    s.VorzeitigFragen = 1;
    Einstellungen e;
    const Zug z = ZieheOhneFrage(s, e, 2);
    EXPECT_TRUE(z.ergebnis.aus);
    EXPECT_EQ(z.ergebnis.frageUeber, 0);
    EXPECT_EQ(z.stand.VorzeitigFragen, 0);
    EXPECT_EQ(z.ergebnis.spieler, 2);
    EXPECT_EQ(z.ergebnis.farbe, 2);
}

TEST(Zugfolge, ErlaubteFarben) {
    Einstellungen e;
    e.BlumenAktiv = {0, 1, 1, 0, 1, 1, 0, 1, 1};
    e.FarbZahl = 6;
    std::array<int, FarbenGesamt> farben{};
    const int n = ErlaubteFarben(e, 2, 5, farben);
    EXPECT_EQ(std::vector<int>(farben.begin(), farben.begin() + n), (std::vector<int>{1, 4, 7, 8}));
    for (int c = 0; c <= 9; ++c)
        EXPECT_EQ(FarbeErlaubt(e, 2, 5, c), c == 1 || c == 4 || c == 7 || c == 8) << c;
}
