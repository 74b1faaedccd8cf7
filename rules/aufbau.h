// Setting up a new game: clearing the board, hedge cells, start areas,
// ownership, sowing and the opening colours.
#pragma once

#include "spielzustand.h"
#include "zufall.h"

#include <array>

namespace fesko {

// Start of a new game: flags and the open question reset, `VorzeitigFragen` from the option,
// every `Blumen` entry and both player records cleared.
void LeereSpiel(Spielzustand& s, const Einstellungen& e);

// Sets `Blumen` to 100 on the hedge cells of layout `wiese`.
void MarkiereHecken(Spielzustand& s, int wiese);

// The seven cells of the start area around centre c: the centre first, then
// the six start-list cells in their order (c-48, c-24, c+48, c+24, and
// c-25, c+23 in an odd row or c-23, c+25 in an even row).
std::array<int, 7> Startbereich(int c);

// May k (1..1008) be the centre of a start area, given what `Blumen` already marks?
bool StartfeldFrei(const Spielzustand& s, int k);

// The centres of both start areas for the settings (random ones are drawn).
struct Startzentren {
    int spieler1 = 0;
    int spieler2 = 0;
};

// Places both start areas and fills both start lists (`Anzahl` = 6).
Startzentren Startfelder(Spielzustand& s, const Einstellungen& e, Zufall& z);

// Copies `Blumen` into `Besitz`: hedge and start-area cells never free, the rest free.
void BaueBesitzAuf(Spielzustand& s);

// Sows an enabled colour on every cell whose `Blumen` is still 0, in cell order.
void Saeen(Spielzustand& s, const Einstellungen& e, Zufall& z);

// Opening colours: player 1 any enabled colour, player 2 another one.
void Eroeffnungsfarben(Spielzustand& s, const Einstellungen& e, Zufall& z);

// The whole set-up of a meadow on a cleared board, in order: hedge cells,
// start areas (with tiles and `MarkerPos`), `Besitz`, sowing, opening colours.
// Checks the settings first and throws UngueltigeEinstellungen if they are bad.
Startzentren BaueWieseAuf(Spielzustand& s, const Einstellungen& e, Zufall& z);

} // namespace fesko
