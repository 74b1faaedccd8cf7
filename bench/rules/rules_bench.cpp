// The rules' hot paths on seeded positions early, mid and late in a game.
#include "rules/computer.h"
#include "rules/spiel.h"
#include "rules/spielende.h"
#include "rules/vorzeitig.h"
#include "rules/zug.h"
#include "rules/zugfolge.h"

#include <benchmark/benchmark.h>

using namespace fesko;

namespace {

// A greedy-against-greedy game from seed 42, stopped after `zuege` moves.
Spielzustand Stellung(int zuege) {
    Einstellungen e;
    Zufall z(42);
    Spielzustand s;
    StarteSpiel(s, e, z);
    for (int i = 0; i < zuege && !SpielIstAus(s, e); ++i) {
        auto& sp = s.Spieler(s.AmZug);
        sp.Farbe = static_cast<std::uint16_t>(GierigeFarbe(s, e, sp));
        TesteZug(s, sp);
        s.AmZug = static_cast<std::uint8_t>(3 - s.AmZug);
    }
    s.AmZug = 1;
    return s;
}

const int Phasen[] = {2, 20, 40}; // early, mid, late

void BM_SimulierterZug(benchmark::State& state) {
    Spielzustand s = Stellung(static_cast<int>(state.range(0)));
    Einstellungen e;
    int c = 1;
    while (!FarbeErlaubt(s, e, c))
        ++c;
    for (auto _ : state) {
        TSpielerFelder kopie = s.Spieler1;
        kopie.Farbe = static_cast<std::uint16_t>(c);
        SimuliereZug(s, kopie);
        benchmark::DoNotOptimize(kopie.Anzahl);
    }
    state.counters["Zellen"] = s.Spieler1.Anzahl;
}

void BM_Computerentscheidung(benchmark::State& state) {
    Spielzustand s = Stellung(static_cast<int>(state.range(0)));
    Einstellungen e;
    for (auto _ : state)
        benchmark::DoNotOptimize(GierigeFarbe(s, e, s.Spieler1));
    state.counters["Zellen"] = s.Spieler1.Anzahl;
}

void BM_VorzeitigFlut(benchmark::State& state) {
    Spielzustand s = Stellung(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Erreichbar(s.Spieler1, s.Besitz));
}

void BM_GanzesGierigesSpiel(benchmark::State& state) {
    Einstellungen e;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Zufall z(seed++);
        Spielzustand s;
        StarteSpiel(s, e, z);
        // Through the turn, as every player plays it.
        while (s.SpielAus == 0)
            s = ZieheOhneFrage(s, e, GierigeFarbe(s, e, s.Spieler(s.AmZug))).stand;
        benchmark::DoNotOptimize(s.Spieler1.Anzahl);
    }
}

} // namespace

BENCHMARK(BM_SimulierterZug)->Arg(Phasen[0])->Arg(Phasen[1])->Arg(Phasen[2]);
// The decision at every territory size, from the start to the late game.
BENCHMARK(BM_Computerentscheidung)->DenseRange(0, 80, 10);
BENCHMARK(BM_VorzeitigFlut)->Arg(Phasen[0])->Arg(Phasen[1])->Arg(Phasen[2]);
BENCHMARK(BM_GanzesGierigesSpiel)->Unit(benchmark::kMillisecond);
