// The early decision: can the player named by `AmZug` still reach the winning
// score? If not, the other player has won, and the players may end the game.
#pragma once

#include "spielzustand.h"

#include <optional>
#include <string>

namespace fesko {

// The answers the early-end question can get; closing the box is not "Nein".
enum class Antwort { Ja, Nein, Geschlossen };

// The number of cells the territory in `spieler` could still own: its list
// plus every free cell connected to it through free cells, whatever their colour.
int Erreichbar(TSpielerFelder spieler, Zellenbytes besitz);

// What the examination of a player found.
enum class Vorzeitig {
    Weiter,  // the game goes on
    Beendet, // the game is over: won by the other player
    Frage,   // the question is due and not answered yet; nothing has changed
};

// Examines player `AmZug`. While `VorzeitigFragen` is set and the reachable
// count is below the winning score the question is due: without `antwort`
// the examination stops there, with it "Nein" ends the game for the other
// player and any other answer asks no more in this game. A player who
// cannot gain another cell ends the game for the other player in any case.
Vorzeitig VorzeitigesEnde(Spielzustand& s, const Einstellungen& e,
                          std::optional<Antwort> antwort = std::nullopt);

} // namespace fesko
