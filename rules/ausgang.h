// How a finished game came out: the winner, the scores actually reached and,
// when it ended before anyone reached the winning score, why it was decided;
// as the rules recorded it in the state when they ended the game, with the
// winning score and the free cells left beside it.
#pragma once

#include "endgrund.h"
#include "spielzustand.h"

namespace fesko {

struct Ausgang {
    Endgrund grund = Endgrund::Laeuft;
    int sieger = 0;  // 1 or 2 once the game is over
    int punkte1 = 0; // the scores actually reached, as the panel shows them
    int punkte2 = 0;
    int schwelle = 0;   // the winning score of the layout
    int frei = 0;       // free cells left on the meadow
    int hoechstens = 0; // the loser's best possible score (Abgebrochen)
};

Ausgang BestimmeAusgang(const Spielzustand& s, const Einstellungen& e);

} // namespace fesko
