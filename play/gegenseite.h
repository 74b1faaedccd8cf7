// The other side of a network duel as the game flow sees it: who plays at
// this computer, whether the local input may choose now, and where a local
// move is announced. The early-end question goes through it as well, since
// it is asked on the side of the player concerned.
#pragma once

#include "play/fragesteller.h"

namespace fesko {

class Gegenseite : public Fragesteller {
public:
    // The player (1 or 2) who chooses at this computer, by mouse and keyboard.
    virtual int LokalerSpieler() const = 0;
    // While a new game is being agreed, the local input chooses nothing.
    virtual bool EingabeGesperrt() const = 0;
    // The local player has chosen the allowed colour `farbe`; his turn is played next.
    virtual void LokalerZug(int farbe) = 0;
    // The turn that LokalerZug announced has been played.
    virtual void ZugGespielt() = 0;
};

} // namespace fesko
