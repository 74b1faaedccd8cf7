// Take-back and redo through the game flow: each restores the state at rest
// and draws the scene that stood there then; a finished game reopens; the
// early-end question's state comes back with the move; a new move drops
// what could have been redone.
#include "partie.h"

#include "rules/suche.h"
#include <QImage>

#include <gtest/gtest.h>

using namespace fesko;

namespace {

// What a player sees and what the game will do next.
struct Stand {
    Spielzustand s;
    QImage bild;
    bool operator==(const Stand& b) const {
        return s.Blumen == b.s.Blumen && s.Besitz == b.s.Besitz && s.Spieler1 == b.s.Spieler1 &&
               s.Spieler2 == b.s.Spieler2 && s.AmZug == b.s.AmZug && s.SpielAus == b.s.SpielAus &&
               s.VorzeitigFragen == b.s.VorzeitigFragen && bild == b.bild;
    }
};

Stand Jetzt(const test::Partie& p) {
    return {p.s, p.szene.Kopie()};
}

// Plays random allowed colours until the game is over, noting each position
// at rest from the first one on.
std::vector<Stand> SpieleAus(test::Partie& p, std::uint64_t seed) {
    Zufall wahl(seed);
    std::vector<Stand> staende{Jetzt(p)};
    while (p.s.SpielAus == 0) {
        p.Waehle(p.Zufallsfarbe(wahl));
        staende.push_back(Jetzt(p));
    }
    return staende;
}

} // namespace

TEST(Zuruecknahme, GanzZurueckUndGanzVorIstDasselbeSpiel) {
    // Against the computer and between two people, ended at the winning
    // score or early after "Nein".
    for (int i = 0; i < 8; ++i) {
        Einstellungen e = test::Reihe(i);
        e.VorzeitigErlaubt = static_cast<std::uint8_t>(i % 2);
        test::Partie p(e, 900 + static_cast<std::uint32_t>(i));
        p.notizen.antwort = Antwort::Nein;
        const auto staende = SpieleAus(p, static_cast<std::uint64_t>(i));
        ASSERT_TRUE(p.ablauf.KannZuruecknehmen());
        EXPECT_FALSE(p.ablauf.KannWiederholen());
        for (std::size_t k = staende.size() - 1; k-- > 0;) {
            p.ablauf.Zuruecknehmen();
            ASSERT_TRUE(Jetzt(p) == staende[k]) << "Spiel " << i << ", zurueck zu " << k;
            EXPECT_EQ(p.rahmen.Sichtbar(), p.e.Gegner == 1 && p.s.AmZug == 1);
        }
        EXPECT_FALSE(p.ablauf.KannZuruecknehmen());
        for (std::size_t k = 1; k < staende.size(); ++k) {
            p.ablauf.Wiederholen();
            ASSERT_TRUE(Jetzt(p) == staende[k]) << "Spiel " << i << ", vor zu " << k;
        }
        EXPECT_FALSE(p.ablauf.KannWiederholen());
    }
}

TEST(Zuruecknahme, Faelle) {
    struct Fall {
        const char* name;
        int gegner;
        int zuege;                     // turns played before the take-back (-1: to the end)
        Antwort antwort;               // to the early-end question
        std::vector<std::string> rufe; // sounds at the take-back
    } faelle[] = {
        {"am Anfang", 0, 0, Antwort::Ja, {}},
        {"mitten im Spiel gegen den Computer", 0, 5, Antwort::Ja, {}},
        {"mitten im Spiel zweier Menschen", 1, 5, Antwort::Ja, {}},
        {"nach GAME OVER", 0, -1, Antwort::Ja, {"Start"}},
        {"nach dem vorzeitigen Ende", 1, -1, Antwort::Nein, {"Start"}},
    };
    for (const auto& f : faelle) {
        Einstellungen e = test::Reihe(2);
        e.Gegner = static_cast<std::uint8_t>(f.gegner);
        test::Partie p(e, 77);
        p.notizen.antwort = f.antwort;
        Zufall wahl(3);
        std::vector<Stand> staende{Jetzt(p)};
        for (int z = 0; p.s.SpielAus == 0 && (f.zuege < 0 || z < f.zuege); ++z) {
            p.Waehle(p.Zufallsfarbe(wahl));
            staende.push_back(Jetzt(p));
        }
        p.notizen.rufe.clear();
        const Stand vorher = Jetzt(p);
        p.ablauf.Zuruecknehmen();
        EXPECT_EQ(p.notizen.rufe, f.rufe) << f.name;
        if (f.zuege == 0) {
            EXPECT_TRUE(Jetzt(p) == vorher) << f.name;
            EXPECT_FALSE(p.ablauf.KannWiederholen()) << f.name;
            continue;
        }
        // One turn back: against the computer the person's move and the
        // computer's answer both go, so the person is to move again.
        EXPECT_TRUE(Jetzt(p) == staende[staende.size() - 2]) << f.name;
        EXPECT_EQ(p.s.SpielAus, 0) << f.name;
        if (f.gegner == 0) {
            EXPECT_EQ(p.s.AmZug, 2) << f.name;
        }
        p.notizen.rufe.clear();
        p.ablauf.Wiederholen();
        EXPECT_TRUE(Jetzt(p) == vorher) << f.name;
        EXPECT_EQ(p.notizen.rufe,
                  (f.zuege < 0 ? std::vector<std::string>{"Stop"} : std::vector<std::string>{}))
            << f.name;
    }
}

TEST(Zuruecknahme, FrageKommtNachDemZuruecknehmenWieder) {
    // Against the computer: play until the question has been answered
    // "Ja" (play on), then take that turn back: the question may come again.
    for (std::uint32_t wiese = 1; wiese < 40; ++wiese) {
        Einstellungen e = test::Reihe(0);
        test::Partie p(e, wiese);
        Zufall wahl(wiese);
        std::vector<Stand> staende{Jetzt(p)};
        while (p.s.SpielAus == 0 && p.s.VorzeitigFragen == 1) {
            p.Waehle(p.Zufallsfarbe(wahl));
            staende.push_back(Jetzt(p));
        }
        if (p.s.SpielAus != 0)
            continue; // the game ended before it was asked; try another meadow
        ASSERT_EQ(p.s.VorzeitigFragen, 0);
        p.ablauf.Zuruecknehmen();
        EXPECT_EQ(p.s.VorzeitigFragen, 1);
        // Playing the same colour again asks again.
        const auto fragenVorher =
            std::count(p.notizen.rufe.begin(), p.notizen.rufe.end(), std::string("Frage"));
        p.ablauf.Wiederholen();
        Spielzustand danach = p.s;
        p.ablauf.Zuruecknehmen();
        p.Waehle(danach.Spieler2.Farbe);
        EXPECT_GT(std::count(p.notizen.rufe.begin(), p.notizen.rufe.end(), std::string("Frage")),
                  fragenVorher);
        EXPECT_EQ(p.s.Spieler2, danach.Spieler2);
        return;
    }
    FAIL() << "no meadow reached the question";
}

TEST(Zuruecknahme, NeuerZugLoeschtDasWiederholen) {
    test::Partie p(test::Reihe(1), 5);
    Zufall wahl(1);
    for (int i = 0; i < 4; ++i)
        p.Waehle(p.Zufallsfarbe(wahl));
    p.ablauf.Zuruecknehmen();
    p.ablauf.Zuruecknehmen();
    ASSERT_TRUE(p.ablauf.KannWiederholen());
    p.Waehle(p.Zufallsfarbe(wahl));
    EXPECT_FALSE(p.ablauf.KannWiederholen());
    EXPECT_EQ(p.ablauf.Spielverlauf().Position(), 3u);
    EXPECT_EQ(p.ablauf.Spielverlauf().Laenge(), 4u);
}

// The computer's strength may change between take-backs: redo replays the
// moves that were made, while a new move is answered at the new strength.
TEST(Zuruecknahme, WiederholenSpieltDieGemachtenZuege) {
    int anders = 0;
    for (std::uint32_t wiese = 1; wiese <= 20 && anders == 0; ++wiese) {
        test::Partie p(test::Reihe(0), wiese);
        Zufall wahl(wiese);
        std::vector<Spielzustand> staende{p.s};
        for (int i = 0; i < 6 && p.s.SpielAus == 0; ++i) {
            p.Waehle(p.Zufallsfarbe(wahl));
            staende.push_back(p.s);
        }
        ASSERT_EQ(staende.size(), 7u);
        for (int i = 0; i < 3; ++i)
            p.ablauf.Zuruecknehmen();
        p.e.Computerstaerke = Spielstaerke::Schwer;
        for (std::size_t k = 4; k <= 6; ++k) {
            p.ablauf.Wiederholen();
            ASSERT_EQ(p.s.Spieler1, staende[k].Spieler1) << "meadow " << wiese << ", turn " << k;
            ASSERT_EQ(p.s.Spieler2, staende[k].Spieler2) << "meadow " << wiese << ", turn " << k;
            ASSERT_EQ(p.s.Besitz, staende[k].Besitz) << "meadow " << wiese << ", turn " << k;
        }
        // The last turn again, the person choosing as before: Schwer answers.
        p.ablauf.Zuruecknehmen();
        const int farbe = staende[6].Spieler2.Farbe;
        const Zug z = ZieheOhneFrage(p.s, p.e, farbe);
        ASSERT_FALSE(z.ergebnis.aus);
        const Spielzustand& probe = z.stand;
        const int schwer = ComputerFarbe(probe, p.e);
        p.Waehle(farbe);
        EXPECT_EQ(p.s.Spieler1.Farbe, schwer) << "meadow " << wiese;
        anders += schwer != staende[6].Spieler1.Farbe ? 1 : 0;
    }
    EXPECT_GT(anders, 0) << "no meadow where Schwer answers otherwise than Leicht";
}
