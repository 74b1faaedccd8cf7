// What a colour does for the player to move, one move deep on each side:
// the cells it wins now, and the most the other player can win with his
// answer. It tells a person why a tip is good when another colour would
// win more now.
#pragma once

#include "spielzustand.h"

namespace fesko {

struct Zugwirkung {
    int gewinn = 0; // the cells the colour wins now
    // The most cells the other player can win with his next move after it;
    // 0 when the move ends the game.
    int gegnerHoechstens = 0;
};

// The effect of the allowed colour `farbe` for player `AmZug` in a running
// game without an open question. A question that the move brings up counts
// as answered "play on".
Zugwirkung Wirkung(const Spielzustand& s, const Einstellungen& e, int farbe);

// Why a colour is worth choosing, as far as one move on each side shows.
enum class Tippgrund {
    GroessterGewinn, // no allowed colour wins more now
    LaesstWeniger,   // another colour wins more now, but it leaves the other player more
    Spaeter,         // neither: it pays off only further ahead
};

struct Tippbegruendung {
    int gewinn = 0; // the cells the colour wins now
    Tippgrund grund = Tippgrund::GroessterGewinn;
};

// The reason for choosing `farbe` (allowed, in a running game without an
// open question). It "leaves less" when after it the other player can win
// fewer cells with his next move than after any colour that wins the most
// now.
Tippbegruendung BegruendeTipp(const Spielzustand& s, const Einstellungen& e, int farbe);

} // namespace fesko
