// The mouse and the keys on their way to the game: a click on the palette
// and the keys that move the selection frame become a colour that a person
// here chose. Nothing here decides whether the colour may be played; the
// game does.
#pragma once

#include "play/auswahlrahmen.h"
#include "play/spielablauf.h"
#include "rules/spielzustand.h"

namespace fesko {

// The keys a person chooses with; the window maps its key events onto them.
enum class Taste {
    Links,   // left arrow, keypad 4
    Rechts,  // right arrow, keypad 6
    Waehlen, // Enter, space bar
    Andere,
};

class Eingabe {
public:
    Eingabe(Spielablauf& ablauf, const Spielzustand& s, const Einstellungen& e,
            Auswahlrahmen& rahmen)
        : ablauf_(ablauf), s_(s), e_(e), rahmen_(rahmen) {}

    // A mouse button went down at scene point (x, y).
    void SpielfeldMouseDown(bool linkeTaste, int x, int y);
    // Whether the pointer at scene point (x, y) shows the hand: over a
    // flower of the palette while the game runs, whoever is to move.
    bool ZeigtHand(int x, int y) const;
    // Whether the mouse may choose now: a person here is asked and chooses
    // with it. Previews of a colour's gain follow the mouse only then.
    bool MausWaehlt() const { return ablauf_.NimmtEingabe(Geraet::Maus); }

    // A key of a person who chooses by keyboard: the arrows move the frame,
    // Enter chooses under it; `ziffer` 1..8 (a digit key) puts the frame on
    // that slot and chooses it. Player 1 of two people at one screen and the
    // person of a duel have these keys; the person against the computer has
    // them too, and the first key shows him the frame for the rest of the run.
    void FormKeyDown(Taste taste, int ziffer = 0);

private:
    Spielablauf& ablauf_;
    const Spielzustand& s_;
    const Einstellungen& e_;
    Auswahlrahmen& rahmen_;
};

} // namespace fesko
