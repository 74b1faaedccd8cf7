// Keeping the running game on disk after every move: what the window's
// thread pays per move (the record copied and handed to the writing thread),
// against what the writing thread does with it (the text and the atomic
// replacement of the file), for games of growing length. The window's share
// must stay below a millisecond whatever the disk does.
#include "rules/partiedatei.h"
#include "shell/hauptfenster.h"
#include "tests/play/stiller_klang.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace fesko;

namespace {

// A game of two people at one screen played for `zuege` moves (or to its
// end), each taking the first colour allowed, kept in `datei`.
std::unique_ptr<TMainform> Gespielt(Klang& klang, const QString& datei, int zuege) {
    Startwerte s;
    s.seed = 7;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 0;
    s.optionenBeimStart = false;
    s.klang = &klang;
    s.partieDatei = datei;
    auto w = std::make_unique<TMainform>(s);
    w->Werte().Gegner = 1;
    w->NewGameClick();
    for (int z = 0; z < zuege && w->Zustand().SpielAus == 0; ++z) {
        int c = 1;
        while (!FarbeErlaubt(w->Zustand(), w->Werte(), c))
            ++c;
        w->Ablauf().Waehle(w->Zustand().AmZug == 1 ? Geraet::Tastatur : Geraet::Maus, c);
    }
    w->Schreiber().Warte();
    return w;
}

// The window's thread: the record of the game handed over after a move.
void BM_PartieSichernImFenster(benchmark::State& state) {
    QTemporaryDir ordner;
    StillerKlang klang;
    auto w = Gespielt(klang, ordner.filePath("partie.fesko"), static_cast<int>(state.range(0)));
    for (auto _ : state)
        w->Schreiber().Sichere();
    w->Schreiber().Warte();
    state.counters["schritte"] = static_cast<double>(w->Mitschrift().Aktuell().schritte.size());
}

// The writing thread: the text of the record and the file replaced through
// QSaveFile, as the window would have to wait for it without the thread.
void BM_PartieSchreibenAufPlatte(benchmark::State& state) {
    QTemporaryDir ordner;
    StillerKlang klang;
    auto w = Gespielt(klang, QString(), static_cast<int>(state.range(0)));
    const Partie p = w->Mitschrift().Aktuell();
    const QString datei = ordner.filePath("partie.fesko");
    for (auto _ : state) {
        QSaveFile f(datei);
        const std::string text = SchreibePartie(p);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(text.data(), static_cast<qint64>(text.size())) < 0 || !f.commit())
            state.SkipWithError("nicht geschrieben");
    }
    state.counters["schritte"] = static_cast<double>(p.schritte.size());
}

} // namespace

BENCHMARK(BM_PartieSichernImFenster)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartieSchreibenAufPlatte)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
