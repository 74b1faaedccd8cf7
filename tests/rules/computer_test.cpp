// The greedy computer floods each neighbouring group once; it must choose
// exactly what simulating every allowed colour's move chooses, in every
// position of many games. The search counts the same gains on its group
// graph: its greediest colour and the head of its move order must be the
// greedy computer's colour too.
#include "rules/suche.h"
#include "zufallsspiele.h"

#include <gtest/gtest.h>

using namespace fesko;

namespace {

// The decision as first written: every allowed colour's move simulated, the
// largest territory wins, the lower colour on a tie.
int GierigeFarbeDurchSimulation(const Spielzustand& s, const Einstellungen& e,
                                const TSpielerFelder& spieler) {
    int bester = 0;
    int gewaehlt = 0;
    for (int c = 1; c <= FarbenGesamt; ++c) {
        if (!FarbeErlaubt(s, e, c))
            continue;
        TSpielerFelder versuch = spieler;
        versuch.Farbe = static_cast<std::uint16_t>(c);
        SimuliereZug(s, versuch);
        if (versuch.Anzahl > bester) {
            bester = versuch.Anzahl;
            gewaehlt = c;
        }
    }
    return gewaehlt;
}

TEST(GierigerComputer, WaehltWieDieSimulationJedesZuges) {
    int stellungen = 0;
    int verschieden = 0; // positions where the two players' choices differ
    for (const test::Partie& partie : test::Partien(96)) {
        SCOPED_TRACE(partie.Name());
        test::SpielePartie(partie, [&](Spielzustand& s, Zufall& z) {
            for (int p = 1; p <= 2; ++p) {
                const int schnell = GierigeFarbe(s, partie.e, s.Spieler(p));
                EXPECT_EQ(schnell, GierigeFarbeDurchSimulation(s, partie.e, s.Spieler(p)))
                    << "Spieler " << p << ", Zug " << stellungen;
            }
            const Gruppengraph g(s);
            const Stellung st = StellungAus(g, s);
            std::array<int, FarbenGesamt> farben{};
            GeordneteZuege(g, st, partie.e, farben);
            EXPECT_EQ(GierigsteFarbe(g, st, partie.e),
                      GierigeFarbe(s, partie.e, s.Spieler(s.AmZug)))
                << "Zug " << stellungen;
            EXPECT_EQ(farben[0], GierigeFarbe(s, partie.e, s.Spieler(s.AmZug)));
            verschieden +=
                GierigeFarbe(s, partie.e, s.Spieler1) != GierigeFarbe(s, partie.e, s.Spieler2);
            ++stellungen;
            // Half the games greedy against random, half random only, so
            // territories of every size and shape come along.
            return partie.seed % 2 == 0 && s.AmZug == 1 ? GierigeFarbe(s, partie.e, s.Spieler1)
                                                        : test::ZufallsFarbe(s, partie.e, z);
        });
    }
    EXPECT_GT(stellungen, 5000);
    EXPECT_GT(verschieden, 100);
}

} // namespace
