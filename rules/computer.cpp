#include "computer.h"

namespace fesko {

int GierigeFarbe(const Spielzustand& s, const Einstellungen& e, const TSpielerFelder& spieler) {
    int bester = 0;
    int gewaehlt = 0;
    TSpielerFelder versuch;
    for (int c = 1; c <= FarbenGesamt; ++c) {
        if (!FarbeErlaubt(s, e, c))
            continue;
        versuch = spieler;
        versuch.Farbe = static_cast<std::uint16_t>(c);
        SimuliereZug(s, versuch);
        // Strictly greater: a tie keeps the lower colour number.
        if (versuch.Anzahl > bester) {
            bester = versuch.Anzahl;
            gewaehlt = c;
        }
    }
    return gewaehlt;
}

void Computerzug(Spielzustand& s, const Einstellungen& e, TSpielerFelder& spieler,
                 Anzeige* anzeige) {
    spieler.Farbe = static_cast<std::uint16_t>(GierigeFarbe(s, e, spieler));
    TesteZug(s, spieler, anzeige);
}

} // namespace fesko
