/*
 * Rates the moves of a recorded game: the game is replayed, each position with a move is searched
 * for its best colour, and the move played is measured against it on the same scale. Steps that
 * answer the early-end question are passed over. One group graph, built from the start position,
 * serves the searches of a whole run. The stop flag is handed into the searches and also read
 * between them, so a run can end early with the moves rated so far. The resulting losses then feed
 * the mistake test and the ranking.
 */
#include "analyse.h"

#include "gruppen.h"
#include "wiesen.h"

#include <algorithm>

namespace fesko {

namespace {

// The cells player `st.amZug` would win at once with colour c.
int Zellen(const Gruppengraph& g, const Stellung& st, int c) {
    // Beute yields groups, not cells, so their sizes are summed: groups of 3 and 5 cells count as
    // 8.
    int n = 0;
    st.Beute(g, st.amZug, c).FuerJede([&](int h) { n += g.Groesse(h); });
    return n;
}

// The value of colour c for the player to move in `st`, searched one ply
// less deep than the position itself: the same value the search gives each
// move at its root.
int WertVon(const Gruppengraph& g, const Stellung& st, const Einstellungen& e, int c,
            const Suchgrenzen& grenzen) {
    Stellung kind = st;
    // Kept from before the move, because the winner must be compared with the one who moved.
    const int zieher = st.amZug;
    Ziehe(g, kind, c);
    const int schwelle = Siegschwelle(e.Wiese);
    if (const int sieger = SiegerNachZug(kind, zieher, schwelle); sieger != 0)
        return sieger == zieher ? Gewinnwert - 1 : -(Gewinnwert - 1);
    // The move itself used up the last ply, so the position is evaluated without searching. The
    // value is from the opponent's side, hence the minus: 30 for him is -30 for the mover.
    if (grenzen.tiefe <= 1)
        return grenzen.aussicht ? -BewertungMitAussicht(g, kind, schwelle)
                                : -Bewertung(g, kind, grenzen.vorsprung);
    Suchgrenzen weniger = grenzen;
    weniger.tiefe = grenzen.tiefe - 1;
    return -Suche(g, kind, e, weniger).wert;
}

bool Gestoppt(const std::atomic<bool>* halt) {
    return halt && halt->load(std::memory_order_relaxed);
}

} // namespace

Suchgrenzen AnalyseGrenzen() {
    Suchgrenzen g = GrenzenFuer(Spielstaerke::Meister);
    g.tiefe = AnalyseTiefe;
    g.zeit = std::chrono::seconds{2};
    g.wandzeit = std::chrono::microseconds{0};
    // Analysiere and WertDerFarbe put their own `halt` into their copy of the limits, so a flag
    // set here would be overwritten.
    g.halt = nullptr;
    return g;
}

Analyse Analysiere(const Partie& p, const Suchgrenzen& grenzen, const std::atomic<bool>* halt,
                   const Analysefortschritt& fortschritt) {
    Analyse a;
    const Nachspiel n = SpieleNach(p);
    if (n.fehler != Partiefehler::Keiner) {
        a.fehler = n.fehler;
        return a;
    }
    const Einstellungen& e = p.einstellungen;
    a.blumenzellen = Blumenzellen[e.Wiese];
    const Spielzustand& start = n.zuege.front().stand;
    const Partieergebnis anfang = ErgebnisVon(start, e);
    a.startPunkte = {0, anfang.punkte1, anfang.punkte2};

    std::size_t gesamt = 0;
    for (const Schritt& x : p.schritte)
        gesamt += x.IstAntwort() ? 0 : 1;
    a.zuege.reserve(gesamt);

    // The free groups never change during a game: one graph serves every position.
    const Gruppengraph g(start);
    Suchgrenzen mitHalt = grenzen;
    mitHalt.halt = halt;
    for (std::size_t i = 0; i < p.schritte.size(); ++i) {
        if (p.schritte[i].IstAntwort())
            continue;
        if (Gestoppt(halt)) {
            a.abgebrochen = true;
            return a;
        }
        // Entry i is the position before step i and entry i + 1 the one after it, so i must also
        // count the answers that are skipped.
        const Spielzustand& vorher = n.zuege[i].stand;
        const Spielzustand& nachher = n.zuege[i + 1].stand;
        const Stellung st = StellungAus(g, vorher);
        Zugbewertung z;
        z.schritt = i;
        z.spieler = vorher.AmZug;
        z.gespielt = p.schritte[i].farbe;
        const Suchergebnis beste = Suche(g, st, e, mitHalt);
        z.beste = beste.farbe;
        z.wertBeste = beste.wert;
        z.wertGespielt =
            z.gespielt == z.beste ? z.wertBeste : WertVon(g, st, e, z.gespielt, mitHalt);
        // A search cut short may return a value that is not comparable, so the move in hand is
        // dropped instead of stored.
        if (Gestoppt(halt)) {
            a.abgebrochen = true;
            return a;
        }
        // Searched on its own, the move played can come out a little better
        // than the search's choice (the table of positions makes the two
        // searches differ slightly); it was no mistake then.
        if (z.wertGespielt >= z.wertBeste) {
            z.beste = z.gespielt;
            z.wertBeste = z.wertGespielt;
        }
        // Never negative after the adjustment above: best 40 and played 43 become 43 and 43, a
        // loss of 0.
        z.verlust = z.wertBeste - z.wertGespielt;
        z.zellenGespielt = Zellen(g, st, z.gespielt);
        z.zellenBeste = Zellen(g, st, z.beste);
        const Partieergebnis danach = ErgebnisVon(nachher, e);
        z.punkte = {0, danach.punkte1, danach.punkte2};
        for (std::size_t s = 1; s <= 2; ++s)
            z.anteil[s] = static_cast<double>(z.punkte[s]) / a.blumenzellen;
        a.zuege.push_back(z);
        if (fortschritt)
            fortschritt(a.zuege.size(), gesamt);
    }
    return a;
}

int WertDerFarbe(const Partie& p, std::size_t schritt, int farbe, const Suchgrenzen& grenzen,
                 const std::atomic<bool>* halt) {
    const Nachspiel n = SpieleNach(p);
    // With three replayed positions, steps 0 and 1 are accepted; step 2 has no position after it
    // and yields 0, as does a refused game.
    if (n.fehler != Partiefehler::Keiner || schritt + 1 >= n.zuege.size())
        return 0;
    const Gruppengraph g(n.zuege.front().stand);
    Suchgrenzen mitHalt = grenzen;
    mitHalt.halt = halt;
    return WertVon(g, StellungAus(g, n.zuege[schritt].stand), p.einstellungen, farbe, mitHalt);
}

bool IstPatzer(const Zugbewertung& z) {
    return z.verlust >= Patzerschwelle;
}

std::vector<std::size_t> GroessteVerluste(const Analyse& a, std::size_t hoechstens, int spieler) {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < a.zuege.size(); ++i)
        if (a.zuege[i].verlust > 0 && (spieler == 0 || a.zuege[i].spieler == spieler))
            r.push_back(i);
    // Stable, so equal losses stay in game order: losses 5, 0, 9, 5 with at most two wanted give
    // the indices 2 and 0 into `a.zuege`.
    std::stable_sort(r.begin(), r.end(), [&a](std::size_t x, std::size_t y) {
        return a.zuege[x].verlust > a.zuege[y].verlust;
    });
    if (r.size() > hoechstens)
        r.resize(hoechstens);
    return r;
}

} // namespace fesko
