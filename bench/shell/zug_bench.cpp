// One whole turn against the computer through the real code path: the mouse
// event on the playing area, the person's move, the computer's answer, the
// scene and the repaint of the window. Also the start of the main window up
// to its first painted frame, and the peak memory after whole games.
#include "rules/computer.h"
#include "view/palette.h"
#include "shell/hauptfenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <vector>

using namespace fesko;

namespace {

void SorgeFuerApp() {
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("SDL_AUDIODRIVER", "dummy");
        static int argc = 1;
        static char name[] = "shell_bench";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
    }
}

struct StillerKlang : Klang {
    bool TonAn() const override { return false; }
    void Effekt(const std::string&) override {}
    void StartSound() override {}
    void StopSound() override {}
};

std::unique_ptr<TMainform> Fenster(std::uint64_t seed, Klang& klang) {
    Startwerte s;
    s.seed = seed;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 0;
    s.optionenBeimStart = false;
    s.klang = &klang;
    auto w = std::make_unique<TMainform>(s);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qFatal("Hauptfenster nicht sichtbar");
    return w;
}

// Where the person clicks for colour `farbe`.
QPoint Slotmitte(const Einstellungen& e, int farbe) {
    for (int k = 1; k <= e.FarbZahl; ++k)
        if (SlotFarbe(e, k) == farbe)
            return {SlotLinks(e, k) + 20, 470};
    return {};
}

void Klick(TMainform& w, QPoint p) {
    QMouseEvent druck(QEvent::MouseButtonPress, p, w.Spielfeld()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Spielfeld(), &druck);
}

// The person plays the greedy colour too, so the game goes on steadily.
void PersonZieht(TMainform& w) {
    const int c = GierigeFarbe(w.Zustand(), w.Werte(), w.Zustand().Spieler2);
    Klick(w, Slotmitte(w.Werte(), c));
}

double Perzentil(std::vector<double> werte, double p) {
    std::sort(werte.begin(), werte.end());
    return werte[static_cast<std::size_t>(p * static_cast<double>(werte.size() - 1))];
}

void BM_ZugGegenComputer(benchmark::State& state) {
    SorgeFuerApp();
    StillerKlang klang;
    auto w = Fenster(42, klang);
    for (int i = 0; i < state.range(0); ++i)
        PersonZieht(*w);
    const Spielzustand stellung = w->Zustand();
    std::vector<double> zeiten;
    QElapsedTimer uhr;
    for (auto _ : state) {
        state.PauseTiming();
        w->Zustand() = stellung;
        const int c = GierigeFarbe(w->Zustand(), w->Werte(), w->Zustand().Spieler2);
        const QPoint p = Slotmitte(w->Werte(), c);
        state.ResumeTiming();
        uhr.start();
        Klick(*w, p);
        zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1000.0);
    }
    state.counters["median_us"] = Perzentil(zeiten, 0.5);
    state.counters["p99_us"] = Perzentil(zeiten, 0.99);
    state.counters["Zellen"] = stellung.Spieler1.Anzahl + stellung.Spieler2.Anzahl;
}

void BM_StartBisErstesBild(benchmark::State& state) {
    SorgeFuerApp();
    StillerKlang klang;
    for (auto _ : state) {
        Fenster(7, klang); // built, first game drawn, shown and exposed
    }
}

long SpitzenspeicherKB() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0)
            return std::stol(zeile.substr(6));
    return 0;
}

void BM_GanzesSpielSpeicher(benchmark::State& state) {
    SorgeFuerApp();
    StillerKlang klang;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        auto w = Fenster(seed++, klang);
        for (int i = 0; i < 1000 && w->Zustand().SpielAus == 0; ++i)
            PersonZieht(*w);
    }
    state.counters["VmHWM_KB"] = static_cast<double>(SpitzenspeicherKB());
}

} // namespace

BENCHMARK(BM_ZugGegenComputer)->Arg(5)->Arg(15)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartBisErstesBild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GanzesSpielSpeicher)->Unit(benchmark::kMillisecond)->Iterations(3);
