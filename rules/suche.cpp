#include "suche.h"

#include "computer.h"
#include "wiesen.h"

#include <algorithm>

namespace fesko {

namespace {

using Uhr = std::chrono::steady_clock;

// Raised inside the search when the deadline has passed; the result of the
// unfinished iteration is thrown away.
struct Zeitablauf {};

class Sucher {
public:
    Sucher(const Gruppengraph& g, const Einstellungen& e, const Suchgrenzen& grenzen,
           Uhr::time_point frist)
        : g_(g), e_(e), schwelle_(Siegschwelle(e.Wiese)), frist_(frist),
          mitFrist_(grenzen.zeit.count() > 0), vorsprung_(grenzen.vorsprung) {}

    // Searches the root to `tiefe` plies; `farben` holds the root's moves in
    // the order to try them and is reordered best first.
    Suchergebnis Wurzel(const Stellung& st, int tiefe, std::array<int, FarbenGesamt>& farben,
                        int n) {
        int alpha = -2 * Gewinnwert;
        int beste = farben[0];
        std::array<int, FarbenGesamt> werte{};
        for (int i = 0; i < n; ++i) {
            const int c = farben[static_cast<std::size_t>(i)];
            const int w = Kind(st, c, tiefe, alpha, 2 * Gewinnwert, 0);
            werte[static_cast<std::size_t>(i)] = w;
            if (w > alpha) {
                alpha = w;
                beste = c;
            }
        }
        // The best move goes first in the next iteration; the others keep
        // their order, which already puts the stronger ones early.
        const auto it = std::find(farben.begin(), farben.begin() + n, beste);
        std::rotate(farben.begin(), it, it + 1);
        (void)werte;
        return {beste, alpha, tiefe, knoten_};
    }

    std::int64_t Knoten() const { return knoten_; }

private:
    // The value for the player to move in `st` of playing colour c there.
    int Kind(const Stellung& st, int c, int tiefe, int alpha, int beta, int ply) {
        Stellung kind = st;
        const int zieher = st.amZug;
        Ziehe(g_, kind, c);
        const int sieger = Ausgang(kind, zieher, schwelle_);
        if (sieger != 0) {
            ++knoten_;
            const int w = Gewinnwert - (ply + 1);
            return sieger == zieher ? w : -w;
        }
        return -AlphaBeta(kind, tiefe - 1, -beta, -alpha, ply + 1);
    }

    int AlphaBeta(const Stellung& st, int tiefe, int alpha, int beta, int ply) {
        if ((++knoten_ & 63) == 0 && mitFrist_ && Uhr::now() >= frist_)
            throw Zeitablauf{};
        if (tiefe <= 0)
            return Bewertung(g_, st, vorsprung_);
        std::array<int, FarbenGesamt> farben{};
        const int n = GeordneteZuege(g_, st, e_, farben);
        int bester = -2 * Gewinnwert;
        for (int i = 0; i < n; ++i) {
            const int w = Kind(st, farben[static_cast<std::size_t>(i)], tiefe, alpha, beta, ply);
            if (w > bester)
                bester = w;
            if (w > alpha)
                alpha = w;
            if (alpha >= beta)
                break;
        }
        return bester;
    }

    const Gruppengraph& g_;
    const Einstellungen& e_;
    int schwelle_;
    Uhr::time_point frist_;
    bool mitFrist_;
    bool vorsprung_;
    std::int64_t knoten_ = 0;
};

bool Entschieden(int wert) {
    return wert >= Gewinnwert - 1000 || wert <= -(Gewinnwert - 1000);
}

} // namespace

Suchgrenzen GrenzenFuer(int staerke) {
    switch (staerke) {
    case StaerkeMittel:
        // Four plies that count only the cells owned: it sees the answer to
        // its move, but not which side a contested region will fall to.
        return {4, std::chrono::microseconds{0}, false};
    case StaerkeSchwer:
        return {3, std::chrono::microseconds{0}, true};
    default:
        // 200 ms leave room below the 250 ms that a move may take at most on
        // a slow, busy machine.
        return {64, std::chrono::milliseconds{200}, true};
    }
}

int ErlaubteFarben(const Stellung& st, const Einstellungen& e,
                   std::array<int, FarbenGesamt>& farben) {
    int n = 0;
    for (int c = 1; c <= FarbenGesamt; ++c)
        if (e.BlumenAktiv[static_cast<std::size_t>(c)] == 1 && c != st.farbe[1] && c != st.farbe[2])
            farben[static_cast<std::size_t>(n++)] = c;
    return n;
}

int Ausgang(const Stellung& st, int zieher, int schwelle) {
    const int anderer = 3 - zieher;
    if (st.anzahl[static_cast<std::size_t>(zieher)] - 6 >= schwelle)
        return zieher;
    if (st.Blockiert(zieher))
        return anderer;
    if (st.Blockiert(anderer))
        return zieher;
    return 0;
}

std::array<int, 3> Vorsprung(const Gruppengraph& g, const Stellung& st) {
    std::array<int, 3> vor{};
    Gruppenmenge a = st.rand[1] & st.frei;
    Gruppenmenge b = st.rand[2] & st.frei;
    Gruppenmenge gesehen = a | b;
    while (!a.Leer() || !b.Leer()) {
        Gruppenmenge na;
        Gruppenmenge nb;
        a.FuerJede([&](int h) {
            if (!b.Hat(h))
                vor[1] += g.Groesse(h);
            for (const std::uint16_t n : g.Nachbarn(h))
                na.Setze(n);
        });
        b.FuerJede([&](int h) {
            if (!a.Hat(h))
                vor[2] += g.Groesse(h);
            for (const std::uint16_t n : g.Nachbarn(h))
                nb.Setze(n);
        });
        na &= st.frei;
        na.Ohne(gesehen);
        nb &= st.frei;
        nb.Ohne(gesehen);
        gesehen |= na;
        gesehen |= nb;
        a = na;
        b = nb;
    }
    return vor;
}

int Bewertung(const Gruppengraph& g, const Stellung& st, bool mitVorsprung) {
    const auto p = static_cast<std::size_t>(st.amZug);
    const auto q = static_cast<std::size_t>(3 - st.amZug);
    const int zellen = st.anzahl[p] - st.anzahl[q];
    if (!mitVorsprung)
        return zellen;
    const auto vor = Vorsprung(g, st);
    return zellen + vor[p] - vor[q];
}

int GeordneteZuege(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                   std::array<int, FarbenGesamt>& farben) {
    const int n = ErlaubteFarben(st, e, farben);
    std::array<int, FarbenGesamt + 1> gewinn{};
    (st.rand[static_cast<std::size_t>(st.amZug)] & st.frei).FuerJede([&](int h) {
        gewinn[static_cast<std::size_t>(g.Farbe(h))] += g.Groesse(h);
    });
    std::stable_sort(farben.begin(), farben.begin() + n, [&](int a, int b) {
        return gewinn[static_cast<std::size_t>(a)] > gewinn[static_cast<std::size_t>(b)];
    });
    return n;
}

Suchergebnis Suche(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                   const Suchgrenzen& grenzen) {
    const auto start = Uhr::now();
    const bool mitFrist = grenzen.zeit.count() > 0;
    Sucher sucher(g, e, grenzen, start + grenzen.zeit);
    std::array<int, FarbenGesamt> farben{};
    const int n = GeordneteZuege(g, st, e, farben);
    // Until a search is complete the move that wins most now stands in.
    Suchergebnis ergebnis{farben[0], 0, 0, 0};
    if (!mitFrist) {
        ergebnis = sucher.Wurzel(st, grenzen.tiefe, farben, n);
        return ergebnis;
    }
    auto letzteDauer = Uhr::duration::zero();
    for (int tiefe = 1; tiefe <= grenzen.tiefe; ++tiefe) {
        const auto anfang = Uhr::now();
        try {
            ergebnis = sucher.Wurzel(st, tiefe, farben, n);
        } catch (const Zeitablauf&) {
            break;
        }
        const auto jetzt = Uhr::now();
        const auto dauer = jetzt - anfang;
        if (Entschieden(ergebnis.wert))
            break;
        // The next ply costs a few times this one; when it cannot finish
        // before the deadline, starting it would only burn the time.
        const auto faktor = letzteDauer.count() > 0
                                ? std::max<Uhr::rep>(2, dauer.count() / letzteDauer.count())
                                : 2;
        letzteDauer = dauer;
        if (jetzt + dauer * faktor > start + grenzen.zeit)
            break;
    }
    ergebnis.knoten = sucher.Knoten();
    return ergebnis;
}

int ComputerFarbe(Spielzustand& s, const Einstellungen& e) {
    if (e.Computerstaerke == StaerkeLeicht)
        return GierigeFarbe(s, e, s.Spieler(s.AmZug));
    const Gruppengraph g(s);
    return Suche(g, StellungAus(g, s), e, GrenzenFuer(e.Computerstaerke)).farbe;
}

} // namespace fesko
