/*
 * Scans the constant table for a strength; the reference returned stays valid for the whole run.
 */
#include "staerke.h"

#include <stdexcept>
#include <string>

namespace fesko {

const StaerkeEintrag& EintragVon(Spielstaerke s) {
    for (const StaerkeEintrag& e : Staerken)
        if (e.staerke == s)
            return e;
    throw std::out_of_range("no computer strength " + std::to_string(Nummer(s)));
}

} // namespace fesko
