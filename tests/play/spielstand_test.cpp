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

// The fine picture kept along with every drawing step of a whole game, from
// the new meadow to the banner, is the one drawn from the game state alone:
// no step of the scene is left out of it, at whole scales and between them.
TEST(Spielstand, FeinesBildSchrittweiseGleichDemAusDemZustand) {
    const struct {
        double skala;
        int reihe;
    } faelle[] = {{2.0, 0}, {1.5, 7}, {1.25, 14}, {3.0, 21}};
    for (const auto& f : faelle) {
        test::Partie p(test::Reihe(f.reihe), 900 + static_cast<std::uint32_t>(f.reihe));
        p.notizen.antwort = Antwort::Ja;
        p.szene.SetzeFeinskala(f.skala);
        p.ablauf.NeueWiese(901 + static_cast<std::uint32_t>(f.reihe));
        Spielzustand kopie;
        Einstellungen werte = p.e;
        Szene ausZustand(kopie, werte);
        Zufall wahl(static_cast<std::uint64_t>(f.reihe));
        for (int zug = 0; zug < 400; ++zug) {
            // Every few moves and at the end, as comparing takes a moment.
            if (zug % 16 == 0 || p.s.SpielAus != 0) {
                kopie = p.s;
                ausZustand.SetzeFeinskala(1);
                ausZustand.SetzeFeinskala(f.skala);
                ASSERT_NE(p.szene.Fein(), nullptr);
                ASSERT_EQ(ausZustand.Fein()->Bild(), p.szene.Fein()->Bild())
                    << "scale " << f.skala << ", move " << zug;
            }
            if (p.s.SpielAus != 0)
                break;
            p.Waehle(p.Zufallsfarbe(wahl));
        }
        EXPECT_NE(p.s.SpielAus, 0) << "scale " << f.skala;
    }
}
