// Which soundfonts the tunes are played with: the SDL_SOUNDFONTS setting
// first, then Debian's default link, then the fixed paths.
#include "shell/medienspieler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace fesko;

TEST(SoundFont, Suchreihenfolge) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const auto pfad = [&](const char* name) { return ordner.filePath(QString::fromLatin1(name)); };
    for (const char* name : {"a.sf2", "b.sf2", "c.sf2"}) {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("sfbk");
    }
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.sf2")));
    // A link of the alternatives system whose target was removed.
    ASSERT_TRUE(QFile::link(pfad("weg.sf2"), pfad("default-GM.sf2")));
    const QString a = pfad("a.sf2"), b = pfad("b.sf2"), c = pfad("c.sf2");
    const QString fehlt = pfad("fehlt.sf2"), verzeichnis = pfad("ordner.sf2"),
                  toterLink = pfad("default-GM.sf2");

    struct Fall {
        const char* was;
        QString umgebung;
        QStringList feste;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"Umgebung vor den festen Pfaden", a, {b, c}, a},
        {"alle lesbaren Dateien der Umgebung, mit ; oder :",
         a + ";" + fehlt + ":" + b,
         {c},
         a + ";" + b},
        {"doppelt genannte Datei nur einmal", a + ";" + a, {}, a},
        {"nichts Brauchbares in der Umgebung", fehlt + ";" + verzeichnis + ";", {b, c}, b},
        {"leere Umgebung", "", {b, c}, b},
        {"toter Link wird übersprungen", "", {toterLink, c}, c},
        {"erster fester Pfad gewinnt", "", {a, b}, a},
        {"nichts zu finden", fehlt, {fehlt, verzeichnis}, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Medienspieler::SucheSoundFont(QFile::encodeName(f.umgebung), f.feste), f.erwartet)
            << f.was;

    // A file the player may not read counts as missing (root reads anything).
    if (::geteuid() != 0) {
        QFile(a).setPermissions(QFileDevice::WriteOwner);
        EXPECT_EQ(Medienspieler::SucheSoundFont(QFile::encodeName(a), {b}), b);
    }

    // Debian's default link comes before the soundfonts of the single packages.
    const QStringList feste = Medienspieler::FesteSoundFonts();
    ASSERT_FALSE(feste.isEmpty());
    EXPECT_EQ(feste.front(), "/usr/share/sounds/sf2/default-GM.sf2");
}
