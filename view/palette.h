// Where the palette's slots stand under the meadow: the screen geometry of the
// colours in play. Which colour a slot shows is a rule (rules/palette.h).
#pragma once

#include "rules/palette.h"

#include <array>
#include <cstdint>

namespace fesko {

struct PalettenEintrag {
    std::uint16_t Links;   // x of the first slot's left edge
    std::uint16_t Schritt; // distance from one slot to the next
};

// Indexed by `FarbZahl` (5..8); the other rows are unused.
inline constexpr std::array<PalettenEintrag, FarbenGesamt + 1> PalettenStart{
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {275, 45}, {253, 45}, {230, 45}, {208, 45}}};

// The palette row for `farbZahl`; throws UngueltigeEinstellungen outside 5..8.
const PalettenEintrag& Palette(int farbZahl);

// Left edge x_k of slot k for the current number of colours.
int SlotLinks(const Einstellungen& e, int slot);

// Where the strip takes the mouse. A click chooses in the band y 451..489;
// counted from `Links`, every 45 px (`Schritt`) begins a slot whose first
// 40 px choose it and whose last 5 px are the gap to the next. The pointer
// shows the hand over x_k..x_k + 40 in the band y 449..489. The two differ
// on purpose, by one pixel at each slot's right edge (x_k + 40 shows the
// hand but is a gap), at the strip's left edge (x = `Links` shows the hand
// but takes no click) and by two pixels at the top: the game has always
// behaved so, and players' hands know it.
inline constexpr int KlickBandOben = 450;     // exclusive
inline constexpr int HandBandOben = 448;      // exclusive
inline constexpr int PalettenBandUnten = 490; // exclusive, for both
inline constexpr int KlickBreite = 40;        // of a slot's click zone; the rest is gap
inline constexpr int HandBreite = 40;         // of a slot's hand zone, its last pixel included

// What a left click at scene point (x, y) hits on the palette.
struct Palettenklick {
    bool aufLeiste = false; // inside the strip's click area; elsewhere nothing happens
    int slot = 0;           // the slot chosen, 0 for a gap between two flowers
};
Palettenklick KlickAufPalette(const Einstellungen& e, int x, int y);

// The slot whose hand zone holds scene point (x, y), 0 if none.
int HandSlot(const Einstellungen& e, int x, int y);

} // namespace fesko
