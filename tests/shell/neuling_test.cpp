// What a newcomer finds beyond the fixed game: the keyboard against the
// computer, the tip, the record, the choices kept between runs, and the
// standard shortcuts named alike in the menu and the help.
#include "dialoghilfen.h"
#include "ruhe.h"
#include "rules/spielende.h"
#include "rules/staerke.h"
#include "shell/bilanz.h"
#include "shell/hauptfenster.h"
#include "shell/hilfe.h"
#include "shell/sprache.h"
#include "shell/vorlieben.h"
#include "view/palette.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

using namespace fesko;

namespace fesko::test {
// Tips searched one ply deep, quick and alike on any machine (tippgrenzen.cpp:
// the search's header cannot stand beside the window's).
void FlacheTipps(Spielablauf& ablauf);
} // namespace fesko::test

namespace {

struct StillerKlang : Klang {
    std::vector<std::string> rufe;
    bool TonAn() const override { return true; }
    void Effekt(const std::string& datei) override { rufe.push_back(datei); }
    void StartSound() override {}
    void StopSound() override {}
};

std::unique_ptr<TMainform> Fenster(Klang& klang, const QString& vorlieben = {},
                                   const QString& bilanz = {}) {
    Startwerte s;
    s.seed = 5;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 1;
    s.optionenBeimStart = false;
    s.klang = &klang;
    s.vorliebenDatei = vorlieben;
    s.bilanzDatei = bilanz;
    return std::make_unique<TMainform>(s);
}

// What the program writes to the terminal while `f` runs.
template <class F> std::string Terminal(F&& f) {
    std::fflush(stderr);
    char name[] = "/tmp/fesko-stderr-XXXXXX";
    const int datei = mkstemp(name);
    const int alt = dup(2);
    dup2(datei, 2);
    f();
    std::fflush(stderr);
    dup2(alt, 2);
    close(alt);
    std::string text;
    lseek(datei, 0, SEEK_SET);
    char puffer[512];
    for (ssize_t n; (n = read(datei, puffer, sizeof puffer)) > 0;)
        text.append(puffer, static_cast<std::size_t>(n));
    close(datei);
    unlink(name);
    return text;
}

// The game's own lines among them (Qt may add warnings of its own).
int Meldungen(const std::string& text) {
    int n = 0;
    for (std::size_t i = 0; (i = text.find("fesko: ", i)) != std::string::npos; ++i)
        if (i == 0 || text[i - 1] == '\n')
            ++n;
    return n;
}

} // namespace

// Against the computer the person (player 2) chooses by keys: the arrows and
// Enter of player 1 in a two-person game, and the digits for the slots. A
// blocked colour is refused with the warning as a click is; a digit beyond
// the palette does nothing. The frame shows only once a key was used.
TEST(Neuling, TastenGegenDenComputer) {
    constexpr int Eigene = -1; // the slot of the person's own colour
    constexpr int Fremde = -2; // the slot of the computer's colour
    constexpr int Nichts = 0;  // no choice at all, not even a refusal
    struct Fall {
        const char* was;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> tasten;
        int slot; // the slot chosen, or one of the above
    };
    const Qt::KeyboardModifiers ohne = Qt::NoModifier;
    const Qt::KeyboardModifiers block = Qt::KeypadModifier;
    const std::vector<Fall> faelle = {
        {"Enter on the first slot", {{Qt::Key_Return, ohne}}, 1},
        {"two steps right, space",
         {{Qt::Key_Right, ohne}, {Qt::Key_Right, ohne}, {Qt::Key_Space, ohne}},
         3},
        {"left wraps to the last slot", {{Qt::Key_Left, ohne}, {Qt::Key_Enter, block}}, 8},
        {"keypad 6 moves right", {{Qt::Key_6, block}, {Qt::Key_Return, ohne}}, 2},
        {"keypad 4 moves left",
         {{Qt::Key_4, block}, {Qt::Key_4, block}, {Qt::Key_Return, ohne}},
         7},
        {"digit 5", {{Qt::Key_5, ohne}}, 5},
        {"digit 8 is the last slot", {{Qt::Key_8, ohne}}, 8},
        {"keypad digit 2", {{Qt::Key_2, block}}, 2},
        {"digit of the own colour", {}, Eigene},
        {"digit of the computer's colour", {}, Fremde},
        {"digit 9 is no slot", {{Qt::Key_9, ohne}}, Nichts},
        {"a letter", {{Qt::Key_A, ohne}}, Nichts},
    };
    StillerKlang klang;
    auto w = Fenster(klang);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_FALSE(w->Rahmen().Sichtbar()) << "no frame before the first key";
    const Einstellungen& e = w->Werte();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        w->NewGameClick();
        test::WarteAufRuhe(*w);
        const Spielzustand vorher = w->Zustand();
        ASSERT_EQ(vorher.AmZug, 2);
        auto tasten = f.tasten;
        int slot = f.slot;
        if (slot < 0) {
            const int farbe = slot == Eigene ? vorher.Spieler2.Farbe : vorher.Spieler1.Farbe;
            for (int k = 1; k <= e.FarbZahl; ++k)
                if (SlotFarbe(e, k) == farbe)
                    tasten = {{Qt::Key_0 + k, ohne}};
        }
        // A fresh game puts the frame back on the first slot.
        ASSERT_EQ(w->Rahmen().Slot(), 1);
        klang.rufe.clear();
        for (const auto& [taste, mod] : tasten)
            QTest::keyClick(w.get(), static_cast<Qt::Key>(taste), mod);
        test::WarteAufRuhe(*w);
        const int farbe = slot > 0 ? SlotFarbe(e, slot) : 0;
        const bool erlaubt = farbe != 0 && FarbeErlaubt(vorher, e, farbe);
        if (erlaubt) {
            EXPECT_EQ(w->Zustand().Spieler2.Farbe, farbe);
            EXPECT_NE(w->Zustand().Spieler1.Farbe, vorher.Spieler1.Farbe)
                << "the computer answered";
        } else {
            EXPECT_EQ(w->Zustand().Spieler2, vorher.Spieler2) << "no move";
            const bool abgelehnt = f.slot < 0 || (slot > 0 && !erlaubt);
            EXPECT_EQ(std::count(klang.rufe.begin(), klang.rufe.end(), "ton2.wav"),
                      abgelehnt ? 1 : 0);
        }
        EXPECT_TRUE(w->Rahmen().Sichtbar()) << "the frame shows on the person's turn";
    }
    // With five colours there is no sixth slot: its digit does nothing.
    Einstellungen& werte = w->Werte();
    werte.BlumenAktiv = {0, 1, 1, 1, 1, 1, 0, 0, 0};
    werte.FarbZahl = 5;
    w->NewGameClick();
    test::WarteAufRuhe(*w);
    const Spielzustand vorher = w->Zustand();
    klang.rufe.clear();
    QTest::keyClick(w.get(), Qt::Key_6);
    test::WarteAufRuhe(*w);
    EXPECT_EQ(w->Zustand().Spieler2, vorher.Spieler2);
    EXPECT_TRUE(klang.rufe.empty());
}

// Two people at one screen: the digits choose for the keyboard player as
// they do against the computer, and do nothing on the mouse player's turn.
TEST(Neuling, ZiffernImSpielZuZweit) {
    StillerKlang klang;
    auto w = Fenster(klang);
    w->Werte().Gegner = 1;
    w->NewGameClick();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ASSERT_EQ(w->Zustand().AmZug, 1);
    int slot = 1;
    while (!FarbeErlaubt(w->Zustand(), w->Werte(), SlotFarbe(w->Werte(), slot)))
        ++slot;
    QTest::keyClick(w.get(), static_cast<Qt::Key>(Qt::Key_0 + slot));
    EXPECT_EQ(w->Zustand().Spieler1.Farbe, SlotFarbe(w->Werte(), slot));
    ASSERT_EQ(w->Zustand().AmZug, 2);
    const Spielzustand vorher = w->Zustand();
    for (int k = Qt::Key_1; k <= Qt::Key_8; ++k)
        QTest::keyClick(w.get(), static_cast<Qt::Key>(k));
    EXPECT_EQ(w->Zustand().Spieler2, vorher.Spieler2);
    EXPECT_EQ(w->Zustand().AmZug, 2);
    EXPECT_EQ(klang.rufe, std::vector<std::string>{"ton1.wav"});
}

// The tip through the window (its colour is checked against the search in
// tests/play/tipp_test.cpp): an allowed colour, ringed on the palette, gone
// with the next move, the item greyed while the computer thinks; a new game
// starts without help.
TEST(Neuling, TippImFenster) {
    StillerKlang klang;
    auto w = Fenster(klang);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    test::FlacheTipps(w->Ablauf());
    for (int zug = 0; zug < 6 && w->Zustand().SpielAus == 0; ++zug) {
        SCOPED_TRACE(zug);
        test::WarteAufRuhe(*w);
        ASSERT_TRUE(w->Menue().Tipp->isEnabled());
        const Spielzustand s = w->Zustand();
        w->Menue().Tipp->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Hilfen().Tipp() != 0; }, 10000));
        const int erwartet = w->Hilfen().Tipp();
        EXPECT_TRUE(FarbeErlaubt(s, w->Werte(), erwartet));
        EXPECT_FALSE(w->Hilfen().TippBereich().isEmpty());
        // The person plays another colour than the tip: it goes all the same.
        const Einstellungen& e = w->Werte();
        for (int k = 1; k <= e.FarbZahl; ++k)
            if (SlotFarbe(e, k) != erwartet && FarbeErlaubt(s, e, SlotFarbe(e, k))) {
                QTest::mouseClick(w->Spielfeld(), Qt::LeftButton, {},
                                  QPoint(SlotLinks(e, k) + 20, 470));
                break;
            }
        EXPECT_EQ(w->Hilfen().Tipp(), 0);
        if (w->Ablauf().Stand() == Zustand::ComputerDenkt) {
            EXPECT_FALSE(w->Menue().Tipp->isEnabled());
        }
    }
    EXPECT_TRUE(w->Ablauf().TippGenutzt());
    w->NewGameClick();
    EXPECT_FALSE(w->Ablauf().TippGenutzt()) << "a new game starts without help";
}

// The record counts a game against the computer once at its end, as won,
// won with a tip or lost, under the strength in force; a game taken back
// after its end and finished again is not counted twice.
TEST(Neuling, BilanzZaehltJedesSpielEinmal) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("daten/bilanz.json"));
    StillerKlang klang;
    auto w = Fenster(klang, {}, datei);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->Menue().Staerke[Nummer(Spielstaerke::Anfaenger)]->trigger();
    test::FlacheTipps(w->Ablauf());
    // The person plays the tips against the beginner to the end.
    const auto spieleZuEnde = [&] {
        for (int i = 0; i < 400 && w->Zustand().SpielAus == 0; ++i) {
            test::WarteAufRuhe(*w);
            if (w->Zustand().SpielAus != 0)
                break;
            w->Menue().Tipp->trigger();
            if (!QTest::qWaitFor([&] { return w->Hilfen().Tipp() != 0; }, 10000))
                break;
            const int farbe = w->Hilfen().Tipp();
            const Einstellungen& e = w->Werte();
            for (int k = 1; k <= e.FarbZahl; ++k)
                if (SlotFarbe(e, k) == farbe)
                    QTest::mouseClick(w->Spielfeld(), Qt::LeftButton, {},
                                      QPoint(SlotLinks(e, k) + 20, 470));
        }
        test::WarteAufRuhe(*w);
    };
    spieleZuEnde();
    ASSERT_NE(w->Zustand().SpielAus, 0);
    const bool gewonnen = Sieger(w->Zustand(), w->Werte()) == 2;
    const Bilanzzeile erwartet{0, gewonnen ? 1 : 0, gewonnen ? 0 : 1};
    EXPECT_EQ(w->Spielbilanz().Zeile(Nummer(Spielstaerke::Anfaenger)), erwartet);
    EXPECT_EQ(w->Spielbilanz().Zeile(Nummer(Spielstaerke::Leicht)), Bilanzzeile{});
    // Back into the game and played to its end again: counted once.
    w->Menue().Zuruecknehmen->trigger();
    test::WarteAufRuhe(*w);
    ASSERT_EQ(w->Zustand().SpielAus, 0);
    spieleZuEnde();
    ASSERT_NE(w->Zustand().SpielAus, 0);
    EXPECT_EQ(w->Spielbilanz().Zeile(Nummer(Spielstaerke::Anfaenger)), erwartet);
    // Written at once: the next run reads the same.
    EXPECT_EQ(Bilanz(datei).Zeile(Nummer(Spielstaerke::Anfaenger)), erwartet);

    // The dialog shows it, and its button resets it in the file too, once
    // the question is answered so (its keys: tests/shell/bilanz_test.cpp).
    TBilanzDialog dialog(w->Spielbilanz());
    EXPECT_EQ(dialog.Zahl(Nummer(Spielstaerke::Anfaenger), 1), QString::number(erwartet.mitHilfe));
    EXPECT_EQ(dialog.Zahl(Nummer(Spielstaerke::Anfaenger), 2), QString::number(erwartet.verloren));
    test::WennModal([](QWidget* frage) {
        for (QAbstractButton* b : qobject_cast<QMessageBox*>(frage)->buttons())
            if (qobject_cast<QMessageBox*>(frage)->buttonRole(b) == QMessageBox::DestructiveRole)
                b->click();
    });
    dialog.findChild<QPushButton*>(QStringLiteral("Zuruecksetzen"))->click();
    EXPECT_EQ(dialog.Zahl(Nummer(Spielstaerke::Anfaenger), 2), QStringLiteral("0"));
    EXPECT_EQ(Bilanz(datei).Zeile(Nummer(Spielstaerke::Anfaenger)), Bilanzzeile{});
}

// The stored files as they may be found: the game always starts, takes from
// a sound file what it holds, reports a bad one in one line and leaves it
// as it is, and writes only what the player changes.
TEST(Neuling, GespeicherteDateien) {
    struct Fall {
        const char* was;
        const char* einstellungen; // nullptr: no file
        const char* bilanz;
        bool ordnerIstDatei = false; // the files' folder is a file: nothing can be written
        int staerke;                 // the strength the game starts with
        bool hilfen;                 // the aids at start
        int gewonnenLeicht;          // the record's count read
        int meldungen;               // lines on the terminal, start and one change
        bool geschrieben;            // the settings file holds the change afterwards
    };
    const char* gut = "[General]\nVersion=1\nSpielhilfen=true\nComputerstaerke=4\n";
    const char* bilanzGut =
        R"({"version":1,"staerken":{"leicht":{"gewonnen":3,"mitHilfe":1,"verloren":2}}})";
    const std::vector<Fall> faelle = {
        {"no files", nullptr, nullptr, false, 0, false, 0, 0, true},
        {"empty files", "", "", false, 0, false, 0, 0, true},
        {"files as written", gut, bilanzGut, false, 4, true, 3, 0, true},
        {"damaged settings", "[General]\nVersion=1\nComputerstaerke=17\n", bilanzGut, false, 0,
         false, 3, 1, false},
        {"settings without a version", "Spielhilfen=true\n", nullptr, false, 0, false, 0, 1, false},
        {"garbage", "\x01\x02\xff\xfe[[[=", "{\"version\":1,", false, 0, false, 0, 2, false},
        {"from a newer version", "[General]\nVersion=2\nComputerstaerke=3\n",
         R"({"version":2,"staerken":{}})", false, 0, false, 0, 2, false},
        {"a count that is no number", nullptr,
         R"({"version":1,"staerken":{"leicht":{"gewonnen":"drei"}}})", false, 0, false, 0, 1, true},
        {"unwritable folder", nullptr, nullptr, true, 0, false, 0, 1, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QTemporaryDir ordner;
        QString unter = ordner.filePath(QStringLiteral("fesko"));
        QDir().mkpath(unter);
        if (f.ordnerIstDatei) {
            QFile sperre(unter + QStringLiteral("/datei"));
            ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
            unter = sperre.fileName();
        }
        const QString einstellungen = unter + QStringLiteral("/Fesko.conf");
        const QString bilanz = unter + QStringLiteral("/bilanz.json");
        for (const auto& [pfad, inhalt] :
             {std::pair{einstellungen, f.einstellungen}, std::pair{bilanz, f.bilanz}}) {
            if (!inhalt)
                continue;
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(inhalt);
        }
        const QByteArray vorherE = [&] {
            QFile d(einstellungen);
            return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
        }();
        StillerKlang klang;
        std::unique_ptr<TMainform> w;
        const std::string terminal = Terminal([&] {
            w = Fenster(klang, einstellungen, bilanz);
            EXPECT_EQ(Nummer(w->Werte().Computerstaerke), f.staerke);
            EXPECT_TRUE(w->Menue().Staerke[static_cast<std::size_t>(f.staerke)]->isChecked());
            EXPECT_EQ(w->Menue().HilfenAn->isChecked(), f.hilfen);
            EXPECT_EQ(w->Hilfen().An(), f.hilfen);
            EXPECT_EQ(w->Spielbilanz().Zeile(Nummer(Spielstaerke::Leicht)).gewonnen,
                      f.gewonnenLeicht);
            // The start reads, it never writes.
            QFile d(einstellungen);
            EXPECT_EQ(d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray(), vorherE);
            // The player chooses Meister.
            w->Menue().Staerke[Nummer(Spielstaerke::Meister)]->trigger();
            w->Menue().Staerke[Nummer(Spielstaerke::Meister)]->trigger();
        });
        EXPECT_EQ(Meldungen(terminal), f.meldungen) << terminal;
        EXPECT_EQ(w->Werte().Computerstaerke, Spielstaerke::Meister);
        std::optional<Vorlieben> danach;
        Terminal([&] { danach.emplace(einstellungen); });
        EXPECT_EQ(danach->Staerke() == Spielstaerke::Meister, f.geschrieben);
        if (!f.geschrieben) {
            QFile d(einstellungen);
            EXPECT_EQ(d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray(), vorherE)
                << "left as it was";
        }
    }
}

// New game, help, quit, take-back and redo have the platform's standard
// keys besides the game's own; with Qt's German texts the menu names them
// "Strg+…", and the help text names every key the menu shows.
TEST(Neuling, StandardtastenInMenueUndHilfe) {
    QTranslator qt;
    ASSERT_TRUE(LadeQtUebersetzung(qt)) << "Debian's qt6-translations-l10n";
    StillerKlang klang;
    auto w = Fenster(klang);
    const struct {
        QAction* a;
        QKeySequence::StandardKey standard;
    } befehle[] = {{w->Menue().NewGame, QKeySequence::New},
                   {w->Menue().Hilfe, QKeySequence::HelpContents},
                   {w->Menue().Beenden, QKeySequence::Quit},
                   {w->Menue().Zuruecknehmen, QKeySequence::Undo},
                   {w->Menue().Wiederholen, QKeySequence::Redo}};
    for (const auto& b : befehle)
        for (const QKeySequence& k : QKeySequence::keyBindings(b.standard))
            EXPECT_TRUE(b.a->shortcuts().contains(k)) << b.a->text().toStdString();
    EXPECT_EQ(w->Menue().Zuruecknehmen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(w->Menue().Wiederholen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(w->Menue().Zuruecknehmen->shortcut().toString(QKeySequence::NativeText),
              QStringLiteral("Strg+Z"));

    QFile datei(FindeHilfeDatei(HilfeOrdner()));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString hilfe = QString::fromUtf8(datei.readAll());
    for (QAction* a : {w->Menue().NewGame, w->Menue().Hilfe, w->Menue().Beenden,
                       w->Menue().Zuruecknehmen, w->Menue().Wiederholen, w->Menue().Tipp}) {
        // The key the menu shows beside the item (the platform's further
        // standard keys vary with the desktop).
        const QString text = a->shortcut().toString(QKeySequence::NativeText);
        EXPECT_TRUE(hilfe.contains(QStringLiteral("<span class=\"taste\">%1</span>").arg(text)))
            << a->text().toStdString() << ": " << text.toStdString();
    }
    // The English help names the same keys as an English menu shows them.
    QString englisch;
    for (const QString& o : HilfeOrdner())
        if (QFile f(QDir(o).filePath(QStringLiteral("fesko-help.html")));
            englisch.isEmpty() && f.open(QIODevice::ReadOnly))
            englisch = QString::fromUtf8(f.readAll());
    ASSERT_FALSE(englisch.isEmpty());
    for (QAction* a : {w->Menue().NewGame, w->Menue().Hilfe, w->Menue().Beenden,
                       w->Menue().Zuruecknehmen, w->Menue().Wiederholen, w->Menue().Tipp}) {
        const QString text = a->shortcut().toString(QKeySequence::PortableText);
        EXPECT_TRUE(englisch.contains(QStringLiteral("<span class=\"taste\">%1</span>").arg(text)))
            << a->text().toStdString() << ": " << text.toStdString();
    }
}

// The menu, the settings kept between runs and the record read the strengths
// from one table: each menu item, in the table's order, chooses its row's
// strength, the settings file keeps its number and gives it back in the
// next run, and the record counts it under the row's name.
TEST(Neuling, MenueVorliebenUndBilanzLesenDieEineTabelle) {
    QTemporaryDir ordner;
    const QString einstellungen = ordner.filePath(QStringLiteral("Fesko.conf"));
    const QString datei = ordner.filePath(QStringLiteral("bilanz.json"));
    StillerKlang klang;
    auto w = Fenster(klang, einstellungen, datei);
    const QList<QAction*> eintraege = w->Menue().Computerstaerke->actions();
    ASSERT_EQ(static_cast<std::size_t>(eintraege.size()), Staerken.size());
    for (std::size_t i = 0; i < Staerken.size(); ++i) {
        const StaerkeEintrag& zeile = Staerken[i];
        SCOPED_TRACE(zeile.schluessel);
        eintraege[static_cast<qsizetype>(i)]->trigger();
        EXPECT_EQ(w->Werte().Computerstaerke, zeile.staerke);
        EXPECT_EQ(Vorlieben(einstellungen).Staerke(), zeile.staerke);
        QSettings roh(einstellungen, QSettings::IniFormat);
        EXPECT_EQ(roh.value(QStringLiteral("Computerstaerke")).toInt(), Nummer(zeile.staerke));
        EXPECT_EQ(Fenster(klang, einstellungen)->Werte().Computerstaerke, zeile.staerke);

        w->Spielbilanz().Zaehle(Nummer(zeile.staerke), Bilanz::Ergebnis::Verloren);
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QJsonObject staerken = QJsonDocument::fromJson(f.readAll())
                                         .object()
                                         .value(QStringLiteral("staerken"))
                                         .toObject();
        EXPECT_EQ(staerken.value(QLatin1String(zeile.schluessel))
                      .toObject()
                      .value(QStringLiteral("verloren"))
                      .toInt(),
                  1);
    }
}

// "Anfänger" heads the strength menu; the number behind it is the last.
TEST(Neuling, AnfaengerImMenue) {
    StillerKlang klang;
    auto w = Fenster(klang);
    const QList<QAction*> eintraege = w->Menue().Computerstaerke->actions();
    ASSERT_EQ(eintraege.size(), 5);
    EXPECT_EQ(eintraege.front(), w->Menue().Staerke[Nummer(Spielstaerke::Anfaenger)]);
    EXPECT_EQ(eintraege.front()->text(), QString::fromUtf8("&Anfänger"));
    EXPECT_TRUE(w->Menue().Staerke[Nummer(Spielstaerke::Leicht)]->isChecked());
    w->Menue().Staerke[Nummer(Spielstaerke::Anfaenger)]->trigger();
    EXPECT_EQ(w->Werte().Computerstaerke, Spielstaerke::Anfaenger);
}
