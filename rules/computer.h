// The computer opponent as the game ships it: greedy, one move deep.
#pragma once

#include "spielzustand.h"
#include "zug.h"

namespace fesko {

// May player `AmZug`'s opponent or he himself choose colour c now? Only a
// colour in play that neither player holds.
bool FarbeErlaubt(const Spielzustand& s, const Einstellungen& e, int c);

// The colour the greedy computer would play for record `spieler`: the allowed
// colour that wins the most cells now, the lowest number on a tie. Runs the
// trials as simulated moves; the board is left as it was.
int GierigeFarbe(Spielzustand& s, const Einstellungen& e, const TSpielerFelder& spieler);

// Chooses the greedy colour for `spieler` (the computer's record, `AmZug` = 1)
// and plays it as a real move shown on `anzeige`.
void Computerzug(Spielzustand& s, const Einstellungen& e, TSpielerFelder& spieler,
                 Anzeige* anzeige);

} // namespace fesko
