// The analysis as the player gets it: the analysis window opened on a game
// of 40 moves a side with eight colours, from its start to the result shown.
// Beside the wall-clock time it counts the processor time of the window's
// own thread, which only takes the progress and the result: the search runs
// on the window's worker thread, so the window answers all the while.
#include "rules/computer.h"
#include "rules/spiel.h"
#include "shell/analysefenster.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <benchmark/benchmark.h>
#include <ctime>

using namespace fesko;

namespace {

// The processor time of this thread, in nanoseconds.
qint64 Fadenzeit() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The game of the analysis' rules benchmark (BM_AnalyseGanzePartie/8): layout
// 1, eight colours, both sides playing Anfänger's colours, the first meadow
// from 1 on whose game lasts 80 moves, cut off there.
Partie Spiel80() {
    Partie p;
    for (std::uint32_t n = 1; n < 101; ++n) {
        p = Partie{};
        p.wiesenNummer = n;
        Spielzustand s;
        StarteSpiel(s, p.einstellungen, n);
        while (p.schritte.size() < 80 && s.SpielAus == 0) {
            const int c = AnfaengerFarbe(s, p.einstellungen);
            p.schritte.push_back(Schritt::Zug(c));
            s = ZieheOhneFrage(s, p.einstellungen, c).stand;
        }
        p.stand = p.schritte.size();
        p.ergebnis = ErgebnisVon(s, p.einstellungen);
        if (p.schritte.size() == 80)
            break;
    }
    return p;
}

void BM_AnalyseImFenster(benchmark::State& state) {
    const Partie p = Spiel80();
    double fensterMs = 0;
    std::size_t zuege = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        const qint64 faden = Fadenzeit();
        TAnalysefenster w(p);
        w.show();
        QSignalSpy fertig(&w, &TAnalysefenster::Fertig);
        if (!fertig.wait(120000))
            state.SkipWithError("no result within two minutes");
        fensterMs = static_cast<double>(Fadenzeit() - faden) / 1e6;
        state.SetIterationTime(static_cast<double>(uhr.nsecsElapsed()) / 1e9);
        zuege = w.Ergebnis().zuege.size();
    }
    state.counters["moves"] = static_cast<double>(zuege);
    state.counters["window_thread_ms"] = fensterMs;
}

} // namespace

BENCHMARK(BM_AnalyseImFenster)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
