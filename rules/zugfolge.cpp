#include "zugfolge.h"

#include "spielende.h"

namespace fesko {

bool FarbeErlaubt(const Einstellungen& e, int farbe1, int farbe2, int c) {
    return c >= 1 && c <= FarbenGesamt && e.BlumenAktiv[static_cast<std::size_t>(c)] == 1 &&
           c != farbe1 && c != farbe2;
}

bool FarbeErlaubt(const Spielzustand& s, const Einstellungen& e, int c) {
    return FarbeErlaubt(e, s.Spieler1.Farbe, s.Spieler2.Farbe, c);
}

int ErlaubteFarben(const Einstellungen& e, int farbe1, int farbe2,
                   std::array<int, FarbenGesamt>& farben) {
    int n = 0;
    for (int c = 1; c <= FarbenGesamt; ++c)
        if (FarbeErlaubt(e, farbe1, farbe2, c))
            farben[static_cast<std::size_t>(n++)] = c;
    return n;
}

namespace {

// Ends the game if it is decided: a score at the winning threshold, or
// `SpielAus` already set by the early decision.
bool Spielende(Spielzustand& s, const Einstellungen& e, Zugbeobachter* b) {
    if (!SpielIstAus(s, e))
        return false;
    s.SpielAus = 1;
    if (b)
        b->Spielende(Sieger(s, e));
    return true;
}

} // namespace

bool Zugfolge(Spielzustand& s, const Einstellungen& e, int p, int c, Zugbeobachter* b,
              Fragesteller* frage) {
    TSpielerFelder& zieher = s.Spieler(p);
    zieher.Farbe = static_cast<std::uint16_t>(c);
    s.AmZug = static_cast<std::uint8_t>(p);
    TesteZug(s, zieher, b);
    if (b)
        b->Gezogen(p);
    // The early decision examines player `AmZug`: the mover first, then the
    // other player with the turn already passed to him. The question's
    // wording depends on that order.
    const bool weiter = Zugende(
        p, [&] { return Spielende(s, e, b); },
        [&](int x) {
            return VorzeitigesEnde(s, e, s.Spieler(x), s.Besitz, frage) && Spielende(s, e, b);
        },
        [&] { s.AmZug = static_cast<std::uint8_t>(3 - p); });
    if (weiter && b)
        b->SpielerWechsel();
    return weiter;
}

} // namespace fesko
