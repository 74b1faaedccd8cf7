// A game saved as a record and opened again, through the window: from a file
// and through the clipboard, it stands at its last position with the history
// to walk back. A record that cannot be read or played is refused with a
// box that says why and where, and the game on the screen stays as it was.
#include "dialoghilfen.h"
#include "ruhe.h"
#include "rules/partiedatei.h"
#include "shell/hauptfenster.h"
#include "tests/play/stiller_klang.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace fesko;

namespace {

std::unique_ptr<TMainform> Fenster(StillerKlang& klang, std::uint64_t seed) {
    Startwerte s;
    s.seed = seed;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 0;
    s.optionenBeimStart = false;
    s.klang = &klang;
    return std::make_unique<TMainform>(s);
}

// Plays `zuege` moves (or to the end), the player to move taking the
// colour `wahl` picks among those allowed; the question is answered "Ja".
void Spiele(TMainform& w, int zuege, Zufall& wahl) {
    for (int z = 0; z < zuege && w.Zustand().SpielAus == 0; ++z) {
        if (w.Ablauf().Stand() == Zustand::WartetAufAntwort) {
            test::WennModal([](QWidget* m) { QTest::keyClick(m, Qt::Key_Return); });
            test::WarteAufRuhe(w);
            continue;
        }
        std::array<int, FarbenGesamt> farben{};
        const int n = ErlaubteFarben(w.Werte(), w.Zustand().Spieler1.Farbe,
                                     w.Zustand().Spieler2.Farbe, farben);
        const int c = farben[static_cast<std::size_t>(wahl.Random(n))];
        w.Ablauf().Waehle(
            w.Zustand().AmZug == 1 && w.Werte().Gegner == 1 ? Geraet::Tastatur : Geraet::Maus, c);
        test::WarteAufRuhe(w);
    }
}

void ErwarteGleich(TMainform& a, TMainform& b, const std::string& wo) {
    SCOPED_TRACE(wo);
    EXPECT_EQ(a.Zustand().Blumen, b.Zustand().Blumen);
    EXPECT_EQ(a.Zustand().Besitz, b.Zustand().Besitz);
    EXPECT_EQ(a.Zustand().Spieler1, b.Zustand().Spieler1);
    EXPECT_EQ(a.Zustand().Spieler2, b.Zustand().Spieler2);
    EXPECT_EQ(a.Zustand().AmZug, b.Zustand().AmZug);
    EXPECT_EQ(a.Zustand().SpielAus, b.Zustand().SpielAus);
    EXPECT_EQ(a.Werte(), b.Werte());
    EXPECT_TRUE(a.Bild().Kopie() == b.Bild().Kopie());
    EXPECT_EQ(a.Ablauf().Stand(), b.Ablauf().Stand());
    EXPECT_EQ(a.Ablauf().KannZuruecknehmen(), b.Ablauf().KannZuruecknehmen());
    EXPECT_EQ(a.Ablauf().KannWiederholen(), b.Ablauf().KannWiederholen());
}

} // namespace

// For settings of both opponents, strengths, colour sets and the early end,
// saved after a take-back (the record keeps the steps that can be redone):
// the file and the clipboard bring the same game at its last position, and
// both walk back alike.
TEST(Partiedatei, SpeichernUndOeffnenIstDasselbeSpiel) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("Spiel " + std::to_string(i));
        StillerKlang klang;
        auto a = Fenster(klang, 20 + static_cast<std::uint64_t>(i));
        Einstellungen& e = a->Werte();
        e.Gegner = static_cast<std::uint8_t>(i % 2);
        e.VorzeitigErlaubt = static_cast<std::uint8_t>(i / 2);
        e.Wiese = static_cast<std::uint8_t>(1 + i);
        e.Computerstaerke = i == 2 ? Spielstaerke::Mittel : Spielstaerke::Leicht;
        if (i == 3) {
            e.BlumenAktiv[8] = 0;
            e.BlumenAktiv[2] = 0;
            e.FarbZahl = 6;
        }
        e.Name1 = "ÄNNE";
        a->NewGameClick();
        Zufall wahl(static_cast<std::uint64_t>(i));
        Spiele(*a, i == 1 ? 1000 : 12, wahl);
        a->Ablauf().Zuruecknehmen();

        QTemporaryDir ordner;
        const QString datei = ordner.filePath("spiel.fesko");
        ASSERT_TRUE(a->SpeichereNach(datei));
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().toStdString(), SchreibePartie(a->Mitschrift().Aktuell()));
        a->Menue().Kopieren->trigger();

        while (a->Ablauf().KannWiederholen())
            a->Ablauf().Wiederholen();
        for (bool zwischenablage : {false, true}) {
            SCOPED_TRACE(zwischenablage ? "Zwischenablage" : "Datei");
            auto b = Fenster(klang, 99);
            if (zwischenablage)
                b->Menue().Einfuegen->trigger();
            else
                ASSERT_TRUE(b->OeffneDatei(datei));
            test::WarteAufRuhe(*b);
            ErwarteGleich(*a, *b, "geoeffnet");
            EXPECT_TRUE(b->Menue().Staerke[Nummer(e.Computerstaerke)]->isChecked());
            auto r = Fenster(klang, 5);
            ASSERT_TRUE(r->OeffneDatei(datei));
            test::WarteAufRuhe(*r);
            while (r->Ablauf().KannZuruecknehmen()) {
                r->Ablauf().Zuruecknehmen();
                b->Ablauf().Zuruecknehmen();
                ErwarteGleich(*r, *b, "zurueck");
            }
            // Played on from the start of the opened game.
            Spiele(*b, 3, wahl);
            EXPECT_GT(b->Ablauf().Schrittzahl(), 0u);
        }
    }
}

// Bad records through the window: one box with the reason and its line, and
// nothing changes.
TEST(Partiedatei, FalscheAufzeichnungAendertNichts) {
    StillerKlang klang;
    auto a = Fenster(klang, 3);
    Zufall wahl(1);
    Spiele(*a, 6, wahl);
    const std::string gut = SchreibePartie(a->Mitschrift().Aktuell());
    const auto ersetze = [&gut](const std::string& alt, const std::string& neu) {
        std::string t = gut;
        t.replace(t.find(alt), alt.size(), neu);
        return t;
    };
    const std::string ersterZug = gut.substr(gut.find("\nzug ") + 1, 6);
    struct Fall {
        const char* name;
        std::string text;
        QString satz;
    } faelle[] = {
        {"fremd", "Hallo\n", "Zeile 1: Das ist keine Aufzeichnung eines Spiels."},
        {"abgeschnitten", gut.substr(0, gut.rfind("\nzug ") + 1), "unvollständig"},
        {"neuere Version", ersetze("FESKO-PARTIE 1", "FESKO-PARTIE 7"), "neueren Version"},
        {"verbotener Zug",
         ersetze(ersterZug, "zug " + std::to_string(a->Werte().BlumenAktiv[1] ? 1 : 2) + "\n"),
         "nicht erlauben"},
        {"leer", "", "Zeile 1"},
    };
    StillerKlang k2;
    auto b = Fenster(k2, 8);
    Spiele(*b, 4, wahl);
    const Spielzustand vorher = b->Zustand();
    const Einstellungen werte = b->Werte();
    const std::size_t schritte = b->Ablauf().Schrittzahl();
    const QImage bild = b->Bild().Kopie();
    QTemporaryDir ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = ordner.filePath(QString::fromUtf8(f.name) + ".fesko");
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(f.text.data(), static_cast<qint64>(f.text.size()));
        d.close();
        QString text, name;
        test::WennModal([&text, &name](QWidget* m) {
            name = m->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(m))
                text = box->text();
            QTest::keyClick(m, Qt::Key_Return);
        });
        EXPECT_FALSE(b->OeffneDatei(datei));
        EXPECT_EQ(name, "Partiefehler");
        EXPECT_TRUE(text.contains(f.satz)) << text.toStdString();
        EXPECT_EQ(b->Zustand().Besitz, vorher.Besitz);
        EXPECT_EQ(b->Zustand().Spieler1, vorher.Spieler1);
        EXPECT_EQ(b->Zustand().Spieler2, vorher.Spieler2);
        EXPECT_EQ(b->Werte(), werte);
        EXPECT_EQ(b->Ablauf().Schrittzahl(), schritte);
        EXPECT_TRUE(b->Bild().Kopie() == bild);
    }
}
