// A whole new game: the meadow and both opening moves.
#pragma once

#include "aufbau.h"
#include "spielzustand.h"
#include "zufall.h"
#include "zugfolge.h"

#include <array>
#include <cstdint>

namespace fesko {

// Clears the board, sets up a meadow, plays both opening moves and gives the
// turn to the player who moves first (player 2 against the computer, player 1
// when two people play). Throws UngueltigeEinstellungen for bad settings.
Startzentren StarteSpiel(Spielzustand& s, const Einstellungen& e, Zufall& z);

// The same on meadow `nummer` (see rules/wiesennummer.h).
Startzentren StarteSpiel(Spielzustand& s, const Einstellungen& e, std::uint32_t nummer);

// Each start area takes in the touching cells of its opening colour: player
// 1's opening move, then player 2's. Then the turn goes to the player who
// moves first. Returns what each opening move did, player 1's first.
std::array<Zugergebnis, 2> Eroeffnungszuege(Spielzustand& s, const Einstellungen& e);

} // namespace fesko
