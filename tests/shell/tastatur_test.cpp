// Every dialog works with the keyboard alone: Tab reaches each of its
// controls, the focused control shows that it has the focus, and Space or
// Enter operate it. The options dialog's layouts and flower boxes included.
#include "dialoghilfen.h"
#include "shell/bilanz.h"
#include "shell/hilfe.h"
#include "shell/infobox.h"
#include "shell/namensfeld.h"
#include "shell/netzwerkspiel.h"
#include "shell/optionen.h"
#include "shell/programmstil.h"
#include "shell/wiesendialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace fesko {
namespace {

using test::WennModal;

// Receives the links the about box opens, instead of the desktop.
class TLinkOeffner : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> geoeffnet;
public slots:
    void Oeffne(const QUrl& url) { geoeffnet.push_back(url); }
};

void Zeige(QWidget* fenster) {
    fenster->show();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
}

template <class... W> std::vector<QWidget*> Liste(W*... w) {
    return {static_cast<QWidget*>(w)...};
}

// The controls Tab visits from the focused one until it comes back there
// (at most 80 steps).
std::vector<QWidget*> TabRunde() {
    std::vector<QWidget*> besucht;
    QWidget* start = QApplication::focusWidget();
    for (QWidget* w = start; w != nullptr && besucht.size() < 80;) {
        besucht.push_back(w);
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (w == start)
            break;
    }
    return besucht;
}

// The area of `w` with a margin, as its window shows it.
QImage Bild(QWidget* w) {
    QWidget* fenster = w->window();
    const QRect r(w->mapTo(fenster, QPoint(-3, -3)), w->size() + QSize(6, 6));
    return fenster->grab(r).toImage();
}

// Tab reaches every control of `soll`, and each control Tab reaches looks
// different with the focus than without it.
void PruefeTabUndFokus(const std::vector<QWidget*>& soll) {
    const std::vector<QWidget*> runde = TabRunde();
    ASSERT_GE(runde.size(), 2u);
    for (QWidget* w : soll)
        EXPECT_NE(std::find(runde.begin(), runde.end(), w), runde.end())
            << "Tab does not reach " << w->metaObject()->className() << " "
            << w->accessibleName().toStdString();
    for (std::size_t i = 0; i < runde.size(); ++i) {
        QWidget* w = runde[i];
        QWidget* anderer = runde[(i + 1) % runde.size()];
        w->setFocus(Qt::TabFocusReason);
        const QImage mit = Bild(w);
        anderer->setFocus(Qt::TabFocusReason);
        const QImage ohne = Bild(w);
        EXPECT_NE(mit, ohne) << "no focus shown on " << w->metaObject()->className() << " "
                             << w->objectName().toStdString();
    }
}

// The dialogs in the game's own style, which marks the focused button.
class Tastatur : public ::testing::Test {
protected:
    Tastatur() { QApplication::setStyle(new Programmstil); }
    ~Tastatur() override { QApplication::setStyle(QStyleFactory::create("Fusion")); }
};

class TastaturOptionen : public Tastatur {
protected:
    void SetUp() override {
        dlg = std::make_unique<TFOptionen>(e);
        dlg->DialogLinks = 100;
        dlg->DialogOben = 50;
        Zeige(dlg.get());
    }
    Einstellungen e;
    std::unique_ptr<TFOptionen> dlg;
};

TEST_F(TastaturOptionen, TabErreichtJedesElementUndZeigtDenFokus) {
    // The layout comes first, as it stands first in the dialog.
    EXPECT_EQ(QApplication::focusWidget(), dlg->WiesenKnopf[1]);
    QTest::mouseClick(dlg->RGegnerItems[1], Qt::LeftButton); // so the first name is enabled
    dlg->WiesenKnopf[1]->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> soll =
        Liste(dlg->WiesenKnopf[1], dlg->StartpositionItems[0], dlg->RGegnerItems[1], dlg->ESpieler1,
              dlg->ESpieler2, dlg->CVorzeitig, dlg->OKButton, dlg->AbbruchButton);
    for (int c = 1; c <= FarbenGesamt; ++c)
        soll.push_back(dlg->BC[static_cast<std::size_t>(c)]);
    PruefeTabUndFokus(soll);
}

// The arrow keys move the chosen layout and its yellow frame, as a click on
// the preview would; Space on a flower box switches the colour, with the
// rule of five colours at least; Enter applies.
TEST_F(TastaturOptionen, PfeileWaehlenDieWieseLeertasteDieFarbeEnterUebernimmt) {
    QWidget* knopf = dlg->WiesenKnopf[1];
    knopf->setFocus(Qt::TabFocusReason);
    const QPoint rahmen = dlg->ShapeAuswahl->pos();
    for (const int wiese : {2, 3, 4, 5, 6, 6}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(dlg->GewaehlteWiese(), wiese);
        EXPECT_EQ(QApplication::focusWidget(), dlg->WiesenKnopf[static_cast<std::size_t>(wiese)]);
        EXPECT_EQ(dlg->ShapeAuswahl->pos(), rahmen + QPoint(66 * (wiese - 1), 0));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(dlg->GewaehlteWiese(), 5);
    // A click on the strip moves the keyboard's choice along.
    QTest::mouseClick(dlg->BeetImage, Qt::LeftButton, {}, QPoint(70, 20));
    EXPECT_EQ(dlg->GewaehlteWiese(), 2);
    EXPECT_TRUE(dlg->WiesenKnopf[2]->isChecked());

    for (int c = 1; c <= 4; ++c) {
        QCheckBox* box = dlg->BC[static_cast<std::size_t>(c)];
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_EQ(box->isChecked(), c > 3) << "box " << c; // the fourth stays: five are left
    }
    QTest::keyClick(dlg->BC[1], Qt::Key_Space);
    EXPECT_TRUE(dlg->BC[1]->isChecked());

    dlg->StartpositionItems[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dlg->StartpositionItems[0], Qt::Key_Right);
    EXPECT_EQ(dlg->StartpositionIndex(), 1);
    dlg->CVorzeitig->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dlg->CVorzeitig, Qt::Key_Space);
    EXPECT_TRUE(dlg->CVorzeitig->isChecked());

    QTest::keyClick(dlg->CVorzeitig, Qt::Key_Return);
    EXPECT_EQ(dlg->result(), TFOptionen::ErgebnisOK);
    EXPECT_EQ(e.Wiese, 2);
    EXPECT_EQ(e.FarbZahl, 6);
    EXPECT_EQ(e.BlumenAktiv[2], 0);
    EXPECT_EQ(e.BlumenAktiv[4], 1);
    EXPECT_EQ(e.StartPos, 1);
    EXPECT_EQ(e.VorzeitigErlaubt, 1);
}

TEST_F(Tastatur, WiesendialogNimmtDieNummerMitEnter) {
    TWiesenDialog dlg(17);
    Zeige(&dlg);
    EXPECT_EQ(QApplication::focusWidget(), dlg.Eingabe);
    PruefeTabUndFokus(Liste(dlg.Eingabe, dlg.Spielen, dlg.Abbrechen));
    // After Tab has passed "Abbrechen", Enter in the edit still plays.
    dlg.Eingabe->setFocus(Qt::TabFocusReason);
    dlg.Eingabe->selectAll();
    QTest::keyClicks(dlg.Eingabe, "42");
    QTest::keyClick(dlg.Eingabe, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(Tastatur, BilanzSchliesstMitDerLeertaste) {
    QTemporaryDir ordner;
    Bilanz bilanz(ordner.filePath("bilanz"));
    bilanz.Zaehle(1, Bilanz::Ergebnis::Gewonnen); // so there is something to reset
    TBilanzDialog dlg(bilanz);
    Zeige(&dlg);
    PruefeTabUndFokus(Liste(dlg.Schliessen, dlg.Zuruecksetzen));
    dlg.Schliessen->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dlg.Schliessen, Qt::Key_Space);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(Tastatur, NetzwerkdialogBeideSeiten) {
    TNetzwerkDialog dlg(Einstellungen{}, Zeiten{});
    Zeige(&dlg);
    std::vector<QWidget*> soll =
        Liste(dlg.Seiten->tabBar(), dlg.Wiese, dlg.Vorzeitig, dlg.NameAnbieten, dlg.PortAnbieten,
              dlg.Anbieten, dlg.Abbrechen, dlg.Startposition[0]);
    for (int c = 1; c <= FarbenGesamt; ++c)
        soll.push_back(dlg.Farbe[static_cast<std::size_t>(c)]);
    PruefeTabUndFokus(soll);
    // Ctrl+Tab turns to the page for joining, whose controls Tab then reaches.
    dlg.Seiten->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dlg.Seiten->tabBar(), Qt::Key_Right);
    EXPECT_EQ(dlg.Seiten->currentIndex(), 1);
    PruefeTabUndFokus(Liste(dlg.Rechner, dlg.PortBeitreten, dlg.NameBeitreten, dlg.Beitreten));
    // Space on a flower box switches it.
    QTest::keyClick(dlg.Seiten->tabBar(), Qt::Key_Left);
    dlg.Farbe[3]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dlg.Farbe[3], Qt::Key_Space);
    EXPECT_FALSE(dlg.Farbe[3]->isChecked());
    // Escape leaves the dialog.
    QTest::keyClick(dlg.Farbe[3], Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

// The about box opens with the focus on OK; Tab reaches the links, Enter on
// a link opens its target, Enter on OK closes the box.
TEST_F(Tastatur, InfoboxLinksMitEnter) {
    TLinkOeffner oeffner;
    QDesktopServices::setUrlHandler("https", &oeffner, "Oeffne");
    QDesktopServices::setUrlHandler("mailto", &oeffner, "Oeffne");
    TInfoBoxDlg info;
    bool geschlossen = false;
    WennModal([&](QWidget* box) {
        QWidget* ok = box->findChild<QPushButton*>("OKButton");
        EXPECT_EQ(QApplication::focusWidget(), ok);
        std::vector<QWidget*> links;
        for (QWidget* w : box->findChildren<QWidget*>())
            if (w->focusPolicy() == Qt::TabFocus && !qobject_cast<QPushButton*>(w))
                links.push_back(w);
        EXPECT_EQ(links.size(), 3u); // the homepage, the mail address, the music's page
        std::vector<QWidget*> soll = links;
        soll.push_back(ok);
        ok->setFocus(Qt::TabFocusReason);
        PruefeTabUndFokus(soll);
        for (QWidget* link : links) {
            link->setFocus(Qt::TabFocusReason);
            QTest::keyClick(link, Qt::Key_Return);
        }
        EXPECT_EQ(oeffner.geoeffnet.size(), links.size());
        EXPECT_TRUE(box->isVisible());
        ok->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ok, Qt::Key_Return);
        geschlossen = !box->isVisible();
    });
    info.Execute();
    EXPECT_TRUE(geschlossen);
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
}

// In the help, Tab walks the links of the text and Enter follows one.
TEST_F(Tastatur, HilfeFolgtLinksMitEnter) {
    QWidget haupt;
    haupt.setGeometry(100, 100, 780, 556);
    std::unique_ptr<THilfeFenster> hilfe(ZeigeHilfe(&haupt));
    ASSERT_NE(hilfe, nullptr);
    hilfe->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hilfe.get()));
    EXPECT_EQ(QApplication::focusWidget(), hilfe->Text);
    QTest::keyClick(hilfe->Text, Qt::Key_Tab);
    EXPECT_TRUE(hilfe->Text->textCursor().hasSelection()) << "Tab marks the first link";
    const QImage vorher = hilfe->Text->grab().toImage();
    const int oben = hilfe->Text->verticalScrollBar()->value();
    QTest::keyClick(hilfe->Text, Qt::Key_Return);
    EXPECT_TRUE(hilfe->Text->verticalScrollBar()->value() != oben ||
                hilfe->Text->grab().toImage() != vorher);
}

} // namespace
} // namespace fesko

#include "tastatur_test.moc"
