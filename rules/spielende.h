// The end of a game: has a player reached the winning score, and who won.
#pragma once

#include "spielzustand.h"

namespace fesko {

// True when the game is over: a score has reached the layout's winning score
// or `SpielAus` is already set.
bool SpielIstAus(const Spielzustand& s, const Einstellungen& e);

// The winner's side: 1 when player 1's score has reached the winning score, else 2.
int Sieger(const Spielzustand& s, const Einstellungen& e);

} // namespace fesko
