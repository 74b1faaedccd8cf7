// A game as data: replaying its record gives back every position the game
// went through, stepping through them stays within the game, and a record
// that breaks the rules or whose result is not where its moves lead is
// refused at the step that breaks.
#include "aufzeichnung.h"
#include "rules/partie.h"

#include <gtest/gtest.h>

using namespace fesko;
using fesko::test::Aufzeichnung;
using fesko::test::Gleich;
using fesko::test::MeistGierig;
using fesko::test::Spiele;

namespace {

// Meadow 2 against the computer with early ends allowed: a question comes up
// near the end, and the answer "Ja" plays on to the winning score.
Aufzeichnung MitFrage(Antwort antwort = Antwort::Ja) {
    Einstellungen e;
    e.VorzeitigErlaubt = 1;
    return Spiele(
        e, 2, 10000, [&e](const Spielzustand& s, Zufall& z) { return MeistGierig(s, e, z); },
        antwort, 2);
}

std::size_t ErsteAntwort(const fesko::Partie& p) {
    for (std::size_t i = 0; i < p.schritte.size(); ++i)
        if (p.schritte[i].IstAntwort())
            return i;
    return p.schritte.size();
}

} // namespace

// Every position of the replay is the one the game was in after that step,
// whatever the answer; the result is the game's.
TEST(Partie, NachspielGibtJedeStellungWieder) {
    for (const Antwort antwort : {Antwort::Ja, Antwort::Nein, Antwort::Geschlossen}) {
        const Aufzeichnung a = MitFrage(antwort);
        ASSERT_LT(ErsteAntwort(a.partie), a.partie.schritte.size()) << "no question came up";
        const Nachspiel n = SpieleNach(a.partie);
        ASSERT_EQ(n.fehler, Partiefehler::Keiner);
        ASSERT_EQ(n.zuege.size(), a.staende.size());
        for (std::size_t i = 0; i < n.zuege.size(); ++i)
            EXPECT_TRUE(Gleich(n.zuege[i].stand, a.staende[i])) << "position " << i;
        EXPECT_EQ(PruefePartie(a.partie), Partiefehler::Keiner);
        EXPECT_NE(a.partie.ergebnis.grund, Endgrund::Laeuft);
    }
    // "Nein" ends the game at the question.
    const Aufzeichnung nein = MitFrage(Antwort::Nein);
    EXPECT_EQ(nein.partie.schritte.back(), Schritt::AufFrage(Antwort::Nein));
    EXPECT_EQ(nein.partie.ergebnis.grund, Endgrund::Abgebrochen);
}

// Records that break the rules or do not match their own result: each is
// refused with its reason and, for a step, the index of the step.
TEST(Partie, FalscheAufzeichnungen) {
    const Aufzeichnung a = MitFrage();
    const std::size_t frage = ErsteAntwort(a.partie);
    const Spielzustand& start = a.staende[0];
    const int eigene = start.Spieler(start.AmZug).Farbe;
    const int fremde = start.Spieler(3 - start.AmZug).Farbe;

    struct Fall {
        const char* name;
        std::function<void(fesko::Partie&)> aendere;
        Partiefehler fehler;
        std::size_t schritt;
    } faelle[] = {
        {"own colour", [&](fesko::Partie& p) { p.schritte[0].farbe = eigene; },
         Partiefehler::VerboteneFarbe, 0},
        {"opponent's colour", [&](fesko::Partie& p) { p.schritte[0].farbe = fremde; },
         Partiefehler::VerboteneFarbe, 0},
        {"colour out of play",
         [](fesko::Partie& p) {
             p.einstellungen.BlumenAktiv = {0, 1, 1, 1, 1, 1, 0, 0, 0};
             p.einstellungen.FarbZahl = 5;
             p.schritte = {Schritt::Zug(8)};
         },
         Partiefehler::VerboteneFarbe, 0},
        {"colour 9", [](fesko::Partie& p) { p.schritte[3].farbe = 9; },
         Partiefehler::VerboteneFarbe, 3},
        {"answer without a question",
         [](fesko::Partie& p) {
             p.schritte.insert(p.schritte.begin() + 2, Schritt::AufFrage(Antwort::Ja));
         },
         Partiefehler::KeineFrage, 2},
        {"move while the question is open",
         [&](fesko::Partie& p) { p.schritte.erase(p.schritte.begin() + static_cast<long>(frage)); },
         Partiefehler::FrageOffen, frage},
        {"move after the end", [](fesko::Partie& p) { p.schritte.push_back(Schritt::Zug(1)); },
         Partiefehler::NachSpielende, a.partie.schritte.size()},
        {"position beyond the last step", [](fesko::Partie& p) { ++p.stand; },
         Partiefehler::FalscherStand, 0},
        {"another winner", [](fesko::Partie& p) { p.ergebnis.sieger = 3 - p.ergebnis.sieger; },
         Partiefehler::FalschesErgebnis, 0},
        {"another score", [](fesko::Partie& p) { ++p.ergebnis.punkte1; },
         Partiefehler::FalschesErgebnis, 0},
        {"another reason", [](fesko::Partie& p) { p.ergebnis.grund = Endgrund::Abgebrochen; },
         Partiefehler::FalschesErgebnis, 0},
        {"still running", [](fesko::Partie& p) { p.ergebnis = {}; }, Partiefehler::FalschesErgebnis,
         0},
        {"cut short, end kept", [](fesko::Partie& p) { p.schritte.resize(10); },
         Partiefehler::FalscherStand, 0},
        {"cut short, result kept",
         [](fesko::Partie& p) {
             p.schritte.resize(10);
             p.stand = 10;
         },
         Partiefehler::FalschesErgebnis, 0},
        {"bad settings", [](fesko::Partie& p) { p.einstellungen.FarbZahl = 7; },
         Partiefehler::UngueltigeEinstellungen, 0},
        {"meadow number 0", [](fesko::Partie& p) { p.wiesenNummer = 0; },
         Partiefehler::UngueltigeEinstellungen, 0},
    };
    for (const Fall& f : faelle) {
        fesko::Partie p = a.partie;
        f.aendere(p);
        std::size_t schritt = 0;
        EXPECT_EQ(PruefePartie(p, &schritt), f.fehler) << f.name;
        EXPECT_EQ(schritt, f.schritt) << f.name;
    }
}

// The replay goes first, back, forward and last and never leaves the game;
// it begins at the recorded position.
TEST(Partie, WiedergabeSchreitet) {
    Aufzeichnung a = MitFrage();
    a.partie.stand = 5;
    Wiedergabe w(SpieleNach(a.partie), a.partie.stand);
    const std::size_t letzte = a.staende.size() - 1;
    ASSERT_EQ(w.Anzahl(), a.staende.size());
    EXPECT_EQ(w.Position(), 5U);
    EXPECT_TRUE(Gleich(w.Aktuell().stand, a.staende[5]));

    w.Erste();
    EXPECT_EQ(w.Position(), 0U);
    EXPECT_FALSE(w.KannZurueck());
    w.Zurueck();
    EXPECT_EQ(w.Position(), 0U);
    w.Vor();
    EXPECT_TRUE(Gleich(w.Aktuell().stand, a.staende[1]));
    EXPECT_EQ(w.Aktuell().ergebnis.farbe, a.partie.schritte[0].farbe);

    w.Letzte();
    EXPECT_EQ(w.Position(), letzte);
    EXPECT_FALSE(w.KannVor());
    w.Vor();
    EXPECT_EQ(w.Position(), letzte);
    EXPECT_TRUE(Gleich(w.Aktuell().stand, a.staende[letzte]));
    w.Zurueck();
    EXPECT_EQ(w.Position(), letzte - 1);

    w.Gehe(letzte + 7);
    EXPECT_EQ(w.Position(), letzte);
    EXPECT_EQ(Wiedergabe(SpieleNach(a.partie), 1'000'000).Position(), letzte);

    // A record refused before its start still gives one position to stand on.
    a.partie.wiesenNummer = 0;
    Wiedergabe leer(SpieleNach(a.partie), 3);
    EXPECT_EQ(leer.Anzahl(), 1U);
    EXPECT_EQ(leer.Position(), 0U);
}
