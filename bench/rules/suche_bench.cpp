// What the computer players cost: the group graph built once per game, and
// one decision per strength on seeded positions from the middle of a game.
#include "rules/computer.h"
#include "rules/gruppen.h"
#include "rules/spiel.h"
#include "rules/spielende.h"
#include "rules/suche.h"
#include "rules/zug.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace fesko;

namespace {

// A game on layout 1 with 8 colours and corner starts, played greedily for
// `zuege` moves from seed `seed`.
Spielzustand Mittelspiel(std::uint64_t seed, int zuege) {
    Spielzustand s;
    Einstellungen e;
    Zufall z(seed);
    StarteSpiel(s, e, z);
    for (int i = 0; i < zuege && !SpielIstAus(s, e); ++i) {
        const int p = s.AmZug;
        s.Spieler(p).Farbe = static_cast<std::uint16_t>(GierigeFarbe(s, e, s.Spieler(p)));
        TesteZug(s, s.Spieler(p));
        s.AmZug = static_cast<std::uint8_t>(3 - p);
    }
    return s;
}

void BM_Gruppengraph(benchmark::State& state) {
    const Spielzustand s = Mittelspiel(1, 0);
    for (auto _ : state) {
        Gruppengraph g(s);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_Gruppengraph);

// One decision of strength state.range(0), on position range(1) of a few seeded mid-games.
void BM_ComputerFarbe(benchmark::State& state) {
    Einstellungen e;
    e.Computerstaerke = static_cast<Spielstaerke>(state.range(0));
    Spielzustand s = Mittelspiel(static_cast<std::uint64_t>(state.range(1)), 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputerFarbe(s, e));
}
BENCHMARK(BM_ComputerFarbe)
    ->ArgsProduct({{Nummer(Spielstaerke::Leicht), Nummer(Spielstaerke::Mittel),
                    Nummer(Spielstaerke::Schwer)},
                   {1, 2, 3}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputerFarbe)
    ->Args({Nummer(Spielstaerke::Meister), 1})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Meister's search deepened ply by ply, as in the game, up to a fixed depth
// (range(0) plies) on three seeded mid-games: what a deeper iteration costs,
// and so how deep 200 ms reach.
void BM_MeisterFesteTiefe(benchmark::State& state) {
    Einstellungen e;
    std::vector<Spielzustand> stellungen;
    for (std::uint64_t seed = 1; seed <= 3; ++seed)
        stellungen.push_back(Mittelspiel(seed, 20));
    Suchgrenzen grenzen = GrenzenFuer(Spielstaerke::Meister);
    // A budget far beyond the depth: the search deepens, and the depth stops it.
    grenzen.zeit = std::chrono::seconds{1000};
    grenzen.wandzeit = std::chrono::microseconds{0};
    grenzen.tiefe = static_cast<int>(state.range(0));
    std::int64_t knoten = 0;
    for (auto _ : state)
        for (const Spielzustand& s : stellungen) {
            const Gruppengraph g(s);
            knoten += Suche(g, StellungAus(g, s), e, grenzen).knoten;
        }
    state.counters["positions"] =
        benchmark::Counter(static_cast<double>(knoten), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MeisterFesteTiefe)->DenseRange(6, 8)->Unit(benchmark::kMillisecond);

} // namespace
