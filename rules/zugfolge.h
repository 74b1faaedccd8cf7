// One turn of the game as a value: a position and a colour give the next
// position and what happened on the way. The game, the match tool, the tests
// and the computer players all play their turns through it; nothing here
// calls out while a turn is played.
#pragma once

#include "endgrund.h"
#include "spielzustand.h"
#include "vorzeitig.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fesko {

// May a player choose colour c while the players hold `farbe1` and `farbe2`?
// Only a colour in play that neither of them holds: not the opponent's, and
// not his own current one.
bool FarbeErlaubt(const Einstellungen& e, int farbe1, int farbe2, int c);
bool FarbeErlaubt(const Spielzustand& s, const Einstellungen& e, int c);

// The allowed colours in increasing number; returns how many were written.
int ErlaubteFarben(const Einstellungen& e, int farbe1, int farbe2,
                   std::array<int, FarbenGesamt>& farben);

// The cells a move of each colour (index 1..8) would win now; index 0 is unused.
using Gewinntabelle = std::array<int, FarbenGesamt + 1>;

// Puts the colours `farben[0..n)` in the greedy order: the most cells won now
// first, the lower colour number first on a tie (the order they come in). The
// greedy computer plays the first; the search tries them in this order.
void NachGewinnOrdnen(const Gewinntabelle& gewinn, std::array<int, FarbenGesamt>& farben, int n);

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

// What a step of a turn did, for whoever shows the game.
struct Zugergebnis {
    // The player who moved and the colour he chose; 0 for the step that
    // takes the answer to the question.
    int spieler = 0;
    int farbe = 0;
    // The mover's owned flower cells, which all took his colour, in the
    // order of his list: the cells he held, then those he won.
    std::vector<std::uint16_t> gefaerbt;
    // The cells he won, in the order he won them.
    std::vector<std::uint16_t> gewonnen;
    // Both scores right after the growth (index 1 and 2): what the panel shows.
    std::array<int, 3> punkte{};
    // After the step: whose turn it is, and whether and how the game ended.
    int amZug = 0;
    bool aus = false;
    int sieger = 0;
    Endgrund grund = Endgrund::Laeuft;
    // The early-end question is due about player `frageUeber` (0: none); the
    // turn goes on with Beantworte. Its words are the shell's (VorzeitigFrage
    // in play/fragetext.h): the examined player and the opponent setting
    // choose them.
    int frageUeber = 0;
};

// A position and what led to it.
struct Zug {
    Spielzustand stand;
    Zugergebnis ergebnis;
};

// The growth alone: player `AmZug` takes colour `farbe` and his territory
// grows (TesteZug). The result names the cells and scores; the turn's end
// is left to the caller.
Zugergebnis Wachse(Spielzustand& s, int farbe);

// Player `AmZug` plays colour `farbe` (the caller has checked it is
// allowed): his record takes the colour, his territory grows, and the turn
// ends as Zugende says, up to the early-end question if it is due.
Zug Ziehe(const Spielzustand& s, const Einstellungen& e, int farbe);

// The turn that waits in `s` for the answer to its question goes on with
// `antwort` exactly where it stopped. A position without an open question
// is returned unchanged.
Zug Beantworte(const Spielzustand& s, const Einstellungen& e, Antwort antwort);

// Ziehe for players who are asked nothing (tests, tools, the look-ahead):
// a question that comes due counts as answered "play on".
Zug ZieheOhneFrage(const Spielzustand& s, const Einstellungen& e, int farbe);

} // namespace fesko
