// The gentlest computer: whole games at every layout and number of colours
// with only allowed colours, and choices that are mostly not the greedy ones.
#include "rules/computer.h"
#include "rules/suche.h"
#include "zufallsspiele.h"

#include <gtest/gtest.h>

using namespace fesko;
using namespace fesko::test;

// Both sides are played by the beginner through ComputerFarbe, as the game
// asks it; twelve settings cover each layout with each number of colours
// 5..8 at least once (layout and count run through 6 and 4 values).
TEST(Anfaenger, SpieltGanzePartienNurMitErlaubtenFarben) {
    int zuege = 0;
    int andersAlsGierig = 0;
    for (const Partie& partie : Partien(12)) {
        SCOPED_TRACE(partie.Name());
        Einstellungen e = partie.e;
        e.Computerstaerke = Spielstaerke::Anfaenger;
        SpielePartie(partie, [&](Spielzustand& s, Zufall&) {
            const Spielzustand vorher = s;
            const int c = ComputerFarbe(s, e);
            EXPECT_TRUE(FarbeErlaubt(s, e, c)) << "colour " << c;
            // The same position gives the same colour: a take-back and the
            // question asked again change nothing.
            EXPECT_EQ(ComputerFarbe(s, e), c);
            EXPECT_EQ(s.Besitz, vorher.Besitz);
            EXPECT_EQ(s.Spieler1, vorher.Spieler1);
            ++zuege;
            if (c != GierigeFarbe(s, e, s.Spieler(s.AmZug)))
                ++andersAlsGierig;
            return c;
        });
    }
    // Two choices in three are drawn among about six colours: well over a
    // third differ from the greedy colour. A beginner that fell back to the
    // greedy computer would differ in none.
    EXPECT_GT(andersAlsGierig * 3, zuege) << andersAlsGierig << " of " << zuege;
}
