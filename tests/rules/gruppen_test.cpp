// The group graph must predict every move exactly: whatever colour a player
// chooses, the groups it takes hold the very cells that the growth move wins.
#include "rules/gruppen.h"
#include "zufallsspiele.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace fesko;
using namespace fesko::test;

namespace {

// The cells that colour c would win for player `s.AmZug`, by a simulated growth move.
std::vector<int> GewinntDurchZug(const Spielzustand& s, int c) {
    Spielzustand versuch = s;
    const Zugergebnis r = Wachse(versuch, c);
    std::vector<int> z(r.gewonnen.begin(), r.gewonnen.end());
    std::sort(z.begin(), z.end());
    return z;
}

std::vector<int> GewinntImGraph(const Gruppengraph& g, const Stellung& st, int c) {
    std::vector<int> z;
    st.Beute(g, st.amZug, c).FuerJede([&](int h) {
        for (const std::uint16_t k : g.Zellen(h))
            z.push_back(k);
    });
    std::sort(z.begin(), z.end());
    return z;
}

// The parts of two positions that decide every future move.
void ErwarteGleich(const Stellung& a, const Stellung& b) {
    EXPECT_EQ(a.frei, b.frei);
    EXPECT_EQ(a.anzahl, b.anzahl);
    EXPECT_EQ(a.farbe, b.farbe);
    EXPECT_EQ(a.amZug, b.amZug);
    for (int p = 1; p <= 2; ++p)
        EXPECT_EQ(a.rand[static_cast<std::size_t>(p)] & a.frei,
                  b.rand[static_cast<std::size_t>(p)] & b.frei);
}

} // namespace

// The graph is built once when a game starts and then follows the game only
// through its own moves. At every position, for every colour in play but the
// two current ones, it must name the same cells as the growth move, and its
// position must equal one read afresh from the board.
TEST(Gruppengraph, SagtJedenZugVorausWieTesteZug) {
    for (const Partie& partie : Partien(24)) {
        SCOPED_TRACE(partie.Name());
        Spielzustand s;
        Zufall z(partie.seed);
        StarteSpiel(s, partie.e, z);
        const Gruppengraph g(s);
        Stellung st = StellungAus(g, s);
        for (int zug = 0; zug < 400; ++zug) {
            ErwarteGleich(st, StellungAus(g, s));
            for (int c = 1; c <= FarbenGesamt; ++c) {
                if (!FarbeErlaubt(s, partie.e, c))
                    continue;
                ASSERT_EQ(GewinntImGraph(g, st, c), GewinntDurchZug(s, c))
                    << "Zug " << zug << ", Farbe " << c;
            }
            const int c = ZufallsFarbe(s, partie.e, z);
            const int gewonnen = Ziehe(g, st, c);
            const int vorher = s.Spieler(s.AmZug).Anzahl;
            const int zieher = s.AmZug;
            const bool weiter = SpieleZug(s, partie.e, c);
            ASSERT_EQ(gewonnen, s.Spieler(zieher).Anzahl - vorher);
            if (!weiter)
                break;
        }
    }
}

TEST(Gruppengraph, ZerlegtDieFreienZellenInGruppenEinerFarbe) {
    for (const Partie& partie : Partien(6)) {
        SCOPED_TRACE(partie.Name());
        Spielzustand s;
        Zufall z(partie.seed);
        StarteSpiel(s, partie.e, z);
        const Gruppengraph g(s);
        int freie = 0;
        for (int k = 1; k <= ZellenZahl; ++k) {
            const auto uk = static_cast<std::size_t>(k);
            if (s.Besitz[uk] != 0) {
                EXPECT_EQ(g.GruppeVon(k), -1) << "Zelle " << k;
                continue;
            }
            ++freie;
            const int h = g.GruppeVon(k);
            ASSERT_GE(h, 0);
            EXPECT_EQ(g.Farbe(h), s.Blumen[uk]);
            EXPECT_TRUE(g.MitFarbe(s.Blumen[uk]).Hat(h));
            // A free neighbour of the same colour is in the same group; one
            // of another colour is in a neighbouring group.
            for (const std::uint16_t n : NachbarnVon(k)) {
                if (s.Besitz[n] != 0)
                    continue;
                if (s.Blumen[n] == s.Blumen[uk]) {
                    EXPECT_EQ(g.GruppeVon(n), h);
                } else {
                    const auto nb = g.Nachbarn(h);
                    EXPECT_NE(std::find(nb.begin(), nb.end(), g.GruppeVon(n)), nb.end());
                }
            }
        }
        int summe = 0;
        for (int h = 0; h < g.Anzahl(); ++h) {
            summe += g.Groesse(h);
            EXPECT_EQ(static_cast<int>(g.Zellen(h).size()), g.Groesse(h));
            for (const std::uint16_t n : g.Nachbarn(h))
                EXPECT_NE(g.Farbe(n), g.Farbe(h)) << "touching groups of one colour";
        }
        EXPECT_EQ(summe, freie);
    }
}

// A colour that only the other player touches wins nothing, and a group that
// touches both players goes whole to the one who chooses its colour first.
TEST(Gruppengraph, EineGruppeGehtGanzAnDenErsten) {
    const Partie partie = Partien(1).front();
    Spielzustand s;
    Zufall z(partie.seed);
    StarteSpiel(s, partie.e, z);
    const Gruppengraph g(s);
    Stellung st = StellungAus(g, s);
    // Take away everything but one group that both players touch.
    const int beide = 0;
    st.frei = Gruppenmenge{};
    st.frei.Setze(beide);
    st.rand[1] = Gruppenmenge{};
    st.rand[2] = Gruppenmenge{};
    st.rand[1].Setze(beide);
    st.rand[2].Setze(beide);
    st.farbe = {0, 0, 0};
    const int c = g.Farbe(beide);
    st.amZug = 2;
    const int anzahl1 = st.anzahl[1];
    EXPECT_EQ(Ziehe(g, st, c), g.Groesse(beide));
    EXPECT_FALSE(st.frei.Hat(beide));
    EXPECT_TRUE(st.Blockiert(1));
    EXPECT_EQ(Ziehe(g, st, c), 0) << "player 1 cannot take it any more";
    EXPECT_EQ(st.anzahl[1], anzahl1);
}
