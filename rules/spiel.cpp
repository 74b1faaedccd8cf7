#include "spiel.h"

#include "wiesennummer.h"

namespace fesko {

std::array<Zugergebnis, 2> Eroeffnungszuege(Spielzustand& s, const Einstellungen& e) {
    // `AmZug` names the record's player during each move: the growth marks
    // the won cells by it.
    std::array<Zugergebnis, 2> r;
    s.AmZug = 1;
    r[0] = Wachse(s, s.Spieler1.Farbe);
    s.AmZug = 2;
    r[1] = Wachse(s, s.Spieler2.Farbe);
    // Two people: player 1 begins; against the computer the person does.
    s.AmZug = e.Gegner == 1 ? 1 : 2;
    for (Zugergebnis& z : r)
        z.amZug = s.AmZug;
    return r;
}

Startzentren StarteSpiel(Spielzustand& s, const Einstellungen& e, Zufall& z) {
    LeereSpiel(s, e);
    const Startzentren c = BaueWieseAuf(s, e, z);
    Eroeffnungszuege(s, e);
    return c;
}

Startzentren StarteSpiel(Spielzustand& s, const Einstellungen& e, std::uint32_t nummer) {
    LeereSpiel(s, e);
    const Startzentren c = BaueWieseAuf(s, e, nummer);
    Eroeffnungszuege(s, e);
    return c;
}

} // namespace fesko
