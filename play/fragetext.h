// The early-end question as the player reads it, in the game's language.
#pragma once

#include "rules/spielzustand.h"

#include <string>

namespace fesko {

// The early-end question about the player to move in `s` (the examined
// player, Zugergebnis::frageUeber), naming the other one as the winner:
// "… steht  bereits als Sieger fest.", two line breaks, "Trotzdem
// weiterspielen ?". Translated where a catalogue is loaded; without one the
// German text, letter for letter (the double space included).
std::string VorzeitigFrage(const Spielzustand& s, const Einstellungen& e);

} // namespace fesko
