// The six meadow layouts, their hedge cells, flower counts and winning scores,
// and the check of the settings that a new game is built from.
#pragma once

#include "spielzustand.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace fesko {

inline constexpr int WiesenZahl = 6;

// Flower cells per layout (1056 minus hedge cells minus the two start areas)
// and the score that wins (the larger half of them). Index 0 is unused.
inline constexpr std::array<int, WiesenZahl + 1> Blumenzellen{0, 1042, 1008, 999, 993, 997, 952};
inline constexpr std::array<int, WiesenZahl + 1> SiegschwelleTabelle{0,   521, 504, 500,
                                                                     497, 499, 476};

// The hedge cells of layout `wiese` (1..6) in increasing cell order.
const std::vector<int>& Heckenzellen(int wiese);
bool IstHecke(int wiese, int k);

// A refused setting; what() is a German sentence for the player.
class UngueltigeEinstellungen : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Throws UngueltigeEinstellungen unless the layout, start position, opponent
// and colours are in range and `FarbZahl` equals the number of colours in play.
void PruefeEinstellungen(const Einstellungen& e);

// The winning score of layout `wiese`; throws UngueltigeEinstellungen outside 1..6.
int Siegschwelle(int wiese);

// Number of colours switched on in `BlumenAktiv`.
int AktiveFarben(const Einstellungen& e);

} // namespace fesko
