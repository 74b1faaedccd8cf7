// A sparring partner for the computer strengths: plain UCT Monte-Carlo tree
// search, knowing nothing about the game beyond its rules.
//
// The tree holds the moves of both players. Each iteration walks down by
// UCB1 (exploration constant `UctKonstante`, rewards 0 or 1 for the player
// who made the move), expands the leaf with all allowed colours, steps into
// one not yet tried, and plays a playout to the real end of the game: in
// each position the mover takes the greediest allowed colour (most cells now,
// the lowest number on a tie) with probability 3/4, otherwise an allowed
// colour drawn uniformly. The winner scores 1, the loser 0. After the budget
// the most visited colour at the root is played. Nothing is kept between
// moves.
#pragma once

#include "rules/gruppen.h"
#include "rules/spielzustand.h"

#include <chrono>
#include <cstdint>

namespace fesko::match {

inline constexpr double UctKonstante = 1.41421356237; // sqrt(2): UCB1 for rewards in [0, 1]
inline constexpr int UctGierigProzent = 75;           // playouts: greediest colour this often

struct UctErgebnis {
    int farbe = 0;
    std::int64_t playouts = 0;
};

// The colour for player `st.amZug`, searched until the calling thread has used
// `budget` of processor time (at least one playout is made). `seed` makes the
// playouts repeatable.
UctErgebnis UctFarbe(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                     std::chrono::microseconds budget, std::uint64_t seed);

// The playout's move: the greediest allowed colour with probability 3/4, else
// a uniformly drawn allowed one. Exposed for the tests.
int PlayoutFarbe(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                 std::uint64_t& zufall);

} // namespace fesko::match
