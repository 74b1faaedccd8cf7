// The analysis of a game: a move that wins nothing where another colour wins
// much is marked as the worst, and the colour suggested instead really wins
// more; the course of the game is told move by move; progress is reported
// and a request to stop ends the analysis within the move under way.
#include "aufzeichnung.h"
#include "rules/analyse.h"
#include "rules/gruppen.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace fesko;
using fesko::test::Aufzeichnung;
using fesko::test::Spiele;

namespace {

// The cells colour c wins at once for the player to move.
int Gewinn(const Spielzustand& s, const Einstellungen& e, int c) {
    return static_cast<int>(Ziehe(s, e, c).ergebnis.gewonnen.size());
}

// The search the tests analyse with: Meister's, to a depth that keeps a
// debug build quick.
Suchgrenzen Flach() {
    Suchgrenzen g = AnalyseGrenzen();
    g.tiefe = 4;
    return g;
}

// A short game on the first meadow with a deliberately poor move: both play
// the colour the analysis' own search finds best, except that at step
// `patzer` the mover plays a colour that wins nothing while the greedy one
// wins at least 8 cells. Searches the meadows 1, 2, ... (at most 50) for
// the first where that step allows it.
struct MitPatzer {
    Aufzeichnung a;
    std::size_t patzer = 0;
};

MitPatzer BaueMitPatzer(std::size_t patzer, int schritte) {
    Einstellungen e;
    for (std::uint32_t nummer = 1; nummer <= 50; ++nummer) {
        Spielzustand start;
        StarteSpiel(start, e, nummer);
        const Gruppengraph g(start);
        bool gefunden = false;
        std::size_t zug = 0;
        MitPatzer m;
        m.patzer = patzer;
        m.a = Spiele(e, nummer, schritte, [&](const Spielzustand& s, Zufall&) {
            const int beste = Suche(g, StellungAus(g, s), e, Flach()).farbe;
            const int gierig = GierigeFarbe(s, e, s.Spieler(s.AmZug));
            if (zug++ != patzer || Gewinn(s, e, gierig) < 8)
                return beste;
            for (int c = 1; c <= FarbenGesamt; ++c)
                if (FarbeErlaubt(s, e, c) && Gewinn(s, e, c) == 0) {
                    gefunden = true;
                    return c;
                }
            return beste;
        });
        if (gefunden)
            return m;
    }
    ADD_FAILURE() << "no meadow with a move that wins nothing";
    return {};
}

} // namespace

TEST(Analyse, MarkiertDenPatzerUndZeigtDieBessereFarbe) {
    const MitPatzer m = BaueMitPatzer(3, 6);
    const fesko::Partie& p = m.a.partie;
    std::vector<std::pair<std::size_t, std::size_t>> fortschritt;
    const Analyse a = Analysiere(p, Flach(), nullptr, [&](std::size_t fertig, std::size_t gesamt) {
        fortschritt.emplace_back(fertig, gesamt);
    });
    ASSERT_EQ(a.fehler, Partiefehler::Keiner);
    ASSERT_FALSE(a.abgebrochen);
    ASSERT_EQ(a.zuege.size(), p.schritte.size());
    ASSERT_EQ(fortschritt.size(), a.zuege.size());
    for (std::size_t i = 0; i < fortschritt.size(); ++i)
        EXPECT_EQ(fortschritt[i], std::make_pair(i + 1, a.zuege.size()));

    // The poor move is the only one that lost anything, and it is marked;
    // every other move was the search's own choice.
    const auto rang = GroessteVerluste(a, 3);
    ASSERT_EQ(rang.size(), 1U);
    const Zugbewertung& z = a.zuege[rang[0]];
    EXPECT_EQ(z.schritt, m.patzer);
    EXPECT_TRUE(IstPatzer(z));
    EXPECT_EQ(z.gespielt, p.schritte[m.patzer].farbe);
    EXPECT_NE(z.beste, z.gespielt);
    EXPECT_EQ(z.wertBeste - z.wertGespielt, z.verlust);
    EXPECT_EQ(z.zellenGespielt, 0);

    // Played in the position itself, the suggested colour wins more.
    const Spielzustand& vorher = m.a.staende[m.patzer];
    EXPECT_TRUE(FarbeErlaubt(vorher, p.einstellungen, z.beste));
    const Zug besser = Ziehe(vorher, p.einstellungen, z.beste);
    const Zug gespielt = Ziehe(vorher, p.einstellungen, z.gespielt);
    EXPECT_GT(besser.ergebnis.punkte[z.spieler], gespielt.ergebnis.punkte[z.spieler]);
    EXPECT_EQ(z.zellenBeste, static_cast<int>(besser.ergebnis.gewonnen.size()));

    // A player's own try at the position is valued the way the move played
    // was: the colour played comes out at its value, the suggestion better.
    EXPECT_EQ(WertDerFarbe(p, m.patzer, z.gespielt, Flach()), z.wertGespielt);
    EXPECT_GT(WertDerFarbe(p, m.patzer, z.beste, Flach()), z.wertGespielt);

    for (const Zugbewertung& y : a.zuege)
        if (y.schritt != m.patzer) {
            EXPECT_EQ(y.verlust, 0) << "move " << y.schritt;
            EXPECT_EQ(y.beste, y.gespielt) << "move " << y.schritt;
        }
    EXPECT_TRUE(GroessteVerluste(a, 3, 3 - z.spieler).empty());
    EXPECT_EQ(GroessteVerluste(a, 3, z.spieler), rang);
}

// The ranking: the moves that lost anything, the largest loss first and the
// earlier move first on a tie, cut to the number asked for.
TEST(Analyse, Rangfolge) {
    Analyse a;
    for (const int verlust : {5, 0, 30, 5, 12, 0, 30})
        a.zuege.push_back(
            {.spieler = static_cast<int>(a.zuege.size() % 2) + 1, .verlust = verlust});
    EXPECT_EQ(GroessteVerluste(a, 10), (std::vector<std::size_t>{2, 6, 4, 0, 3}));
    EXPECT_EQ(GroessteVerluste(a, 2), (std::vector<std::size_t>{2, 6}));
    EXPECT_EQ(GroessteVerluste(a, 10, 1), (std::vector<std::size_t>{2, 6, 4, 0}));
    EXPECT_EQ(GroessteVerluste(a, 10, 2), (std::vector<std::size_t>{3}));
    EXPECT_FALSE(IstPatzer(a.zuege[0]));
    EXPECT_TRUE(IstPatzer(a.zuege[4]));
}

// The course of the game: who moved and both scores after each move, as the
// replay has them, and their shares of the meadow.
TEST(Analyse, VerlaufDerAnteile) {
    Einstellungen e;
    e.Wiese = 6;
    e.Gegner = 1;
    const Aufzeichnung r = Spiele(
        e, 77, 6, [&e](const Spielzustand& s, Zufall& z) { return test::MeistGierig(s, e, z); });
    Suchgrenzen flach = AnalyseGrenzen();
    flach.tiefe = 2;
    const Analyse a = Analysiere(r.partie, flach);
    ASSERT_EQ(a.zuege.size(), 6U);
    EXPECT_EQ(a.blumenzellen, 952);
    EXPECT_EQ(a.startPunkte[1], Punkte(r.staende[0].Spieler1));
    EXPECT_EQ(a.startPunkte[2], Punkte(r.staende[0].Spieler2));
    for (std::size_t i = 0; i < a.zuege.size(); ++i) {
        const Zugbewertung& z = a.zuege[i];
        EXPECT_EQ(z.schritt, i);
        EXPECT_EQ(z.spieler, r.staende[i].AmZug);
        EXPECT_EQ(z.punkte[1], Punkte(r.staende[i + 1].Spieler1));
        EXPECT_EQ(z.punkte[2], Punkte(r.staende[i + 1].Spieler2));
        EXPECT_DOUBLE_EQ(z.anteil[1], z.punkte[1] / 952.0);
        EXPECT_DOUBLE_EQ(z.anteil[2], z.punkte[2] / 952.0);
        EXPECT_GE(z.verlust, 0);
    }
}

// Answers to the question are steps, not moves: they are not rated.
TEST(Analyse, AntwortenWerdenNichtBewertet) {
    Einstellungen e;
    e.VorzeitigErlaubt = 1;
    const Aufzeichnung r = Spiele(
        e, 2, 10000, [&e](const Spielzustand& s, Zufall& z) { return test::MeistGierig(s, e, z); },
        Antwort::Ja, 2);
    std::size_t zuege = 0;
    for (const Schritt& x : r.partie.schritte)
        zuege += x.IstAntwort() ? 0 : 1;
    ASSERT_LT(zuege, r.partie.schritte.size()) << "no question came up";
    Suchgrenzen flach = AnalyseGrenzen();
    flach.tiefe = 1;
    const Analyse a = Analysiere(r.partie, flach);
    ASSERT_EQ(a.zuege.size(), zuege);
    for (const Zugbewertung& z : a.zuege)
        EXPECT_FALSE(r.partie.schritte[z.schritt].IstAntwort());
}

// A stop asked for after the first move ends the analysis before the second;
// one asked for before the start rates nothing.
TEST(Analyse, HaltNachEinemZug) {
    const Aufzeichnung r = BaueMitPatzer(2, 6).a;
    std::atomic<bool> halt{false};
    int meldungen = 0;
    const Analyse a = Analysiere(r.partie, Flach(), &halt, [&](std::size_t, std::size_t) {
        ++meldungen;
        halt = true;
    });
    EXPECT_TRUE(a.abgebrochen);
    EXPECT_EQ(a.zuege.size(), 1U);
    EXPECT_EQ(meldungen, 1);

    const Analyse b = Analysiere(r.partie, Flach(), &halt);
    EXPECT_TRUE(b.abgebrochen);
    EXPECT_TRUE(b.zuege.empty());
}

// The flag reaches into the search: a search that would run for a minute ends
// when another thread sets it, and the move under way is not kept.
TEST(Analyse, HaltErreichtDieSuche) {
    const Aufzeichnung r = BaueMitPatzer(2, 6).a;
    Suchgrenzen endlos = AnalyseGrenzen();
    endlos.tiefe = 64;
    endlos.zeit = std::chrono::seconds{60};
    std::atomic<bool> halt{false};
    std::thread stopper([&halt] {
        std::this_thread::sleep_for(std::chrono::milliseconds{50});
        halt = true;
    });
    const Analyse a = Analysiere(r.partie, endlos, &halt);
    stopper.join();
    EXPECT_TRUE(a.abgebrochen);
    EXPECT_TRUE(a.zuege.empty());
}

// A record that cannot be replayed is not analysed.
TEST(Analyse, UngueltigePartie) {
    fesko::Partie p;
    p.schritte = {Schritt::Zug(9)};
    const Analyse a = Analysiere(p);
    EXPECT_EQ(a.fehler, Partiefehler::VerboteneFarbe);
    EXPECT_TRUE(a.zuege.empty());
}
