#include "uct.h"

#include "rules/rechenzeit.h"
#include "rules/suche.h"
#include "rules/wiesen.h"

#include <cmath>
#include <vector>

namespace fesko::match {

namespace {

// No game comes near this many plies; a playout that did counts half.
constexpr int PlyGrenze = 4000;

int Ziehung(std::uint64_t& x, int n) {
    return static_cast<int>(Mische(x) % static_cast<std::uint64_t>(n));
}

struct Knoten {
    int eltern = -1;
    int farbe = 0;  // the move that led here
    int zieher = 0; // the player who made it
    int sieger = 0; // the game's winner when it ended with this move
    int kinderAnfang = 0;
    int kinderZahl = -1; // -1 while not expanded
    double siege = 0;    // for `zieher`
    double besuche = 0;
};

// Plays on from `st` to the end of the game; returns the winner, 0 for a
// game that ran past the ply limit.
int Playout(const Gruppengraph& g, Stellung st, const Einstellungen& e, int schwelle,
            std::uint64_t& zufall) {
    for (int ply = 0; ply < PlyGrenze; ++ply) {
        const int zieher = st.amZug;
        Ziehe(g, st, PlayoutFarbe(g, st, e, zufall));
        const int sieger = SiegerNachZug(st, zieher, schwelle);
        if (sieger != 0)
            return sieger;
    }
    return 0;
}

} // namespace

int PlayoutFarbe(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                 std::uint64_t& zufall) {
    std::array<int, FarbenGesamt> farben{};
    const int n = ErlaubteFarben(st, e, farben);
    if (Ziehung(zufall, 100) >= UctGierigProzent)
        return farben[static_cast<std::size_t>(Ziehung(zufall, n))];
    return GierigsteFarbe(g, st, e);
}

UctErgebnis UctFarbe(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                     std::chrono::microseconds budget, std::uint64_t seed) {
    const auto ende = Rechenzeit() + budget;
    const int schwelle = Siegschwelle(e.Wiese);
    std::uint64_t zufall = seed;
    std::vector<Knoten> baum(1);
    baum[0].zieher = 3 - st.amZug;
    UctErgebnis ergebnis;
    do {
        // Selection: down the tree by UCB1 to a node not yet expanded or an end.
        Stellung s = st;
        int k = 0;
        while (baum[static_cast<std::size_t>(k)].kinderZahl > 0 &&
               baum[static_cast<std::size_t>(k)].sieger == 0) {
            const Knoten& v = baum[static_cast<std::size_t>(k)];
            const double logN = std::log(v.besuche);
            int beste = -1;
            double besterWert = -1;
            for (int i = 0; i < v.kinderZahl; ++i) {
                const Knoten& c = baum[static_cast<std::size_t>(v.kinderAnfang + i)];
                if (c.besuche == 0) {
                    beste = v.kinderAnfang + i;
                    break;
                }
                const double w = c.siege / c.besuche + UctKonstante * std::sqrt(logN / c.besuche);
                if (w > besterWert) {
                    besterWert = w;
                    beste = v.kinderAnfang + i;
                }
            }
            k = beste;
            Ziehe(g, s, baum[static_cast<std::size_t>(k)].farbe);
        }
        // Expansion: every allowed colour becomes a child; one of them is played.
        int sieger = baum[static_cast<std::size_t>(k)].sieger;
        if (sieger == 0 && baum[static_cast<std::size_t>(k)].kinderZahl < 0) {
            std::array<int, FarbenGesamt> farben{};
            const int n = ErlaubteFarben(s, e, farben);
            const int anfang = static_cast<int>(baum.size());
            for (int i = 0; i < n; ++i) {
                Knoten c;
                c.eltern = k;
                c.farbe = farben[static_cast<std::size_t>(i)];
                c.zieher = s.amZug;
                Stellung t = s;
                Ziehe(g, t, c.farbe);
                c.sieger = SiegerNachZug(t, c.zieher, schwelle);
                baum.push_back(c);
            }
            baum[static_cast<std::size_t>(k)].kinderAnfang = anfang;
            baum[static_cast<std::size_t>(k)].kinderZahl = n;
            k = anfang + Ziehung(zufall, n);
            Ziehe(g, s, baum[static_cast<std::size_t>(k)].farbe);
            sieger = baum[static_cast<std::size_t>(k)].sieger;
        }
        // Simulation to the real end, unless the tree already reached it.
        if (sieger == 0)
            sieger = Playout(g, s, e, schwelle, zufall);
        ++ergebnis.playouts;
        // Backpropagation: a win for the player who made each move on the path.
        for (int j = k; j >= 0; j = baum[static_cast<std::size_t>(j)].eltern) {
            Knoten& v = baum[static_cast<std::size_t>(j)];
            v.besuche += 1;
            v.siege += sieger == 0 ? 0.5 : (sieger == v.zieher ? 1.0 : 0.0);
        }
    } while (Rechenzeit() < ende);

    const Knoten& wurzel = baum[0];
    double meiste = -1;
    for (int i = 0; i < wurzel.kinderZahl; ++i) {
        const Knoten& c = baum[static_cast<std::size_t>(wurzel.kinderAnfang + i)];
        if (c.besuche > meiste) {
            meiste = c.besuche;
            ergebnis.farbe = c.farbe;
        }
    }
    return ergebnis;
}

} // namespace fesko::match
