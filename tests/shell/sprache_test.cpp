// Qt's own texts in the game's language: the context menus of the name field
// and of the help window come from Qt, and stay English unless Qt's German
// catalogue (Debian's qt6-translations-l10n) is loaded.
#include "shell/sprache.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

namespace fesko {
namespace {

QStringList Texte(QMenu* menue) {
    QStringList texte;
    for (const QAction* a : menue->actions())
        if (!a->isSeparator())
            texte << a->text().section(u'\t', 0, 0); // without the shortcut
    delete menue;
    return texte;
}

TEST(Sprache, QtsOwnContextMenusSpeakGermanOnceTheCatalogueIsLoaded) {
    QTranslator qt;
    ASSERT_TRUE(LadeQtUebersetzung(qt)) << "qt6-translations-l10n is installed by tools/deps.sh";
    QLineEdit name;
    name.setText(QStringLiteral("SPIELER"));
    const QStringList feld = Texte(name.createStandardContextMenu());
    EXPECT_TRUE(feld.contains(QStringLiteral("&Rückgängig"))) << feld.join(u'|').toStdString();
    EXPECT_TRUE(feld.contains(QStringLiteral("Alles auswählen"))) << feld.join(u'|').toStdString();
    QTextBrowser hilfe;
    hilfe.setHtml(QStringLiteral("<a href='#regeln'>Regeln</a>"));
    const QStringList browser = Texte(hilfe.createStandardContextMenu(QPoint(5, 5)));
    EXPECT_FALSE(browser.isEmpty());
    for (const QString& t : feld + browser)
        for (const char* englisch : {"Undo", "Paste", "Select All", "Copy"})
            EXPECT_FALSE(t.contains(QLatin1String(englisch))) << t.toStdString();
    QCoreApplication::removeTranslator(&qt);
}

TEST(Sprache, WithoutTheCatalogueQtsTextsStayEnglishAndNothingElseChanges) {
    QTemporaryDir leer;
    ASSERT_TRUE(leer.isValid());
    QTranslator qt;
    EXPECT_FALSE(LadeQtUebersetzung(qt, leer.path()));
    QLineEdit name;
    EXPECT_TRUE(Texte(name.createStandardContextMenu()).contains(QStringLiteral("&Undo")));
}

} // namespace
} // namespace fesko
