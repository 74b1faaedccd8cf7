// One whole turn against the computer through the real code path: the mouse
// event on the playing area, the person's move with its effect sound (SDL_mixer
// on the dummy driver), the computer's answer, the scene and the repaint of
// the window. A take-back of such a turn through the
// menu item, and the memory the history of a whole game holds. Also the start
// of the main window up to its first painted frame, and the peak memory after
// whole games.
#include "rules/computer.h"
#include "rules/rechenzeit.h"
#include "shell/audiogeraet.h"
#include "shell/hauptfenster.h"
#include "tests/play/stiller_klang.h"
#include "tests/play/warten.h"
#include "view/palette.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <vector>

using namespace fesko;

namespace {

// `klang` null: the game's own sounds, through SDL_mixer on the dummy driver.
std::unique_ptr<TMainform> Fenster(std::uint64_t seed, Klang* klang) {
    Startwerte s;
    s.seed = seed;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = klang ? 0 : 1;
    s.optionenBeimStart = false;
    s.klang = klang;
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
    // The computer's answer, from its own thread through the event loop as
    // in the game, belongs to the turn.
    test::WarteAufComputer(w.Ablauf());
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
    // The person's accepted move plays ton1.wav, as in the game.
    auto w = Fenster(42, nullptr);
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

// Plays `zuege` turns against the computer (fewer when the game ends first).
void SpieleZuege(TMainform& w, int zuege) {
    for (int i = 0; i < zuege && w.Zustand().SpielAus == 0; ++i)
        PersonZieht(w);
}

// "Zug zurücknehmen" against the computer, as the menu item or Ctrl+Z runs
// it: the state before the person's last choice restored, the whole scene
// drawn from it and painted, the menu brought up to date. Each take-back is
// redone untimed, so every sample takes back the same turn. An argument past
// the game's length takes back the turn that ended it (the game reopens).
void BM_ZuruecknahmeGegenComputer(benchmark::State& state) {
    StillerKlang klang;
    auto w = Fenster(42, &klang);
    SpieleZuege(*w, static_cast<int>(state.range(0)));
    const bool warAus = w->Zustand().SpielAus != 0;
    const auto zuege = w->Ablauf().Spielverlauf().Position();
    std::vector<double> zeiten, rechenzeiten;
    QElapsedTimer uhr;
    for (auto _ : state) {
        const auto rechenzeit = Rechenzeit();
        uhr.start();
        w->Menue().Zuruecknehmen->trigger();
        zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1000.0);
        rechenzeiten.push_back(static_cast<double>((Rechenzeit() - rechenzeit).count()) / 1000.0);
        state.PauseTiming();
        if (w->Ablauf().Spielverlauf().Position() != zuege - 1)
            state.SkipWithError("take-back did not go back one turn");
        w->Menue().Wiederholen->trigger();
        state.ResumeTiming();
    }
    state.counters["median_us"] = Perzentil(zeiten, 0.5);
    state.counters["p99_us"] = Perzentil(zeiten, 0.99);
    // The processor time of the same samples: what is left when the machine
    // is busy with other work and the wall clock counts the waiting too.
    state.counters["cpu_median_us"] = Perzentil(rechenzeiten, 0.5);
    state.counters["cpu_p99_us"] = Perzentil(rechenzeiten, 0.99);
    state.counters["Zuege"] = static_cast<double>(zuege);
    state.counters["SpielAus"] = warAus ? 1 : 0;
}

// The memory the history of whole games holds: one state per position, from
// the first to the last, as allocated by the history (capacity times size).
void BM_VerlaufGanzesSpiel(benchmark::State& state) {
    StillerKlang klang;
    std::uint64_t seed = 1;
    double zuegeMax = 0, bytesMax = 0, bytesSumme = 0, spiele = 0;
    for (auto _ : state) {
        auto w = Fenster(seed++, &klang);
        SpieleZuege(*w, 1000);
        const Verlauf& v = w->Ablauf().Spielverlauf();
        zuegeMax = std::max(zuegeMax, static_cast<double>(v.Position()));
        bytesMax = std::max(bytesMax, static_cast<double>(v.Bytes()));
        bytesSumme += static_cast<double>(v.Bytes());
        ++spiele;
    }
    state.counters["Bytes_je_Stand"] = sizeof(Spielzustand);
    state.counters["Zuege_max"] = zuegeMax;
    state.counters["KB_max"] = bytesMax / 1024.0;
    state.counters["KB_mittel"] = bytesSumme / spiele / 1024.0;
}

void BM_StartBisErstesBild(benchmark::State& state) {
    StillerKlang klang;
    for (auto _ : state) {
        Fenster(7, &klang); // built, first game drawn, shown and exposed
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
    StillerKlang klang;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        auto w = Fenster(seed++, &klang);
        for (int i = 0; i < 1000 && w->Zustand().SpielAus == 0; ++i)
            PersonZieht(*w);
    }
    state.counters["VmHWM_KB"] = static_cast<double>(SpitzenspeicherKB());
}

} // namespace

BENCHMARK(BM_ZugGegenComputer)->Arg(5)->Arg(15)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZuruecknahmeGegenComputer)
    ->Arg(5)
    ->Arg(15)
    ->Arg(1000)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerlaufGanzesSpiel)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartBisErstesBild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GanzesSpielSpeicher)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Offscreen windows and SDL's dummy audio driver: the real code paths
    // without a display or a sound card. The application lives in main, so
    // it ends before Qt's own static objects do.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // The effect sounds are found by bare name; the build puts them beside
    // the programs.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (!QFileInfo(QStringLiteral("ton1.wav")).isFile())
        qFatal("ton1.wav fehlt neben shell_bench (Ziel fesko_assets bauen)");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fesko::SchliesseAudio();
    return 0;
}
