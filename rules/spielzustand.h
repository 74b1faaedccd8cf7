// The state of the one running game and the settings that shape the next one.
#pragma once

#include "brett.h"
#include "endgrund.h"
#include "staerke.h"

#include <array>
#include <cstdint>
#include <string>

namespace fesko {

// Per-cell bytes indexed by cell number 1..1056; index 0 is unused.
using Zellenbytes = std::array<std::uint8_t, ZellenZahl + 1>;

// Value in `Blumen` and `Besitz` for a cell that can never be won: a hedge
// cell or a cell of a start area.
inline constexpr std::uint8_t KeineBlume = 100;

inline constexpr int FarbenGesamt = 8;
// A game needs at least this many colours in play; every dialog that lets a
// player switch colours off and every reader of settings holds to it.
inline constexpr int MindestFarben = 5;

// A player's territory: the colour chosen last, the number of cells and the
// cells themselves in the order in which they joined. `Feld[1..Anzahl]` are
// the cells, every entry behind them is 0 (walks stop at the first 0).
struct TSpielerFelder {
    std::uint16_t Farbe = 0;
    std::uint16_t Anzahl = 0;
    std::array<std::uint16_t, ZellenZahl + 1> Feld{}; // index 0 unused

    bool operator==(const TSpielerFelder&) const = default;
};

// A player's score: the flower cells he has won (the six start cells do not count).
inline int Punkte(const TSpielerFelder& s) {
    return static_cast<int>(s.Anzahl) - 6;
}

struct Spielzustand {
    Zellenbytes Blumen{};
    Zellenbytes Besitz{};
    TSpielerFelder Spieler1{};
    TSpielerFelder Spieler2{};
    std::uint8_t AmZug = 1;           // 1 or 2; also the owner mark a move writes
    std::uint8_t SpielAus = 0;        // 1 once the game is over
    std::uint8_t VorzeitigFragen = 0; // ask about an early end in this game
    // A turn waits for the answer to the early-end question about player
    // `AmZug`: 1 while the mover is examined (the turn has not passed yet),
    // 2 while the other player is examined (it has). 0: no question open.
    std::uint8_t FrageOffen = 0;
    // Index 1 and 2: the centre cell of the player's start area, on whose
    // tile his colour marker sits.
    std::array<std::uint16_t, 3> MarkerPos{};
    std::uint32_t WiesenNummer = 0; // the meadow's number; its set-up follows from it

    // How the game came out, written by the rules in the step that ends it:
    // the winner (1 or 2), why it ended, and both scores as the players had
    // reached them (index 1 and 2). An early end raises the winner's
    // `Anzahl` above the winning score; these keep what he had won. After an
    // early end `Hoechstens` is the most the loser could still have reached.
    std::uint8_t Sieger = 0;
    Endgrund Grund = Endgrund::Laeuft;
    std::array<std::int16_t, 3> Erreicht{};
    std::int16_t Hoechstens = 0;

    TSpielerFelder& Spieler(int nr) { return nr == 1 ? Spieler1 : Spieler2; }
    const TSpielerFelder& Spieler(int nr) const { return nr == 1 ? Spieler1 : Spieler2; }
};

// The settings; they last for one run and change only between games.
struct Einstellungen {
    std::uint8_t Wiese = 1;    // meadow layout 1..6 (B, L, U, M, E, N)
    std::uint8_t StartPos = 0; // 0 corner, 1 middle, 2 random
    std::uint8_t Gegner = 0;   // 0 computer, 1 second person
    std::array<std::uint8_t, FarbenGesamt + 1> BlumenAktiv{0, 1, 1, 1, 1, 1, 1, 1, 1};
    std::uint8_t FarbZahl = 8; // number of colours in play, MindestFarben..FarbenGesamt
    std::string Name1 = "COMPUTER";
    std::string Name2 = "SPIELER";
    std::uint8_t VorzeitigErlaubt = 0;
    Spielstaerke Computerstaerke = Spielstaerke::Leicht; // see rules/staerke.h

    bool operator==(const Einstellungen&) const = default;
};

} // namespace fesko
