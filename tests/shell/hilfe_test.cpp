// The help window: the help text found beside the program, the order of the
// folders searched, and a clear error box when there is no readable text.
#include "dialoghilfen.h"
#include "shell/hilfe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace fesko {
namespace {

using test::WennModal;

void Schreibe(const QString& ordner, const QByteArray& inhalt) {
    QFile datei(QDir(ordner).filePath(QString::fromUtf8(HilfeDateiname)));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

class HilfeTest : public ::testing::Test {
protected:
    void TearDown() override {
        // One help window at a time: close it so the next test opens its own.
        delete fenster.data();
    }
    QPointer<THilfeFenster> fenster;
};

TEST_F(HilfeTest, TheHelpTextBesideTheProgramIsShown) {
    ASSERT_FALSE(FindeHilfeDatei(HilfeOrdner()).isEmpty())
        << "the build puts " << HilfeDateiname << " beside the program";
    EXPECT_EQ(HilfeOrdner().value(0), QCoreApplication::applicationDirPath());
    QWidget haupt;
    haupt.setGeometry(100, 100, 780, 556);
    fenster = ZeigeHilfe(&haupt);
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), "Fesko – Hilfe");
    EXPECT_GE(fenster->width(), 500);
    EXPECT_GE(fenster->height(), 400);
    const QString text = fenster->Text->toPlainText();
    // The goal, the rules, every option, both ways to play, the early end and the sounds.
    for (const char* stichwort : {"Ziel des Spiels",
                                  "Revier",
                                  "Gegner",
                                  "Übernehmen",
                                  "Wähle die Wiese",
                                  "Blumenfarben",
                                  "Startposition",
                                  "Ecke",
                                  "Mitte",
                                  "Zufall",
                                  "Computer",
                                  "Mensch",
                                  "Spielernamen",
                                  "Vorzeitiges Spielende erlauben",
                                  "linken Maustaste",
                                  "Ziffernblock",
                                  "Leertaste",
                                  "Enter",
                                  "Ja",
                                  "Nein",
                                  "kein einziges Feld",
                                  "Ton an",
                                  "Sound Nr. 1",
                                  "Sound Nr. 2",
                                  "Spielhilfen",
                                  "Computerstärke",
                                  "Leicht",
                                  "Mittel",
                                  "Schwer",
                                  "Meister",
                                  "Zug zurücknehmen",
                                  "Strg+Z",
                                  "Zug wiederholen",
                                  "Strg+Y",
                                  "Diese Wiese neu beginnen",
                                  "Wiese Nr. … spielen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(stichwort))) << stichwort;
    // The flower cells and the winning scores of the six layouts.
    for (const char* zahl :
         {"1042", "1008", "999", "993", "997", "952", "521", "504", "500", "497", "499", "476"})
        EXPECT_TRUE(text.contains(QLatin1String(zahl))) << zahl;

    // Asked again, the open window comes to the front instead of a second one.
    EXPECT_EQ(ZeigeHilfe(&haupt), fenster.data());
}

TEST_F(HilfeTest, EveryLinkInTheHelpTextLeadsToASection) {
    QFile datei(FindeHilfeDatei(HilfeOrdner()));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(datei.readAll());
    QStringList ziele;
    for (const auto& m :
         QRegularExpression(QString::fromLatin1(R"re(name="([^"]+)")re")).globalMatch(html))
        ziele << m.captured(1);
    EXPECT_EQ(ziele.size(), QSet<QString>(ziele.begin(), ziele.end()).size()) << "a section twice";
    int links = 0;
    for (const auto& m :
         QRegularExpression(QString::fromLatin1(R"re(href="#([^"]*)")re")).globalMatch(html)) {
        ++links;
        EXPECT_TRUE(ziele.contains(m.captured(1))) << m.captured(1).toStdString();
    }
    EXPECT_GT(links, 0);
}

TEST_F(HilfeTest, TheProgramFolderComesBeforeTheCurrentOne) {
    QTemporaryDir erster, zweiter, leer;
    Schreibe(erster.path(), "<p>erster Ordner</p>");
    Schreibe(zweiter.path(), "<p>zweiter Ordner</p>");
    fenster = ZeigeHilfe(nullptr, {leer.path(), erster.path(), zweiter.path()});
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->Text->toPlainText(), "erster Ordner");
    delete fenster.data();

    // A folder of that name is no help file; the search goes on.
    ASSERT_TRUE(QDir(leer.path()).mkdir(QString::fromUtf8(HilfeDateiname)));
    fenster = ZeigeHilfe(nullptr, {leer.path(), zweiter.path()});
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->Text->toPlainText(), "zweiter Ordner");
}

TEST_F(HilfeTest, AMissingHelpFileGivesAnErrorBoxNamingIt) {
    QTemporaryDir leer, ordnerStattDatei;
    ASSERT_TRUE(QDir(ordnerStattDatei.path()).mkdir(QString::fromUtf8(HilfeDateiname)));
    for (const QStringList& ordner :
         {QStringList{leer.path()}, QStringList{ordnerStattDatei.path()}, QStringList{}}) {
        bool gesehen = false;
        WennModal([&gesehen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            gesehen = true;
            EXPECT_EQ(box->windowTitle(), "Fehler");
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_TRUE(box->text().contains(QString::fromUtf8(HilfeDateiname)));
            const auto knoepfe = box->buttons();
            ASSERT_EQ(knoepfe.size(), 1);
            EXPECT_EQ(knoepfe[0]->text(), "OK");
            QTest::mouseClick(knoepfe[0], Qt::LeftButton);
        });
        fenster = ZeigeHilfe(nullptr, ordner);
        EXPECT_TRUE(gesehen);
        EXPECT_EQ(fenster, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The keys that close the help window, pressed where the reader's focus is
// (the text): each closes it, and the next call opens a new one.
TEST_F(HilfeTest, EscapeAndCtrlWCloseTheWindow) {
    QWidget haupt;
    haupt.setGeometry(100, 100, 780, 556);
    QList<QKeySequence> tasten{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    tasten << QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& taste : tasten) {
        SCOPED_TRACE(taste.toString().toStdString());
        fenster = ZeigeHilfe(&haupt);
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        ASSERT_EQ(QApplication::focusWidget(), fenster->Text);
        QTest::keySequence(fenster->Text, taste);
        // Closing deletes the window once control is back in the event loop.
        EXPECT_TRUE(QTest::qWaitFor([this] { return fenster.isNull(); }, 2000));
    }
    // A plain key only moves the text.
    fenster = ZeigeHilfe(&haupt);
    ASSERT_NE(fenster, nullptr);
    QTest::keyClick(fenster->Text, Qt::Key_W);
    QTest::keyClick(fenster->Text, Qt::Key_PageDown);
    QTest::qWait(20);
    EXPECT_FALSE(fenster.isNull());
}

} // namespace
} // namespace fesko
