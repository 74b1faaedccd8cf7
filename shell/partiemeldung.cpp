/*
 * Turns the reason why a game record was refused, and the line where reading stopped, into one
 * translated sentence for the player. Partiemeldung gets the bare sentence from Grund and puts the
 * line number in front when there is one. Every text is marked where it stands, so that the
 * translation tools collect it, and is looked up by T only when the message is built.
 */
#include "shell/partiemeldung.h"

#include <QCoreApplication>

namespace fesko {

namespace {

// The context given here must match the one in the QT_TRANSLATE_NOOP marks; otherwise the lookup
// finds nothing and the German source text comes back.
QString T(const char* text) {
    return QCoreApplication::translate("Partiemeldung", text);
}

// The switch has no default, so a compiler that checks enumerations can warn when a new
// Partiefehler has no sentence.
QString Grund(Partiefehler fehler) {
    switch (fehler) {
    case Partiefehler::Keiner:
        return {};
    case Partiefehler::ZuGross:
        return T(QT_TRANSLATE_NOOP("Partiemeldung",
                                   "Die Aufzeichnung ist zu groß oder hat eine zu lange Zeile."));
    case Partiefehler::UngueltigeZeichen:
        return T(QT_TRANSLATE_NOOP("Partiemeldung", "Die Aufzeichnung enthält ungültige Zeichen."));
    case Partiefehler::FremdesFormat:
        return T(QT_TRANSLATE_NOOP("Partiemeldung", "Das ist keine Aufzeichnung eines Spiels."));
    case Partiefehler::NeuereVersion:
        return T(QT_TRANSLATE_NOOP(
            "Partiemeldung", "Die Aufzeichnung stammt von einer neueren Version des Spiels."));
    case Partiefehler::AndererAufbau:
        return T(QT_TRANSLATE_NOOP("Partiemeldung",
                                   "Die Aufzeichnung stammt von einer Version, die andere Wiesen "
                                   "baut."));
    case Partiefehler::Abgeschnitten:
        return T(QT_TRANSLATE_NOOP("Partiemeldung", "Die Aufzeichnung ist unvollständig."));
    case Partiefehler::UnerwarteteZeile:
        return T(
            QT_TRANSLATE_NOOP("Partiemeldung", "Die Aufzeichnung hat eine unerwartete Zeile."));
    case Partiefehler::UngueltigerWert:
        return T(QT_TRANSLATE_NOOP("Partiemeldung", "Die Aufzeichnung hat einen ungültigen Wert."));
    case Partiefehler::Ueberhang:
        return T(
            QT_TRANSLATE_NOOP("Partiemeldung", "Nach dem Ende der Aufzeichnung folgt noch Text."));
    case Partiefehler::UngueltigeEinstellungen:
        return T(QT_TRANSLATE_NOOP("Partiemeldung",
                                   "Mit den Einstellungen der Aufzeichnung kann kein Spiel "
                                   "beginnen."));
    case Partiefehler::VerboteneFarbe:
        return T(QT_TRANSLATE_NOOP("Partiemeldung",
                                   "Die Aufzeichnung enthält einen Zug, den die Regeln nicht "
                                   "erlauben."));
    case Partiefehler::FrageOffen:
        return T(QT_TRANSLATE_NOOP("Partiemeldung",
                                   "Die Aufzeichnung enthält einen Zug, wo die Antwort auf die "
                                   "Frage nach dem Spielende stehen muss."));
    case Partiefehler::KeineFrage:
        return T(QT_TRANSLATE_NOOP("Partiemeldung",
                                   "Die Aufzeichnung enthält eine Antwort, wo keine Frage gestellt "
                                   "war."));
    case Partiefehler::NachSpielende:
        return T(
            QT_TRANSLATE_NOOP("Partiemeldung", "Die Aufzeichnung geht nach dem Spielende weiter."));
    case Partiefehler::FalscherStand:
        return T(QT_TRANSLATE_NOOP("Partiemeldung",
                                   "Die Aufzeichnung nennt eine Stellung, die das Spiel nicht "
                                   "hat."));
    case Partiefehler::FalschesErgebnis:
        return T(QT_TRANSLATE_NOOP("Partiemeldung",
                                   "Das Ergebnis der Aufzeichnung passt nicht zu ihren Zügen."));
    }
    // Reached only by a value that no case names.
    return {};
}

} // namespace

QString Partiemeldung(Partiefehler fehler, int zeile) {
    const QString grund = Grund(fehler);
    if (zeile <= 0)
        return grund;
    return T(QT_TRANSLATE_NOOP("Partiemeldung", "Zeile %1: %2")).arg(zeile).arg(grund);
}

} // namespace fesko
