// The player's words for why a game record cannot be read or played.
#pragma once

#include "rules/partie.h"

#include <QString>

namespace fesko {

// One sentence for `fehler`, naming the line `zeile` where the reader
// stopped (0: the text as a whole).
QString Partiemeldung(Partiefehler fehler, int zeile);

} // namespace fesko
