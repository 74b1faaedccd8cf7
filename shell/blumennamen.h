// The eight flowers in words: each colour's name, the name of its flower and
// the look of its blossom, as the help's list of the eight flowers gives
// them. The options dialog, the network dialog and everything a screen
// reader hears take them from here, translated into the game's language.
#pragma once

#include <QString>

namespace fesko {

// The colour's name ("Blau"), for colours 1..8; empty for any other number.
QString Farbname(int farbe);
// The name of the colour's flower ("Kornblume").
QString Blumenname(int farbe);
// What its blossom looks like ("vier runde Blütenblätter im Kreuz").
QString Blumenform(int farbe);
// The flower and its colour as one name, as the palette's buttons are read
// out: "Kornblume, blau".
QString BlumeUndFarbe(int farbe);

} // namespace fesko
