// The game menu's items beyond a new game: the meadow's number shows in the
// menu, "Diese Wiese neu beginnen" starts the same meadow from its first
// move, "Wiese Nr. … spielen" plays a typed number or refuses it without
// change, and take-back and redo work by menu and keys, greyed when there is
// nothing to do.
#include "dialoghilfen.h"
#include "ruhe.h"
#include "rules/spiel.h"
#include "shell/hauptfenster.h"
#include "shell/wiesendialog.h"
#include "view/palette.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace fesko;

namespace {

// Test sound that plays nothing and keeps the calls in one list in the order they came, so a test
// can check that the music stopped before it started again.
struct StillerKlang : Klang {
    std::vector<std::string> rufe;
    // Reports sound as on, whatever the machine running the tests has.
    bool TonAn() const override { return true; }
    void Effekt(const std::string& datei) override { rufe.push_back(datei); }
    void StartSound() override { rufe.push_back("Start"); }
    void StopSound() override { rufe.push_back("Stop"); }
};

// Runs `antwort` as soon as a modal box of type T is open (up to five seconds).
template <class T> void WennOffen(std::function<void(T*)> antwort, int versuche = 500) {
    // Looks every 10 ms, so the 500 tries make the five seconds. The answer is captured by copy
    // because the timer fires after this function has returned. When the tries run out, a modal
    // box of another type is closed, so that its blocking loop ends and the test can go on to fail
    // instead of hanging.
    QTimer::singleShot(10, [antwort, versuche] {
        if (auto* box = qobject_cast<T*>(QApplication::activeModalWidget()))
            antwort(box);
        else if (versuche > 0)
            WennOffen<T>(antwort, versuche - 1);
        else if (QApplication::activeModalWidget())
            QApplication::activeModalWidget()->close();
    });
}

class Spielmenue : public ::testing::Test {
public:
    // Declared before the window, which gets a pointer to it: members are destroyed in reverse
    // order, so the sound outlives the window.
    StillerKlang klang;
    std::unique_ptr<TMainform> w;

    void SetUp() override {
        Startwerte s;
        // The fixed seed keeps the games the same from run to run.
        s.seed = 3;
        s.bildschirm = QSize(1280, 1024);
        s.farbtiefe = 24;
        s.audioGeraete = 1;
        s.optionenBeimStart = false;
        s.klang = &klang;
        w = std::make_unique<TMainform>(s);
        w->show();
        // A fatal failure here makes gtest skip the test body, so no test clicks into a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    Spielzustand& S() { return w->Zustand(); }

    // The person's first allowed colour, clicked on the palette.
    void Ziehe() {
        const Einstellungen& e = w->Werte();
        for (int k = 1; k <= e.FarbZahl; ++k) {
            const int c = SlotFarbe(e, k);
            // A colour held by either player is passed over. If the palette offers no other one,
            // the loop ends and nothing is clicked.
            if (c != S().Spieler1.Farbe && c != S().Spieler2.Farbe) {
                QTest::mouseClick(w->Spielfeld(), Qt::LeftButton, {},
                                  QPoint(SlotLinks(e, k) + 20, 470));
                // Callers compare state and picture right after Ziehe, so it returns only once the
                // window has come to rest.
                test::WarteAufRuhe(*w);
                return;
            }
        }
    }
    QString MenueText() const { return w->Menue().DieseWiese->text(); }

    // Opens "Wiese Nr. … spielen", types `text` and presses "&Spielen".
    // With `abgelehnt` the refusal's message is answered with OK, the dialog
    // then cancelled, and the message returned.
    QString Spiele(const QString& text, bool abgelehnt) {
        // Filled inside the nested event loops while the menu item's trigger is still running. It
        // stays empty when no refusal is expected.
        QString meldung;
        test::WennModal([&](QWidget* modal) {
            auto* d = qobject_cast<TWiesenDialog*>(modal);
            // Inside a lambda ASSERT_TRUE leaves only the lambda, and Spiele itself runs on.
            ASSERT_TRUE(d);
            d->Eingabe->clear();
            test::Tippe(d->Eingabe, text);
            if (abgelehnt)
                WennOffen<QMessageBox>([&, d](QMessageBox* m) {
                    // This watcher is set up before "Spielen" is clicked, because the click does
                    // not return while the message is open.
                    meldung = m->text();
                    EXPECT_EQ(m->windowTitle(), "Fehler");
                    // The checks on the dialog wait for a zero timer: the message's own loop has
                    // to end first, and only then is the dialog the active modal widget again. The
                    // pointer d is copied, since that timer runs after this lambda is done.
                    m->button(QMessageBox::Ok)->click();
                    // Back in the dialog, still open with the text as typed.
                    QTimer::singleShot(0, d, [&, d] {
                        EXPECT_EQ(QApplication::activeModalWidget(), d);
                        EXPECT_EQ(d->Eingabe->text(), text);
                        d->Abbrechen->click();
                    });
                });
            d->Spielen->click();
        });
        // Comes after WennModal for the same reason: the trigger blocks until the dialog has been
        // closed.
        w->Menue().WieseNr->trigger();
        return meldung;
    }
};

} // namespace

TEST_F(Spielmenue, NummerImMenueUndNeuBeginnenGibtDieErsteStellung) {
    const std::uint32_t nummer = S().WiesenNummer;
    EXPECT_EQ(MenueText(), QStringLiteral("&Diese Wiese neu beginnen (Nr. %1)").arg(nummer));
    EXPECT_EQ(w->Menue().WieseNr->text(), QStringLiteral("Wiese N&r. … spielen"));
    // A copy, not a reference: S() hands out the live state, which the moves below change.
    const Spielzustand anfang = S();
    const QImage bild = w->Bild().Kopie();
    for (int i = 0; i < 5 && S().SpielAus == 0; ++i)
        Ziehe();
    // Without a visible change first, a restart that does nothing would pass the comparisons
    // below.
    ASSERT_NE(S().Spieler2.Anzahl, anfang.Spieler2.Anzahl);
    // Drops the sounds of the moves, so that only those of the restart are compared.
    klang.rufe.clear();
    w->Menue().DieseWiese->trigger();
    EXPECT_EQ(S().WiesenNummer, nummer);
    EXPECT_EQ(S().Blumen, anfang.Blumen);
    EXPECT_EQ(S().Besitz, anfang.Besitz);
    EXPECT_EQ(S().Spieler1, anfang.Spieler1);
    EXPECT_EQ(S().Spieler2, anfang.Spieler2);
    EXPECT_EQ(S().AmZug, anfang.AmZug);
    EXPECT_EQ(w->Bild().Kopie(), bild);
    // Music as at any new game.
    EXPECT_EQ(klang.rufe, (std::vector<std::string>{"Stop", "Start"}));

    // A new game draws another number.
    w->Menue().NewGame->trigger();
    EXPECT_NE(S().WiesenNummer, nummer);
    EXPECT_EQ(MenueText(),
              QStringLiteral("&Diese Wiese neu beginnen (Nr. %1)").arg(S().WiesenNummer));
}

TEST_F(Spielmenue, NummerSpielenGibtDieseWiese) {
    // Blanks around the number are accepted, and the empty result stands for no refusal.
    EXPECT_EQ(Spiele(" 4711 ", false), QString());
    EXPECT_EQ(S().WiesenNummer, 4711u);
    EXPECT_EQ(MenueText(), QStringLiteral("&Diese Wiese neu beginnen (Nr. 4711)"));
    Spielzustand erwartet;
    // The reference comes straight from the rules, with the window's own settings and the same
    // number.
    StarteSpiel(erwartet, w->Werte(), 4711u);
    EXPECT_EQ(S().Blumen, erwartet.Blumen);
    EXPECT_EQ(S().Spieler1, erwartet.Spieler1);
    EXPECT_EQ(S().Spieler2, erwartet.Spieler2);
}

TEST_F(Spielmenue, UngueltigeNummernAendernNichts) {
    // Played on for three moves, so that even a restart of the same meadow would show up as a
    // change.
    for (int i = 0; i < 3; ++i)
        Ziehe();
    const Spielzustand vorher = S();
    const QImage bild = w->Bild().Kopie();
    const QString menue = MenueText();
    // Zero, letters, a minus sign, a number of ten digits, a blank between digits and an empty
    // field are refused; outer blanks, as in " 4711 ", are not.
    for (const QString text : {"0", "abc", "-3", "1000000000", "12 34", ""}) {
        klang.rufe.clear();
        EXPECT_EQ(Spiele(text, true), TWiesenDialog::Fehlertext(text)) << text.toStdString();
        EXPECT_EQ(S().Blumen, vorher.Blumen);
        EXPECT_EQ(S().Spieler1, vorher.Spieler1);
        EXPECT_EQ(S().Spieler2, vorher.Spieler2);
        EXPECT_EQ(w->Bild().Kopie(), bild);
        EXPECT_EQ(MenueText(), menue);
        // A refused number does not even stop the music.
        EXPECT_TRUE(klang.rufe.empty());
    }
    EXPECT_TRUE(TWiesenDialog::Fehlertext("abc").contains("„abc“ ist keine Wiesennummer"));
}

// In every menu each access key belongs to one item only: with two, the key
// merely moves the highlight, and "&Spiel", "&Neues Spiel" by keyboard would
// no longer start a new game.
TEST_F(Spielmenue, ZugriffstastenJeMenueEindeutig) {
    QStringList gesehen;
    // A std::function, because the lambda calls itself for submenus; it captures itself by
    // reference and so must not outlive this variable.
    std::function<void(const QString&, const QList<QAction*>&)> pruefe =
        [&pruefe, &gesehen](const QString& menue, const QList<QAction*>& eintraege) {
            gesehen << menue;
            // A fresh map for each menu: "&Spiel" in the bar and "Spiel &speichern unter …" below
            // it may both use s.
            QMap<QChar, QString> tasten;
            for (QAction* a : eintraege) {
                if (a->isSeparator())
                    continue;
                const QString text = a->text();
                const qsizetype i = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                if (i >= 0) {
                    // The letter after the ampersand, in lower case because access keys ignore
                    // case: "Wiese N&r. … spielen" has the ampersand at index 7 and gives r.
                    const QChar taste = text.at(i + 1).toLower();
                    EXPECT_FALSE(tasten.contains(taste))
                        << menue.toStdString() << ": " << tasten.value(taste).toStdString() << " / "
                        << text.toStdString();
                    tasten.insert(taste, text);
                }
                if (a->menu())
                    pruefe(text, a->menu()->actions());
            }
        };
    pruefe(QStringLiteral("Menüleiste"), w->menuBar()->actions());
    // Proves that the walk went into the submenus, each right after its parent's turn; otherwise
    // the test could pass without having checked them.
    EXPECT_EQ(gesehen,
              (QStringList{"Menüleiste", "&Spiel", "&Optionen", "So&und an", "Computer&stärke"}));
}

TEST_F(Spielmenue, ZuruecknehmenUndWiederholen) {
    QStringList eintraege;
    for (QAction* a : w->Menue().Spiel->actions())
        eintraege << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Leaves out the first two entries and compares the rest exactly, separators included, so a
    // moved or added item fails here.
    EXPECT_EQ(eintraege.mid(2),
              (QStringList{"Wiese N&r. … spielen", "-", "Spiel &speichern unter …",
                           "Spiel ö&ffnen …", "Partie &kopieren", "Partie einf&ügen",
                           "&Partie nachspielen …", "Partie &analysieren …", "-",
                           "Ne&tzwerkspiel …", "Netzwerkspiel be&enden", "-", "Zug &zurücknehmen",
                           "Zug &wiederholen", "T&ipp", "-", "Bi&lanz …", "-", "&Beenden"}));
    EXPECT_EQ(w->Menue().Zuruecknehmen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(w->Menue().Speichern->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(w->Menue().Oeffnen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(w->Menue().Wiederholen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));

    // Despite the name, true means enabled: first take-back, then redo.
    auto grau = [this] {
        return std::pair{w->Menue().Zuruecknehmen->isEnabled(),
                         w->Menue().Wiederholen->isEnabled()};
    };
    EXPECT_EQ(grau(), std::pair(false, false));
    const Spielzustand anfang = S();
    const QImage bildAnfang = w->Bild().Kopie();
    Ziehe();
    const Spielzustand danach = S();
    const QImage bildDanach = w->Bild().Kopie();
    EXPECT_EQ(grau(), std::pair(true, false));

    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(S().Spieler1, anfang.Spieler1);
    EXPECT_EQ(S().Spieler2, anfang.Spieler2);
    EXPECT_EQ(S().Blumen, anfang.Blumen);
    EXPECT_EQ(w->Bild().Kopie(), bildAnfang);
    // One take-back restored both players and left nothing more to take back, so everything a
    // click sets off counts as a single step.
    EXPECT_EQ(grau(), std::pair(false, true));
    // The screen shows the scene drawn from the restored state.
    EXPECT_EQ(w->Spielfeld()->grab().toImage().convertToFormat(QImage::Format_RGB32), bildAnfang);

    QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(S().Spieler2, danach.Spieler2);
    EXPECT_EQ(S().Besitz, danach.Besitz);
    EXPECT_EQ(w->Bild().Kopie(), bildDanach);
    EXPECT_EQ(grau(), std::pair(true, false));

    w->Menue().Zuruecknehmen->trigger();
    EXPECT_EQ(grau(), std::pair(false, true));
    w->Menue().NewGame->trigger();
    // A new game also drops the move that was waiting to be redone, which belonged to the old
    // meadow.
    EXPECT_EQ(grau(), std::pair(false, false));
}
