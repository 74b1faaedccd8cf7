#include "computer.h"

#include "suche.h"

#include <algorithm>
#include <array>

namespace fesko {

int GierigeFarbe(const Spielzustand& s, const Einstellungen& e, const TSpielerFelder& spieler) {
    std::array<int, FarbenGesamt> farben{};
    const int zahl = ErlaubteFarben(e, s.Spieler1.Farbe, s.Spieler2.Farbe, farben);
    if (zahl == 0)
        return 0;
    std::array<bool, FarbenGesamt + 1> erlaubt{};
    for (int i = 0; i < zahl; ++i)
        erlaubt[static_cast<std::size_t>(farben[static_cast<std::size_t>(i)])] = true;

    // A move of colour c wins exactly the free cells of colour c that are
    // joined to the territory through free cells of colour c: the free
    // single-coloured groups touching it. Each such group is flooded once and
    // its size credited to its colour, instead of simulating every colour's
    // move over the whole territory. The search counts the same on its group
    // graph (Gewinne in suche.h); both choose by NachGewinnOrdnen.
    Gewinntabelle gewinn{};
    Zellenbytes besucht = s.Besitz; // owned cells are never won
    std::array<std::uint16_t, ZellenZahl + 1> stapel;
    for (std::size_t i = 1; i <= ZellenZahl && spieler.Feld[i] != 0; ++i) {
        for (const std::uint16_t n : NachbarnVon(spieler.Feld[i])) {
            const std::uint8_t farbe = s.Blumen[n];
            if (besucht[n] != 0 || farbe < 1 || farbe > FarbenGesamt || !erlaubt[farbe])
                continue;
            besucht[n] = 1;
            std::size_t oben = 0;
            stapel[oben++] = n;
            int groesse = 0;
            while (oben > 0) {
                const std::uint16_t zelle = stapel[--oben];
                ++groesse;
                for (const std::uint16_t m : NachbarnVon(zelle)) {
                    if (besucht[m] == 0 && s.Blumen[m] == farbe) {
                        besucht[m] = 1;
                        stapel[oben++] = m;
                    }
                }
            }
            gewinn[farbe] += groesse;
        }
    }
    NachGewinnOrdnen(gewinn, farben, zahl);
    return farben[0];
}

int AnfaengerFarbe(const Spielzustand& s, const Einstellungen& e) {
    std::array<int, FarbenGesamt> farben{};
    const int n = ErlaubteFarben(e, s.Spieler1.Farbe, s.Spieler2.Farbe, farben);
    if (n == 0)
        return 0;
    // A key of the position: the cells owned and by whom, the player to move
    // and the meadow (its sowing follows from the number).
    std::uint64_t schluessel = 0xCBF29CE484222325ULL;
    const auto nimm = [&schluessel](std::uint64_t wert) {
        schluessel = (schluessel ^ wert) * 0x100000001B3ULL;
    };
    for (const std::uint8_t b : s.Besitz)
        nimm(b);
    nimm(s.AmZug);
    nimm(s.WiesenNummer);
    nimm(static_cast<std::uint64_t>(s.Spieler1.Farbe) << 8 | s.Spieler2.Farbe);
    const std::uint64_t wurf = Mische(schluessel);
    if (wurf % 3 == 0)
        return GierigeFarbe(s, e, s.Spieler(s.AmZug));
    return farben[static_cast<std::size_t>((wurf >> 8) % static_cast<std::uint64_t>(n))];
}

Zug Computerzug(const Spielzustand& s, const Einstellungen& e) {
    return Ziehe(s, e, GierigeFarbe(s, e, s.Spieler(s.AmZug)));
}

} // namespace fesko
