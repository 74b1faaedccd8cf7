#include "zug.h"

namespace fesko {

namespace {

// Appends every free neighbour of `zelle` that carries `farbe` to the list,
// marking it in `besitz` with `marke`.
inline void NimmNachbarn(const Zellenbytes& blumen, Zellenbytes& besitz, TSpielerFelder& spieler,
                         int zelle, std::uint8_t farbe, std::uint8_t marke) {
    for (const std::uint16_t n : NachbarnVon(zelle)) {
        if (blumen[n] == farbe && besitz[n] == 0 && spieler.Anzahl < ZellenZahl) {
            besitz[n] = marke;
            ++spieler.Anzahl;
            spieler.Feld[spieler.Anzahl] = n;
        }
    }
}

} // namespace

void TesteZug(Spielzustand& s, TSpielerFelder& spieler) {
    const auto farbe = static_cast<std::uint8_t>(spieler.Farbe);
    // The list never fills all 1056 places (the other start area can never be
    // won), so a 0 always ends it; the bound only guards a corrupted record.
    for (std::size_t i = 1; i <= ZellenZahl && spieler.Feld[i] != 0; ++i) {
        const int zelle = spieler.Feld[i];
        auto& blume = s.Blumen[static_cast<std::size_t>(zelle)];
        if (blume < KeineBlume)
            blume = farbe;
        NimmNachbarn(s.Blumen, s.Besitz, spieler, zelle, farbe, s.AmZug);
    }
}

void SimuliereZug(const Spielzustand& s, TSpielerFelder& spieler) {
    // Recolouring touches only owned cells, which are never taken, so the
    // walk on the unchanged `Blumen` wins the same cells as a real move.
    Zellenbytes besitz = s.Besitz;
    const auto farbe = static_cast<std::uint8_t>(spieler.Farbe);
    for (std::size_t i = 1; i <= ZellenZahl && spieler.Feld[i] != 0; ++i)
        NimmNachbarn(s.Blumen, besitz, spieler, spieler.Feld[i], farbe, 1);
}

} // namespace fesko
