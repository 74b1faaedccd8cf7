// The computer opponent as the game ships it: greedy, one move deep.
#pragma once

#include "spielzustand.h"
#include "zugfolge.h"

namespace fesko {

// The colour the greedy computer would play for record `spieler`: the allowed
// colour that wins the most cells now, the lowest number on a tie. Reads the
// state only: the trials are simulated moves.
int GierigeFarbe(const Spielzustand& s, const Einstellungen& e, const TSpielerFelder& spieler);

// The greedy computer's turn for player `AmZug`: its colour played through
// the turn (Ziehe).
Zug Computerzug(const Spielzustand& s, const Einstellungen& e);

} // namespace fesko
