// The replay: every position of a game is drawn as the main window drew it
// when it was played, the keys and the buttons step through the game whatever
// has the focus, and a game played on from a replay goes on from exactly the
// position shown, against the computer or a person, with take-back and redo,
// and counts as helped in the record of games. The record stays true across
// a resume as well: a tip asked for before the program ended still counts,
// and a game counts once however often it is ended and resumed.
#include "dialoghilfen.h"
#include "rules/partiedatei.h"
#include "shell/frage.h"
#include "shell/hauptfenster.h"
#include "shell/nachspielfenster.h"
#include "shell/stellungsbild.h"
#include "tests/play/stiller_klang.h"
#include "tests/play/warten.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

using namespace fesko;

namespace fesko::test {
void FlacheTipps(Spielablauf& ablauf);
}

namespace {

// A window with the settings of these games; `datei` and `bilanz` keep the
// unfinished game and the record of games (empty: nothing is kept).
std::unique_ptr<TMainform> Fenster(StillerKlang& klang, int gegner, const QString& datei = {},
                                   const QString& bilanz = {}) {
    Startwerte s;
    s.seed = 23;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 0;
    s.optionenBeimStart = false;
    s.klang = &klang;
    s.partieDatei = datei;
    s.bilanzDatei = bilanz;
    auto w = std::make_unique<TMainform>(s);
    Einstellungen& e = w->Werte();
    e.Gegner = static_cast<std::uint8_t>(gegner);
    e.VorzeitigErlaubt = 1;
    e.Name1 = gegner == 0 ? "COMPUTER" : "ANNA";
    e.Name2 = "BERND";
    e.Computerstaerke = Spielstaerke::Anfaenger;
    w->NewGameClick();
    return w;
}

// The allowed colour that wins most cells now.
int Gierig(TMainform& w) {
    int beste = 0;
    int meiste = -1;
    for (int c = 1; c <= FarbenGesamt; ++c) {
        if (!FarbeErlaubt(w.Zustand(), w.Werte(), c))
            continue;
        const Zug z = Ziehe(w.Zustand(), w.Werte(), c);
        const int punkte = Punkte(z.stand.Spieler(w.Zustand().AmZug));
        if (punkte > meiste) {
            meiste = punkte;
            beste = c;
        }
    }
    return beste;
}

// Plays on until the game is over or `schritte` steps stand: the persons
// take the greedy colour, the early-end question is answered "play on" the
// first time and "end" after that.
void Spiele(TMainform& w, std::size_t schritte = 100000) {
    int fragen = 0;
    test::WarteAufComputer(w.Ablauf());
    for (int i = 0; i < 2000 && w.Zustand().SpielAus == 0 && w.Ablauf().Schrittzahl() < schritte;
         ++i) {
        if (w.Ablauf().Stand() == Zustand::WartetAufAntwort) {
            FrageBox* box = static_cast<MeldungsFrage&>(w.Frage()).Offen();
            ASSERT_NE(box, nullptr);
            (fragen++ == 0 ? box->Ja() : box->Nein())->click();
        } else {
            const Geraet g =
                w.Ablauf().NimmtEingabe(Geraet::Maus) ? Geraet::Maus : Geraet::Tastatur;
            ASSERT_TRUE(w.Ablauf().NimmtEingabe(g));
            w.Ablauf().Waehle(g, Gierig(w));
        }
        test::WarteAufComputer(w.Ablauf());
    }
}

// The main window's scene each time the game came to rest, by the number of
// steps played.
struct Szenen : Spielbeobachter {
    explicit Szenen(TMainform& w) : w_(w) { w_.Ablauf().Beobachte(*this); }
    ~Szenen() override { w_.Ablauf().Vergiss(*this); }
    void ZustandGeaendert(Zustand) override {
        nachSchritt[w_.Ablauf().Schrittzahl()] = w_.Bild().Kopie().copy();
    }
    std::map<std::size_t, QImage> nachSchritt;

private:
    TMainform& w_;
};

TNachspielfenster* OeffneNachspiel(TMainform& w) {
    EXPECT_TRUE(w.Menue().Nachspielen->isEnabled());
    w.Menue().Nachspielen->trigger();
    TNachspielfenster* f = w.NachspielFenster();
    if (f) {
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    }
    return f;
}

} // namespace

// Against the computer and between two persons, with the early-end question
// asked and answered: at every step the replay shows the picture the main
// window showed then, pixel for pixel, and names the step.
TEST(Nachspiel, JedeStellungWieSieGespieltWurde) {
    for (int gegner : {0, 1}) {
        SCOPED_TRACE(gegner == 0 ? "computer" : "two persons");
        StillerKlang klang;
        auto w = Fenster(klang, gegner);
        std::map<std::size_t, QImage> gesehen;
        {
            Szenen szenen(*w);
            szenen.ZustandGeaendert(w->Ablauf().Stand()); // the start, drawn before
            Spiele(*w);
            gesehen = szenen.nachSchritt;
        }
        ASSERT_NE(w->Zustand().SpielAus, 0);
        const Partie p = w->Mitschrift().Aktuell();
        int antworten = 0;
        for (const Schritt& s : p.schritte)
            antworten += s.IstAntwort() ? 1 : 0;
        EXPECT_GT(antworten, 0) << "the question was never asked";

        TNachspielfenster* f = OeffneNachspiel(*w);
        ASSERT_NE(f, nullptr);
        // It opens where the game stands: at its end.
        EXPECT_EQ(f->Schritte(), p.schritte.size());
        EXPECT_EQ(f->Position(), p.schritte.size());
        QTest::keyClick(f, Qt::Key_Home);
        for (std::size_t i = 0; i <= f->Schritte(); ++i) {
            ASSERT_EQ(f->Position(), i);
            ASSERT_EQ(gesehen.count(i), 1u) << "step " << i;
            EXPECT_TRUE(f->Bild->Bild() == gesehen[i]) << "step " << i;
            EXPECT_EQ(f->Schritt->text(), QString("Zug %1 von %2").arg(i).arg(f->Schritte()));
            QTest::keyClick(f, Qt::Key_Right);
        }
        f->close();
    }
}

// Home, Left, Right and End step through the game also while a button has
// the focus (an arrow does not move the focus instead); the buttons do the
// same and are greyed where they can do nothing; Escape closes the window.
TEST(Nachspiel, TastenUndKnoepfe) {
    StillerKlang klang;
    auto w = Fenster(klang, 0);
    Spiele(*w, 10);
    ASSERT_EQ(w->Ablauf().Schrittzahl(), 10u);
    TNachspielfenster* f = OeffneNachspiel(*w);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Position(), 10u);

    struct Fall {
        const char* name;
        Qt::Key taste;                          // Qt::Key_unknown: the button is clicked
        QPushButton* TNachspielfenster::*knopf; // the button clicked, or the one with the focus
        std::size_t danach;
    } faelle[] = {
        {"Left on Forward", Qt::Key_Left, &TNachspielfenster::Vor, 9},
        {"Left on Close", Qt::Key_Left, &TNachspielfenster::Schliessen, 8},
        {"Home", Qt::Key_Home, &TNachspielfenster::Weiter, 0},
        {"Left at the start", Qt::Key_Left, &TNachspielfenster::Schliessen, 0},
        {"Right on Back", Qt::Key_Right, &TNachspielfenster::Schliessen, 1},
        {"End", Qt::Key_End, &TNachspielfenster::Weiter, 10},
        {"Right at the end", Qt::Key_Right, &TNachspielfenster::Schliessen, 10},
        {"first button", Qt::Key_unknown, &TNachspielfenster::Erste, 0},
        {"forward button", Qt::Key_unknown, &TNachspielfenster::Vor, 1},
        {"last button", Qt::Key_unknown, &TNachspielfenster::Letzte, 10},
        {"back button", Qt::Key_unknown, &TNachspielfenster::Zurueck, 9},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QPushButton* k = f->*fall.knopf;
        if (fall.taste == Qt::Key_unknown) {
            ASSERT_TRUE(k->isEnabled());
            QTest::mouseClick(k, Qt::LeftButton);
        } else {
            k->setFocus();
            QTest::keyClick(QApplication::focusWidget(), fall.taste);
        }
        EXPECT_EQ(f->Position(), fall.danach);
        EXPECT_EQ(f->Erste->isEnabled(), fall.danach > 0);
        EXPECT_EQ(f->Zurueck->isEnabled(), fall.danach > 0);
        EXPECT_EQ(f->Vor->isEnabled(), fall.danach < 10);
        EXPECT_EQ(f->Letzte->isEnabled(), fall.danach < 10);
    }
    // The game in the main window stayed where it was.
    EXPECT_EQ(w->Ablauf().Schrittzahl(), 10u);
    QTest::keyClick(f, Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_EQ(w->NachspielFenster(), nullptr);
}

// A finished game against the computer, played on from its middle against
// the computer and against a person: the main window stands on exactly the
// position the replay showed, drawn the same, with the history back to the
// start; the game goes on with the opponent chosen and counts as helped.
TEST(Nachspiel, VonHierWeiterspielen) {
    for (const char* wahl : {"Computer", "Mensch"}) {
        SCOPED_TRACE(wahl);
        const bool mensch = std::string(wahl) == "Mensch";
        StillerKlang klang;
        auto w = Fenster(klang, 0);
        Spiele(*w);
        ASSERT_NE(w->Zustand().SpielAus, 0);
        const Partie ganz = w->Mitschrift().Aktuell();
        const Nachspiel n = SpieleNach(ganz);
        // A position in the middle where the person is to choose.
        std::size_t mitte = ganz.schritte.size() / 2;
        while (mitte > 0 &&
               (n.zuege[mitte].stand.AmZug != 2 || n.zuege[mitte].stand.FrageOffen != 0))
            --mitte;
        ASSERT_GT(mitte, 2u);

        TNachspielfenster* f = OeffneNachspiel(*w);
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key_Home);
        for (std::size_t i = 0; i < mitte; ++i)
            QTest::keyClick(f, Qt::Key_Right);
        ASSERT_EQ(f->Position(), mitte);
        const QImage gezeigt = f->Bild->Bild().copy();
        QString frage;
        test::WennModal([&](QWidget* modal) {
            ASSERT_EQ(modal->objectName(), QString("Gegnerwahl"));
            frage = static_cast<QMessageBox*>(modal)->text();
            modal->findChild<QPushButton*>(wahl)->click();
        });
        QTest::mouseClick(f->Weiter, Qt::LeftButton);
        QTest::qWait(20);
        EXPECT_TRUE(frage.contains("Anfänger")) << frage.toStdString();
        EXPECT_EQ(w->NachspielFenster(), nullptr) << "the replay stays open";

        const Spielzustand& s = n.zuege[mitte].stand;
        EXPECT_EQ(w->Ablauf().Schrittzahl(), mitte);
        EXPECT_EQ(w->Zustand().Blumen, s.Blumen);
        EXPECT_EQ(w->Zustand().Besitz, s.Besitz);
        EXPECT_EQ(w->Zustand().Spieler1, s.Spieler1);
        EXPECT_EQ(w->Zustand().Spieler2, s.Spieler2);
        EXPECT_EQ(w->Zustand().AmZug, 2);
        // Against the same opponent the scene is the one the replay showed;
        // against another the panel shows the players as they are now.
        if (!mensch) {
            EXPECT_TRUE(w->Bild().Kopie() == gezeigt);
        }
        EXPECT_EQ(w->Werte().Gegner, mensch ? 1 : 0);
        EXPECT_EQ(w->Werte().Name1, "COMPUTER") << "the names stay";
        EXPECT_TRUE(w->Ablauf().TippGenutzt());
        EXPECT_TRUE(w->Mitschrift().Aktuell().mitHilfe);
        EXPECT_FALSE(w->Menue().Wiederholen->isEnabled()) << "the rest of the game is gone";

        // Take-back leads back through the game as it was played, and redo forward.
        ASSERT_TRUE(w->Menue().Zuruecknehmen->isEnabled());
        w->Menue().Zuruecknehmen->trigger();
        const std::size_t zurueck = w->Ablauf().Schrittzahl();
        EXPECT_LT(zurueck, mitte);
        EXPECT_EQ(w->Zustand().Besitz, n.zuege[zurueck].stand.Besitz);
        w->Menue().Wiederholen->trigger();
        EXPECT_EQ(w->Ablauf().Schrittzahl(), mitte);
        EXPECT_EQ(w->Zustand().Besitz, s.Besitz);

        // The person plays on; then the computer answers, or the second person is asked.
        const Bilanzzeile vorher = w->Spielbilanz().Zeile(Nummer(Spielstaerke::Anfaenger));
        w->Ablauf().Waehle(Geraet::Maus, Gierig(*w));
        if (mensch) {
            EXPECT_EQ(w->Ablauf().Stand(), Zustand::WartetAufZug);
            EXPECT_TRUE(w->Ablauf().NimmtEingabe(Geraet::Tastatur));
            continue;
        }
        Spiele(*w);
        ASSERT_NE(w->Zustand().SpielAus, 0);
        // Won from the middle after all: counted as won with help, never as won.
        ASSERT_EQ(w->Zustand().Sieger, 2) << "the fixture's game is won from its middle";
        const Bilanzzeile nachher = w->Spielbilanz().Zeile(Nummer(Spielstaerke::Anfaenger));
        EXPECT_EQ(nachher.gewonnen, vorher.gewonnen);
        EXPECT_EQ(nachher.mitHilfe, vorher.mitHilfe + 1);
        EXPECT_EQ(nachher.verloren, vorher.verloren);
    }
}

// The item is greyed until the game has a step, and a finished position
// cannot be played on.
TEST(Nachspiel, NurWoEsEtwasNachzuspielenGibt) {
    StillerKlang klang;
    auto w = Fenster(klang, 1);
    EXPECT_FALSE(w->Menue().Nachspielen->isEnabled());
    Spiele(*w, 1);
    EXPECT_TRUE(w->Menue().Nachspielen->isEnabled());
    Spiele(*w);
    TNachspielfenster* f = OeffneNachspiel(*w);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Weiter->isEnabled());
    QTest::keyClick(f, Qt::Key_Left);
    EXPECT_TRUE(f->Weiter->isEnabled());
    w->NewGameClick();
    EXPECT_FALSE(w->Menue().Nachspielen->isEnabled());
    // The replay keeps the game it was opened for.
    EXPECT_EQ(f->Schritte(), f->Spiel().schritte.size());
    EXPECT_GT(f->Schritte(), 1u);
}

namespace {

QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schreibe(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// The next start of the program, with the options dialog of its first
// showing and its files.
std::unique_ptr<TMainform> Neustart(StillerKlang& klang, const QString& datei,
                                    const QString& bilanz) {
    Startwerte s;
    s.seed = 23;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 0;
    s.klang = &klang;
    s.partieDatei = datei;
    s.bilanzDatei = bilanz;
    return std::make_unique<TMainform>(s);
}

// Starts the window and takes the offer to continue the unfinished game.
void Fortsetzen(TMainform& w) {
    bool angeboten = false;
    test::WennModal([&angeboten](QWidget* modal) {
        angeboten = modal->objectName() == "Fortsetzung";
        if (auto* k = modal->findChild<QPushButton*>("Fortsetzen"))
            k->click();
        else
            modal->close();
    });
    w.show();
    for (int i = 0; i < 400 && !angeboten; ++i)
        QTest::qWait(10);
    QTest::qWait(20);
    ASSERT_TRUE(angeboten);
}

int Gezaehlt(const Bilanzzeile& z) {
    return z.gewonnen + z.mitHilfe + z.verloren;
}

} // namespace

// A tip shown is kept on disk at once: the game resumed after the program
// was killed right after it (the file as the kill left it) still counts as
// won with a tip. Without the tip the same game counts as won. Either way it
// counts once.
TEST(Bilanztreue, TippVorDemAbsturzZaehltNachDerFortsetzung) {
    for (bool mitTipp : {false, true}) {
        SCOPED_TRACE(mitTipp ? "with a tip" : "without a tip");
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("daten/partie.fesko");
        const QString bilanz = ordner.filePath("daten/bilanz.json");
        StillerKlang klang;
        QByteArray nachDemKill;
        {
            auto w = Fenster(klang, 0, datei, bilanz);
            Spiele(*w, 6);
            if (mitTipp) {
                test::FlacheTipps(w->Ablauf());
                w->TippClick();
                ASSERT_TRUE(test::WarteAufTipp(w->Ablauf()));
            }
            w->Schreiber().Warte();
            nachDemKill = Inhalt(datei);
        }
        Schreibe(datei, nachDemKill);
        const GelesenePartie g = LiesPartie(nachDemKill.toStdString());
        ASSERT_EQ(g.fehler, Partiefehler::Keiner);
        EXPECT_EQ(g.partie.mitHilfe, mitTipp);

        auto w = Neustart(klang, datei, bilanz);
        Fortsetzen(*w);
        EXPECT_EQ(w->Ablauf().Schrittzahl(), g.partie.stand);
        EXPECT_EQ(w->Ablauf().TippGenutzt(), mitTipp);
        Spiele(*w);
        ASSERT_EQ(w->Zustand().Sieger, 2) << "the fixture's game is won";
        const Bilanzzeile z = w->Spielbilanz().Zeile(Nummer(Spielstaerke::Anfaenger));
        EXPECT_EQ(z.mitHilfe, mitTipp ? 1 : 0);
        EXPECT_EQ(z.gewonnen, mitTipp ? 0 : 1);
        EXPECT_EQ(Gezaehlt(z), 1);
    }
}

// A game that was won and counted, then taken back and played on another
// way, is kept with the mark that it was counted: resumed and ended again it
// does not count a second time, nor does it when ended again in the window
// it was played in.
TEST(Bilanztreue, EinFortgesetztesSpielZaehltEinmal) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("daten/partie.fesko");
    const QString bilanz = ordner.filePath("daten/bilanz.json");
    StillerKlang klang;
    {
        auto w = Fenster(klang, 0, datei, bilanz);
        Spiele(*w);
        ASSERT_EQ(w->Zustand().Sieger, 2);
        EXPECT_EQ(Gezaehlt(w->Spielbilanz().Zeile(Nummer(Spielstaerke::Anfaenger))), 1);
        w->Ablauf().Zuruecknehmen();
        w->Ablauf().Zuruecknehmen();
        ASSERT_EQ(w->Zustand().SpielAus, 0);
        // Another colour than the one that was played here before.
        const Partie vorher = w->Mitschrift().Aktuell();
        const int gespielt = vorher.schritte[vorher.stand].farbe;
        int andere = 0;
        for (int c = 1; c <= FarbenGesamt && andere == 0; ++c)
            if (c != gespielt && FarbeErlaubt(w->Zustand(), w->Werte(), c))
                andere = c;
        ASSERT_NE(andere, 0);
        w->Ablauf().Waehle(Geraet::Maus, andere);
        test::WarteAufComputer(w->Ablauf());
        ASSERT_EQ(w->Zustand().SpielAus, 0);
        w->Schreiber().Warte();
        EXPECT_TRUE(Inhalt(datei).contains("\ngezaehlt ja\n"));
    }
    auto w = Neustart(klang, datei, bilanz);
    Fortsetzen(*w);
    Spiele(*w);
    ASSERT_NE(w->Zustand().SpielAus, 0);
    EXPECT_EQ(Gezaehlt(w->Spielbilanz().Zeile(Nummer(Spielstaerke::Anfaenger))), 1);
}
