// What a desktop shows of the game's launcher in each language: the entry's
// untranslated texts are English, the German ones are marked [de], and a
// desktop picks them by the locale, as freedesktop.org desktops do.
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

namespace {

// The value of `schluessel` a desktop in `locale` (lang_COUNTRY.ENCODING@MODIFIER)
// shows: Key[lang_COUNTRY@MODIFIER], Key[lang_COUNTRY], Key[lang@MODIFIER],
// Key[lang], Key, the first that is there.
QString Wert(const QHash<QString, QString>& eintrag, const QString& schluessel,
             const QString& locale) {
    const QRegularExpression teile(QStringLiteral("^([a-z]+)(_[A-Z]+)?(\\.[^@]*)?(@.*)?$"));
    const QRegularExpressionMatch m = teile.match(locale);
    QStringList versuche;
    if (m.hasMatch()) {
        const QString lang = m.captured(1), land = m.captured(2), mod = m.captured(4);
        versuche << lang + land + mod << lang + land << lang + mod << lang;
    }
    for (const QString& v : versuche)
        if (eintrag.contains(schluessel + '[' + v + ']'))
            return eintrag.value(schluessel + '[' + v + ']');
    return eintrag.value(schluessel);
}

TEST(Starter, ADesktopShowsEnglishToEnglishLocalesAndGermanToGermanOnes) {
    QFile datei(QStringLiteral(FESKO_PAKET_ORDNER "/fesko.desktop.in"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> eintrag;
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split(u'\n')) {
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich > 0)
            eintrag.insert(zeile.left(gleich), zeile.mid(gleich + 1));
    }
    const QString englisch =
        QStringLiteral("Win the flower meadow colour by colour, against the computer or a friend");
    const QString deutsch = QString::fromUtf8(
        "Erobere die Blumenwiese Farbe für Farbe, gegen den Computer oder zu zweit");
    struct Fall {
        const char* locale;
        const QString& comment;
    } faelle[] = {
        {"en_US.UTF-8", englisch}, {"en_GB.UTF-8", englisch},     {"en", englisch}, {"C", englisch},
        {"de_DE.UTF-8", deutsch},  {"de_AT.UTF-8@euro", deutsch}, {"de", deutsch},
    };
    for (const Fall& f : faelle) {
        const QString locale = QString::fromLatin1(f.locale);
        EXPECT_EQ(Wert(eintrag, QStringLiteral("Comment"), locale), f.comment) << f.locale;
        EXPECT_EQ(Wert(eintrag, QStringLiteral("Name"), locale), QStringLiteral("Fesko"));
        // Every text a desktop shows or searches has its German form.
        for (const char* schluessel : {"GenericName", "Comment", "Keywords"}) {
            const QString wert = Wert(eintrag, QString::fromLatin1(schluessel), locale);
            EXPECT_FALSE(wert.isEmpty()) << f.locale << " " << schluessel;
            const bool deutscheForm =
                wert == eintrag.value(QString::fromLatin1(schluessel) + "[de]");
            EXPECT_EQ(deutscheForm, locale.startsWith(QLatin1String("de")))
                << f.locale << " " << schluessel;
        }
    }
}

} // namespace
