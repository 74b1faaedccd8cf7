#include "suche.h"

#include "computer.h"
#include "rechenzeit.h"
#include "wiesen.h"
#include "zugfolge.h"

#include <algorithm>
#include <vector>

namespace fesko {

namespace {

using Uhr = std::chrono::steady_clock;

// When a search must stop: by the thread's processor time, by the wall
// clock as a hard limit when one is given, and as soon as the caller sets
// its flag.
struct Frist {
    std::chrono::nanoseconds rechenzeit{0};
    Uhr::time_point wand{};
    bool mitRechenzeit = false;
    bool mitWand = false;
    const std::atomic<bool>* halt = nullptr;

    bool Vorbei() const {
        return (halt && halt->load(std::memory_order_relaxed)) ||
               (mitRechenzeit && Rechenzeit() >= rechenzeit) || (mitWand && Uhr::now() >= wand);
    }
};

// Positions repeat within one search: the same colours taken in another
// order lead to the same groups owned. A table of the positions already
// searched gives their value or at least their best move.
struct Eintrag {
    std::uint64_t schluessel = 0;
    std::int32_t wert = 0;
    std::int8_t tiefe = -1;
    std::uint8_t art = 0; // Genau, Untergrenze or Obergrenze
    std::uint8_t zug = 0;
};
constexpr std::uint8_t Genau = 0;
constexpr std::uint8_t Untergrenze = 1;
constexpr std::uint8_t Obergrenze = 2;
constexpr std::size_t TabellenGroesse = std::size_t{1} << 16;
// The counts of positions at the search's horizon.
struct Blatt {
    std::uint64_t schluessel = 0;
    std::int32_t wert = 0;
    bool belegt = false;
};
constexpr std::size_t BlattGroesse = std::size_t{1} << 15;
constexpr int MaxPly = 128;

// A won game is stored relative to the position, not to the root.
int InTabelle(int w, int ply) {
    if (w >= Gewinnwert - 1000)
        return w + ply;
    if (w <= -(Gewinnwert - 1000))
        return w - ply;
    return w;
}
int AusTabelle(int w, int ply) {
    if (w >= Gewinnwert - 1000)
        return w - ply;
    if (w <= -(Gewinnwert - 1000))
        return w + ply;
    return w;
}

class Sucher {
public:
    Sucher(const Gruppengraph& g, const Einstellungen& e, const Suchgrenzen& grenzen,
           const Frist& frist)
        : g_(g), e_(e), schwelle_(Siegschwelle(e.Wiese)), frist_(frist),
          vorsprung_(grenzen.vorsprung), aussicht_(grenzen.aussicht) {
        if (grenzen.tabelle) {
            // The table's memory stays with the thread between searches:
            // clearing it costs far less than a fresh megabyte every move.
            thread_local std::vector<Eintrag> speicher;
            speicher.assign(TabellenGroesse, Eintrag{});
            tabelle_ = speicher.data();
            thread_local std::vector<Blatt> blattSpeicher;
            blattSpeicher.assign(BlattGroesse, Blatt{});
            blaetter_ = blattSpeicher.data();
            std::uint64_t x = 20240601;
            gruppenSchluessel_.resize(static_cast<std::size_t>(2 * g.Anzahl()));
            for (auto& k : gruppenSchluessel_)
                k = Mische(x);
            for (auto& reihe : farbSchluessel_)
                for (auto& k : reihe)
                    k = Mische(x);
            seitenSchluessel_ = Mische(x);
        }
    }

    // Searches the root to `tiefe` plies; `farben` holds the root's moves in
    // the order to try them and is reordered best first. When the budget runs
    // out on the way, `teil` holds the best of the root moves searched to the
    // end so far (none before the first is done) and `Abgebrochen()` is true;
    // the search then unwinds at once and stores nothing more.
    Suchergebnis Wurzel(const Stellung& st, int tiefe, std::array<int, FarbenGesamt>& farben, int n,
                        Suchergebnis& teil) {
        int alpha = -2 * Gewinnwert;
        int beste = farben[0];
        teil = {};
        const std::uint64_t schluessel = Schluessel(st);
        for (int i = 0; i < n; ++i) {
            const int c = farben[static_cast<std::size_t>(i)];
            int w = 0;
            if (i == 0) {
                w = Kind(st, c, tiefe, alpha, 2 * Gewinnwert, 0, schluessel);
            } else {
                // Shown better than the best so far with a null window: it
                // becomes the move to play while its value is searched in full.
                w = Kind(st, c, tiefe, alpha, alpha + 1, 0, schluessel);
                if (abgebrochen_)
                    return teil;
                if (w > alpha) {
                    beste = c;
                    teil = {beste, alpha + 1, tiefe, knoten_};
                    w = Kind(st, c, tiefe, alpha, 2 * Gewinnwert, 0, schluessel);
                }
            }
            if (abgebrochen_)
                return teil;
            // A later move is searched against the best so far: a value above
            // it is exact, so the best move found is sound also when the
            // iteration stops before its end.
            if (w > alpha) {
                alpha = w;
                beste = c;
                teil = {beste, alpha, tiefe, knoten_};
            }
        }
        // The best move goes first in the next iteration; the others keep
        // their order, which already puts the stronger ones early.
        const auto it = std::find(farben.begin(), farben.begin() + n, beste);
        std::rotate(farben.begin(), it, it + 1);
        return {beste, alpha, tiefe, knoten_};
    }

    std::int64_t Knoten() const { return knoten_; }
    bool Abgebrochen() const { return abgebrochen_; }

private:
    // The groups owned at the root are the same in every position of the
    // search, so the key only needs the colours and the side to move.
    std::uint64_t Schluessel(const Stellung& st) const {
        if (tabelle_ == nullptr)
            return 0;
        std::uint64_t k = st.amZug == 2 ? seitenSchluessel_ : 0;
        for (std::size_t p = 1; p <= 2; ++p)
            k ^= farbSchluessel_[p][static_cast<std::size_t>(st.farbe[p])];
        return k;
    }

    // The value for the player to move in `st` of playing colour c there.
    int Kind(const Stellung& st, int c, int tiefe, int alpha, int beta, int ply,
             std::uint64_t schluessel) {
        Stellung kind = st;
        const int zieher = st.amZug;
        if (tabelle_ != nullptr) {
            const auto p = static_cast<std::size_t>(zieher);
            st.Beute(g_, zieher, c).FuerJede([&](int h) {
                schluessel ^= gruppenSchluessel_[static_cast<std::size_t>(2 * h) + p - 1];
            });
            schluessel ^= farbSchluessel_[p][static_cast<std::size_t>(st.farbe[p])] ^
                          farbSchluessel_[p][static_cast<std::size_t>(c)] ^ seitenSchluessel_;
        }
        Ziehe(g_, kind, c);
        const int sieger = SiegerNachZug(kind, zieher, schwelle_);
        if (sieger != 0) {
            ++knoten_;
            const int w = Gewinnwert - (ply + 1);
            return sieger == zieher ? w : -w;
        }
        return -AlphaBeta(kind, tiefe - 1, -beta, -alpha, ply + 1, schluessel);
    }

    int AlphaBeta(const Stellung& st, int tiefe, int alpha, int beta, int ply,
                  std::uint64_t schluessel) {
        // The clocks and the flag are read every 64 positions, a few
        // microseconds apart. Once the search is stopped every level returns
        // at once; the values it returns then are never used.
        if (abgebrochen_)
            return 0;
        if ((++knoten_ & 63) == 0 && frist_.Vorbei()) {
            abgebrochen_ = true;
            return 0;
        }
        if (tiefe <= 0) {
            // The same position is often scored again, reached by the same
            // colours in another order; its count is kept.
            Blatt* blatt = nullptr;
            if (tabelle_ != nullptr) {
                blatt = &blaetter_[schluessel & (BlattGroesse - 1)];
                if (blatt->schluessel == schluessel && blatt->belegt)
                    return blatt->wert;
            }
            const int w =
                aussicht_ ? BewertungMitAussicht(g_, st, schwelle_) : Bewertung(g_, st, vorsprung_);
            if (blatt != nullptr)
                *blatt = {schluessel, w, true};
            return w;
        }
        std::array<int, FarbenGesamt> farben{};
        const int n = GeordneteZuege(g_, st, e_, farben);
        Eintrag* eintrag = nullptr;
        int vorne = 0; // moves already put in front
        if (tabelle_ != nullptr) {
            eintrag = &tabelle_[schluessel & (TabellenGroesse - 1)];
            if (eintrag->schluessel == schluessel) {
                if (eintrag->tiefe >= tiefe) {
                    const int w = AusTabelle(eintrag->wert, ply);
                    if (eintrag->art == Genau || (eintrag->art == Untergrenze && w >= beta) ||
                        (eintrag->art == Obergrenze && w <= alpha))
                        return w;
                }
                // The move that was best before is tried first.
                const auto it = std::find(farben.begin(), farben.begin() + n, eintrag->zug);
                if (it != farben.begin() + n) {
                    std::rotate(farben.begin(), it, it + 1);
                    vorne = 1;
                }
            }
        }
        // Then the move that last cut the search off at this ply.
        const std::size_t p = static_cast<std::size_t>(std::min(ply, MaxPly - 1));
        {
            const auto it = std::find(farben.begin() + vorne, farben.begin() + n, killer_[p]);
            if (it != farben.begin() + n)
                std::rotate(farben.begin() + vorne, it, it + 1);
        }
        const int alphaVorher = alpha;
        int bester = -2 * Gewinnwert;
        int besterZug = farben[0];
        for (int i = 0; i < n; ++i) {
            const int c = farben[static_cast<std::size_t>(i)];
            // The first move is usually the best: the others only have to
            // be shown worse, with a null window, and are searched again in
            // full when one of them is not.
            int w = 0;
            if (i == 0) {
                w = Kind(st, c, tiefe, alpha, beta, ply, schluessel);
            } else {
                w = Kind(st, c, tiefe, alpha, alpha + 1, ply, schluessel);
                if (w > alpha && w < beta && !abgebrochen_)
                    w = Kind(st, c, tiefe, alpha, beta, ply, schluessel);
            }
            if (abgebrochen_)
                return 0;
            if (w > bester) {
                bester = w;
                besterZug = c;
            }
            if (w > alpha)
                alpha = w;
            if (alpha >= beta) {
                killer_[p] = c;
                break;
            }
        }
        if (eintrag) {
            eintrag->schluessel = schluessel;
            eintrag->wert = InTabelle(bester, ply);
            eintrag->tiefe = static_cast<std::int8_t>(tiefe);
            eintrag->art = bester <= alphaVorher ? Obergrenze
                           : bester >= beta      ? Untergrenze
                                                 : Genau;
            eintrag->zug = static_cast<std::uint8_t>(besterZug);
        }
        return bester;
    }

    const Gruppengraph& g_;
    const Einstellungen& e_;
    int schwelle_;
    Frist frist_;
    bool vorsprung_;
    bool aussicht_;
    bool abgebrochen_ = false;
    std::int64_t knoten_ = 0;
    Eintrag* tabelle_ = nullptr;
    Blatt* blaetter_ = nullptr;
    std::array<int, MaxPly> killer_{};
    std::vector<std::uint64_t> gruppenSchluessel_;
    std::array<std::array<std::uint64_t, FarbenGesamt + 1>, 3> farbSchluessel_{};
    std::uint64_t seitenSchluessel_ = 0;
};

bool Entschieden(int wert) {
    return wert >= Gewinnwert - 1000 || wert <= -(Gewinnwert - 1000);
}

} // namespace

Suchgrenzen GrenzenFuer(Spielstaerke staerke) {
    return EintragVon(staerke).grenzen;
}

int ErlaubteFarben(const Stellung& st, const Einstellungen& e,
                   std::array<int, FarbenGesamt>& farben) {
    return ErlaubteFarben(e, st.farbe[1], st.farbe[2], farben);
}

int SiegerNachZug(const Stellung& st, int zieher, int schwelle) {
    // The turn's own order of tests; on the group graph an early end is a
    // player without a free group beside him, and no question is asked.
    int sieger = 0;
    Zugende(
        zieher,
        [&] {
            if (st.anzahl[static_cast<std::size_t>(zieher)] - 6 >= schwelle)
                sieger = zieher;
            return sieger != 0;
        },
        [&](int x) {
            if (st.Blockiert(x))
                sieger = 3 - x;
            return sieger != 0;
        },
        [] {});
    return sieger;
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
            else
                vor[0] += g.Groesse(h);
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

Gewinntabelle Gewinne(const Gruppengraph& g, const Stellung& st) {
    Gewinntabelle gewinn{};
    (st.rand[static_cast<std::size_t>(st.amZug)] & st.frei).FuerJede([&](int h) {
        gewinn[static_cast<std::size_t>(g.Farbe(h))] += g.Groesse(h);
    });
    return gewinn;
}

int GierigsteFarbe(const Gruppengraph& g, const Stellung& st, const Einstellungen& e) {
    std::array<int, FarbenGesamt> farben{};
    GeordneteZuege(g, st, e, farben);
    return farben[0];
}

std::uint64_t Mische(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Gruppenmenge ErreichbareGruppen(const Gruppengraph& g, const Stellung& st, int p) {
    Gruppenmenge welle = st.rand[static_cast<std::size_t>(p)] & st.frei;
    Gruppenmenge gesehen = welle;
    while (!welle.Leer()) {
        Gruppenmenge neu;
        welle.FuerJede([&](int h) {
            for (const std::uint16_t n : g.Nachbarn(h))
                neu.Setze(n);
        });
        neu &= st.frei;
        neu.Ohne(gesehen);
        gesehen |= neu;
        welle = neu;
    }
    return gesehen;
}

std::array<int, 3> Hoechstzahl(const Gruppengraph& g, const Stellung& st) {
    std::array<int, 3> zahl{};
    for (int p = 1; p <= 2; ++p) {
        int& z = zahl[static_cast<std::size_t>(p)];
        z = st.anzahl[static_cast<std::size_t>(p)];
        ErreichbareGruppen(g, st, p).FuerJede([&](int h) { z += g.Groesse(h); });
    }
    return zahl;
}

namespace {

// Cells owned plus cells reached first, player p's minus the other's,
// weighed by who can still reach the winning score `schwelle`.
int Wert(const Gruppengraph& g, const Stellung& st, std::size_t p, int schwelle) {
    const std::size_t q = 3 - p;
    const auto vor = Vorsprung(g, st);
    const int wert = st.anzahl[p] - st.anzahl[q] + vor[p] - vor[q];
    // The cells reached first are surely within reach; only when they do
    // not make the winning score is the whole reach counted.
    std::array<bool, 3> kann{};
    kann[p] = st.anzahl[p] - 6 + vor[p] >= schwelle;
    kann[q] = st.anzahl[q] - 6 + vor[q] >= schwelle;
    if (!kann[p] || !kann[q]) {
        const auto hoechst = Hoechstzahl(g, st);
        kann[p] = hoechst[p] - 6 >= schwelle;
        kann[q] = hoechst[q] - 6 >= schwelle;
    }
    if (kann[p] == kann[q])
        return kann[p] ? wert : wert / 8;
    return kann[p] ? wert + Aussichtslos : wert - Aussichtslos;
}

} // namespace

int BewertungMitAussicht(const Gruppengraph& g, const Stellung& st, int schwelle) {
    return Wert(g, st, static_cast<std::size_t>(st.amZug), schwelle);
}

int GeordneteZuege(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                   std::array<int, FarbenGesamt>& farben) {
    const int n = ErlaubteFarben(st, e, farben);
    NachGewinnOrdnen(Gewinne(g, st), farben, n);
    return n;
}

Suchergebnis Suche(const Gruppengraph& g, const Stellung& st, const Einstellungen& e,
                   const Suchgrenzen& grenzen) {
    Frist frist;
    frist.halt = grenzen.halt;
    frist.mitRechenzeit = grenzen.zeit.count() > 0;
    frist.rechenzeit = Rechenzeit() + grenzen.zeit;
    frist.mitWand = grenzen.wandzeit.count() > 0;
    frist.wand = Uhr::now() + grenzen.wandzeit;
    Sucher sucher(g, e, grenzen, frist);
    std::array<int, FarbenGesamt> farben{};
    const int n = GeordneteZuege(g, st, e, farben);
    // Until a search is complete the move that wins most now stands in.
    Suchergebnis ergebnis{farben[0], 0, 0, 0};
    Suchergebnis teil;
    if (!frist.mitRechenzeit && !frist.mitWand) {
        const Suchergebnis r = sucher.Wurzel(st, grenzen.tiefe, farben, n, teil);
        if (!sucher.Abgebrochen())
            return r;
        return teil.farbe != 0 ? teil : ergebnis;
    }
    // Deepen until the budget is spent: an iteration cut short still gives
    // its best root move if that one was searched to the end.
    for (int tiefe = 1; tiefe <= grenzen.tiefe; ++tiefe) {
        const Suchergebnis r = sucher.Wurzel(st, tiefe, farben, n, teil);
        if (sucher.Abgebrochen()) {
            if (teil.farbe != 0)
                ergebnis = teil;
            break;
        }
        ergebnis = r;
        if (Entschieden(ergebnis.wert))
            break;
    }
    ergebnis.knoten = sucher.Knoten();
    return ergebnis;
}

namespace {

// The colour of a strength that does not search.
int FarbeOhneSuche(const Spielzustand& s, const Einstellungen& e, Spielweise weise) {
    return weise == Spielweise::Gierig ? GierigeFarbe(s, e, s.Spieler(s.AmZug))
                                       : AnfaengerFarbe(s, e);
}

} // namespace

int ComputerFarbe(const Spielzustand& s, const Einstellungen& e, const std::atomic<bool>* halt) {
    const Spielweise weise = EintragVon(e.Computerstaerke).weise;
    if (weise != Spielweise::Suche)
        return FarbeOhneSuche(s, e, weise);
    return ComputerFarbe(Gruppengraph(s), s, e, halt);
}

int ComputerFarbe(const Gruppengraph& g, const Spielzustand& s, const Einstellungen& e,
                  const std::atomic<bool>* halt) {
    const StaerkeEintrag& staerke = EintragVon(e.Computerstaerke);
    if (staerke.weise != Spielweise::Suche)
        return FarbeOhneSuche(s, e, staerke.weise);
    Suchgrenzen grenzen = staerke.grenzen;
    grenzen.halt = halt;
    return Suche(g, StellungAus(g, s), e, grenzen).farbe;
}

} // namespace fesko
