#include "shell/eingabe.h"

#include "rules/palette.h"
#include "view/palette.h"

namespace fesko {

void Eingabe::SpielfeldMouseDown(bool linkeTaste, int x, int y) {
    // Out of turn, with another button or beside the strip a click does
    // nothing at all; a gap between two flowers is a choice the game refuses.
    if (!linkeTaste || !ablauf_.NimmtEingabe(Geraet::Maus))
        return;
    const Palettenklick k = KlickAufPalette(e_, x, y);
    if (!k.aufLeiste)
        return;
    ablauf_.Waehle(Geraet::Maus, k.slot != 0 ? SlotFarbe(e_, k.slot) : 0);
}

bool Eingabe::ZeigtHand(int x, int y) const {
    return s_.SpielAus == 0 && HandSlot(e_, x, y) != 0;
}

void Eingabe::FormKeyDown(Taste taste, int ziffer) {
    if (!ablauf_.NimmtEingabe(Geraet::Tastatur) || ziffer > e_.FarbZahl)
        return; // not his turn, or no such slot: like a click beside the palette
    if (e_.Gegner == 0 && !rahmen_.GegenComputer()) {
        rahmen_.SetzeGegenComputer(true);
        rahmen_.SetzeSichtbar(rahmen_.GehoertSichtbar(ablauf_, e_));
    }
    if (ziffer > 0) {
        rahmen_.SetzeSlot(ziffer);
        taste = Taste::Waehlen;
    }
    switch (taste) {
    case Taste::Links:
        rahmen_.Links(e_.FarbZahl);
        break;
    case Taste::Rechts:
        rahmen_.Rechts(e_.FarbZahl);
        break;
    case Taste::Waehlen:
        // A refused colour leaves the frame where it is; a colour played
        // hides it until this person is asked again.
        ablauf_.Waehle(Geraet::Tastatur, SlotFarbe(e_, rahmen_.Slot()));
        break;
    case Taste::Andere:
        break;
    }
}

} // namespace fesko
