/*
 * Turns scene points into palette slots and back: both hit tests take the first slot's edge and
 * the step from one table row, chosen by the number of colours.
 */
#include "view/palette.h"

#include "rules/wiesen.h"

#include <string>

namespace fesko {

const PalettenEintrag& Palette(int farbZahl) {
    if (farbZahl < MindestFarben || farbZahl > FarbenGesamt)
        throw UngueltigeEinstellungen(Einstellungsfehler::FarbzahlBereich, farbZahl);
    return PalettenStart[static_cast<std::size_t>(farbZahl)];
}

int SlotLinks(const Einstellungen& e, int slot) {
    const auto& p = Palette(e.FarbZahl);
    return p.Links + p.Schritt * (slot - 1);
}

Palettenklick KlickAufPalette(const Einstellungen& e, int x, int y) {
    Palettenklick k;
    if (y <= KlickBandOben || y >= PalettenBandUnten)
        return k;
    const PalettenEintrag& p = Palette(e.FarbZahl);
    // Both ends are exclusive, and the 5 drops the gap after the last slot: with five colours x
    // runs from 276 to 494.
    if (x <= p.Links || x >= p.Links + p.Schritt * e.FarbZahl - 5)
        return k;
    k.aufLeiste = true;
    const int d = x - p.Links;
    if (d % p.Schritt < KlickBreite)
        k.slot = d / p.Schritt + 1;
    return k;
}

int HandSlot(const Einstellungen& e, int x, int y) {
    if (y <= HandBandOben || y >= PalettenBandUnten)
        return 0;
    for (int k = 1; k <= e.FarbZahl; ++k) {
        const int xk = SlotLinks(e, k);
        // Zones of 41 px at a 45 px step cannot overlap, so the first match is the only one.
        if (x >= xk && x <= xk + HandBreite)
            return k;
    }
    return 0;
}

} // namespace fesko
