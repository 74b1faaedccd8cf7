/*
 * Looks up a colour's words in one constant table and translates them on each call, so a change of
 * language takes effect at the next call. The public functions differ only in the table field they
 * pass to Text; BlumeUndFarbe joins two of them.
 */
#include "shell/blumennamen.h"

#include "rules/spielzustand.h"

#include <QCoreApplication>

#include <array>

namespace fesko {

namespace {

// Holds untranslated source texts; QT_TRANSLATE_NOOP only marks them for the translation tools.
struct Blume {
    const char* farbe;
    const char* name;
    const char* form;
};

// In colour order, 1 to 8.
constexpr std::array<Blume, FarbenGesamt> Blumen{{
    {QT_TRANSLATE_NOOP("Blumen", "Weiß"), QT_TRANSLATE_NOOP("Blumen", "Margerite"),
     QT_TRANSLATE_NOOP("Blumen",
                       "eine Margerite: ein Kranz schmaler Blütenblätter um eine gelbe Mitte")},
    {QT_TRANSLATE_NOOP("Blumen", "Blau"), QT_TRANSLATE_NOOP("Blumen", "Kornblume"),
     QT_TRANSLATE_NOOP("Blumen", "vier runde Blütenblätter im Kreuz")},
    {QT_TRANSLATE_NOOP("Blumen", "Orange"), QT_TRANSLATE_NOOP("Blumen", "Tulpe"),
     QT_TRANSLATE_NOOP("Blumen", "eine Tulpe, von der Seite gesehen")},
    {QT_TRANSLATE_NOOP("Blumen", "Lila"), QT_TRANSLATE_NOOP("Blumen", "Iris"),
     QT_TRANSLATE_NOOP("Blumen", "drei breite Blütenblätter")},
    {QT_TRANSLATE_NOOP("Blumen", "Magenta"), QT_TRANSLATE_NOOP("Blumen", "Sternblume"),
     QT_TRANSLATE_NOOP("Blumen", "ein fünfzackiger Stern")},
    {QT_TRANSLATE_NOOP("Blumen", "Türkis"), QT_TRANSLATE_NOOP("Blumen", "Glockenblume"),
     QT_TRANSLATE_NOOP("Blumen", "eine hängende Glocke")},
    {QT_TRANSLATE_NOOP("Blumen", "Hellgrün"), QT_TRANSLATE_NOOP("Blumen", "Perlenblume"),
     QT_TRANSLATE_NOOP("Blumen", "ein Kranz aus sechs Perlen")},
    {QT_TRANSLATE_NOOP("Blumen", "Rot"), QT_TRANSLATE_NOOP("Blumen", "Mohn"),
     QT_TRANSLATE_NOOP("Blumen", "vier spitze Blütenblätter, schräg gestellt")},
}};

// Colours count from 1, the table from 0: colour 2 reads entry 1, "Kornblume". The context
// "Blumen" must match the one in the table, or no translation is found.
QString Text(int farbe, const char* Blume::*feld) {
    if (farbe < 1 || farbe > FarbenGesamt)
        return {};
    return QCoreApplication::translate("Blumen", Blumen[static_cast<std::size_t>(farbe - 1)].*feld);
}

} // namespace

QString Farbname(int farbe) {
    return Text(farbe, &Blume::farbe);
}

QString Blumenname(int farbe) {
    return Text(farbe, &Blume::name);
}

QString Blumenform(int farbe) {
    return Text(farbe, &Blume::form);
}

// The range is checked here too, since two empty names would still give ", ". Colour 8 becomes
// "Mohn, rot".
QString BlumeUndFarbe(int farbe) {
    if (farbe < 1 || farbe > FarbenGesamt)
        return {};
    //: A palette button as a screen reader reads it: the flower, then its
    //: colour as a word in a sentence ("Kornblume, blau").
    return QCoreApplication::translate("Blumen", "%1, %2")
        .arg(Blumenname(farbe), Farbname(farbe).toLower());
}

} // namespace fesko
