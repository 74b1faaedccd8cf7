// The names of the computer's strengths (rules/staerke.h) as the window shows
// them, marked for translation.
#pragma once

#include "rules/staerke.h"

namespace fesko {

struct StaerkeNamen {
    const char* menue;  // the menu item, context "fesko::TMainform"
    const char* bilanz; // the record's row, context "Bilanz"
};

// The names of `s`. Every strength has them: a new one in the table makes the
// compiler ask for its names here.
StaerkeNamen NamenVon(Spielstaerke s);

} // namespace fesko
