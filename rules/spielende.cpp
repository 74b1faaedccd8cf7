/*
 * Compares both scores with the layout's winning score and records the outcome in the state; once
 * `Grund` is set, later calls leave that record untouched.
 */
#include "spielende.h"

#include "wiesen.h"

namespace fesko {

bool SpielIstAus(const Spielzustand& s, const Einstellungen& e) {
    const int schwelle = Siegschwelle(e.Wiese);
    return Punkte(s.Spieler1) >= schwelle || Punkte(s.Spieler2) >= schwelle || s.SpielAus == 1;
}

int Sieger(const Spielzustand& s, const Einstellungen& e) {
    // Gives 2 even while neither player has won, so the answer counts only once the game is
    // decided.
    return Punkte(s.Spieler1) >= Siegschwelle(e.Wiese) ? 1 : 2;
}

bool BeendeWennEntschieden(Spielzustand& s, const Einstellungen& e) {
    if (!SpielIstAus(s, e))
        return false;
    if (s.Grund == Endgrund::Laeuft) {
        // Nothing recorded yet: the winning score ended it.
        s.Sieger = static_cast<std::uint8_t>(Sieger(s, e));
        s.Grund = Endgrund::Erreicht;
        s.Erreicht = {0, static_cast<std::int16_t>(Punkte(s.Spieler1)),
                      static_cast<std::int16_t>(Punkte(s.Spieler2))};
        s.Hoechstens = 0;
    }
    s.SpielAus = 1;
    return true;
}

} // namespace fesko
