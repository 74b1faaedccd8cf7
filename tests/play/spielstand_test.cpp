// The scene drawn whole from a game state is the scene that the new game and
// the moves built step by step, pixel for pixel, after every move of whole
// games on every layout, also once the game is over.
#include "partie.h"

#include <gtest/gtest.h>

using namespace fesko;

TEST(Spielstand, SzeneAusDemZustandGleichDerSchrittweisen) {
    Spielzustand kopie;
    Einstellungen werte;
    Szene ausZustand(kopie, werte);
    int vergleiche = 0;
    int beendet = 0;
    for (int i = 0; i < 24; ++i) {
        test::Partie p(test::Reihe(i), 500 + static_cast<std::uint32_t>(i));
        // Half the games are ended early by "Nein" the first time the question comes.
        p.notizen.antwort = i % 2 == 0 ? Antwort::Nein : Antwort::Ja;
        werte = p.e;
        Zufall wahl(static_cast<std::uint64_t>(i));
        for (int zug = 0; zug < 400; ++zug) {
            kopie = p.s;
            ausZustand.ZeichneSpielstand();
            ASSERT_EQ(ausZustand.Kopie(), p.szene.Kopie()) << "Spiel " << i << ", Zug " << zug;
            ++vergleiche;
            if (p.s.SpielAus != 0)
                break;
            p.Waehle(p.Zufallsfarbe(wahl));
        }
        beendet += p.s.SpielAus;
    }
    EXPECT_EQ(beendet, 24);
    EXPECT_GT(vergleiche, 24 * 20);
}
