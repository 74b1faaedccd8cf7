// The property the fuzzer checks on every input, shared with the test that
// runs the seed records: a text the reader accepts is a game that, written
// again, is read back as the same game; a text it refuses gives back nothing.
#pragma once

#include "rules/partiedatei.h"

#include <string_view>

namespace fesko::fuzz {

inline bool RundreiseHaelt(std::string_view text) {
    const GelesenePartie erst = LiesPartie(text);
    if (erst.fehler != Partiefehler::Keiner)
        return erst.partie == Partie{} && erst.zeile >= 0;
    if (PartieSchreibbar(erst.partie) != Partiefehler::Keiner)
        return false;
    const GelesenePartie wieder = LiesPartie(SchreibePartie(erst.partie));
    return wieder.fehler == Partiefehler::Keiner && wieder.partie == erst.partie;
}

} // namespace fesko::fuzz
