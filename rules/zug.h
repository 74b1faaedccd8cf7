// The growth move, real or simulated.
#pragma once

#include "spielzustand.h"

namespace fesko {

// What a real move shows. The scene implements it; simulated moves and
// headless games pass none.
class Anzeige {
public:
    virtual ~Anzeige() = default;
    // Owned flower cell k now shows colour `farbe`.
    virtual void ZeichneZelle(int k, int farbe) = 0;
    // The colour marker of player `spieler`, on the start tile of centre
    // cell `zentrum`, now shows `farbe`.
    virtual void ZeichneMarker(int spieler, int farbe, int zentrum) = 0;
    // The scores have changed.
    virtual void ZeigeErgebnis() = 0;
    // The finished scene goes to the screen.
    virtual void SpielfeldPaint() = 0;
};

// Grows the territory in `spieler` (the record of player `AmZug`) by its
// `Farbe`. With `NurTesten` = 1 only the record changes: `Blumen` and
// `Besitz` are left as they were and nothing is shown. Otherwise every owned
// flower cell takes the colour, won cells are marked with `AmZug`, and the
// move is shown on `anzeige` (if any).
void TesteZug(Spielzustand& s, TSpielerFelder& spieler, Anzeige* anzeige);

// The same move simulated on a state that stays untouched: only `spieler`
// grows, exactly as TesteZug with `NurTesten` = 1 would grow it.
void SimuliereZug(const Spielzustand& s, TSpielerFelder& spieler);

} // namespace fesko
