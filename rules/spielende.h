// The end of a game: has a player reached the winning score, and who won.
#pragma once

#include "spielzustand.h"

namespace fesko {

// True when the game is over: a score has reached the layout's winning score
// or `SpielAus` is already set.
bool SpielIstAus(const Spielzustand& s, const Einstellungen& e);

// The winner's side: 1 when player 1's count has reached the winning score,
// else 2. The rules decide the winner by it when they end a game; everyone
// else reads the winner they recorded (`Spielzustand::Sieger`).
int Sieger(const Spielzustand& s, const Einstellungen& e);

// Ends the game once it is decided: a score at the winning score, or
// `SpielAus` already set by the early decision. The first end records the
// winner, the reason and the scores reached. True when the game is over.
bool BeendeWennEntschieden(Spielzustand& s, const Einstellungen& e);

} // namespace fesko
