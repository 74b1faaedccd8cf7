/*
 * Finds the folder with the game's files by probing for known names, and changes the working
 * directory only if the current one has none of them.
 */
#include "shell/datenordner.h"

#include "shell/hilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fesko {

// One regular file is enough; a directory of the same name does not count.
bool HaeltSpieldaten(const QString& ordner) {
    const QDir d(ordner);
    for (const QString& name :
         {QStringLiteral("harm.mid"), QStringLiteral("reg1.mid"), QStringLiteral("ton1.wav"),
          QStringLiteral("ton2.wav"), QString::fromUtf8(HilfeDateiname)})
        if (QFileInfo(d, name).isFile())
            return true;
    return false;
}

QString Datenordner(const QString& arbeitsordner, const QString& programmordner,
                    const QString& relativ) {
    if (HaeltSpieldaten(arbeitsordner) || programmordner.isEmpty())
        return QString();
    // The order matters: data beside the program wins over installed data. cleanPath resolves ".."
    // in `relativ`, so "/a/bin" with "../share" gives "/a/share".
    for (const QString& kandidat :
         {programmordner, QDir::cleanPath(QDir(programmordner).filePath(relativ))})
        if (HaeltSpieldaten(kandidat))
            return QFileInfo(kandidat).absoluteFilePath();
    return QString();
}

void WechsleInDatenordner(const QString& relativ) {
    const QString ordner =
        Datenordner(QDir::currentPath(), QCoreApplication::applicationDirPath(), relativ);
    if (!ordner.isEmpty())
        QDir::setCurrent(ordner);
}

} // namespace fesko
