// A whole new game without a screen, for tests, tools, benchmarks and the
// computer players' own look-ahead.
#pragma once

#include "aufbau.h"
#include "spielzustand.h"
#include "zufall.h"

namespace fesko {

// Clears the board, sets up a meadow, plays both opening moves and gives the
// turn to the player who moves first (player 2 against the computer, player 1
// when two people play). Throws UngueltigeEinstellungen for bad settings.
Startzentren StarteSpiel(Spielzustand& s, const Einstellungen& e, Zufall& z);

} // namespace fesko
