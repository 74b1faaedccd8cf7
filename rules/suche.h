// The computer players beyond the greedy one: alpha-beta search on the group
// graph, at the strengths of rules/staerke.h.
//
//   Leicht   the greedy computer that the game has always had (GierigeFarbe)
//   Mittel   alpha-beta, 4 plies, counting only the cells owned
//   Schwer   one ply, counting also the cells reached first
//   Meister  as Schwer, deepening ply by ply under a hard time budget
//   Anfänger below Leicht, for learning: mostly a random allowed colour
//            (AnfaengerFarbe)
//
// Schwer and Meister score a position by the cells each side owns plus the
// free cells it reaches before the other one (counted in group steps through
// free groups, the way Tron bots split an arena). Matches showed that this
// count matters far more than depth: one ply with it beats four plies
// without it in nearly every game. Every level plays the game to its end the
// way the turn sequence does: a score at the winning threshold wins, a player
// without a free group next to his territory loses.
#pragma once

#include "gruppen.h"
#include "spielzustand.h"
#include "staerke.h"
#include "zugfolge.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace fesko {

// A won game is worth this much less the number of plies it takes, so that a
// quicker win and a later loss are preferred.
inline constexpr int Gewinnwert = 1'000'000;

// The search limits of strength `staerke` (its row in Staerken).
Suchgrenzen GrenzenFuer(Spielstaerke staerke);

struct Suchergebnis {
    int farbe = 0;           // the colour to play
    int wert = 0;            // its value for the player to move
    int tiefe = 0;           // plies of the last completed search
    std::int64_t knoten = 0; // positions visited
};

// The colours player `st.amZug` may choose, in increasing number: in play and
// held by neither player. Returns how many were written to `farben`.
int ErlaubteFarben(const Stellung& st, const Einstellungen& e,
                   std::array<int, FarbenGesamt>& farben);

// The outcome after player `zieher` has just moved into `st`, checked in the
// order of the turn sequence: 0 while the game goes on, else the winner.
int SiegerNachZug(const Stellung& st, int zieher, int schwelle);

// The cells of each player (index 1 and 2) that are free and that he reaches,
// in steps from group to group through free groups, before the other one.
// Groups both reach in the same step count for nobody; index 0 holds their cells.
std::array<int, 3> Vorsprung(const Gruppengraph& g, const Stellung& st);

// The static value of a running game for the player to move: cells owned plus
// (with `mitVorsprung`) cells reached first, his minus the other's.
int Bewertung(const Gruppengraph& g, const Stellung& st, bool mitVorsprung = true);

// The cells each player (index 1 and 2) could still own at most: his own
// plus every free cell connected to his territory through free cells,
// whatever their colour. The early decision counts the same.
std::array<int, 3> Hoechstzahl(const Gruppengraph& g, const Stellung& st);

// The free groups connected to player p's territory through free groups.
Gruppenmenge ErreichbareGruppen(const Gruppengraph& g, const Stellung& st, int p);

// The next number of a SplitMix64 sequence: keys of the search table and the
// random choices of playouts.
std::uint64_t Mische(std::uint64_t& x);

// A side that cannot reach the winning score any more can still win only by
// shutting the other side in; one that can, while the other cannot, has as
// good as won. This much is added for it, far above any count of cells and
// far below a won game.
inline constexpr int Aussichtslos = 100'000;

// Bewertung with the reach, weighed by the prospects of both sides: when
// only one of them can still reach the winning score `schwelle`, the value
// moves by Aussichtslos in his favour; when neither can, the game can only
// end by one side shutting the other in, and the value shrinks to an eighth.
int BewertungMitAussicht(const Gruppengraph& g, const Stellung& st, int schwelle);

// The cells each colour would win now for the player to move: the free
// groups of that colour touching his territory.
Gewinntabelle Gewinne(const Gruppengraph& g, const Stellung& st);

// The greediest allowed colour for the player to move: the first of
// GeordneteZuege, as GierigeFarbe chooses on the cells.
int GierigsteFarbe(const Gruppengraph& g, const Stellung& st, const Einstellungen& e);

// The allowed colours for the player to move in the greedy order
// (NachGewinnOrdnen by Gewinne).
int GeordneteZuege(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                   std::array<int, FarbenGesamt>& farben);

// The best colour for player `st.amZug` within `grenzen`. Always returns an
// allowed colour, also when the deadline comes before the first ply is done.
Suchergebnis Suche(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                   const Suchgrenzen& grenzen);

// The colour the computer plays for player `s.AmZug` (player 1 in the game)
// at strength `e.Computerstaerke`, as its Spielweise says: the greedy colour,
// the beginner's, or the search's choice. Never either player's current colour. The position is
// only read; the caller plays the colour with Ziehe. `halt` (optional) stops
// the search at once when it is set.
int ComputerFarbe(const Spielzustand& s, const Einstellungen& e,
                  const std::atomic<bool>* halt = nullptr);

// The same with the game's group graph, built once when the game was set up
// (the groups of free cells never change during a game).
int ComputerFarbe(const Gruppengraph& g, const Spielzustand& s, const Einstellungen& e,
                  const std::atomic<bool>* halt = nullptr);

} // namespace fesko
