// The computer opponent as the game ships it: greedy, one move deep.
#pragma once

#include "spielzustand.h"
#include "zugfolge.h"

namespace fesko {

// The colour the greedy computer would play for record `spieler`: the allowed
// colour that wins the most cells now, the lowest number on a tie. Reads the
// state only: the trials are simulated moves.
int GierigeFarbe(const Spielzustand& s, const Einstellungen& e, const TSpielerFelder& spieler);

// The colour of the gentlest computer, for learning, for player `AmZug`:
// two times in three a colour drawn among the allowed ones, otherwise the
// greedy colour. Never a colour the rules forbid. The draw follows from the
// position alone, so that a position asked again (after a take-back) gets
// the same answer and a game can be played again move for move.
int AnfaengerFarbe(const Spielzustand& s, const Einstellungen& e);

// The greedy computer's turn for player `AmZug`: its colour played through
// the turn (Ziehe).
Zug Computerzug(const Spielzustand& s, const Einstellungen& e);

} // namespace fesko
