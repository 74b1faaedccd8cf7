#include "spielende.h"

#include "wiesen.h"

namespace fesko {

bool SpielIstAus(const Spielzustand& s, const Einstellungen& e) {
    const int schwelle = Siegschwelle(e.Wiese);
    return Punkte(s.Spieler1) >= schwelle || Punkte(s.Spieler2) >= schwelle || s.SpielAus == 1;
}

int Sieger(const Spielzustand& s, const Einstellungen& e) {
    return Punkte(s.Spieler1) >= Siegschwelle(e.Wiese) ? 1 : 2;
}

} // namespace fesko
