// Quick tips for the window tests.
#include "play/spielablauf.h"
#include "rules/suche.h"

namespace fesko::test {

void FlacheTipps(Spielablauf& ablauf) {
    Suchgrenzen grenzen = GrenzenFuer(Spielstaerke::Meister);
    grenzen.zeit = {};
    grenzen.wandzeit = {};
    grenzen.tiefe = 1;
    ablauf.SetzeTippGrenzen(grenzen);
}

} // namespace fesko::test
