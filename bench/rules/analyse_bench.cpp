// What the analysis of a game costs: a whole game of 40 moves a side rated
// move by move, and how often the analysis' fixed-depth search picks the
// colour that Meister's full per-move budget picks.
#include "rules/analyse.h"
#include "rules/computer.h"
#include "rules/gruppen.h"
#include "rules/spiel.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace fesko;

namespace {

// A game on layout 1 with `farben` colours (the lowest ones) and corner
// starts, both sides playing Anfänger's colours (mostly random ones: with
// greedier play few games last 40 moves a side), cut off after `hoechstens`
// moves. With `genau` the first meadow from `nummer` on whose game lasts
// that long is taken (at most 100 are tried).
Partie Spiel(int farben, std::uint32_t nummer, std::size_t hoechstens, bool genau) {
    Einstellungen e;
    e.BlumenAktiv.fill(0);
    for (int c = 1; c <= farben; ++c)
        e.BlumenAktiv[static_cast<std::size_t>(c)] = 1;
    e.FarbZahl = static_cast<std::uint8_t>(farben);
    Partie p;
    for (std::uint32_t n = nummer; n < nummer + 100; ++n) {
        p = Partie{};
        p.einstellungen = e;
        p.wiesenNummer = n;
        Spielzustand s;
        StarteSpiel(s, e, n);
        while (p.schritte.size() < hoechstens && s.SpielAus == 0) {
            const int c = AnfaengerFarbe(s, e);
            p.schritte.push_back(Schritt::Zug(c));
            s = ZieheOhneFrage(s, e, c).stand;
        }
        p.stand = p.schritte.size();
        p.ergebnis = ErgebnisVon(s, e);
        if (!genau || p.schritte.size() == hoechstens)
            break;
    }
    return p;
}

// The analysis of a whole game as the window runs it (AnalyseGrenzen, no
// stop, no progress shown): with eight colours the first 80 moves of a game
// that lasts that long, with five and six colours whole games (they end
// sooner).
void BM_AnalyseGanzePartie(benchmark::State& state) {
    const int farben = static_cast<int>(state.range(0));
    const Partie p = Spiel(farben, 1, 80, farben == 8);
    std::size_t zuege = 0;
    for (auto _ : state) {
        const Analyse a = Analysiere(p);
        zuege = a.zuege.size();
        benchmark::DoNotOptimize(a);
    }
    state.counters["moves"] = static_cast<double>(zuege);
}
BENCHMARK(BM_AnalyseGanzePartie)->Arg(8)->Arg(6)->Arg(5)->Unit(benchmark::kMillisecond);

// Every position of two games of 80 moves with eight colours: the analysis'
// best colour against that of Meister's search with its full budget of 200
// ms a move. `agreement` is the share of positions where both pick the same
// colour. One iteration takes about half a minute.
void BM_AnalyseGegenMeister(benchmark::State& state) {
    const Partie partien[] = {Spiel(8, 1, 80, true), Spiel(8, 200, 80, true)};
    int gleich = 0;
    int gesamt = 0;
    for (auto _ : state) {
        gleich = 0;
        gesamt = 0;
        for (const Partie& p : partien) {
            const Nachspiel n = SpieleNach(p);
            const Gruppengraph g(n.zuege.front().stand);
            for (std::size_t i = 0; i < p.schritte.size(); ++i) {
                const Stellung st = StellungAus(g, n.zuege[i].stand);
                const int analyse = Suche(g, st, p.einstellungen, AnalyseGrenzen()).farbe;
                const int meister =
                    Suche(g, st, p.einstellungen, GrenzenFuer(Spielstaerke::Meister)).farbe;
                gleich += analyse == meister ? 1 : 0;
                ++gesamt;
            }
        }
    }
    state.counters["positions"] = gesamt;
    state.counters["agreement"] = static_cast<double>(gleich) / gesamt;
}
BENCHMARK(BM_AnalyseGegenMeister)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
