// The help window: the help text found beside the program, the order of the
// folders searched, and a clear error box when there is no readable text.
#include "dialoghilfen.h"
#include "shell/hilfe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPalette>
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

// Under a light, a dark and a high-contrast desktop palette, every text of
// both help files reads on the page it stands on: the body text and the
// headings on the page, the text on the table heads and the key caps.
TEST(HilfeFarben, JederTextHebtSichVonSeinemGrundAb) {
    auto palette = [](QColor seite, QColor text) {
        QPalette p;
        p.setColor(QPalette::Base, seite);
        p.setColor(QPalette::Text, text);
        return p;
    };
    const struct {
        const char* name;
        QPalette palette;
    } faelle[] = {
        {"hell", palette(Qt::white, Qt::black)},
        {"dunkel", palette(QColor(0x3d, 0x3d, 0x3d), Qt::white)},
        {"hoher Kontrast", palette(Qt::black, Qt::white)},
        {"hell mit grauer Schrift", palette(QColor(0xf4, 0xf4, 0xf0), QColor(0x30, 0x30, 0x30))},
    };
    const QRegularExpression regel(QStringLiteral("^([a-z0-9.]+(?: [a-z0-9.]+)*) \\{([^}]*)\\}"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpression farbe(QStringLiteral("(?:^|; |\\{ )color: (#[0-9a-f]{6})"));
    const QRegularExpression grund(QStringLiteral("background-color: (#[0-9a-f]{6})"));
    for (const char* datei : {HilfeDateiname, HilfeDateinameEnglisch}) {
        QFile quelle(
            QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(datei)));
        ASSERT_TRUE(quelle.open(QIODevice::ReadOnly)) << datei;
        const QString html = QString::fromUtf8(quelle.readAll());
        for (const auto& fall : faelle) {
            const QString text = HilfeFuerDenDesktop(html, fall.palette, QFont(QString(), 9));
            const QColor seite = fall.palette.color(QPalette::Base);
            const QColor schrift = fall.palette.color(QPalette::Text);
            int geprueft = 0;
            for (auto it = regel.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                const QString inhalt = QStringLiteral("{ ") + m.captured(2).trimmed();
                const auto f = farbe.match(inhalt);
                const auto g = grund.match(inhalt);
                const QColor vorn = f.hasMatch() ? QColor(f.captured(1)) : schrift;
                const QColor hinten = g.hasMatch() ? QColor(g.captured(1)) : seite;
                if (!f.hasMatch() && !g.hasMatch())
                    continue;
                ++geprueft;
                EXPECT_GE(Kontrast(vorn, hinten), 4.5)
                    << datei << ", " << fall.name << ": " << m.captured(1).toStdString() << " "
                    << vorn.name().toStdString() << " auf " << hinten.name().toStdString();
            }
            EXPECT_EQ(geprueft, 5) << datei << ", " << fall.name;
        }
    }
}

// A desktop font larger than the text's own enlarges every size in the help
// text in proportion; up to 10 points the text keeps its sizes.
TEST(HilfeFarben, EineGrosseDesktopschriftVergroessertDenText) {
    const QString html = QStringLiteral(
        "body { font-size: 10pt; }\nh1 { color: #556b00; font-size: 18pt; }\n<p>10pt</p>");
    QFont klein;
    klein.setPointSizeF(9);
    QFont gross;
    gross.setPointSizeF(15);
    const QString gleich = HilfeFuerDenDesktop(html, QPalette(Qt::white), klein);
    EXPECT_TRUE(gleich.contains("body { font-size: 10pt; }")) << gleich.toStdString();
    EXPECT_TRUE(gleich.contains("font-size: 18pt")) << gleich.toStdString();
    const QString vergroessert = HilfeFuerDenDesktop(html, QPalette(Qt::white), gross);
    EXPECT_TRUE(vergroessert.contains("body { font-size: 15pt; }")) << vergroessert.toStdString();
    EXPECT_TRUE(vergroessert.contains("font-size: 27pt")) << vergroessert.toStdString();
    EXPECT_TRUE(vergroessert.contains("<p>10pt</p>")) << "only style sizes change";
}

} // namespace
} // namespace fesko
