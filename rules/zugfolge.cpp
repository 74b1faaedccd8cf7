#include "zugfolge.h"

#include "spielende.h"
#include "zug.h"

#include <algorithm>
#include <optional>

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

void NachGewinnOrdnen(const Gewinntabelle& gewinn, std::array<int, FarbenGesamt>& farben, int n) {
    std::stable_sort(farben.begin(), farben.begin() + n, [&gewinn](int a, int b) {
        return gewinn[static_cast<std::size_t>(a)] > gewinn[static_cast<std::size_t>(b)];
    });
}

namespace {

// The end of the turn of player p, from examination `ab` on: 0 right after
// the move, 1 with the answer about the mover (the turn has not passed
// yet), 2 with the answer about the other player (it has). Stops at a
// question that comes due and notes it in `FrageOffen`.
void Beende(Spielzustand& s, const Einstellungen& e, int p, int ab, std::optional<Antwort> antwort,
            Zugergebnis& r) {
    s.FrageOffen = 0;
    bool frage = false;
    Zugende(
        p, [&] { return ab == 0 && BeendeWennEntschieden(s, e); },
        [&](int x) {
            if (ab == 2 && x == p)
                return false; // examined before the question was asked
            // The examined player is `AmZug`: the mover first, then the
            // other player with the turn already passed to him. The
            // question's wording depends on that order.
            const Vorzeitig v = VorzeitigesEnde(s, e, antwort);
            antwort.reset();
            if (v == Vorzeitig::Frage) {
                frage = true;
                s.FrageOffen = static_cast<std::uint8_t>(x == p ? 1 : 2);
                return true;
            }
            return v == Vorzeitig::Beendet && BeendeWennEntschieden(s, e);
        },
        [&] {
            if (!frage && ab != 2)
                s.AmZug = static_cast<std::uint8_t>(3 - p);
        });
    r.amZug = s.AmZug;
    if (frage) {
        r.frageUeber = s.AmZug;
        return;
    }
    r.aus = s.SpielAus != 0;
    if (r.aus) {
        r.sieger = s.Sieger;
        r.grund = s.Grund;
    }
}

} // namespace

Zugergebnis Wachse(Spielzustand& s, int farbe) {
    Zugergebnis r;
    r.spieler = s.AmZug;
    r.farbe = farbe;
    TSpielerFelder& zieher = s.Spieler(s.AmZug);
    const std::size_t vorher = zieher.Anzahl;
    zieher.Farbe = static_cast<std::uint16_t>(farbe);
    TesteZug(s, zieher);
    // Every owned flower cell was recoloured in the list's order, the won
    // ones at its end.
    for (std::size_t i = 1; i <= zieher.Anzahl; ++i) {
        const std::uint16_t k = zieher.Feld[i];
        if (s.Blumen[k] < KeineBlume)
            r.gefaerbt.push_back(k);
        if (i > vorher)
            r.gewonnen.push_back(k);
    }
    r.punkte = {0, Punkte(s.Spieler1), Punkte(s.Spieler2)};
    r.amZug = s.AmZug;
    return r;
}

Zug Ziehe(const Spielzustand& s0, const Einstellungen& e, int farbe) {
    Zug z{s0, {}};
    const int p = z.stand.AmZug;
    z.ergebnis = Wachse(z.stand, farbe);
    Beende(z.stand, e, p, 0, std::nullopt, z.ergebnis);
    return z;
}

Zug Beantworte(const Spielzustand& s0, const Einstellungen& e, Antwort antwort) {
    Zug z{s0, {}};
    Spielzustand& s = z.stand;
    Zugergebnis& r = z.ergebnis;
    r.punkte = {0, Punkte(s.Spieler1), Punkte(s.Spieler2)};
    r.amZug = s.AmZug;
    if (s.FrageOffen == 0 || s.SpielAus != 0)
        return z;
    const int ab = s.FrageOffen;
    // The mover is `AmZug` while he is examined, the other player after.
    const int p = ab == 1 ? s.AmZug : 3 - s.AmZug;
    Beende(s, e, p, ab, antwort, r);
    return z;
}

Zug ZieheOhneFrage(const Spielzustand& s, const Einstellungen& e, int farbe) {
    Zug z = Ziehe(s, e, farbe);
    if (z.ergebnis.frageUeber != 0) {
        Zugergebnis vorher = std::move(z.ergebnis);
        z = Beantworte(z.stand, e, Antwort::Ja);
        // One turn: the move's cells and scores, the end from the answer.
        z.ergebnis.spieler = vorher.spieler;
        z.ergebnis.farbe = vorher.farbe;
        z.ergebnis.gefaerbt = std::move(vorher.gefaerbt);
        z.ergebnis.gewonnen = std::move(vorher.gewonnen);
        z.ergebnis.punkte = vorher.punkte;
    }
    return z;
}

} // namespace fesko
