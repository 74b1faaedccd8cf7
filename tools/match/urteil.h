// How a match scores a game that has stalled, and when a meadow is split.
#pragma once

#include "rules/gruppen.h"
#include "rules/suche.h"

namespace fesko::match {

// True while some free group can still be reached from both territories
// through free groups: the sides can still take cells from each other.
inline bool BeruehrenSich(const Gruppengraph& g, const Stellung& st) {
    return !(ErreichbareGruppen(g, st, 1) & ErreichbareGruppen(g, st, 2)).Leer();
}

// A stalled game (many moves in a row that won no cell) whose meadow is
// split: the only side that can still reach the winning score `schwelle`,
// counting every free cell connected to its territory, has the game; the
// other could win only by shutting it in, which a side that keeps waiting
// never does. 0 when both or neither can still reach it: then it is a draw.
inline int StillstandsSieger(const Gruppengraph& g, const Stellung& st, int schwelle) {
    const auto hoechst = Hoechstzahl(g, st);
    // The six cells of the start area do not count towards the score.
    const bool kann1 = hoechst[1] - 6 >= schwelle;
    const bool kann2 = hoechst[2] - 6 >= schwelle;
    if (kann1 == kann2)
        return 0;
    return kann1 ? 1 : 2;
}

} // namespace fesko::match
