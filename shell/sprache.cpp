#include "shell/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace fesko {

namespace {

Sprache& Aktiv() {
    static Sprache sprache = Sprache::Deutsch;
    return sprache;
}

// The language part of a locale or LANGUAGE entry: "en" of "en_GB.UTF-8@euro".
QString Sprachteil(const QString& eintrag) {
    qsizetype ende = eintrag.size();
    for (const QChar trenner : {u'_', u'.', u'@'}) {
        const qsizetype i = eintrag.indexOf(trenner);
        if (i >= 0 && i < ende)
            ende = i;
    }
    return eintrag.left(ende).toLower();
}

} // namespace

Sprachumgebung UmgebungDesProzesses() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

Sprache WaehleSprache(const Sprachumgebung& u) {
    const QString& locale = !u.lcAll.isEmpty()        ? u.lcAll
                            : !u.lcMessages.isEmpty() ? u.lcMessages
                                                      : u.lang;
    const QString teil = Sprachteil(locale);
    if (teil.isEmpty() || teil == u"c" || teil == u"posix")
        return Sprache::Deutsch;
    if (!u.language.isEmpty()) {
        // The player's list of languages in order of preference; German is
        // the texts' own language, so it is always there.
        for (const QString& eintrag : u.language.split(u':', Qt::SkipEmptyParts)) {
            const QString sprache = Sprachteil(eintrag);
            if (sprache == u"en")
                return Sprache::Englisch;
            if (sprache == u"de")
                return Sprache::Deutsch;
        }
        // None of them is here: the texts stay as written, as with gettext.
        return Sprache::Deutsch;
    }
    return teil == u"en" ? Sprache::Englisch : Sprache::Deutsch;
}

QString QtUebersetzungsordner() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool LadeQtUebersetzung(QTranslator& uebersetzer, const QString& ordner, Sprache sprache) {
    if (sprache != Sprache::Deutsch)
        return false;
    // qtbase holds every text of Qt Core, Gui and Widgets.
    if (!uebersetzer.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"), ordner))
        return false;
    return QCoreApplication::installTranslator(&uebersetzer);
}

void SetzeSprache(Sprache sprache, QTranslator& spiel, QTranslator& qt, const QString& qtOrdner) {
    QCoreApplication::removeTranslator(&spiel);
    QCoreApplication::removeTranslator(&qt);
    Aktiv() = sprache;
    // The English catalogue is built into the program (see shell/sprache/).
    if (sprache == Sprache::Englisch && spiel.load(QStringLiteral(":/sprache/fesko_en.qm")))
        QCoreApplication::installTranslator(&spiel);
    LadeQtUebersetzung(qt, qtOrdner, sprache);
}

Sprache AktiveSprache() {
    return Aktiv();
}

} // namespace fesko
