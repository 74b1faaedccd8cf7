#include "palette.h"

#include "wiesen.h"

#include <string>

namespace fesko {

const PalettenEintrag& Palette(int farbZahl) {
    if (farbZahl < 5 || farbZahl > FarbenGesamt)
        throw UngueltigeEinstellungen("Die Farbzahl " + std::to_string(farbZahl) +
                                      " liegt nicht zwischen 5 und 8.");
    return PalettenStart[static_cast<std::size_t>(farbZahl)];
}

int SlotFarbe(const Einstellungen& e, int slot) {
    int gezaehlt = 0;
    for (int c = 1; c <= FarbenGesamt; ++c) {
        if (e.BlumenAktiv[static_cast<std::size_t>(c)] != 1)
            continue;
        if (++gezaehlt == slot)
            return c;
    }
    return 0;
}

int SlotLinks(const Einstellungen& e, int slot) {
    const auto& p = Palette(e.FarbZahl);
    return p.Links + p.Schritt * (slot - 1);
}

} // namespace fesko
