// What a screen reader learns of the game through Qt's accessibility
// interfaces: the options dialog's layouts and flower boxes with their
// states; the meadow's palette as buttons, its texts, the sentence announced
// after every move, the question and the end, and the summary on demand;
// every message box with its text.
#include "dialoghilfen.h"
#include "ruhe.h"
#include "rules/palette.h"
#include "rules/zugfolge.h"
#include "rules/zugwirkung.h"
#include "shell/bilanz.h"
#include "shell/blumennamen.h"
#include "shell/frage.h"
#include "shell/hauptfenster.h"
#include "shell/hilfe.h"
#include "shell/infobox.h"
#include "shell/namensfeld.h"
#include "shell/netzwerkspiel.h"
#include "shell/optionen.h"
#include "shell/spielfeldzugang.h"
#include "shell/vorlesbar.h"
#include "shell/wiesendialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace fesko {
namespace test {
// Tips searched one ply deep (tippgrenzen.cpp).
void FlacheTipps(Spielablauf& ablauf);
} // namespace test
namespace {

TEST(Vorlesen, OptionenNennenWiesenUndBlumen) {
    Einstellungen e;
    TFOptionen dlg(e);
    dlg.show();
    const QString wiesen[] = {"Wiese 1: B, 1042 Blumenfelder", "Wiese 2: L, 1008 Blumenfelder",
                              "Wiese 3: U, 999 Blumenfelder",  "Wiese 4: M, 993 Blumenfelder",
                              "Wiese 5: E, 997 Blumenfelder",  "Wiese 6: N, 952 Blumenfelder"};
    for (int w = 1; w <= WiesenZahl; ++w) {
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(dlg.WiesenKnopf[static_cast<std::size_t>(w)]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), wiesen[w - 1]);
        EXPECT_EQ(a->role(), QAccessible::RadioButton);
        EXPECT_EQ(a->state().checked, w == 1) << "layout " << w;
    }
    const QString farben[] = {"Weiß",    "Blau",   "Orange",   "Lila",
                              "Magenta", "Türkis", "Hellgrün", "Rot"};
    // Five boxes stay checked; the sixth unchecked one is still available.
    dlg.BC[2]->setChecked(false);
    for (int c = 1; c <= FarbenGesamt; ++c) {
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(dlg.BC[static_cast<std::size_t>(c)]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), farben[c - 1]);
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << "box " << c;
        EXPECT_EQ(a->role(), QAccessible::CheckBox);
        EXPECT_EQ(a->state().checked, c != 2) << "box " << c;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dlg.BC[1])->text(QAccessible::Description),
              "eine Margerite: ein Kranz schmaler Blütenblätter um eine gelbe Mitte");
    // The first name is unavailable while the computer plays.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(dlg.ESpieler1)->state().disabled);
}

// "eine Blume", "14 Blumen", as the sentences count.
QString Blumen(int n) {
    return n == 1 ? QString("eine Blume") : QString("%1 Blumen").arg(n);
}

class VorlesenImSpiel : public ::testing::Test {
protected:
    void Starte(const std::function<void(Einstellungen&)>& werte = {}, std::uint64_t seed = 1) {
        Startwerte s;
        s.seed = seed;
        s.bildschirm = QSize(1280, 1024);
        s.farbtiefe = 24;
        s.audioGeraete = 0;
        s.optionenBeimStart = false;
        w = std::make_unique<TMainform>(s);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        if (werte) {
            werte(w->Werte());
            w->NewGameClick();
        }
        feld = QAccessible::queryAccessibleInterface(w->Spielfeld());
        ASSERT_NE(feld, nullptr);
    }
    Spielzustand& S() { return w->Zustand(); }
    Einstellungen& E() { return w->Werte(); }
    QAccessibleInterface* Knopf(int slot) { return feld->child(slot - 1); }
    QAccessibleInterface* Text(int i) { return feld->child(E().FarbZahl + i); }
    // Presses the button through its action, as a screen reader does, and
    // by default waits for the computer's answer.
    void Druecke(int slot, bool warten = true) {
        QAccessibleActionInterface* a = Knopf(slot)->actionInterface();
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        a->doAction(QAccessibleActionInterface::pressAction());
        if (warten)
            test::WarteAufRuhe(*w);
    }
    // The sentence announced last, as one of the two notifications carries
    // it; they take turns.
    QString Ansage() {
        const QString letzte = w->Vorlesen().LetzteAnsage();
        for (int ring = 0; ring < 2; ++ring)
            if (Text(SpielfeldZugang::Ansage + ring)->text(QAccessible::Name) == letzte)
                return letzte;
        return "(not in the tree: " + letzte + ")";
    }
    int SlotVon(int farbe) {
        for (int k = 1; k <= E().FarbZahl; ++k)
            if (SlotFarbe(E(), k) == farbe)
                return k;
        return 0;
    }
    int ErsterFreierSlot(bool frei = true) {
        for (int k = 1; k <= E().FarbZahl; ++k)
            if (FarbeErlaubt(S(), E(), SlotFarbe(E(), k)) == frei)
                return k;
        return 0;
    }

    std::unique_ptr<TMainform> w;
    QAccessibleInterface* feld = nullptr;
};

// The palette's colours are buttons named by flower and colour, in the
// strip's order; those the player may not choose are unavailable; with the
// aids on each describes what it would win now. The panel's texts follow.
TEST_F(VorlesenImSpiel, PaletteAlsKnoepfeUndTafelAlsText) {
    Starte();
    EXPECT_EQ(feld->childCount(), 8 + SpielfeldZugang::Textzahl);
    // A new game with colours 1, 2, 4, 5, 7 and 8 in play: the buttons skip
    // the others.
    E().BlumenAktiv = {0, 1, 1, 0, 1, 1, 0, 1, 1};
    E().FarbZahl = 6;
    w->NewGameClick();
    EXPECT_EQ(feld->role(), QAccessible::Pane);
    EXPECT_EQ(feld->text(QAccessible::Name), "Wiese");
    ASSERT_EQ(feld->childCount(), 6 + SpielfeldZugang::Textzahl);
    const QString namen[] = {"Margerite, weiß",     "Kornblume, blau",       "Iris, lila",
                             "Sternblume, magenta", "Perlenblume, hellgrün", "Mohn, rot"};
    for (int k = 1; k <= 6; ++k) {
        QAccessibleInterface* knopf = Knopf(k);
        EXPECT_EQ(knopf->role(), QAccessible::Button);
        EXPECT_EQ(knopf->text(QAccessible::Name), namen[k - 1]);
        EXPECT_EQ(feld->indexOfChild(knopf), k - 1);
        EXPECT_EQ(knopf->parent(), feld);
        // Only the two colours the players hold are unavailable.
        EXPECT_EQ(knopf->state().disabled, !FarbeErlaubt(S(), E(), SlotFarbe(E(), k))) << k;
        EXPECT_EQ(knopf->text(QAccessible::Description), "") << "aids off";
        // The button lies where a click would choose the colour.
        EXPECT_EQ(feld->childAt(knopf->rect().center().x(), knopf->rect().center().y()), knopf);
    }
    w->Menue().HilfenAn->setChecked(true);
    for (int k = 1; k <= 6; ++k) {
        const int farbe = SlotFarbe(E(), k);
        const QString erwartet =
            FarbeErlaubt(S(), E(), farbe)
                ? "gewinnt " + Blumen(static_cast<int>(w->Hilfen().Gewinn(farbe).size()))
                : QString();
        EXPECT_EQ(Knopf(k)->text(QAccessible::Description), erwartet) << k;
    }
    const auto name = [](const std::string& n) { return QString::fromStdString(n); };
    EXPECT_EQ(Text(SpielfeldZugang::Punkte1)->text(QAccessible::Name),
              QString("%1: %2").arg(name(E().Name1), Blumen(Punkte(S().Spieler1))));
    EXPECT_EQ(Text(SpielfeldZugang::Punkte2)->role(), QAccessible::StaticText);
    EXPECT_EQ(Text(SpielfeldZugang::AmZug)->text(QAccessible::Name), "Am Zug: " + name(E().Name2));
    EXPECT_EQ(Text(SpielfeldZugang::Ziel)->text(QAccessible::Name), "Zum Sieg: 521 Blumen");
    EXPECT_EQ(Text(SpielfeldZugang::Ansage)->role(), QAccessible::Notification);
    EXPECT_EQ(Text(SpielfeldZugang::Ansage + 1)->role(), QAccessible::Notification);
}

// A press goes the way of a click: an allowed colour is played, the
// computer answers, and each move is announced with the flower, the cells
// it won and both scores, the mover's first; a forbidden colour is refused
// and said to be. The buttons' states follow the game.
TEST_F(VorlesenImSpiel, DrueckenSpieltUndJederZugWirdAngesagt) {
    Starte();
    const int gesperrt = ErsterFreierSlot(false);
    const std::uint64_t vorher = w->Ablauf().Stellung();
    Druecke(gesperrt);
    EXPECT_EQ(w->Ablauf().Stellung(), vorher);
    EXPECT_EQ(Ansage(), "Diese Farbe ist gesperrt.");

    const int slot = ErsterFreierSlot();
    const int farbe = SlotFarbe(E(), slot);
    const auto gewinn = static_cast<int>(w->Hilfen().Gewinn(farbe).size());
    const int computerVorher = Punkte(S().Spieler1);
    Druecke(slot, false);
    EXPECT_EQ(S().Spieler2.Farbe, farbe);
    EXPECT_EQ(Ansage(), QString("Du nimmst %1: %2, %3 zu %4.")
                            .arg(Blumenname(farbe), Blumen(gewinn))
                            .arg(Punkte(S().Spieler2))
                            .arg(computerVorher));
    // While the computer thinks, no colour may be chosen.
    if (w->Ablauf().Stand() == Zustand::ComputerDenkt) {
        EXPECT_TRUE(Knopf(slot == 1 ? 2 : 1)->state().disabled);
    }
    test::WarteAufRuhe(*w);
    const QString antwort = Ansage();
    EXPECT_TRUE(antwort.startsWith("Computer nimmt " + Blumenname(S().Spieler1.Farbe) + ": "))
        << antwort.toStdString();
    EXPECT_TRUE(
        antwort.endsWith(QString(" %1 zu %2.").arg(Punkte(S().Spieler1)).arg(Punkte(S().Spieler2))))
        << antwort.toStdString();
    // The person's sentence stays on the other notification, for a screen
    // reader that comes to it only after the answer.
    QStringList beide;
    for (int ring = 0; ring < 2; ++ring) {
        QAccessibleTextInterface* text = Text(SpielfeldZugang::Ansage + ring)->textInterface();
        ASSERT_NE(text, nullptr);
        beide << text->text(0, text->characterCount());
    }
    beide.sort();
    ASSERT_EQ(beide.size(), 2);
    EXPECT_EQ(beide[0], antwort);
    EXPECT_TRUE(beide[1].startsWith("Du nimmst ")) << beide[1].toStdString();
    // The colours the players hold now are unavailable, the others free.
    for (int k = 1; k <= E().FarbZahl; ++k)
        EXPECT_EQ(Knopf(k)->state().disabled, !FarbeErlaubt(S(), E(), SlotFarbe(E(), k))) << k;
    EXPECT_TRUE(Knopf(SlotVon(S().Spieler2.Farbe))->state().disabled);
}

// Two people at one screen go by their names; the press takes the device of
// the one to move (the keys for player 1, the mouse for player 2).
TEST_F(VorlesenImSpiel, ZweiSpielerHeissenMitNamen) {
    Starte([](Einstellungen& e) {
        e.Gegner = 1;
        e.Name1 = "ANNA";
        e.Name2 = "BERT";
    });
    for (const char* wer : {"ANNA", "BERT"}) {
        ASSERT_EQ(Text(SpielfeldZugang::AmZug)->text(QAccessible::Name), QString("Am Zug: ") + wer);
        const int amZug = S().AmZug;
        Druecke(ErsterFreierSlot());
        EXPECT_TRUE(Ansage().startsWith(QString(wer) + " nimmt ")) << Ansage().toStdString();
        EXPECT_NE(S().AmZug, amZug);
    }
}

// F2 reads the summary out: both territories, the winning score, whose turn
// it is and, for each colour that may be chosen, what it wins now and the
// most it leaves the other side. The meadow's description is the same.
TEST_F(VorlesenImSpiel, UeberblickAufF2) {
    Starte();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F2);
    const QString u = Ansage();
    EXPECT_EQ(u, feld->text(QAccessible::Description));
    EXPECT_TRUE(u.startsWith(
        QString("%1: %2, ").arg(QString::fromStdString(E().Name1), Blumen(Punkte(S().Spieler1)))))
        << u.toStdString();
    EXPECT_TRUE(u.contains("Zum Sieg: 521 Blumen. Du bist am Zug.")) << u.toStdString();
    int genannt = 0;
    for (int k = 1; k <= E().FarbZahl; ++k) {
        const int farbe = SlotFarbe(E(), k);
        const bool erlaubt = FarbeErlaubt(S(), E(), farbe);
        EXPECT_EQ(u.contains(Blumenname(farbe) + " gewinnt "), erlaubt) << farbe;
        if (!erlaubt)
            continue;
        ++genannt;
        const Zugwirkung z = Wirkung(S(), E(), farbe);
        EXPECT_TRUE(
            u.contains(QString("%1 gewinnt %2, danach dem Gegner höchstens %3.")
                           .arg(Blumenname(farbe), Blumen(z.gewinn), Blumen(z.gegnerHoechstens))))
            << u.toStdString();
    }
    EXPECT_EQ(genannt, E().FarbZahl - 2);
}

// Besides the moves: a new game, a take-back and a redo say where the game
// stands and whose turn it is; a tip names its flower and colour.
TEST_F(VorlesenImSpiel, NeuesSpielZuruecknahmeUndTipp) {
    Starte();
    w->NewGameClick();
    EXPECT_EQ(
        Ansage(),
        QString("Neues Spiel, Wiese Nr. %1. Du bist am Zug.").arg(w->Ablauf().WiesenNummer()));
    Druecke(ErsterFreierSlot());
    const QString stand = Text(SpielfeldZugang::Punkte1)->text(QAccessible::Name) + ", " +
                          Text(SpielfeldZugang::Punkte2)->text(QAccessible::Name) + ".";
    w->Menue().Zuruecknehmen->trigger();
    EXPECT_EQ(Ansage(),
              "Stellung zurückgeholt: " + Text(SpielfeldZugang::Punkte1)->text(QAccessible::Name) +
                  ", " + Text(SpielfeldZugang::Punkte2)->text(QAccessible::Name) +
                  ". Du bist am Zug.");
    w->Menue().Wiederholen->trigger();
    EXPECT_EQ(Ansage(), "Stellung zurückgeholt: " + stand + " Du bist am Zug.");

    test::FlacheTipps(w->Ablauf());
    w->Menue().Tipp->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Hilfen().Tipp() != 0; }, 10000));
    EXPECT_EQ(Ansage(), "Tipp: " + BlumeUndFarbe(w->Hilfen().Tipp()) + ".");
}

// The early-end question is announced in the words of its box, and the box
// is read with them; "Ja" plays on and says so, "Nein" ends the game and the
// end is announced with its reason.
TEST_F(VorlesenImSpiel, FrageUndSpielendeWerdenAngesagt) {
    const QString frage =
        "Der Computer steht  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?";
    for (const bool ja : {true, false}) {
        Starte([](Einstellungen& e) { e.VorzeitigErlaubt = 1; }, 3);
        QString beschreibung, gefragt, geantwortet;
        QTimer uhr;
        uhr.setInterval(5);
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            uhr.stop();
            beschreibung =
                QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
            gefragt = Ansage();
            if (ja)
                QTest::mouseClick(box->buttons().at(0), Qt::LeftButton);
            else
                QTest::keyClick(box, Qt::Key_Escape);
            geantwortet = Ansage();
        });
        uhr.start();
        // The person plays badly until the computer is settled as the winner.
        for (int i = 0; i < 300 && uhr.isActive() && S().SpielAus == 0; ++i)
            Druecke(ErsterFreierSlot());
        ASSERT_FALSE(uhr.isActive()) << "no question";
        EXPECT_EQ(beschreibung, frage);
        // The move that brought the question up comes first.
        EXPECT_TRUE(gefragt.startsWith("Du nimmst ") || gefragt.startsWith("Computer nimmt "))
            << gefragt.toStdString();
        EXPECT_TRUE(gefragt.endsWith(" " + frage.simplified())) << gefragt.toStdString();
        if (ja) {
            EXPECT_TRUE(geantwortet.startsWith("Es wird weitergespielt."))
                << geantwortet.toStdString();
            continue;
        }
        EXPECT_EQ(S().SpielAus, 1);
        EXPECT_TRUE(geantwortet.startsWith("Spielende. Der Computer gewinnt mit "))
            << geantwortet.toStdString();
        EXPECT_TRUE(geantwortet.contains("Mit „Nein“ beendet: Du kommst höchstens noch auf "))
            << geantwortet.toStdString();
        EXPECT_EQ(Text(SpielfeldZugang::AmZug)->text(QAccessible::Name),
                  "Spiel aus, gewonnen hat " + QString::fromStdString(E().Name1));
        for (int k = 1; k <= E().FarbZahl; ++k)
            EXPECT_TRUE(Knopf(k)->state().disabled) << k;
    }
}

// Every message box is read with its title as name and its text, without
// markup, as description.
TEST(Vorlesen, MeldungenNennenTitelUndText) {
    MachMeldungenVorlesbar(*qApp);
    QMessageBox box(QMessageBox::Critical, "Fehler", "Die Datei <b>x.fesko</b> ist kaputt.");
    box.setInformativeText("Sie bleibt, wie sie ist.");
    box.show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&box);
    EXPECT_EQ(a->text(QAccessible::Name), "Fehler");
    EXPECT_EQ(a->text(QAccessible::Description),
              "Die Datei x.fesko ist kaputt.\nSie bleibt, wie sie ist.");
    box.hide();
    box.setText("Anders.");
    box.setInformativeText({});
    box.show();
    EXPECT_EQ(a->text(QAccessible::Description), "Anders.");
}

// The controls a screen reader names: whatever takes input or a press.
bool BrauchtNamen(QAccessible::Role r) {
    switch (r) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Link:
    case QAccessible::Document:
    case QAccessible::Table:
    case QAccessible::Dialog:
    case QAccessible::Window:
    case QAccessible::AlertMessage:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

// Every control of `fenster` that is shown, walked through the accessibility
// tree as a screen reader walks it, that has no name: each as "role (class
// object name)", joined.
std::string OhneNamen(QWidget* fenster) {
    QStringList ohne;
    std::function<void(QAccessibleInterface*, int)> gehe = [&](QAccessibleInterface* i, int tiefe) {
        if (!i || tiefe > 20 || i->state().invisible)
            return;
        if (BrauchtNamen(i->role()) && i->text(QAccessible::Name).trimmed().isEmpty())
            ohne << QString("%1 (%2 %3)")
                        .arg(int(i->role()))
                        .arg(i->object() ? i->object()->metaObject()->className() : "")
                        .arg(i->object() ? i->object()->objectName() : "");
        for (int k = 0; k < i->childCount(); ++k)
            gehe(i->child(k), tiefe + 1);
    };
    gehe(QAccessible::queryAccessibleInterface(fenster), 0);
    return ohne.join(", ").toStdString();
}

// Every window of the game names every control a screen reader can reach:
// the main window, the dialogs, the record of games, the help and the
// about box.
TEST(Vorlesen, JedesFensterNenntJedesElement) {
    Startwerte s;
    s.seed = 1;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 0;
    s.optionenBeimStart = false;
    TMainform w(s);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(OhneNamen(&w), "");

    TFOptionen optionen(w.Werte());
    TNetzwerkDialog netz(w.Werte(), Zeiten{}, &w);
    TWiesenDialog wiese(17, &w);
    QTemporaryDir ordner;
    Bilanz bilanz(ordner.filePath("bilanz"));
    TBilanzDialog bilanzDialog(bilanz, &w);
    for (QWidget* d : std::initializer_list<QWidget*>{&optionen, &netz, &wiese, &bilanzDialog}) {
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        EXPECT_EQ(OhneNamen(d), "") << d->metaObject()->className();
        d->hide();
    }
    std::unique_ptr<THilfeFenster> hilfe(ZeigeHilfe(&w));
    ASSERT_NE(hilfe, nullptr);
    EXPECT_EQ(OhneNamen(hilfe.get()), "");

    TInfoBoxDlg info;
    std::string inDerInfobox = "nicht geprüft";
    test::WennModal([&](QWidget* box) {
        inDerInfobox = OhneNamen(box);
        box->close();
    });
    info.Execute();
    EXPECT_EQ(inDerInfobox, "");

    // The early-end question box, through the game's own asker.
    MeldungsFrage frage(&w);
    frage.Frage("Du stehst  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?", [](Antwort) {});
    ASSERT_NE(frage.Offen(), nullptr);
    EXPECT_EQ(OhneNamen(frage.Offen()), "");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frage.Offen())->text(QAccessible::Description),
              "Du stehst  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?");
    frage.Schliesse();
}

} // namespace
} // namespace fesko
