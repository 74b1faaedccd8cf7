/*
 * Turns a refused setting into one sentence for the player: the error's code picks a German text,
 * T looks up its translation, and the error's values and the rules' limits then fill the
 * placeholders. The numbers go in after the lookup, so a translation may place %1 and %2 in
 * another order.
 */
#include "shell/einstellungsfehler.h"

#include <QCoreApplication>

namespace fesko {

namespace {

// The lookup finds a text only under the same context name and wording that QT_TRANSLATE_NOOP
// marks at the call; the macro itself just yields the literal.
QString T(const char* text) {
    return QCoreApplication::translate("Einstellungsfehler", text);
}

} // namespace

QString Einstellungsmeldung(const UngueltigeEinstellungen& fehler) {
    const int wert = fehler.Wert();
    switch (fehler.Fehler()) {
    case Einstellungsfehler::Wiese:
        return T(QT_TRANSLATE_NOOP("Einstellungsfehler",
                                   "Unbekanntes Spielfeldlayout %1: erlaubt sind die Layouts 1 "
                                   "bis %2."))
            .arg(wert)
            .arg(WiesenZahl);
    case Einstellungsfehler::Startposition:
        return T(QT_TRANSLATE_NOOP("Einstellungsfehler",
                                   "Unbekannte Startposition %1: erlaubt sind 0 (Ecke), 1 (Mitte) "
                                   "und 2 (Zufall)."))
            .arg(wert);
    case Einstellungsfehler::Gegner:
        return T(QT_TRANSLATE_NOOP("Einstellungsfehler",
                                   "Unbekannter Gegner %1: erlaubt sind 0 (Computer) und 1 "
                                   "(Mensch)."))
            .arg(wert);
    case Einstellungsfehler::Blumenfarbe:
        return T(QT_TRANSLATE_NOOP("Einstellungsfehler",
                                   "Blumenfarbe %1 ist weder an (1) noch aus (0)."))
            .arg(wert);
    // Here the limit comes before the value, because each arg() fills the lowest placeholder left:
    // the first call fills %1, the second %2.
    case Einstellungsfehler::ZuWenigeFarben:
        return T(QT_TRANSLATE_NOOP("Einstellungsfehler",
                                   "Es müssen mindestens %1 Blumenfarben im Spiel sein, gewählt "
                                   "sind %2."))
            .arg(MindestFarben)
            .arg(wert);
    // The one case with a second value: for 5 and 4 it reads "Die Farbzahl 5 stimmt nicht mit den
    // 4 gewählten".
    case Einstellungsfehler::FarbzahlFalsch:
        return T(QT_TRANSLATE_NOOP("Einstellungsfehler",
                                   "Die Farbzahl %1 stimmt nicht mit den %2 gewählten "
                                   "Blumenfarben überein."))
            .arg(wert)
            .arg(fehler.ZweiterWert());
    case Einstellungsfehler::FarbzahlBereich:
        return T(QT_TRANSLATE_NOOP("Einstellungsfehler",
                                   "Die Farbzahl %1 liegt nicht zwischen %2 und %3."))
            .arg(wert)
            .arg(MindestFarben)
            .arg(FarbenGesamt);
    case Einstellungsfehler::Computerstaerke:
        return T(QT_TRANSLATE_NOOP("Einstellungsfehler", "Unbekannte Computerstärke %1."))
            .arg(wert);
    }
    // Reached only by a code without a case above; the exception's own text is then shown, without
    // a lookup.
    return QString::fromStdString(fehler.what());
}

} // namespace fesko
