// One turn of the game, in one place: a player chooses a colour, and
// everything that follows from it happens here in its order. The game, the
// match tool, the tests and the search all play their turns through it.
#pragma once

#include "spielzustand.h"
#include "vorzeitig.h"
#include "zug.h"

#include <array>

namespace fesko {

// May a player choose colour c while the players hold `farbe1` and `farbe2`?
// Only a colour in play that neither of them holds: not the opponent's, and
// not his own current one.
bool FarbeErlaubt(const Einstellungen& e, int farbe1, int farbe2, int c);
bool FarbeErlaubt(const Spielzustand& s, const Einstellungen& e, int c);

// The allowed colours in increasing number; returns how many were written.
int ErlaubteFarben(const Einstellungen& e, int farbe1, int farbe2,
                   std::array<int, FarbenGesamt>& farben);

// Everything a turn tells whoever shows the game, beyond the growth move's
// drawing. Each hook does nothing by default.
class Zugbeobachter : public Anzeige {
public:
    // Player `spieler`'s move has been played and shown.
    virtual void Gezogen(int spieler) { (void)spieler; }
    // The game has just ended; `sieger` is the side that gets the cup.
    virtual void Spielende(int sieger) { (void)sieger; }
    // The turn has passed to player `AmZug` and the game goes on.
    virtual void SpielerWechsel() {}
};

// The tests that end a turn, in their order, after player p has moved: the
// winning score, then the early end of p, the turn passes to the other
// player, then his early end. Each test runs only while the game goes on;
// the turn passes in any case. `schwelle()` and `vorzeitig(x)` return true
// when they ended the game; `wechsel()` passes the turn. The live game and
// the search share this order. True while the game goes on.
template <class Schwelle, class Vorzeitig, class Wechsel>
bool Zugende(int p, Schwelle&& schwelle, Vorzeitig&& vorzeitig, Wechsel&& wechsel) {
    bool aus = schwelle();
    if (!aus)
        aus = vorzeitig(p);
    wechsel();
    if (!aus)
        aus = vorzeitig(3 - p);
    return !aus;
}

// Player p plays the allowed colour c: his record takes the colour, his
// territory grows (shown on `b`), and the turn ends as Zugende says, the
// early-end question asked through `frage` (none: every question counts as
// answered "play on"). `b` hears of the game's end, or of the change of
// player while it goes on. True while the game goes on.
bool Zugfolge(Spielzustand& s, const Einstellungen& e, int p, int c, Zugbeobachter* b,
              Fragesteller* frage);

} // namespace fesko
