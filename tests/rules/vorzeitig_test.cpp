#include "fixture.h"
#include "rules/spielende.h"
#include "rules/vorzeitig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fesko;
using fesko::test::Brettchen;
using fesko::test::I;

namespace {

// Layout 1, corner start: the first `belegt` free cells (in cell order) are
// taken by player 1, so player 2 in the bottom right corner reaches exactly
// the rest.
Spielzustand Eingeschlossen(int belegt) {
    Spielzustand s = Brettchen([](int) { return 1; });
    int gezaehlt = 0;
    for (int k = 1; k <= ZellenZahl && gezaehlt < belegt; ++k)
        if (s.Besitz[I(k)] == 0) {
            s.Besitz[I(k)] = 1;
            ++gezaehlt;
        }
    s.VorzeitigFragen = 1;
    s.AmZug = 2;
    return s;
}

} // namespace

TEST(VorzeitigesEnde, ErreichbarZaehltStartzellenMit) {
    EXPECT_EQ(Erreichbar(Eingeschlossen(0).Spieler2, Eingeschlossen(0).Besitz), 6 + 1042);
    const Spielzustand s = Eingeschlossen(1042 - 515);
    EXPECT_EQ(Erreichbar(s.Spieler2, s.Besitz), 521);
}

TEST(VorzeitigesEnde, GenauDieSchwelleFragtNichtEinsWenigerFragt) {
    Einstellungen e;
    {
        Spielzustand s = Eingeschlossen(1042 - 515); // reaches 521 = threshold
        EXPECT_EQ(VorzeitigesEnde(s, e), Vorzeitig::Weiter);
    }
    {
        Spielzustand s = Eingeschlossen(1042 - 514); // reaches 520
        const Spielzustand vorher = s;
        // Due, not answered yet: the examination stops and changes nothing.
        EXPECT_EQ(VorzeitigesEnde(s, e), Vorzeitig::Frage);
        EXPECT_EQ(s.VorzeitigFragen, 1);
        EXPECT_EQ(s.Spieler1, vorher.Spieler1);
        EXPECT_EQ(VorzeitigesEnde(s, e, Antwort::Ja), Vorzeitig::Weiter);
        EXPECT_EQ(s.VorzeitigFragen, 0);
        EXPECT_EQ(s.SpielAus, 0);
    }
}

TEST(VorzeitigesEnde, AntwortenEntscheiden) {
    Einstellungen e;
    struct Fall {
        Antwort antwort;
        bool beendet;
        int fragenDanach;
    };
    for (const auto& f : {Fall{Antwort::Nein, true, 1}, Fall{Antwort::Ja, false, 0},
                          Fall{Antwort::Geschlossen, false, 0}}) {
        Spielzustand s = Eingeschlossen(1000);
        const Zellenbytes besitzVorher = s.Besitz;
        const TSpielerFelder spielerVorher = s.Spieler2;
        EXPECT_EQ(VorzeitigesEnde(s, e, f.antwort),
                  f.beendet ? Vorzeitig::Beendet : Vorzeitig::Weiter);
        EXPECT_EQ(s.VorzeitigFragen, f.fragenDanach);
        // The flood works on copies.
        EXPECT_EQ(s.Besitz, besitzVorher);
        EXPECT_EQ(s.Spieler2, spielerVorher);
        if (f.beendet) {
            EXPECT_EQ(s.SpielAus, 1);
            EXPECT_EQ(s.Spieler1.Anzahl, 521 + 10); // the winner is the other player
            EXPECT_EQ(Sieger(s, e), 1);
        }
        // After any answer but "Nein" no further question comes in this game.
        if (!f.beendet) {
            EXPECT_EQ(VorzeitigesEnde(s, e), Vorzeitig::Weiter);
        }
    }
}

TEST(VorzeitigesEnde, BlockierterSpielerEndetDasSpielAuchOhneFrage) {
    Einstellungen e;
    for (int fragen : {0, 1}) {
        Spielzustand s = Eingeschlossen(1042);
        s.VorzeitigFragen = static_cast<std::uint8_t>(fragen);
        // With the question on it comes first; "Ja" does not save a player
        // who cannot gain another cell.
        if (fragen == 1) {
            EXPECT_EQ(VorzeitigesEnde(s, e), Vorzeitig::Frage);
        }
        EXPECT_EQ(VorzeitigesEnde(s, e, Antwort::Ja), Vorzeitig::Beendet);
        EXPECT_EQ(s.SpielAus, 1);
        EXPECT_EQ(s.Spieler1.Anzahl, 531);
    }
}

TEST(Spielende, SchwelleGenauErreicht) {
    Einstellungen e;
    Spielzustand s;
    s.Spieler1.Anzahl = 526;
    s.Spieler2.Anzahl = 526;
    EXPECT_FALSE(SpielIstAus(s, e));
    s.Spieler1.Anzahl = 527;
    EXPECT_TRUE(SpielIstAus(s, e));
    EXPECT_EQ(Sieger(s, e), 1);
    s.Spieler1.Anzahl = 100;
    s.Spieler2.Anzahl = 527;
    EXPECT_EQ(Sieger(s, e), 2);
    s.Spieler2.Anzahl = 10;
    s.SpielAus = 1;
    EXPECT_TRUE(SpielIstAus(s, e));
    e.Wiese = 6;
    s.SpielAus = 0;
    s.Spieler2.Anzahl = 476 + 6;
    EXPECT_TRUE(SpielIstAus(s, e));
}
