// Where was a game lost? Every move of a recorded game is rated by Meister's
// search: the best colour in the position, what the move played was worth
// against it, and both sides' share of the meadow after it. The moves that
// lost most are ranked. The analysis runs on a worker thread: it reports its
// progress after every move and stops when asked to.
#pragma once

#include "partie.h"
#include "suche.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

namespace fesko {

// The depth of the analysis' search in plies. Meister searches each move of a
// game for 200 ms; an analysis of a whole game must take a few seconds, so
// it searches Meister's way to this fixed depth instead. Fixed, it gives the
// same verdict on every machine and under any load.
inline constexpr int AnalyseTiefe = 6;

// Meister's evaluation and search, deepened ply by ply to AnalyseTiefe (the
// shallower plies order the moves of the deeper ones, which makes the whole
// cheaper than one search to that depth). A position the depth does not
// finish within two seconds of processor time stops there, as a guard
// against a meadow far harder than any measured.
Suchgrenzen AnalyseGrenzen();

// A loss from this much on (in cells owned and reached first) marks a move
// as a mistake worth showing.
inline constexpr int Patzerschwelle = 10;

// The rating of one move.
struct Zugbewertung {
    std::size_t schritt = 0; // the move's index in the record's steps
    int spieler = 0;         // who moved
    int gespielt = 0;        // the colour played
    int beste = 0;           // the best colour the search found
    // The values for the mover (cells owned and reached first, his minus the
    // other's; a won game is worth Gewinnwert less its length) of the colour
    // played and of the best one, and the difference, never below 0.
    int wertGespielt = 0;
    int wertBeste = 0;
    int verlust = 0;
    // The cells each colour would win at once.
    int zellenGespielt = 0;
    int zellenBeste = 0;
    // Both scores after the move (index 1 and 2) and their share of the
    // layout's flower cells.
    std::array<int, 3> punkte{};
    std::array<double, 3> anteil{};
};

struct Analyse {
    Partiefehler fehler = Partiefehler::Keiner; // a record that cannot be replayed
    bool abgebrochen = false;                   // stopped before the last move
    std::vector<Zugbewertung> zuege;            // one per move rated, in order
    std::array<int, 3> startPunkte{};           // both scores before the first move
    int blumenzellen = 0;                       // the layout's flower cells
};

// Called after each move rated: how many of how many moves are done.
using Analysefortschritt = std::function<void(std::size_t fertig, std::size_t gesamt)>;

// Rates every move of `p` with a search within `grenzen`. `halt`, when
// given, is looked at before each move and handed to the search, so that
// setting it (from any thread) ends the analysis within the move under way;
// the moves rated until then are kept. `fortschritt` is called on the
// calling thread.
Analyse Analysiere(const Partie& p, const Suchgrenzen& grenzen = AnalyseGrenzen(),
                   const std::atomic<bool>* halt = nullptr,
                   const Analysefortschritt& fortschritt = {});

// The value of colour `farbe` for the player to move before step `schritt`
// of `p` (a move, the colour allowed there), by the measure of
// Zugbewertung::wertGespielt: what a player's own try at that position is
// worth beside the move played and the best one. `halt` stops the search as
// in Analysiere; the value is meaningless then.
int WertDerFarbe(const Partie& p, std::size_t schritt, int farbe,
                 const Suchgrenzen& grenzen = AnalyseGrenzen(),
                 const std::atomic<bool>* halt = nullptr);

// Is this move a mistake worth showing?
bool IstPatzer(const Zugbewertung& z);

// The moves that lost anything, the largest loss first (an earlier move first
// on a tie), at most `hoechstens` of them, of player `spieler` only unless it
// is 0: indices into `a.zuege`.
std::vector<std::size_t> GroessteVerluste(const Analyse& a, std::size_t hoechstens,
                                          int spieler = 0);

} // namespace fesko
