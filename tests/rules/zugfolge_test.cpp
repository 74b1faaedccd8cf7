// One turn through the turn sequence: what the observer hears and in which
// order, the question's wording by the player examined, and when the game
// ends; and the one rule of which colours may be chosen.
#include "fixture.h"
#include "rules/zugfolge.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace fesko;
using fesko::test::Brettchen;
using fesko::test::I;

namespace {

struct Mitschrift : Zugbeobachter, Fragesteller {
    std::string ereignisse;
    Antwort antwort = Antwort::Ja;
    int zellen = 0;
    void ZeichneZelle(int, int) override { ++zellen; }
    void ZeichneMarker(int spieler, int farbe, int) override {
        ereignisse += "Marker" + std::to_string(spieler) + "/" + std::to_string(farbe) + " ";
    }
    void ZeigeErgebnis() override { ereignisse += "Ergebnis "; }
    void SpielfeldPaint() override { ereignisse += "Paint "; }
    void Gezogen(int spieler) override { ereignisse += "Gezogen" + std::to_string(spieler) + " "; }
    void Spielende(int sieger) override { ereignisse += "Ende" + std::to_string(sieger) + " "; }
    void SpielerWechsel() override { ereignisse += "Wechsel "; }
    Antwort Frage(const std::string& text) override {
        ereignisse += "Frage(" + text.substr(0, text.find("  ")) + ") ";
        return antwort;
    }
};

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

} // namespace

TEST(Zugfolge, ReihenfolgeUndEnde) {
    struct Fall {
        const char* name;
        Spielzustand s;
        int farbe;
        Antwort antwort;
        bool weiter;
        const char* ereignisse;
    } faelle[] = {
        {"ein gewoehnlicher Zug", Brettchen([](int k) { return 1 + k % 6; }), 2, Antwort::Ja, true,
         "Marker2/2 Ergebnis Paint Gezogen2 Wechsel "},
        {"Siegschwelle erreicht, keine Frage mehr", Eingeschlossen(0), 1, Antwort::Nein, false,
         "Marker2/1 Ergebnis Paint Gezogen2 Ende2 "},
        // The mover is examined first and asked about; then the other, who
        // is shut in, loses without a question.
        {"Weiterspielen, dann der andere blockiert", Eingeschlossen(1042 - 514), 2, Antwort::Ja,
         false, "Marker2/2 Ergebnis Paint Gezogen2 Frage(Der Computer steht) Ende2 "},
        {"Nein beendet fuer den anderen", Eingeschlossen(1042 - 514), 2, Antwort::Nein, false,
         "Marker2/2 Ergebnis Paint Gezogen2 Frage(Der Computer steht) Ende1 "},
    };
    for (auto& f : faelle) {
        Einstellungen e;
        f.s.AmZug = 2;
        f.s.VorzeitigFragen = 1;
        Mitschrift m;
        m.antwort = f.antwort;
        EXPECT_EQ(Zugfolge(f.s, e, 2, f.farbe, &m, &m), f.weiter) << f.name;
        EXPECT_EQ(m.ereignisse, f.ereignisse) << f.name;
        EXPECT_EQ(f.s.Spieler2.Farbe, f.farbe) << f.name;
        // The turn passes also when the move ended the game.
        EXPECT_EQ(f.s.AmZug, 1) << f.name;
        EXPECT_EQ(f.s.SpielAus, f.weiter ? 0 : 1) << f.name;
        // Every owned flower cell is redrawn: the list but the six start cells.
        const auto& feld = f.s.Spieler2.Feld;
        EXPECT_EQ(m.zellen, std::count_if(feld.begin() + 7, feld.end(), [](int k) { return k; }))
            << f.name;
    }
}

TEST(Zugfolge, OhneFrageWirdWeitergespielt) {
    // Headless players pass no question: it counts as "play on" and comes no more.
    Spielzustand s = Eingeschlossen(1042 - 514);
    s.AmZug = 2;
    s.VorzeitigFragen = 1;
    Einstellungen e;
    EXPECT_FALSE(Zugfolge(s, e, 2, 2, nullptr, nullptr));
    EXPECT_EQ(s.VorzeitigFragen, 0);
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
