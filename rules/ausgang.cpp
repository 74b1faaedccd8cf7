#include "ausgang.h"

#include "spielende.h"
#include "vorzeitig.h"
#include "wiesen.h"

namespace fesko {

int ErreichtePunkte(const TSpielerFelder& spieler) {
    std::size_t n = 0;
    while (n < ZellenZahl && spieler.Feld[n + 1] != 0)
        ++n;
    return static_cast<int>(n) - 6;
}

Ausgang BestimmeAusgang(const Spielzustand& s, const Einstellungen& e) {
    Ausgang a;
    a.schwelle = Siegschwelle(e.Wiese);
    a.punkte1 = ErreichtePunkte(s.Spieler1);
    a.punkte2 = ErreichtePunkte(s.Spieler2);
    for (int k = 1; k <= ZellenZahl; ++k)
        a.frei += s.Besitz[static_cast<std::size_t>(k)] == 0 ? 1 : 0;
    if (!SpielIstAus(s, e))
        return a;
    a.sieger = Sieger(s, e);
    if ((a.sieger == 1 ? a.punkte1 : a.punkte2) >= a.schwelle) {
        a.grund = Endgrund::Erreicht;
        return a;
    }
    // The early decision examined the loser: either his territory could not
    // grow by a single cell, or he could no longer reach the winning score
    // and the players chose to stop.
    TSpielerFelder verlierer = s.Spieler(3 - a.sieger);
    verlierer.Anzahl = static_cast<std::uint16_t>(ErreichtePunkte(verlierer) + 6);
    const int erreichbar = Erreichbar(verlierer, s.Besitz);
    a.hoechstens = erreichbar - 6;
    a.grund = erreichbar == verlierer.Anzahl ? Endgrund::Eingeschlossen : Endgrund::Abgebrochen;
    return a;
}

} // namespace fesko
