#include "shell/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace fesko {

QString QtUebersetzungsordner() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool LadeQtUebersetzung(QTranslator& uebersetzer, const QString& ordner) {
    // qtbase holds every text of Qt Core, Gui and Widgets.
    if (!uebersetzer.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"), ordner))
        return false;
    return QCoreApplication::installTranslator(&uebersetzer);
}

} // namespace fesko
