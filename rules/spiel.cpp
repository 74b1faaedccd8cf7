#include "spiel.h"

#include "wiesennummer.h"

namespace fesko {

void Eroeffnungszuege(Spielzustand& s, const Einstellungen& e, Anzeige* anzeige) {
    // `AmZug` names the record's player during each move: the growth marks
    // the won cells and places the marker by it.
    s.AmZug = 1;
    TesteZug(s, s.Spieler1, anzeige);
    s.AmZug = 2;
    TesteZug(s, s.Spieler2, anzeige);
    // Two people: player 1 begins; against the computer the person does.
    s.AmZug = e.Gegner == 1 ? 1 : 2;
}

Startzentren StarteSpiel(Spielzustand& s, const Einstellungen& e, Zufall& z) {
    LeereSpiel(s, e);
    const Startzentren c = BaueWieseAuf(s, e, z);
    Eroeffnungszuege(s, e, nullptr);
    return c;
}

Startzentren StarteSpiel(Spielzustand& s, const Einstellungen& e, std::uint32_t nummer) {
    LeereSpiel(s, e);
    const Startzentren c = BaueWieseAuf(s, e, nummer);
    Eroeffnungszuege(s, e, nullptr);
    return c;
}

} // namespace fesko
