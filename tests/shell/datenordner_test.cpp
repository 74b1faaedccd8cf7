// The data folder chosen at start: the working directory when it holds the
// tunes, sounds or help, else the program's folder, else the installed data
// folder relative to the program; nothing changes when none holds them.
#include "shell/datenordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fesko {
namespace {

// A tree like an installed one: prefix/games/ (the program), prefix/share/
// games/fesko/ (the data), and home/ (a folder the player starts it from).
class DatenordnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wurzel.isValid());
        for (const char* o : {"games", "share/games/fesko", "home"})
            ASSERT_TRUE(QDir(wurzel.path()).mkpath(QString::fromUtf8(o)));
    }
    QString Pfad(const char* o) const { return QDir(wurzel.path()).filePath(QString::fromUtf8(o)); }
    void Lege(const char* ordner, const char* name) const {
        QFile datei(QDir(Pfad(ordner)).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    QTemporaryDir wurzel;
    const QString relativ = QStringLiteral("../share/games/fesko");
};

TEST_F(DatenordnerTest, AnyDataFileMarksAFolderThatHoldsTheData) {
    EXPECT_FALSE(HaeltSpieldaten(Pfad("home")));
    for (const char* name : {"harm.mid", "reg1.mid", "ton1.wav", "ton2.wav", "fesko-hilfe.html"}) {
        QTemporaryDir ordner;
        QFile(QDir(ordner.path()).filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly);
        EXPECT_TRUE(HaeltSpieldaten(ordner.path())) << name;
    }
    // A folder of that name is no data file.
    ASSERT_TRUE(QDir(Pfad("home")).mkdir(QStringLiteral("harm.mid")));
    EXPECT_FALSE(HaeltSpieldaten(Pfad("home")));
}

TEST_F(DatenordnerTest, InstalledProgramStartedFromElsewhereWorksInItsDataFolder) {
    Lege("share/games/fesko", "harm.mid");
    EXPECT_EQ(Datenordner(Pfad("home"), Pfad("games"), relativ),
              QDir::cleanPath(Pfad("share/games/fesko")));
    // Nothing is done when the installed folder is missing as well.
    EXPECT_EQ(Datenordner(Pfad("home"), Pfad("games"), QStringLiteral("../nirgends")), QString());
}

TEST_F(DatenordnerTest, AWorkingDirectoryWithDataIsKept) {
    Lege("share/games/fesko", "harm.mid");
    Lege("home", "ton1.wav");
    EXPECT_EQ(Datenordner(Pfad("home"), Pfad("games"), relativ), QString());
}

TEST_F(DatenordnerTest, TheBuildFolderBesideTheProgramComesFirst) {
    Lege("games", "reg1.mid");
    Lege("share/games/fesko", "harm.mid");
    EXPECT_EQ(Datenordner(Pfad("home"), Pfad("games"), relativ), Pfad("games"));
}

TEST_F(DatenordnerTest, NoFolderWithDataChangesNothing) {
    EXPECT_EQ(Datenordner(Pfad("home"), Pfad("games"), relativ), QString());
    EXPECT_EQ(Datenordner(Pfad("home"), QString(), relativ), QString());
}

} // namespace
} // namespace fesko
