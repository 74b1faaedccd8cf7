// The computer opponent as the game ships it: greedy, one move deep.
#pragma once

#include "spielzustand.h"
#include "zug.h"
#include "zugfolge.h"

namespace fesko {

// The colour the greedy computer would play for record `spieler`: the allowed
// colour that wins the most cells now, the lowest number on a tie. Reads the
// state only: the trials are simulated moves.
int GierigeFarbe(const Spielzustand& s, const Einstellungen& e, const TSpielerFelder& spieler);

// Chooses the greedy colour for `spieler` (the computer's record, `AmZug` = 1)
// and plays it as a real move shown on `anzeige`.
void Computerzug(Spielzustand& s, const Einstellungen& e, TSpielerFelder& spieler,
                 Anzeige* anzeige);

} // namespace fesko
