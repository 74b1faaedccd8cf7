#include "zug.h"

namespace fesko {

void TesteZug(Spielzustand& s, TSpielerFelder& spieler, Anzeige* anzeige) {
    const bool simuliert = s.NurTesten == 1;
    Zellenbytes gesichert;
    if (simuliert)
        gesichert = s.Besitz;

    const auto farbe = static_cast<std::uint8_t>(spieler.Farbe);
    // The list never fills all 1056 places (the other start area can never be
    // won), so a 0 always ends it; the bound only guards a corrupted record.
    for (std::size_t i = 1; i <= ZellenZahl && spieler.Feld[i] != 0; ++i) {
        const int zelle = spieler.Feld[i];
        auto& blume = s.Blumen[static_cast<std::size_t>(zelle)];
        if (!simuliert && blume < KeineBlume) {
            blume = farbe;
            if (anzeige)
                anzeige->ZeichneZelle(zelle, farbe);
        }
        for (const std::uint16_t n : NachbarnVon(zelle)) {
            if (s.Blumen[n] == farbe && s.Besitz[n] == 0 && spieler.Anzahl < ZellenZahl) {
                s.Besitz[n] = s.AmZug;
                ++spieler.Anzahl;
                spieler.Feld[spieler.Anzahl] = n;
            }
        }
    }

    if (simuliert) {
        s.Besitz = gesichert;
        return;
    }
    if (s.NurTesten != 0 || !anzeige)
        return;
    anzeige->ZeichneMarker(s.AmZug, farbe, s.MarkerPos[s.AmZug]);
    anzeige->ZeigeErgebnis();
    anzeige->SpielfeldPaint();
}

} // namespace fesko
