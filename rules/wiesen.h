// The six meadow layouts, their hedge cells, flower counts and winning scores,
// and the check of the settings that a new game is built from.
#pragma once

#include "spielzustand.h"

#include <cstdint>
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

// Which setting a new game refused, and what the values mean.
enum class Einstellungsfehler : std::uint8_t {
    Wiese,           // wert: the layout, not 1..WiesenZahl
    Startposition,   // wert: not 0 (corner), 1 (middle) or 2 (random)
    Gegner,          // wert: not 0 (computer) or 1 (person)
    Blumenfarbe,     // wert: the colour whose flag is neither 0 nor 1
    ZuWenigeFarben,  // wert: the colours in play, fewer than MindestFarben
    FarbzahlFalsch,  // wert: FarbZahl, zweiterWert: the colours in play
    FarbzahlBereich, // wert: a FarbZahl not MindestFarben..FarbenGesamt
    Computerstaerke, // wert: a number no strength has
};

// A refused setting. It carries a code and values, no words: the shell
// turns them into a sentence in the player's language. what() names them
// for developers (the tools print it).
class UngueltigeEinstellungen : public std::invalid_argument {
public:
    UngueltigeEinstellungen(Einstellungsfehler fehler, int wert, int zweiterWert = 0);

    Einstellungsfehler Fehler() const { return fehler_; }
    int Wert() const { return wert_; }
    int ZweiterWert() const { return zweiterWert_; }

private:
    Einstellungsfehler fehler_;
    int wert_;
    int zweiterWert_;
};

// Throws UngueltigeEinstellungen unless the layout, start position, opponent,
// colours and computer strength are in range and `FarbZahl` equals the
// number of colours in play.
void PruefeEinstellungen(const Einstellungen& e);

// The winning score of layout `wiese`; throws UngueltigeEinstellungen outside 1..6.
int Siegschwelle(int wiese);

// Number of colours switched on in `BlumenAktiv`.
int AktiveFarben(const Einstellungen& e);

} // namespace fesko
