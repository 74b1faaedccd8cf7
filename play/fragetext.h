// The early-end question as the player reads it, in the game's language.
#pragma once

#include "rules/spielzustand.h"

#include <string>

namespace fesko {

// The question about the player to move in `s` ("… steht bereits als Sieger
// fest. Trotzdem weiterspielen ?"), translated where a catalogue is loaded;
// without one it is the rules' German text, letter for letter.
std::string VorzeitigFrage(const Spielzustand& s, const Einstellungen& e);

} // namespace fesko
