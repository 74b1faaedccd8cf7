// The growth move, real or simulated.
#pragma once

#include "spielzustand.h"

namespace fesko {

// Grows the territory in `spieler` (the record of player `AmZug`) by its
// `Farbe`: every owned flower cell takes the colour, and the free cells of
// that colour joined to the territory are won, appended to the list in the
// order the walk finds them and marked in `Besitz` with `AmZug`.
void TesteZug(Spielzustand& s, TSpielerFelder& spieler);

// The same move simulated on a state that stays untouched: only `spieler`
// grows, by exactly the cells TesteZug would win.
void SimuliereZug(const Spielzustand& s, TSpielerFelder& spieler);

} // namespace fesko
