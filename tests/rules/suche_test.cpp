// The computer players: whatever the strength, only allowed colours; the
// pruned search finds what the full tree finds; the reach count agrees with a
// count made cell by cell; and "Leicht" is the greedy computer of old.
#include "fixture.h"
#include "rules/gruppen.h"
#include "rules/suche.h"
#include "rules/wiesen.h"
#include "zufallsspiele.h"

#include <deque>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace fesko;
using namespace fesko::test;

namespace {

// Plain minimax over the same moves in the same order, without pruning:
// the value for the player to move and the first move that reaches it.
struct Voll {
    int wert;
    int farbe;
};

// The three counts at the horizon: cells owned, plus cells reached first,
// plus who can still reach the winning score (Meister's).
enum class Zaehlung { Besitz, Vorsprung, Aussicht };

Voll Minimax(const Gruppengraph& g, const Stellung& st, const Einstellungen& e, int tiefe,
             Zaehlung zaehlung, int ply) {
    if (tiefe == 0)
        return {zaehlung == Zaehlung::Aussicht ? BewertungMitAussicht(g, st, Siegschwelle(e.Wiese))
                                               : Bewertung(g, st, zaehlung == Zaehlung::Vorsprung),
                0};
    std::array<int, FarbenGesamt> farben{};
    const int n = GeordneteZuege(g, st, e, farben);
    Voll bester{std::numeric_limits<int>::min(), 0};
    for (int i = 0; i < n; ++i) {
        const int c = farben[static_cast<std::size_t>(i)];
        Stellung kind = st;
        Ziehe(g, kind, c);
        const int sieger = SiegerNachZug(kind, st.amZug, Siegschwelle(e.Wiese));
        int w = 0;
        if (sieger != 0)
            w = sieger == st.amZug ? Gewinnwert - (ply + 1) : -(Gewinnwert - (ply + 1));
        else
            w = -Minimax(g, kind, e, tiefe - 1, zaehlung, ply + 1).wert;
        if (w > bester.wert)
            bester = {w, c};
    }
    return bester;
}

// The cells that each player reaches first, counted on cells: entering a free
// cell of the colour of the cell one comes from costs nothing, any other free
// cell one move. A cell next to the territory costs one move. Index 0 counts
// the cells both reach in the same step.
std::array<int, 3> VorsprungAufZellen(const Spielzustand& s) {
    constexpr int Weit = 1 << 20;
    std::array<std::array<int, ZellenZahl + 1>, 3> d{};
    for (int p = 1; p <= 2; ++p) {
        auto& dp = d[static_cast<std::size_t>(p)];
        dp.fill(Weit);
        std::deque<int> schlange;
        const TSpielerFelder& sp = s.Spieler(p);
        for (int i = 1; i <= sp.Anzahl; ++i)
            for (const std::uint16_t n : NachbarnVon(sp.Feld[static_cast<std::size_t>(i)])) {
                if (s.Besitz[n] == 0 && dp[n] > 1) {
                    dp[n] = 1;
                    schlange.push_front(n);
                }
            }
        while (!schlange.empty()) {
            const int k = schlange.front();
            schlange.pop_front();
            for (const std::uint16_t n : NachbarnVon(k)) {
                if (s.Besitz[n] != 0)
                    continue;
                const bool gleich = s.Blumen[n] == s.Blumen[static_cast<std::size_t>(k)];
                const int neu = dp[static_cast<std::size_t>(k)] + (gleich ? 0 : 1);
                if (neu < dp[n]) {
                    dp[n] = neu;
                    if (gleich)
                        schlange.push_front(n);
                    else
                        schlange.push_back(n);
                }
            }
        }
    }
    std::array<int, 3> vor{};
    for (int k = 1; k <= ZellenZahl; ++k) {
        const int a = d[1][static_cast<std::size_t>(k)];
        const int b = d[2][static_cast<std::size_t>(k)];
        if (a < b)
            ++vor[1];
        else if (b < a)
            ++vor[2];
        else if (a < Weit)
            ++vor[0]; // reached by both in the same step
    }
    return vor;
}

// The greedy choice made on the group graph: most cells now, lowest colour on a tie.
int GierigImGraph(const Gruppengraph& g, const Stellung& st, const Einstellungen& e) {
    std::array<int, FarbenGesamt> farben{};
    const int n = ErlaubteFarben(st, e, farben);
    int beste = 0;
    int gewinn = -1;
    for (int i = 0; i < n; ++i) {
        int summe = 0;
        st.Beute(g, st.amZug, farben[static_cast<std::size_t>(i)]).FuerJede([&](int h) {
            summe += g.Groesse(h);
        });
        if (summe > gewinn) {
            gewinn = summe;
            beste = farben[static_cast<std::size_t>(i)];
        }
    }
    return beste;
}

} // namespace

TEST(Suche, AlphaBetaFindetWasMinimaxFindet) {
    for (const Partie& partie : Partien(8)) {
        if (partie.e.FarbZahl > 6)
            continue; // keep the full trees small
        SCOPED_TRACE(partie.Name());
        for (const Spielzustand& s : Stellungen(partie, 17)) {
            const Gruppengraph g(s);
            const Stellung st = StellungAus(g, s);
            for (const Zaehlung zaehlung :
                 {Zaehlung::Besitz, Zaehlung::Vorsprung, Zaehlung::Aussicht})
                for (int tiefe = 1; tiefe <= 4; ++tiefe) {
                    const Voll voll = Minimax(g, st, partie.e, tiefe, zaehlung, 0);
                    // With and without the table of positions already searched
                    // (and of the counts at the horizon).
                    for (const bool tabelle : {false, true}) {
                        Suchgrenzen grenzen;
                        grenzen.tiefe = tiefe;
                        grenzen.vorsprung = zaehlung != Zaehlung::Besitz;
                        grenzen.aussicht = zaehlung == Zaehlung::Aussicht;
                        grenzen.tabelle = tabelle;
                        const Suchergebnis r = Suche(g, st, partie.e, grenzen);
                        const auto wie = ::testing::Message()
                                         << "Tiefe " << tiefe << ", Tabelle " << tabelle
                                         << ", Zaehlung " << static_cast<int>(zaehlung);
                        ASSERT_EQ(r.wert, voll.wert) << wie;
                        ASSERT_EQ(r.farbe, voll.farbe) << wie;
                        EXPECT_EQ(r.tiefe, tiefe);
                    }
                }
        }
    }
}

TEST(Suche, VorsprungStimmtMitZaehlungAufZellenUeberein) {
    for (const Partie& partie : Partien(12)) {
        SCOPED_TRACE(partie.Name());
        for (const Spielzustand& s : Stellungen(partie, 9)) {
            const Gruppengraph g(s);
            ASSERT_EQ(Vorsprung(g, StellungAus(g, s)), VorsprungAufZellen(s));
        }
    }
}

// The prospects weighed by the evaluation, counted independently on the
// board: the reach of each side by the early decision's own flood, the cells
// reached first cell by cell. Random games pass through the cases where both
// sides or one side can still win; a hedge across the middle of the meadow,
// drawn into the same positions, leaves neither side enough room.
TEST(Suche, BewertungMitAussichtStimmtMitZaehlungAufZellenUeberein) {
    std::array<int, 3> faelle{}; // sides that can still reach the winning score
    const auto pruefe = [&](const Spielzustand& s, int schwelle) {
        const Gruppengraph g(s);
        const Stellung st = StellungAus(g, s);
        const int p = s.AmZug;
        const int q = 3 - p;
        const auto hoechst = Hoechstzahl(g, st);
        const int hoechstP = Erreichbar(s.Spieler(p), s.Besitz);
        const int hoechstQ = Erreichbar(s.Spieler(q), s.Besitz);
        ASSERT_EQ(hoechst[static_cast<std::size_t>(p)], hoechstP);
        ASSERT_EQ(hoechst[static_cast<std::size_t>(q)], hoechstQ);
        const auto vor = VorsprungAufZellen(s);
        const int wert = s.Spieler(p).Anzahl - s.Spieler(q).Anzahl +
                         vor[static_cast<std::size_t>(p)] - vor[static_cast<std::size_t>(q)];
        const bool kannP = hoechstP - 6 >= schwelle;
        const bool kannQ = hoechstQ - 6 >= schwelle;
        ++faelle[static_cast<std::size_t>(kannP) + static_cast<std::size_t>(kannQ)];
        const int erwartet = kannP == kannQ ? (kannP ? wert : wert / 8)
                             : kannP        ? wert + Aussichtslos
                                            : wert - Aussichtslos;
        ASSERT_EQ(BewertungMitAussicht(g, st, schwelle), erwartet)
            << "reach " << hoechstP << " and " << hoechstQ;
    };
    for (const Partie& partie : Partien(24)) {
        SCOPED_TRACE(partie.Name());
        const int schwelle = Siegschwelle(partie.e.Wiese);
        for (const Spielzustand& s : Stellungen(partie, 7)) {
            pruefe(s, schwelle);
            Spielzustand geteilt = s;
            for (int k = 20 * Spalten + 1; k <= 24 * Spalten; ++k)
                if (geteilt.Besitz[I(k)] == 0)
                    geteilt.Besitz[I(k)] = geteilt.Blumen[I(k)] = KeineBlume;
            pruefe(geteilt, schwelle);
        }
    }
    EXPECT_GT(faelle[0], 0);
    EXPECT_GT(faelle[1], 0);
    EXPECT_GT(faelle[2], 0);
}

TEST(Suche, AusgangInDerReihenfolgeDesSpielablaufs) {
    // Player 2 has just moved; the winning score of layout 1 is 521.
    struct Fall {
        const char* was;
        int anzahl2;
        bool blockiert2;
        bool blockiert1;
        int sieger;
    };
    const Fall faelle[] = {
        {"game goes on", 100, false, false, 0},
        {"one short of the winning score", 526, false, false, 0},
        {"winning score reached", 527, false, false, 2},
        {"winning score beats being blocked", 527, true, false, 2},
        {"mover blocked", 300, true, false, 1},
        {"other blocked", 300, false, true, 2},
        {"both blocked: the mover is examined first", 300, true, true, 1},
    };
    for (const Fall& f : faelle) {
        Stellung st;
        st.amZug = 1;
        st.anzahl = {0, 200, f.anzahl2};
        st.frei.Setze(0);
        st.frei.Setze(1);
        if (!f.blockiert1)
            st.rand[1].Setze(0);
        if (!f.blockiert2)
            st.rand[2].Setze(1);
        st.rand[2].Setze(5); // a group that is no longer free does not count
        EXPECT_EQ(SiegerNachZug(st, 2, 521), f.sieger) << f.was;
    }
}

// Every strength, over whole games against the greedy computer, chooses only
// colours in play that neither player holds, and leaves the board untouched.
TEST(Suche, JedeStaerkeSpieltNurErlaubteFarben) {
    const auto partien = Partien(8);
    for (const StaerkeEintrag& eintrag : Staerken) {
        const Spielstaerke staerke = eintrag.staerke;
        const Partie& partie =
            partien[static_cast<std::size_t>(Nummer(staerke) * 2 + 1) % partien.size()];
        SCOPED_TRACE(partie.Name() + ", Staerke " + eintrag.schluessel);
        Einstellungen e = partie.e;
        e.Computerstaerke = staerke;
        // The time-bound strength runs its own deadline code with a short budget,
        // so that whole games stay quick; a few moves use the real budget.
        int zug = 0;
        SpielePartie(partie, [&](Spielzustand& s, Zufall&) {
            if (s.AmZug == 2)
                return GierigeFarbe(s, e, s.Spieler2);
            const Spielzustand vorher = s;
            int c = 0;
            if (staerke == Spielstaerke::Meister && zug++ >= 2) {
                const Gruppengraph g(s);
                Suchgrenzen kurz = GrenzenFuer(staerke);
                kurz.zeit = std::chrono::milliseconds{2};
                c = Suche(g, StellungAus(g, s), e, kurz).farbe;
            } else {
                c = ComputerFarbe(s, e);
            }
            EXPECT_TRUE(FarbeErlaubt(s, e, c)) << "colour " << c;
            EXPECT_EQ(s.Blumen, vorher.Blumen);
            EXPECT_EQ(s.Besitz, vorher.Besitz);
            EXPECT_EQ(s.Spieler1, vorher.Spieler1);
            return c;
        });
    }
}

// Whatever the budget, by processor time or by the wall clock, down to a
// microsecond, or stopped by its flag before it has begun, the search
// returns an allowed colour.
TEST(Suche, OhneZeitGibtEsDochEineErlaubteFarbe) {
    using std::chrono::microseconds;
    struct Fall {
        const char* was;
        microseconds rechenzeit;
        microseconds wand;
        int tiefe = 64;
        bool gestoppt = false;
    };
    const Fall faelle[] = {
        {"1 us of processor time", microseconds{1}, microseconds{0}},
        {"1 us by the wall clock", microseconds{0}, microseconds{1}},
        {"1 us both ways", microseconds{1}, microseconds{1}},
        {"a few plies deep", microseconds{2000}, microseconds{0}},
        {"the game's own limits", GrenzenFuer(Spielstaerke::Meister).zeit,
         GrenzenFuer(Spielstaerke::Meister).wandzeit},
        {"stopped by the flag", GrenzenFuer(Spielstaerke::Meister).zeit,
         GrenzenFuer(Spielstaerke::Meister).wandzeit, 64, true},
        {"fixed depth, stopped by the flag", microseconds{0}, microseconds{0}, 6, true},
    };
    for (const Partie& partie : Partien(4)) {
        SCOPED_TRACE(partie.Name());
        for (const Spielzustand& s : Stellungen(partie, 25)) {
            const Gruppengraph g(s);
            const Stellung st = StellungAus(g, s);
            std::array<int, FarbenGesamt> farben{};
            const int n = ErlaubteFarben(st, partie.e, farben);
            for (const Fall& f : faelle) {
                Suchgrenzen grenzen = GrenzenFuer(Spielstaerke::Meister);
                grenzen.zeit = f.rechenzeit;
                grenzen.wandzeit = f.wand;
                grenzen.tiefe = f.tiefe;
                const std::atomic<bool> halt{f.gestoppt};
                grenzen.halt = &halt;
                const Suchergebnis r = Suche(g, st, partie.e, grenzen);
                EXPECT_NE(std::find(farben.begin(), farben.begin() + n, r.farbe),
                          farben.begin() + n)
                    << f.was << ": colour " << r.farbe;
                // A stopped search ends at its first look at the flag, after
                // 64 positions and the game ends met on the way; a search
                // that ran visits many thousands.
                if (f.gestoppt) {
                    EXPECT_LT(r.knoten, 1000) << f.was;
                }
            }
        }
    }
}

// "Leicht" is the greedy computer: the same choice as one made independently
// on the group graph, at every position of whole games.
TEST(Suche, LeichtSpieltDieGierigeFarbe) {
    for (const Partie& partie : Partien(6)) {
        SCOPED_TRACE(partie.Name());
        Einstellungen e = partie.e;
        e.Computerstaerke = Spielstaerke::Leicht;
        SpielePartie(partie, [&](Spielzustand& s, Zufall& z) {
            const Gruppengraph g(s);
            const int c = ComputerFarbe(s, e);
            EXPECT_EQ(c, GierigImGraph(g, StellungAus(g, s), e));
            EXPECT_EQ(c, GierigeFarbe(s, e, s.Spieler(s.AmZug)));
            // Half of the moves are random, so that the positions vary.
            return z.Random(2) == 0 ? c : ZufallsFarbe(s, e, z);
        });
    }
}
