// The about box: texts, size and place, a new box for every showing, links
// that open their targets, and the position computed from the main window.
#include "dialoghilfen.h"
#include "shell/infobox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace fesko {
namespace {

using test::WennModal;

// Receives what the about box asks the desktop to open.
class Oeffner : public QObject {
    Q_OBJECT
public:
    // Collects the addresses in the order they arrive and is not cleared between showings, so a
    // later check still sees the earlier ones.
    QList<QUrl> geoeffnet;
public slots:
    // Qt finds this slot by its name given as text, so a renamed slot would still compile but no
    // longer receive anything.
    void Oeffne(const QUrl& url) { geoeffnet << url; }
};

// Searches below the box at any depth, so labels inside the panel are found as well; gives null
// when no label has that object name.
QLabel* Label(QDialog* box, const char* name) {
    return box->findChild<QLabel*>(QString::fromLatin1(name));
}

TEST(InfoBoxPosition, CentresTheBoxOverTheMainWindowTruncatingTowardZero) {
    // The expected points follow x + (width - 285) / 2 and y + (height - 350) / 2 in whole
    // numbers. For the first row that is 100 + 495 / 2 = 347 and 50 + 206 / 2 = 153. A main window
    // smaller than 285 by 350 moves the box left and up: 10 + (281 - 285) / 2 = 8.
    const struct {
        QRect haupt;
        QPoint erwartet;
    } faelle[] = {
        {{100, 50, 780, 556}, {347, 153}}, // the usual main window: 247 right, 103 down
        {{0, 0, 780, 556}, {247, 103}},
        {{10, 20, 286, 351}, {10, 20}}, // half a pixel is dropped
        {{10, 20, 284, 349}, {10, 20}}, // -1 div 2 is 0, not -1
        {{10, 20, 281, 346}, {8, 18}},  // -4 div 2
        {{-500, -300, 780, 556}, {-253, -197}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(InfoBoxPosition(f.haupt), f.erwartet) << f.haupt.x() << "," << f.haupt.y();
}

TEST(InfoBox, ShowsNameVersionAndItsControlsAtTheGivenPlace) {
    TInfoBoxDlg info;
    info.Left = 120;
    info.Top = 90;
    // A failed ASSERT inside the callback leaves only the callback, and a box that never came up
    // would check nothing at all; this flag makes both cases fail after Execute.
    bool gesehen = false;
    // The callback has to be set up before Execute, which does not return until the box is closed.
    WennModal([&](QWidget* modal) {
        auto* box = qobject_cast<QDialog*>(modal);
        ASSERT_NE(box, nullptr);
        gesehen = true;
        EXPECT_EQ(box->windowTitle(), "Info über Fesko");
        EXPECT_EQ(box->size(), QSize(277, 318));
        // Equal limits mean that the user cannot resize the box.
        EXPECT_EQ(box->minimumSize(), box->maximumSize());
        EXPECT_EQ(box->pos(), QPoint(120, 90));
        EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(box->palette().color(QPalette::Window), QColor(192, 192, 192));
        EXPECT_EQ(Label(box, "ProgramName")->text(), "Fesko");
        EXPECT_EQ(Label(box, "ProgramName")->palette().color(QPalette::WindowText),
                  QColor(0, 0, 128));
        EXPECT_EQ(Label(box, "Version")->text(), "Version : 2.0.0.0");
        auto* panel = box->findChild<QFrame*>("MainPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->geometry(), QRect(9, 5, 260, 269));
        QLabel* icon = Label(box, "ProgramIcon");
        EXPECT_EQ(icon->geometry(), QRect(20, 10, 32, 32));
        EXPECT_FALSE(icon->pixmap().isNull());
        EXPECT_EQ(Label(box, "ProgramName")->geometry(), QRect(70, 8, 170, 16));
        for (const char* link : {"EMailAdresse", "Homepageadresse", "SoundWeb"}) {
            QLabel* l = Label(box, link);
            ASSERT_NE(l, nullptr) << link;
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::blue)) << link;
            EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor) << link;
            // Every text lies inside the panel, right of its left edge.
            EXPECT_LE(l->geometry().right(), panel->width()) << link;
            // The text at its full width must fit the label, otherwise its end would be cut off.
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << link;
        }
        auto* ok = box->findChild<QPushButton*>("OKButton");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->geometry(), QRect(94, 285, 80, 25));
        // The default button is the one Enter presses, which the next test relies on.
        EXPECT_TRUE(ok->isDefault());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    info.Execute();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(InfoBox, EveryShowingBuildsANewBoxAndDestroysItAfterwards) {
    TInfoBoxDlg info;
    info.ProgramName = "Wiese";
    info.Version = "9.8";
    // A QPointer turns null by itself when its dialog is destroyed, so it can be tested after
    // Execute without touching freed memory.
    QPointer<QDialog> erste;
    const auto schliesse = [&](std::function<void(QDialog*)> wie) {
        // The action is captured by copy because the parameter is gone by the time the box
        // appears.
        WennModal([&erste, wie](QWidget* modal) {
            auto* box = qobject_cast<QDialog*>(modal);
            if (!erste)
                erste = box;
            wie(box);
        });
    };
    // Enter triggers the OK button.
    schliesse([](QDialog* box) { QTest::keyClick(box, Qt::Key_Return); });
    info.Execute();
    EXPECT_TRUE(erste.isNull()) << "the box outlives its showing";

    // The close box behaves like OK; the texts follow the properties.
    QString titel, name, version;
    // The texts are copied while the box is open, since its labels no longer exist once Execute
    // has returned.
    schliesse([&](QDialog* box) {
        titel = box->windowTitle();
        name = Label(box, "ProgramName")->text();
        version = Label(box, "Version")->text();
        box->close();
    });
    info.Execute();
    EXPECT_EQ(titel, "Info über Wiese");
    EXPECT_EQ(name, "Wiese");
    EXPECT_EQ(version, "Version : 9.8");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(InfoBox, APositionOffTheScreenIsPulledOntoIt) {
    const QRect schirm = QApplication::primaryScreen()->availableGeometry();
    // QRect::right() is the last column inside the screen, hence the + 1. With columns 0 to 1279
    // the box, 277 wide, is expected at 1280 - 277 = 1003 and ends exactly at column 1279.
    const struct {
        QPoint gewuenscht;
        QPoint erwartet;
    } faelle[] = {
        {{-253, -197}, {schirm.left(), schirm.top()}},
        {{schirm.right(), 10}, {schirm.right() + 1 - 277, 10}},
    };
    for (const auto& f : faelle) {
        TInfoBoxDlg info;
        info.Left = f.gewuenscht.x();
        info.Top = f.gewuenscht.y();
        QPoint ort;
        WennModal([&](QWidget* modal) {
            ort = modal->pos();
            static_cast<QDialog*>(modal)->accept();
        });
        info.Execute();
        EXPECT_EQ(ort, f.erwartet);
        EXPECT_GE(ort.x(), 0);
        EXPECT_GE(ort.y(), 0);
    }
}

TEST(InfoBox, LinksOpenTheirTargetsAndAFailingOneIsIgnored) {
    Oeffner oeffner;
    // These handlers apply to the whole program and keep a pointer to the local receiver, so they
    // must be unset before it goes out of scope.
    QDesktopServices::setUrlHandler("https", &oeffner, "Oeffne");
    QDesktopServices::setUrlHandler("mailto", &oeffner, "Oeffne");
    TInfoBoxDlg info;
    WennModal([](QWidget* modal) {
        auto* box = static_cast<QDialog*>(modal);
        for (const char* link : {"EMailAdresse", "Homepageadresse", "SoundWeb"})
            QTest::mouseClick(Label(box, link), Qt::LeftButton);
        // A right click opens nothing.
        QTest::mouseClick(Label(box, "SoundWeb"), Qt::RightButton);
        box->accept();
    });
    info.Execute();
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    // The lists are compared with order and length, in the order of the clicks above; an address
    // opened by the right click would be a fourth entry.
    const QList<QUrl> erwartet{QUrl(infotexte::EMailZiel), QUrl(infotexte::HomepageZiel),
                               QUrl(infotexte::MusikZiel)};
    EXPECT_EQ(oeffner.geoeffnet, erwartet);
    EXPECT_EQ(QUrl(infotexte::EMailZiel).scheme(), "mailto");
    EXPECT_TRUE(QString(infotexte::HomepageZiel).endsWith(".example.org"));

    // A link that cannot be opened (the handler has no such method) changes
    // nothing and brings up no message: the box is still the one modal window.
    QDesktopServices::setUrlHandler("https", &oeffner, "GibtEsNicht");
    // Stays null if the callback never runs, which the check after Execute catches.
    QWidget* nachKlick = nullptr;
    WennModal([&nachKlick](QWidget* modal) {
        auto* box = static_cast<QDialog*>(modal);
        QTest::mouseClick(Label(box, "Homepageadresse"), Qt::LeftButton);
        // Read right after the click: a message box brought up by the failed link would be the
        // active modal widget here instead of the about box.
        nachKlick = QApplication::activeModalWidget();
        EXPECT_EQ(nachKlick, modal);
        box->accept();
    });
    info.Execute();
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_NE(nachKlick, nullptr);
    // The three addresses are those of the first showing; the failed link added none.
    EXPECT_EQ(oeffner.geoeffnet.size(), 3);
}

} // namespace
} // namespace fesko

#include "infobox_test.moc"
