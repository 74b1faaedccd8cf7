// The scene's share of a real move late in a game: every owned cell redrawn
// with its mask, the marker, both scores and the notice to the screen.
#include "rules/aufbau.h"
#include "rules/computer.h"
#include "rules/spiel.h"
#include "rules/spielende.h"
#include "rules/zug.h"
#include "rules/zugfolge.h"
#include "tests/view/neues_spiel.h"
#include "view/szene.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace fesko;

namespace {

// The pictures need fonts, and fonts need an application object.
void Anwendung() {
    static int argc = 1;
    static char name[] = "view_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

struct Zaehler : Bildschirm {
    int gezeigt = 0;
    void Zeige(const QRect&) override { ++gezeigt; }
};

// A new game from seed 42 drawn into the scene, then greedy moves for both
// sides until one territory holds at least `zellen` cells.
struct SpaeteStellung {
    Spielzustand s;
    Einstellungen e;
    Szene szene{s, e};
    Zaehler bildschirm;

    explicit SpaeteStellung(int zellen) {
        szene.SetzeBildschirm(&bildschirm);
        test::ZeichneNeuesSpiel(s, e, szene, 42);
        while (s.Spieler1.Anzahl < zellen && s.Spieler2.Anzahl < zellen && !SpielIstAus(s, e)) {
            szene.ZeigeZug(Wachse(s, GierigeFarbe(s, e, s.Spieler(s.AmZug))));
            s.AmZug = static_cast<std::uint8_t>(3 - s.AmZug);
        }
        s.AmZug = s.Spieler1.Anzahl >= s.Spieler2.Anzahl ? 1 : 2;
    }
};

// One real move of the larger territory. The position is restored before
// each move (a copy of a few kilobytes), so every move recolours the same
// territory to a new colour.
void BM_EchterZug(benchmark::State& state) {
    Anwendung();
    SpaeteStellung st(static_cast<int>(state.range(0)));
    const Spielzustand ausgang = st.s;
    const int spieler = st.s.AmZug;
    int farbe = 1;
    while (!FarbeErlaubt(st.s, st.e, farbe))
        ++farbe;
    for (auto _ : state) {
        st.s = ausgang;
        st.szene.ZeigeZug(Wachse(st.s, farbe));
        benchmark::DoNotOptimize(st.szene.Kopie().constBits());
    }
    state.counters["zellen"] = ausgang.Spieler(spieler).Anzahl;
}
BENCHMARK(BM_EchterZug)->Arg(300)->Arg(500)->Unit(benchmark::kMicrosecond);

// The same move with the scene's fine picture kept along, at 1.5, 2 and 3
// device pixels per scene pixel (argument: scale x 100).
void BM_EchterZugFein(benchmark::State& state) {
    Anwendung();
    SpaeteStellung st(500);
    st.szene.SetzeFeinskala(state.range(0) / 100.0);
    const Spielzustand ausgang = st.s;
    int farbe = 1;
    while (!FarbeErlaubt(st.s, st.e, farbe))
        ++farbe;
    for (auto _ : state) {
        st.s = ausgang;
        st.szene.ZeigeZug(Wachse(st.s, farbe));
        benchmark::DoNotOptimize(st.szene.Fein()->Bild().constBits());
    }
}
BENCHMARK(BM_EchterZugFein)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

// The whole fine picture drawn from the game state, as when the window has
// been given a new size or moved to another screen; the pictures at that
// scale already drawn (argument: scale x 100).
void BM_FeinesBildAusDemZustand(benchmark::State& state) {
    Anwendung();
    SpaeteStellung st(500);
    const double skala = state.range(0) / 100.0;
    for (auto _ : state) {
        st.szene.SetzeFeinskala(1);
        st.szene.SetzeFeinskala(skala);
    }
}
BENCHMARK(BM_FeinesBildAusDemZustand)->Arg(200)->Arg(423)->Unit(benchmark::kMillisecond);

// The whole scene drawn from the game state with the fine picture kept
// along, as a take-back draws it (argument: scale x 100; 100: none).
void BM_SpielstandMitFeinemBild(benchmark::State& state) {
    Anwendung();
    SpaeteStellung st(500);
    st.szene.SetzeFeinskala(state.range(0) / 100.0);
    for (auto _ : state) {
        st.szene.ZeichneSpielstand();
        benchmark::DoNotOptimize(st.szene.Kopie().constBits());
    }
}
BENCHMARK(BM_SpielstandMitFeinemBild)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The pictures drawn at a scale not seen before.
void BM_FeineBilder(benchmark::State& state) {
    Anwendung();
    double skala = 2.0;
    for (auto _ : state) {
        skala += 0.001;
        benchmark::DoNotOptimize(FeineBilder(skala).get());
    }
}
BENCHMARK(BM_FeineBilder)->Unit(benchmark::kMillisecond);

// One flower as the scene draws it, and for comparison through a painter's
// AND and XOR raster operations, which the scene avoids for speed.
void BM_ZeichneBlume(benchmark::State& state) {
    Anwendung();
    SpaeteStellung st(0);
    int k = 1;
    for (auto _ : state) {
        st.szene.ZeichneBlume(k, 1 + k % 8);
        k = k % ZellenZahl + 1;
    }
}
BENCHMARK(BM_ZeichneBlume);

void BM_ZeichneBlumeMitPainter(benchmark::State& state) {
    Anwendung();
    QImage kopie = SpaeteStellung(0).szene.Kopie().copy();
    const Bilder& b = AlleBilder();
    int k = 1;
    for (auto _ : state) {
        QPainter p(&kopie);
        const QPoint pos = Szene::ZellenPosition(k);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(pos, b.Maske);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.drawImage(pos, b.B[static_cast<std::size_t>(1 + k % 8)]);
        k = k % ZellenZahl + 1;
    }
}
BENCHMARK(BM_ZeichneBlumeMitPainter);

// Both names lettered after a turn.
void BM_SpielerWechsel(benchmark::State& state) {
    Anwendung();
    SpaeteStellung st(0);
    for (auto _ : state) {
        st.s.AmZug = static_cast<std::uint8_t>(3 - st.s.AmZug);
        st.szene.SpielerWechsel();
    }
}
BENCHMARK(BM_SpielerWechsel)->Unit(benchmark::kMicrosecond);

} // namespace
