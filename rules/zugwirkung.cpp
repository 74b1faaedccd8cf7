/*
 * Weighs a colour by playing it one move deep on each side. Wirkung makes the move on a copy and
 * lets BesterGewinn try the other player's allowed replies; BegruendeTipp does this for the
 * allowed colours and compares the results to find a reason.
 */
#include "zugwirkung.h"

#include "zug.h"
#include "zugfolge.h"

#include <algorithm>
#include <array>
#include <climits>

namespace fesko {

namespace {

// The most cells player `AmZug` can win with one move in `s`.
int BesterGewinn(const Spielzustand& s, const Einstellungen& e) {
    std::array<int, FarbenGesamt> farben{};
    const int n = ErlaubteFarben(e, s.Spieler1.Farbe, s.Spieler2.Farbe, farben);
    int bester = 0;
    for (int i = 0; i < n; ++i) {
        // SimuliereZug appends the won cells to the record, so each colour gets a fresh copy; 12
        // cells before and 17 after count as 5.
        TSpielerFelder probe = s.Spieler(s.AmZug);
        probe.Farbe = static_cast<std::uint16_t>(farben[static_cast<std::size_t>(i)]);
        SimuliereZug(s, probe);
        bester = std::max(bester, probe.Anzahl - s.Spieler(s.AmZug).Anzahl);
    }
    return bester;
}

} // namespace

Zugwirkung Wirkung(const Spielzustand& s, const Einstellungen& e, int farbe) {
    const Zug z = ZieheOhneFrage(s, e, farbe);
    Zugwirkung w;
    w.gewinn = static_cast<int>(z.ergebnis.gewonnen.size());
    // The turn has passed by now, so `AmZug` in the new position is the opponent.
    if (z.stand.SpielAus == 0)
        w.gegnerHoechstens = BesterGewinn(z.stand, e);
    return w;
}

Tippbegruendung BegruendeTipp(const Spielzustand& s, const Einstellungen& e, int farbe) {
    std::array<int, FarbenGesamt> farben{};
    const int n = ErlaubteFarben(e, s.Spieler1.Farbe, s.Spieler2.Farbe, farben);
    std::array<Zugwirkung, FarbenGesamt> wirkung{};
    int groesster = 0;
    Zugwirkung tipp;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        wirkung[k] = Wirkung(s, e, farben[k]);
        groesster = std::max(groesster, wirkung[k].gewinn);
        if (farben[k] == farbe)
            tipp = wirkung[k];
    }
    Tippbegruendung b;
    b.gewinn = tipp.gewinn;
    if (tipp.gewinn >= groesster)
        return b;
    // Against every colour that wins the most: with several, the tip must
    // leave less than each of them.
    int nachGroesstem = INT_MAX;
    // If the tip wins 5 and leaves 3, while two colours win 8 and leave 4 and 6, the minimum is 4
    // and 3 < 4 gives LaesstWeniger; a tip that leaves 4 gives Spaeter.
    for (int i = 0; i < n; ++i)
        if (wirkung[static_cast<std::size_t>(i)].gewinn == groesster)
            nachGroesstem =
                std::min(nachGroesstem, wirkung[static_cast<std::size_t>(i)].gegnerHoechstens);
    b.grund = tipp.gegnerHoechstens < nachGroesstem ? Tippgrund::LaesstWeniger : Tippgrund::Spaeter;
    return b;
}

} // namespace fesko
