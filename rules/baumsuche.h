// Monte-Carlo tree search with short playouts and the reach count at their
// end: the master level's way of weighing a position where the fight over a
// contested region is still open.
//
// Alpha-beta on the count of cells reached first misjudges such fights: the
// count lets a side advance into every colour at once, while a real move
// takes one colour and never the other side's. The tree search here plays
// the fights out in real moves instead. Each iteration walks down the tree of
// both players' moves by UCB1, expands the leaf with every allowed colour,
// plays `vorlauf` plies (the greediest colour most of the time, else a
// random allowed one) and scores the position it reaches: a finished game as
// 1 or 0 for the winner and loser, a running one by the count of
// BewertungMitAussicht, squashed into (0, 1). The most visited root move is
// played.
//
// Once the meadow is split (no free group that both sides can still reach),
// the fight is over and the counting alpha-beta search plays the rest: it
// takes the cells the shortest way, where the tree search would see every
// move win and choose at random.
#pragma once

#include "gruppen.h"
#include "suche.h"

#include <chrono>
#include <cstdint>

namespace fesko {

struct Baumgrenzen {
    // Processor time of the calling thread, and a hard stop by the wall clock
    // (zero: none). Without either, `iterationen` bounds the search.
    std::chrono::microseconds zeit{0};
    std::chrono::microseconds wandzeit{0};
    std::int64_t iterationen = 0;
    int vorlauf = 6;        // plies played out before the count
    int gierigProzent = 75; // playouts: the greediest colour this often
    double skala = 40;      // cells of lead that make a 73 % chance
    double erkundung = 0.7; // UCB1's exploration constant
    std::uint64_t seed = 1; // playouts are repeatable for the same seed
    int gleichstand = 0;    // see Suchgrenzen
};

// True while some free group can still be reached from both territories
// through free groups: the sides can still take cells from each other.
bool BeruehrenSich(const Gruppengraph& g, const Stellung& st);

// The best colour for player `st.amZug`. Always an allowed colour, also when
// the budget is spent before the first iteration ends. `knoten` counts the
// iterations; `wert` is the chance of the chosen move in per mille.
Suchergebnis Baumsuche(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                       const Baumgrenzen& grenzen);

} // namespace fesko
