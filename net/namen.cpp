/*
 * Counts, cuts and capitalises names without splitting a character. QTextBoundaryFinder supplies
 * the borders between grapheme clusters as UTF-16 positions, at which the text is cut.
 * NameGekuerzt combines the two cuts, first by characters and then by UTF-8 bytes, and
 * NameFuerEinstellung builds on it.
 */
#include "net/namen.h"

#include <QTextBoundaryFinder>

namespace fesko {

namespace {

// UTF-16 position behind the first `n` grapheme clusters of `text`.
qsizetype EndeNachGraphemen(QStringView text, int n) {
    if (n <= 0)
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int gezaehlt = 0;
    qsizetype pos = 0;
    // Each boundary is the end of a cluster: in "e" + U+0301 + "x" the first one is at 2, so n = 1
    // keeps the accent with its letter.
    while ((pos = finder.toNextBoundary()) != -1) {
        if (++gezaehlt == n)
            return pos;
    }
    // The text has fewer than `n` clusters, so all of it counts.
    return text.size();
}

} // namespace

int Graphemzahl(QStringView text) {
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int zahl = 0;
    while (finder.toNextBoundary() != -1)
        ++zahl;
    return zahl;
}

QString ErsteGrapheme(QStringView text, int n) {
    return text.first(EndeNachGraphemen(text, n)).toString();
}

QString OhneLetztesGraphem(QStringView text) {
    if (text.isEmpty())
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    // From the end, the previous boundary is the start of the last cluster; for a single cluster
    // that is 0 and the result is empty.
    const qsizetype pos = finder.toPreviousBoundary();
    return text.first(pos < 0 ? 0 : pos).toString();
}

QString Grossbuchstaben(QStringView text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        // A surrogate without its partner does not match here and goes through the single-unit
        // path below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t gross = QChar::toUpper(QChar::surrogateToUcs4(c, text[i + 1]));
            if (QChar::requiresSurrogates(gross)) {
                ergebnis.append(QChar::highSurrogate(gross));
                ergebnis.append(QChar::lowSurrogate(gross));
            } else {
                // A capital outside the supplementary planes would shorten the
                // text; keep the letter as typed instead.
                ergebnis.append(c);
                ergebnis.append(text[i + 1]);
            }
            i += 2;
            continue;
        }
        const char32_t gross = QChar::toUpper(char32_t(c.unicode()));
        // Same rule the other way round: only a capital of the same length is used.
        ergebnis.append(QChar::requiresSurrogates(gross) ? c : QChar(char16_t(gross)));
        ++i;
    }
    return ergebnis;
}

QString NameGekuerzt(QStringView text) {
    QString name = ErsteGrapheme(text, NamenSpeicherLaenge);
    // Ends at the latest with an empty text, which is the result when the first character alone
    // takes more than NamenMaxBytes bytes.
    while (name.toUtf8().size() > NamenMaxBytes)
        name = OhneLetztesGraphem(name);
    return name;
}

std::string NameFuerEinstellung(QStringView text) {
    return NameGekuerzt(text).toStdString();
}

QString NameAusEinstellung(const std::string& name) {
    return QString::fromStdString(name);
}

} // namespace fesko
