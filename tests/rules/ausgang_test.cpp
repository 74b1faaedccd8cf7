// How a game came out, as the rules record it when they end the game: the
// winner, the scores actually reached (also after an early end raised the
// winner's count) and the reason an early end was decided.
#include "fixture.h"
#include "rules/ausgang.h"
#include "rules/spielende.h"
#include "rules/vorzeitig.h"

#include <gtest/gtest.h>

namespace fesko {
namespace {

using test::I;

// Gives the free cell k to a player, as a growth move would.
void Gib(Spielzustand& s, int spieler, int k) {
    TSpielerFelder& f = s.Spieler(spieler);
    s.Besitz[I(k)] = static_cast<std::uint8_t>(spieler);
    ++f.Anzahl;
    f.Feld[f.Anzahl] = static_cast<std::uint16_t>(k);
}

// Gives a player every free cell in rows `von` to `bis`.
void GibReihen(Spielzustand& s, int spieler, int von, int bis) {
    for (int k = 1; k <= ZellenZahl; ++k)
        if (s.Besitz[I(k)] == 0 && Reihe(k) >= von && Reihe(k) <= bis)
            Gib(s, spieler, k);
}

// Gives the other player every free cell that touches `spieler`'s territory.
void SchliesseEin(Spielzustand& s, int spieler) {
    const TSpielerFelder f = s.Spieler(spieler);
    for (std::size_t i = 1; i <= f.Anzahl; ++i)
        for (const std::uint16_t n : NachbarnVon(f.Feld[i]))
            if (s.Besitz[n] == 0)
                Gib(s, 3 - spieler, n);
}

int Frei(const Spielzustand& s) {
    int frei = 0;
    for (int k = 1; k <= ZellenZahl; ++k)
        frei += s.Besitz[I(k)] == 0 ? 1 : 0;
    return frei;
}

TEST(Ausgang, LaufendesSpielHatKeinenSieger) {
    const Spielzustand s = test::Brettchen([](int k) { return 1 + k % 6; });
    const Ausgang a = BestimmeAusgang(s, Einstellungen{});
    EXPECT_EQ(a.grund, Endgrund::Laeuft);
    EXPECT_EQ(a.sieger, 0);
    EXPECT_EQ(a.punkte1, 0);
    EXPECT_EQ(a.schwelle, 521);
}

TEST(Ausgang, SiegDurchDieSchwelleFuerBeideSeiten) {
    for (const int wiese : {1, 4, 6})
        for (const int sieger : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "layout " << wiese << ", winner " << sieger);
            Einstellungen e;
            e.Wiese = static_cast<std::uint8_t>(wiese);
            Spielzustand s = test::Brettchen([](int k) { return 1 + k % 6; }, wiese);
            const int schwelle = SiegschwelleTabelle[I(wiese)];
            // The loser holds a few rows, the winner exactly the winning score.
            GibReihen(s, 3 - sieger, sieger == 1 ? 40 : 0, sieger == 1 ? 43 : 3);
            for (int k = 1; k <= ZellenZahl && Punkte(s.Spieler(sieger)) < schwelle; ++k)
                if (s.Besitz[I(k)] == 0)
                    Gib(s, sieger, k);
            ASSERT_TRUE(BeendeWennEntschieden(s, e));
            EXPECT_EQ(s.Sieger, sieger);
            EXPECT_EQ(s.Grund, Endgrund::Erreicht);
            const Ausgang a = BestimmeAusgang(s, e);
            EXPECT_EQ(a.grund, Endgrund::Erreicht);
            EXPECT_EQ(a.sieger, sieger);
            EXPECT_EQ(sieger == 1 ? a.punkte1 : a.punkte2, schwelle);
            EXPECT_EQ(sieger == 1 ? a.punkte2 : a.punkte1, Punkte(s.Spieler(3 - sieger)));
            EXPECT_EQ(a.frei, Frei(s));
        }
}

// The early ends, made by the early decision itself on hand-made positions:
// the examined player walled in, or cut off from too much of the meadow with
// the question answered "Nein". The winner's count is raised by the rule; the
// outcome still reports the scores actually reached.
TEST(Ausgang, VorzeitigesEndeMitGrundFuerBeideSeiten) {
    struct Fall {
        const char* name;
        int verlierer;
        bool eingeschlossen;
    };
    const Fall faelle[] = {{"player 1 walled in", 1, true},
                           {"player 2 walled in", 2, true},
                           {"player 1 cut off, Nein", 1, false},
                           {"player 2 cut off, Nein", 2, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Einstellungen e;
        Spielzustand s = test::Brettchen([](int k) { return 1 + k % 6; });
        s.VorzeitigFragen = f.eingeschlossen ? 0 : 1;
        const int sieger = 3 - f.verlierer;
        if (f.eingeschlossen)
            SchliesseEin(s, f.verlierer);
        else if (f.verlierer == 1) // two full rows below the top corner's start area
            GibReihen(s, sieger, 10, 11);
        else
            GibReihen(s, sieger, 32, 33);
        const int echt = Punkte(s.Spieler(sieger));
        const int erreichbar = Erreichbar(s.Spieler(f.verlierer), s.Besitz);
        s.AmZug = static_cast<std::uint8_t>(f.verlierer);
        // Walled in ends it without a question; cut off asks first.
        EXPECT_EQ(VorzeitigesEnde(s, e), f.eingeschlossen ? Vorzeitig::Beendet : Vorzeitig::Frage);
        if (!f.eingeschlossen) {
            ASSERT_EQ(VorzeitigesEnde(s, e, Antwort::Nein), Vorzeitig::Beendet);
        }
        ASSERT_EQ(s.Sieger, sieger);
        ASSERT_EQ(Sieger(s, e), sieger);            // the cup goes by the raised count
        ASSERT_GT(Punkte(s.Spieler(sieger)), echt); // raised by the rule
        // A later look at the ended game changes nothing it recorded.
        EXPECT_TRUE(BeendeWennEntschieden(s, e));

        const Ausgang a = BestimmeAusgang(s, e);
        EXPECT_EQ(a.grund, f.eingeschlossen ? Endgrund::Eingeschlossen : Endgrund::Abgebrochen);
        EXPECT_EQ(a.sieger, sieger);
        EXPECT_EQ(sieger == 1 ? a.punkte1 : a.punkte2, echt);
        EXPECT_EQ(sieger == 1 ? a.punkte2 : a.punkte1, 0);
        EXPECT_EQ(a.frei, Frei(s));
        EXPECT_EQ(a.hoechstens, erreichbar - 6);
        if (!f.eingeschlossen) {
            EXPECT_LT(a.hoechstens + 6, a.schwelle);
        }
    }
}

} // namespace
} // namespace fesko
