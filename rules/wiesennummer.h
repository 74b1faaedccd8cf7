// Meadow numbers. Every new game has one, and the set-up of its meadow (start
// areas where they are drawn, the sowing and the opening colours) follows
// from it alone: with the same settings the same number gives the same
// meadow, so a player can play a meadow again or pass its number on.
#pragma once

#include "aufbau.h"
#include "spielzustand.h"
#include "zufall.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace fesko {

inline constexpr std::uint32_t WiesenNummerMin = 1;
inline constexpr std::uint32_t WiesenNummerMax = 999'999'999;

// A new game's number, drawn from the run's generator (seeded once per run),
// so that games started one after the other get different meadows.
std::uint32_t ZieheWiesenNummer(Zufall& z);

// The number a player typed: digits only, blanks around them allowed, from
// 1 to 999 999 999. Anything else gives no number.
std::optional<std::uint32_t> LiesWiesenNummer(std::string_view text);

// The whole set-up of meadow `nummer` on a cleared board (see BaueWieseAuf);
// `WiesenNummer` records the number.
Startzentren BaueWieseAuf(Spielzustand& s, const Einstellungen& e, std::uint32_t nummer);

} // namespace fesko
