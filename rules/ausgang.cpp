/*
 * Reads the result in one of two ways: scores of a running game are computed from the player
 * records, those of a finished one are taken from the state.
 */
#include "ausgang.h"

#include "wiesen.h"

namespace fesko {

Ausgang BestimmeAusgang(const Spielzustand& s, const Einstellungen& e) {
    Ausgang a;
    a.schwelle = Siegschwelle(e.Wiese);
    for (int k = 1; k <= ZellenZahl; ++k)
        a.frei += s.Besitz[static_cast<std::size_t>(k)] == 0 ? 1 : 0;
    if (s.SpielAus == 0 || s.Grund == Endgrund::Laeuft) {
        a.punkte1 = Punkte(s.Spieler1);
        a.punkte2 = Punkte(s.Spieler2);
        return a;
    }
    // As the rules recorded it when they ended the game.
    a.grund = s.Grund;
    a.sieger = s.Sieger;
    a.punkte1 = s.Erreicht[1];
    a.punkte2 = s.Erreicht[2];
    // Stays 0 when the winning score was actually reached.
    if (a.grund != Endgrund::Erreicht)
        a.hoechstens = s.Hoechstens;
    return a;
}

} // namespace fesko
