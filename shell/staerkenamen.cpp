/*
 * Gives a strength its two German source texts, only marked here for translation; the menu looks
 * its own up in the catalogue when it builds the item.
 */
#include "shell/staerkenamen.h"

#include <QtGlobal>

namespace fesko {

StaerkeNamen NamenVon(Spielstaerke s) {
    switch (s) {
    case Spielstaerke::Anfaenger:
        return {QT_TRANSLATE_NOOP("fesko::TMainform", "&Anfänger"),
                QT_TRANSLATE_NOOP("Bilanz", "Anfänger")};
    case Spielstaerke::Leicht:
        return {QT_TRANSLATE_NOOP("fesko::TMainform", "&Leicht"),
                QT_TRANSLATE_NOOP("Bilanz", "Leicht")};
    case Spielstaerke::Mittel:
        return {QT_TRANSLATE_NOOP("fesko::TMainform", "&Mittel"),
                QT_TRANSLATE_NOOP("Bilanz", "Mittel")};
    case Spielstaerke::Schwer:
        return {QT_TRANSLATE_NOOP("fesko::TMainform", "&Schwer"),
                QT_TRANSLATE_NOOP("Bilanz", "Schwer")};
    case Spielstaerke::Meister:
        // The mnemonic is E, since M already belongs to Mittel in the same menu.
        return {QT_TRANSLATE_NOOP("fesko::TMainform", "M&eister"),
                QT_TRANSLATE_NOOP("Bilanz", "Meister")};
    }
    // Reached only by a value that no case names; both pointers are still valid strings.
    return {"?", "?"};
}

} // namespace fesko
