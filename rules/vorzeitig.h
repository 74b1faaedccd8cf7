// The early decision: can the player named by `AmZug` still reach the winning
// score? If not, the other player has won, and the players may end the game.
#pragma once

#include "spielzustand.h"

#include <string>

namespace fesko {

// The answers the early-end question can get; closing the box is not "Nein".
enum class Antwort { Ja, Nein, Geschlossen };

// Asks the players whether to play on although the winner is settled.
class Fragesteller {
public:
    virtual ~Fragesteller() = default;
    virtual Antwort Frage(const std::string& text) = 0;
};

// The number of cells the territory in `spieler` could still own: its list
// plus every free cell connected to it through free cells, whatever their colour.
int Erreichbar(TSpielerFelder spieler, Zellenbytes besitz);

// The question's text (UTF-8) for the examined player `AmZug`, naming the other
// one as the winner. Its two line breaks separate the verdict from the question.
std::string VorzeitigText(const Spielzustand& s, const Einstellungen& e);

// Examines player `AmZug` with copies of his record and of `Besitz`. Asks
// through `frage` while `VorzeitigFragen` is set and the reachable count is
// below the winning score; ends the game for the other player on "Nein" or
// when the examined player cannot gain another cell. True when it ended the game.
bool VorzeitigesEnde(Spielzustand& s, const Einstellungen& e, TSpielerFelder spieler,
                     Zellenbytes besitz, Fragesteller* frage);

} // namespace fesko
