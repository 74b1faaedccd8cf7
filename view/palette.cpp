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

} // namespace fesko
