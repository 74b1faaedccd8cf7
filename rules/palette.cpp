/*
 * Counts the active colour flags upwards until the wanted slot is reached.
 */
#include "palette.h"

namespace fesko {

int SlotFarbe(const Einstellungen& e, int slot) {
    int gezaehlt = 0;
    for (int c = 1; c <= FarbenGesamt; ++c) {
        if (e.BlumenAktiv[static_cast<std::size_t>(c)] != 1)
            continue;
        // With 2, 5 and 7 active, slot 2 gives 5.
        if (++gezaehlt == slot)
            return c;
    }
    return 0;
}

} // namespace fesko
