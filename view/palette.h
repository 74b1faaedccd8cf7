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

} // namespace fesko
