/*
 * Picks a colour by growing a tree of both players' moves, kept in one vector whose nodes refer to
 * each other by index. Suche expands the root, returns a winning move at once if there is one, and
 * otherwise repeats Iteration until a limit is hit. Iteration descends with Waehle, grows the tree
 * with Erweitere, has Playout estimate the result and adds it to the nodes on the way back up.
 * Nodes store no position: each descent replays its colours on a copy of the root position.
 */
#include "baumsuche.h"

#include "rechenzeit.h"
#include "wiesen.h"

#include <cmath>
#include <vector>

namespace fesko {

namespace {

using Uhr = std::chrono::steady_clock;

// Gives 0 to n - 1; n must be at least 1.
int Ziehung(std::uint64_t& x, int n) {
    return static_cast<int>(Mische(x) % static_cast<std::uint64_t>(n));
}

struct Knoten {
    int eltern = -1;
    // Children are stored next to each other, so a start index and a count describe them all.
    int kinderAnfang = 0;
    int kinderZahl = -1; // -1 while not expanded
    std::uint8_t farbe = 0;
    std::uint8_t zieher = 0; // who made the move that led here
    std::uint8_t sieger = 0; // the winner when the game ended with this move
    // Kept from the view of the player who chose this move, so Waehle can simply take the largest
    // mean at either player's turn.
    double summe = 0;        // rewards for `zieher`
    double besuche = 0;
};

class Baum {
public:
    Baum(const Gruppengraph& g, const Einstellungen& e, const Baumgrenzen& grenzen)
        : g_(g), e_(e), grenzen_(grenzen), schwelle_(Siegschwelle(e.Wiese)), zufall_(grenzen.seed) {
    }

    Suchergebnis Suche(const Stellung& wurzel) {
        const auto cpuEnde = Rechenzeit() + grenzen_.zeit;
        const auto wandEnde = Uhr::now() + grenzen_.wandzeit;
        // A limit of zero means none; without these flags its end time would already have passed.
        const bool mitZeit = grenzen_.zeit.count() > 0;
        const bool mitWand = grenzen_.wandzeit.count() > 0;
        knoten_.clear();
        knoten_.reserve(1 << 16);
        knoten_.push_back({});
        // The root has no move behind it; naming the other player keeps the alternation of movers
        // intact.
        knoten_[0].zieher = static_cast<std::uint8_t>(3 - wurzel.amZug);
        // Expanded before any clock is read again, so there are moves to choose from however small
        // the budget is.
        Erweitere(0, wurzel);
        const Knoten& w = knoten_[0];
        // A move that wins at once needs no search.
        for (int i = 0; i < w.kinderZahl; ++i) {
            const Knoten& k = knoten_[static_cast<std::size_t>(w.kinderAnfang + i)];
            if (k.sieger == wurzel.amZug)
                return {k.farbe, 1000, 1, 0};
        }
        std::int64_t n = 0;
        while (true) {
            Iteration(wurzel);
            ++n;
            if (grenzen_.iterationen > 0 && n >= grenzen_.iterationen)
                break;
            // Reading the clocks costs time, so they are looked at on every fourth iteration only;
            // a time limit therefore cannot stop the search before the fourth.
            if ((n & 3) == 0 &&
                ((mitZeit && Rechenzeit() >= cpuEnde) || (mitWand && Uhr::now() >= wandEnde)))
                break;
            // With no limit set at all, a single iteration is run.
            if (!mitZeit && !mitWand && grenzen_.iterationen <= 0)
                break;
        }
        // Fetched anew, since the vector may have moved its nodes while the tree grew.
        const Knoten& r = knoten_[0];
        int beste = r.kinderAnfang;
        for (int i = 1; i < r.kinderZahl; ++i) {
            const Knoten& k = knoten_[static_cast<std::size_t>(r.kinderAnfang + i)];
            const Knoten& b = knoten_[static_cast<std::size_t>(beste)];
            if (k.besuche > b.besuche || (k.besuche == b.besuche && k.summe > b.summe))
                beste = r.kinderAnfang + i;
        }
        const Knoten& b = knoten_[static_cast<std::size_t>(beste)];
        // A reward sum of 30 over 40 visits gives 750.
        const int wert = b.besuche > 0 ? static_cast<int>(1000 * b.summe / b.besuche) : 500;
        return {b.farbe, wert, 1, n};
    }

private:
    // Every allowed colour becomes a child of node k at position st, the
    // greediest first.
    void Erweitere(int k, const Stellung& st) {
        std::array<int, FarbenGesamt> farben{};
        const int n = GeordneteZuege(g_, st, e_, farben);
        const int anfang = static_cast<int>(knoten_.size());
        for (int i = 0; i < n; ++i) {
            Knoten c;
            c.eltern = k;
            c.farbe = static_cast<std::uint8_t>(farben[static_cast<std::size_t>(i)]);
            c.zieher = static_cast<std::uint8_t>(st.amZug);
            // Each colour is tried on its own copy, because Ziehe changes the position and passes
            // the turn.
            Stellung t = st;
            Ziehe(g_, t, c.farbe);
            c.sieger = static_cast<std::uint8_t>(Ausgang(t, c.zieher, schwelle_));
            knoten_.push_back(c);
        }
        // Node k is addressed by index only after the appends, which could have invalidated a
        // reference to it.
        knoten_[static_cast<std::size_t>(k)].kinderAnfang = anfang;
        knoten_[static_cast<std::size_t>(k)].kinderZahl = n;
    }

    int Waehle(int k) const {
        const Knoten& v = knoten_[static_cast<std::size_t>(k)];
        // The added 1 keeps the logarithm defined for a node without visits.
        const double logN = std::log(v.besuche + 1);
        int beste = v.kinderAnfang;
        double besterWert = -1;
        for (int i = 0; i < v.kinderZahl; ++i) {
            const int j = v.kinderAnfang + i;
            const Knoten& c = knoten_[static_cast<std::size_t>(j)];
            // Unvisited children go first, which also avoids dividing by zero; being stored
            // greediest first, they are tried in that order.
            if (c.besuche == 0)
                return j;
            // With 99 parent visits and erkundung 0.7, a child with 15 from 25 visits scores about
            // 0.90 and one with 42 from 60 about 0.89, so the less explored one is taken despite
            // its lower mean.
            const double w = c.summe / c.besuche + grenzen_.erkundung * std::sqrt(logN / c.besuche);
            if (w > besterWert) {
                besterWert = w;
                beste = j;
            }
        }
        return beste;
    }

    void Iteration(const Stellung& wurzel) {
        Stellung s = wurzel;
        int k = 0;
        // Down the tree to a node not yet expanded or a finished game.
        while (knoten_[static_cast<std::size_t>(k)].sieger == 0 &&
               knoten_[static_cast<std::size_t>(k)].kinderZahl > 0) {
            k = Waehle(k);
            Ziehe(g_, s, knoten_[static_cast<std::size_t>(k)].farbe);
        }
        double lohn = 0; // for the player who moved into node k
        const Knoten& blatt = knoten_[static_cast<std::size_t>(k)];
        const int zieher = blatt.zieher;
        if (blatt.sieger != 0) {
            lohn = blatt.sieger == zieher ? 1.0 : 0.0;
        } else {
            // A leaf is played out on its first visit and expanded only on its second, so nodes
            // visited once cost no children.
            if (blatt.kinderZahl < 0 && blatt.besuche > 0) {
                Erweitere(k, s);
                k = Waehle(k);
                Ziehe(g_, s, knoten_[static_cast<std::size_t>(k)].farbe);
            }
            // Looked up again because k may have changed and Erweitere may have moved the nodes;
            // blatt must not be used from here on.
            const Knoten& v = knoten_[static_cast<std::size_t>(k)];
            lohn = v.sieger != 0 ? (v.sieger == v.zieher ? 1.0 : 0.0) : Playout(s, v.zieher);
        }
        // Each node collects the reward of the player who moved into it.
        const int z = knoten_[static_cast<std::size_t>(k)].zieher;
        for (int j = k; j >= 0; j = knoten_[static_cast<std::size_t>(j)].eltern) {
            Knoten& v = knoten_[static_cast<std::size_t>(j)];
            v.besuche += 1;
            // A reward of 0.7 for the last mover counts as 0.3 in the other player's nodes.
            v.summe += v.zieher == z ? lohn : 1.0 - lohn;
        }
    }

    // Plays `vorlauf` plies from st and returns the chance of player `fuer`.
    double Playout(Stellung st, int fuer) {
        for (int i = 0; i < grenzen_.vorlauf; ++i) {
            const int zieher = st.amZug;
            std::array<int, FarbenGesamt> farben{};
            int c = 0;
            if (Ziehung(zufall_, 100) < grenzen_.gierigProzent) {
                c = GierigsteFarbe(g_, st, e_);
            } else {
                const int n = ErlaubteFarben(st, e_, farben);
                c = farben[static_cast<std::size_t>(Ziehung(zufall_, n))];
            }
            Ziehe(g_, st, c);
            const int sieger = Ausgang(st, zieher, schwelle_);
            if (sieger != 0)
                return sieger == fuer ? 1.0 : 0.0;
        }
        const double wert = BewertungMitAussicht(g_, st, schwelle_, grenzen_.gleichstand);
        // A lead of 0 becomes 0.5; with skala 40, a lead of 40 becomes about 0.73.
        const double chance = 1.0 / (1.0 + std::exp(-wert / grenzen_.skala));
        // The count is taken for the player to move, so it is turned round when that is not
        // `fuer`.
        return st.amZug == fuer ? chance : 1.0 - chance;
    }

    // Held by reference: graph, settings and limits must outlive the tree.
    const Gruppengraph& g_;
    const Einstellungen& e_;
    const Baumgrenzen& grenzen_;
    int schwelle_;
    std::uint64_t zufall_;
    std::vector<Knoten> knoten_;
};

} // namespace

bool BeruehrenSich(const Gruppengraph& g, const Stellung& st) {
    return !(ErreichbareGruppen(g, st, 1) & ErreichbareGruppen(g, st, 2)).Leer();
}

Suchergebnis Baumsuche(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                       const Baumgrenzen& grenzen) {
    Baum baum(g, e, grenzen);
    return baum.Suche(st);
}

} // namespace fesko
