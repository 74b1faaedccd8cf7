// Loading a whole game: the game object stands where the record says, with
// the history for take-back and redo, exactly as if the game had been played
// here; the record kept from the events is the record that was loaded.
#include "gleiche_stellung.h"
#include "partie.h"

#include "play/partiemitschrift.h"
#include "rules/partie.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace fesko;

namespace {

// A game driven through the window's input, with its record kept.
struct Gespielt : test::Partie {
    Partiemitschrift mitschrift{ablauf, s, e, [] { return std::string("2024-05-01"); }};
    Gespielt(const Einstellungen& werte, std::uint32_t wiese) : test::Partie(werte, wiese) {
        // The record begins with the game: the first new game came before it listened.
        ablauf.Beobachte(mitschrift);
        ablauf.NeueWiese(wiese);
    }
};

// Everything that shows or decides what comes next.
void ErwarteGleich(const Gespielt& a, const Gespielt& b, const std::string& wo) {
    SCOPED_TRACE(wo);
    test::ErwarteGleicheStellung(a.s, b.s);
    EXPECT_EQ(a.s.Sieger, b.s.Sieger);
    EXPECT_EQ(a.e, b.e);
    EXPECT_TRUE(a.szene.Kopie() == b.szene.Kopie());
    EXPECT_EQ(a.ablauf.Stand(), b.ablauf.Stand());
    EXPECT_EQ(a.ablauf.KannZuruecknehmen(), b.ablauf.KannZuruecknehmen());
    EXPECT_EQ(a.ablauf.KannWiederholen(), b.ablauf.KannWiederholen());
    EXPECT_EQ(a.ablauf.Schrittzahl(), b.ablauf.Schrittzahl());
    EXPECT_EQ(a.rahmen.Sichtbar(), b.rahmen.Sichtbar());
}

enum class Moment { Anfang, NachZuegen, NachZuruecknahme, NachSpielende };

} // namespace

// Each moment of games against the computer and between two people: the
// loaded game stands where the played one stands, and both walk back to
// the start and forward to the last position alike.
TEST(Laden, StehtWieDasGespielteSpielMitSeinemVerlauf) {
    for (int i = 0; i < 6; ++i) {
        for (Moment m : {Moment::Anfang, Moment::NachZuegen, Moment::NachZuruecknahme,
                         Moment::NachSpielende}) {
            const std::string wo =
                "Spiel " + std::to_string(i) + ", Moment " + std::to_string(static_cast<int>(m));
            Einstellungen e = test::Reihe(i);
            e.Name1 = "ANNA";
            e.Computerstaerke = i % 2 ? Spielstaerke::Mittel : Spielstaerke::Leicht;
            Gespielt a(e, 300 + static_cast<std::uint32_t>(i));
            a.notizen.antwort = i % 3 == 2 ? Antwort::Nein : Antwort::Ja;
            Zufall wahl(static_cast<std::uint64_t>(i));
            const int zuege = m == Moment::Anfang ? 0 : m == Moment::NachSpielende ? 1000 : 7;
            for (int z = 0; z < zuege && a.s.SpielAus == 0; ++z)
                a.Waehle(a.Zufallsfarbe(wahl));
            if (m == Moment::NachZuruecknahme) {
                a.ablauf.Zuruecknehmen();
                a.ablauf.Zuruecknehmen();
            }
            const Partie p = a.mitschrift.Aktuell();
            ASSERT_EQ(PruefePartie(p), Partiefehler::Keiner) << wo;

            // Another game with other settings stands before the loading.
            Gespielt b(test::Reihe(i + 1), 9);
            ASSERT_EQ(b.ablauf.Lade(p), Partiefehler::Keiner) << wo;
            ErwarteGleich(a, b, wo);
            EXPECT_EQ(b.mitschrift.Aktuell(), p) << wo;
            EXPECT_EQ(b.ablauf.WiesenNummer(), a.ablauf.WiesenNummer()) << wo;

            while (a.ablauf.KannZuruecknehmen()) {
                a.ablauf.Zuruecknehmen();
                b.ablauf.Zuruecknehmen();
                ErwarteGleich(a, b, wo + ", zurueck");
            }
            EXPECT_FALSE(b.ablauf.KannZuruecknehmen()) << wo;
            while (a.ablauf.KannWiederholen()) {
                a.ablauf.Wiederholen();
                b.ablauf.Wiederholen();
                ErwarteGleich(a, b, wo + ", vor");
            }
            EXPECT_FALSE(b.ablauf.KannWiederholen()) << wo;
        }
    }
}

// A record left while the early-end question waited puts the question
// again, and the answer continues the turn as it would have.
TEST(Laden, OffeneFrageWirdWiederGestellt) {
    for (std::uint32_t wiese = 1; wiese < 60; ++wiese) {
        Einstellungen e = test::Reihe(0);
        Gespielt a(e, wiese);
        a.notizen.halten = true;
        Zufall wahl(wiese);
        while (a.s.SpielAus == 0 && a.ablauf.Stand() != Zustand::WartetAufAntwort)
            a.Waehle(a.Zufallsfarbe(wahl));
        if (a.s.SpielAus != 0)
            continue;
        const Partie p = a.mitschrift.Aktuell();
        Gespielt b(e, 1);
        b.notizen.halten = true;
        b.notizen.rufe.clear();
        ASSERT_EQ(b.ablauf.Lade(p), Partiefehler::Keiner);
        EXPECT_EQ(b.ablauf.Stand(), Zustand::WartetAufAntwort);
        ASSERT_TRUE(b.notizen.offen);
        EXPECT_EQ(std::count(b.notizen.rufe.begin(), b.notizen.rufe.end(), "Frage"), 1);
        ErwarteGleich(a, b, "Frage offen");
        a.notizen.offen(Antwort::Nein);
        b.notizen.offen(Antwort::Nein);
        ErwarteGleich(a, b, "nach der Antwort");
        EXPECT_EQ(b.mitschrift.Aktuell(), a.mitschrift.Aktuell());
        return;
    }
    FAIL() << "no meadow reached the question";
}

// A record that ends with the person's move, the computer's answer still
// missing: the computer is asked again, and a take-back goes to the
// position before the person's move.
TEST(Laden, ComputerAntwortetAufDenLetztenZug) {
    Einstellungen e = test::Reihe(0);
    Gespielt a(e, 41);
    Zufall wahl(4);
    for (int z = 0; z < 5; ++z)
        a.Waehle(a.Zufallsfarbe(wahl));
    ASSERT_EQ(a.s.SpielAus, 0);
    Partie p = a.mitschrift.Aktuell();
    // The computer's last answer is missing.
    p.schritte.pop_back();
    p.stand = p.schritte.size();
    p.ergebnis = ErgebnisVon(SpieleNach(p).zuege.back().stand, p.einstellungen);
    Gespielt b(e, 1);
    ASSERT_EQ(b.ablauf.Lade(p), Partiefehler::Keiner);
    EXPECT_EQ(b.ablauf.Stand(), Zustand::ComputerDenkt);
    test::WarteAufComputer(b.ablauf);
    ErwarteGleich(a, b, "nach der Antwort des Computers");
    a.ablauf.Zuruecknehmen();
    b.ablauf.Zuruecknehmen();
    ErwarteGleich(a, b, "zurueck");
}

// A record the rules refuse changes nothing: the game, its settings and its
// history stay, and no listener hears anything.
TEST(Laden, FalscheParteiAendertNichts) {
    Einstellungen e = test::Reihe(3);
    Gespielt a(e, 12);
    Zufall wahl(2);
    for (int z = 0; z < 4; ++z)
        a.Waehle(a.Zufallsfarbe(wahl));
    Partie p = a.mitschrift.Aktuell();
    // The opponent's colour is never allowed.
    Partie falsch = p;
    Gespielt b(test::Reihe(1), 5);
    b.Waehle(b.Zufallsfarbe(wahl));
    const Spielzustand vorher = b.s;
    const Einstellungen werte = b.e;
    const auto stellung = b.ablauf.Stellung();
    const Partie mitschrift = b.mitschrift.Aktuell();
    const auto bild = b.szene.Kopie();
    struct Fall {
        const char* name;
        std::function<void(Partie&)> verderbe;
        Partiefehler fehler;
    } faelle[] = {
        {"verbotene Farbe",
         [](Partie& q) {
             q.schritte[2] = Schritt::Zug(SpieleNach(q).zuege[2].stand.Spieler1.Farbe);
         },
         Partiefehler::VerboteneFarbe},
        {"Stand hinter dem Ende", [](Partie& q) { q.stand = q.schritte.size() + 1; },
         Partiefehler::FalscherStand},
        {"Antwort ohne Frage", [](Partie& q) { q.schritte[1] = Schritt::AufFrage(Antwort::Ja); },
         Partiefehler::KeineFrage},
        {"zu wenige Farben", [](Partie& q) { q.einstellungen.FarbZahl = 4; },
         Partiefehler::UngueltigeEinstellungen},
    };
    for (const auto& f : faelle) {
        falsch = p;
        f.verderbe(falsch);
        EXPECT_EQ(b.ablauf.Lade(falsch), f.fehler) << f.name;
        EXPECT_EQ(b.s.Besitz, vorher.Besitz) << f.name;
        EXPECT_EQ(b.s.Spieler2, vorher.Spieler2) << f.name;
        EXPECT_EQ(b.e, werte) << f.name;
        EXPECT_EQ(b.ablauf.Stellung(), stellung) << f.name;
        EXPECT_EQ(b.mitschrift.Aktuell(), mitschrift) << f.name;
        EXPECT_TRUE(b.szene.Kopie() == bild) << f.name;
    }
}
