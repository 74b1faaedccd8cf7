#include "computer.h"

namespace fesko {

bool FarbeErlaubt(const Spielzustand& s, const Einstellungen& e, int c) {
    return c >= 1 && c <= FarbenGesamt && e.BlumenAktiv[static_cast<std::size_t>(c)] == 1 &&
           c != s.Spieler1.Farbe && c != s.Spieler2.Farbe;
}

int GierigeFarbe(Spielzustand& s, const Einstellungen& e, const TSpielerFelder& spieler) {
    s.NurTesten = 1;
    int bester = 0;
    int gewaehlt = 0;
    TSpielerFelder versuch;
    for (int c = 1; c <= FarbenGesamt; ++c) {
        if (!FarbeErlaubt(s, e, c))
            continue;
        versuch = spieler;
        versuch.Farbe = static_cast<std::uint16_t>(c);
        TesteZug(s, versuch, nullptr);
        // Strictly greater: a tie keeps the lower colour number.
        if (versuch.Anzahl > bester) {
            bester = versuch.Anzahl;
            gewaehlt = c;
        }
    }
    s.NurTesten = 0;
    return gewaehlt;
}

void Computerzug(Spielzustand& s, const Einstellungen& e, TSpielerFelder& spieler,
                 Anzeige* anzeige) {
    spieler.Farbe = static_cast<std::uint16_t>(GierigeFarbe(s, e, spieler));
    TesteZug(s, spieler, anzeige);
}

} // namespace fesko
