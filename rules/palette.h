// Which colour each slot of the palette shows: the colours in play, in
// increasing number, without gaps. Where the slots stand on the screen is
// the view's business (view/palette.h).
#pragma once

#include "spielzustand.h"

namespace fesko {

// The colour shown by slot `slot` (1-based): the slot-th colour in play
// counting 1..8 upwards. 0 if there is no such slot.
int SlotFarbe(const Einstellungen& e, int slot);

} // namespace fesko
