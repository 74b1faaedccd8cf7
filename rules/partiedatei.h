// A game record as a small text that a person can read and a friend can
// open: UTF-8, one line per setting, per step and per part of the result,
// under a first line that names the format and its version. The manual page
// describes the format for the players; this is its one writer and reader.
//
// The reader takes anything: a file from elsewhere, a pasted text, a record
// cut short by a full disk. It bounds the size and every count before it
// reads on, replays every step by the rules and refuses the record, with a
// reason and the line it stopped at, unless it is whole and true.
#pragma once

#include "partie.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace fesko {

// The first line: the format's name and the newest version this game reads.
// Version 2 added the lines `beginnt`, `hilfe` and `gezaehlt`; a record that
// needs none of them is written as version 1, which older games still open.
inline constexpr std::string_view PartieKennung = "FESKO-PARTIE";
inline constexpr int PartieVersion = 2;

// How this game builds a meadow from its number. A record notes it, so that a
// game whose number would now build another meadow is refused instead of
// replayed on the wrong one. Raise it whenever the set-up from a number
// changes.
inline constexpr int WiesenAufbau = 1;

// The bounds of a record. A real game has a few hundred steps; a game of
// moves that win nothing could go on for ever, and a record of it is cut
// off here. A name or the date is one short line.
inline constexpr std::size_t PartieMaxBytes = std::size_t{1} << 20;
inline constexpr std::size_t PartieMaxSchritte = 10'000;
inline constexpr std::size_t PartieMaxText = 200;   // bytes of a name or the date
inline constexpr std::size_t PartieMaxZeile = 1024; // bytes of a line

// The record of `p` as text. Everything the reader reads back is written; a
// game that PruefePartie and PartieSchreibbar accept is read back equal.
std::string SchreibePartie(const Partie& p);

// Whether `p` fits the text's bounds: at most PartieMaxSchritte steps, names
// and date of valid UTF-8 and at most PartieMaxText bytes. ZuGross or
// UngueltigeZeichen otherwise, Keiner when it fits.
Partiefehler PartieSchreibbar(const Partie& p);

// What the reader found. On success `fehler` is Keiner and `partie` holds
// the game; otherwise `partie` is left as it was default-built and `zeile`
// names the line (1-based) the reader stopped at, 0 when the fault lies in
// the text as a whole (its size).
struct GelesenePartie {
    Partiefehler fehler = Partiefehler::Keiner;
    int zeile = 0;
    Partie partie;
};

GelesenePartie LiesPartie(std::string_view text);

} // namespace fesko
