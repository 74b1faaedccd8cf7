// A refused setting as the player reads it.
#pragma once

#include "rules/wiesen.h"

#include <QString>

namespace fesko {

// The sentence for `fehler` (its code and values), in the game's language:
// German as the game was written, translated where a catalogue is loaded.
QString Einstellungsmeldung(const UngueltigeEinstellungen& fehler);

} // namespace fesko
