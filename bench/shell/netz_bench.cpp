// A move of the network duel over the loopback address, from the click on one
// window's palette to the repaint of the other window that shows it: the
// sender's message, the receiver's check with the rules, its turn and its
// drawing. Both windows live in this one process and share its thread, so
// each figure also holds the sender's own turn and drawing, which two
// computers would do side by side.
#include "shell/hauptfenster.h"
#include "shell/netzwerkspiel.h"
#include "tests/play/stiller_klang.h"
#include "view/palette.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

using namespace fesko;

namespace {

// The processor time of this thread, in nanoseconds: the work of a move
// without the time spent waiting for a core on a busy machine.
qint64 Rechenzeit() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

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

// Notes the moment the watched playing area is painted with player p's new colour.
struct Malwaechter : QObject {
    TMainform* fenster = nullptr;
    int spieler = 0;
    int farbe = 0;
    bool gesehen = false;
    QElapsedTimer uhr;
    qint64 ende = 0;
    qint64 rechenStart = 0;
    qint64 rechenEnde = 0;

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !gesehen && farbe != 0 &&
            fenster->Zustand().Spieler(spieler).Farbe == farbe) {
            gesehen = true;
            ende = uhr.nsecsElapsed();
            rechenEnde = Rechenzeit();
        }
        return false;
    }
};

void Warte(const std::function<bool()>& b) {
    if (!QTest::qWaitFor(b, 10000))
        qFatal("Netzwerkspiel kam nicht zustande");
}

// Waits for `b` event by event, at most 10 s.
void WarteAufEreignisse(const std::function<bool()>& b) {
    QElapsedTimer uhr;
    uhr.start();
    QTimer wecker; // wakes the loop to look at the clock
    wecker.start(50);
    while (!b()) {
        if (uhr.elapsed() > 10000)
            qFatal("Netzwerkspiel kam nicht zustande");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// A greeted pair of connections on the loopback address: host and guest.
// Encrypted as every duel is, or, for comparison, over plain sockets.
std::pair<Verbindung*, Verbindung*> Paar(bool verschluesselt) {
    Verbindung* v1 = nullptr;
    Verbindung* v2 = nullptr;
    if (!verschluesselt) {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0))
            qFatal("kein Port");
        auto* s = new QTcpSocket;
        s->connectToHost(QHostAddress::LocalHost, server.serverPort());
        Warte([&] { return server.hasPendingConnections(); });
        v1 = new Verbindung(server.nextPendingConnection(), Zeiten{});
        Warte([&] { return s->state() == QAbstractSocket::ConnectedState; });
        v2 = new Verbindung(s, Zeiten{});
        return {v1, v2};
    }
    Anbieter a(QStringLiteral("HOST"), Zeiten{});
    QString fehler;
    if (!a.Lausche(0, &fehler, QHostAddress::LocalHost))
        qFatal("kein Port");
    Beitritt b(QStringLiteral("GAST"), Zeiten{});
    QObject::connect(&a, &Anbieter::Verbunden, [&](Verbindung* v, const QString&) { v1 = v; });
    QObject::connect(&b, &Beitritt::Verbunden, [&](Verbindung* v, const QString&) { v2 = v; });
    b.Verbinde(a.Einladen());
    Warte([&] { return v1 && v2; });
    return {v1, v2};
}

// Argument 1: the encrypted duel; 0: the same over plain sockets.
void BM_NetzZugBisZurAnzeigeDrueben(benchmark::State& state) {
    SorgeFuerApp();
    StillerKlang k1, k2;
    auto host = Fenster(1, k1);
    auto gast = Fenster(2, k2);
    auto [v1, v2] = Paar(state.range(0) != 0);
    host->Netz().Starte({v1, 1, QStringLiteral("HOST"), QStringLiteral("GAST"), Spielregeln{}});
    gast->Netz().Starte({v2, 2, QStringLiteral("GAST"), QStringLiteral("HOST"), {}});
    Warte([&] { return gast->Zustand().WiesenNummer == host->Zustand().WiesenNummer; });

    Malwaechter beiHost, beiGast;
    beiHost.fenster = host.get();
    beiGast.fenster = gast.get();
    host->Spielfeld()->installEventFilter(&beiHost);
    gast->Spielfeld()->installEventFilter(&beiGast);
    std::vector<double> ms;
    std::vector<double> rechenMs;
    for (auto _ : state) {
        if (host->Zustand().SpielAus != 0) {
            // A new game by agreement, outside the measured time.
            state.PauseTiming();
            host->Menue().NewGame->trigger();
            Warte([&] { return gast->Netz().AngebotsFenster() != nullptr; });
            gast->Netz().AngebotsFenster()->buttons().at(0)->click();
            Warte([&] {
                return host->Zustand().SpielAus == 0 &&
                       gast->Zustand().WiesenNummer == host->Zustand().WiesenNummer;
            });
            state.ResumeTiming();
        }
        const int p = host->Zustand().AmZug;
        TMainform& am = p == 1 ? *host : *gast;
        Malwaechter& drueben = p == 1 ? beiGast : beiHost;
        const Einstellungen& e = am.Werte();
        int slot = 1;
        while (!FarbeErlaubt(am.Zustand(), e, SlotFarbe(e, slot)))
            ++slot;
        drueben.spieler = p;
        drueben.farbe = SlotFarbe(e, slot);
        drueben.gesehen = false;
        drueben.uhr.start();
        drueben.rechenStart = Rechenzeit();
        QTest::mouseClick(am.Spielfeld(), Qt::LeftButton, {}, QPoint(SlotLinks(e, slot) + 20, 470));
        while (!drueben.gesehen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ms.push_back(static_cast<double>(drueben.ende) / 1e6);
        rechenMs.push_back(static_cast<double>(drueben.rechenEnde - drueben.rechenStart) / 1e6);
        drueben.farbe = 0;
    }
    auto quantil = [](std::vector<double>& v, std::size_t promille) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[std::min(v.size() - 1, v.size() * promille / 1000)];
    };
    state.counters["median_ms"] = quantil(ms, 500);
    state.counters["p99_ms"] = quantil(ms, 990);
    state.counters["max_ms"] = quantil(ms, 1000);
    state.counters["cpu_median_ms"] = quantil(rechenMs, 500);
    state.counters["cpu_p99_ms"] = quantil(rechenMs, 990);
}
BENCHMARK(BM_NetzZugBisZurAnzeigeDrueben)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2000)
    ->Arg(1)
    ->Arg(0);

// Joining an offered duel, from the guest's "join" to the first board shown
// on the guest's window: the call, the greetings in the clear, the TLS
// handshake keyed by the code, the named greetings, the host's rules and the
// guest's drawing of the new meadow.
void BM_NetzBeitrittBisZumErstenBrett(benchmark::State& state) {
    SorgeFuerApp();
    StillerKlang k1, k2;
    auto host = Fenster(1, k1);
    auto gast = Fenster(2, k2);
    std::vector<double> ms;
    std::uint32_t vorige = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Anbieter a(QStringLiteral("HOST"), Zeiten{});
        QString fehler;
        if (!a.Lausche(0, &fehler, QHostAddress::LocalHost))
            qFatal("kein Port");
        Beitritt b(QStringLiteral("GAST"), Zeiten{});
        Verbindung* v1 = nullptr;
        Verbindung* v2 = nullptr;
        QObject::connect(&a, &Anbieter::Verbunden, [&](Verbindung* v, const QString&) {
            v1 = v;
            host->Netz().Starte({v1, 1, QStringLiteral("HOST"), QStringLiteral("GAST"), {}});
        });
        QObject::connect(&b, &Beitritt::Verbunden, [&](Verbindung* v, const QString&) {
            v2 = v;
            gast->Netz().Starte({v2, 2, QStringLiteral("GAST"), QStringLiteral("HOST"), {}});
        });
        Malwaechter beiGast;
        beiGast.fenster = gast.get();
        gast->Spielfeld()->installEventFilter(&beiGast);
        const Einladung einladung = a.Einladen();
        state.ResumeTiming();
        QElapsedTimer uhr;
        uhr.start();
        b.Verbinde(einladung);
        // The first paint of the guest's window once the host's meadow is its
        // own. Waits for events rather than in QTest's steps of 10 ms, which
        // would count a step for each of the handshake's round trips.
        WarteAufEreignisse([&] {
            return v2 && gast->Zustand().WiesenNummer == host->Zustand().WiesenNummer &&
                   gast->Zustand().WiesenNummer != vorige && host->Netz().Laeuft();
        });
        beiGast.spieler = 1;
        beiGast.farbe = gast->Zustand().Spieler1.Farbe;
        beiGast.uhr.start();
        gast->Spielfeld()->update();
        while (!beiGast.gesehen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ms.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        vorige = gast->Zustand().WiesenNummer;
        gast->Spielfeld()->removeEventFilter(&beiGast);
        gast->Netz().Verlasse();
        Warte([&] { return !host->Netz().Laeuft() && !gast->Netz().Laeuft(); });
        for (QMessageBox* m : {host->Netz().Meldung(), gast->Netz().Meldung()})
            if (m)
                m->close();
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    auto quantil = [&](std::size_t promille) {
        return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, ms.size() * promille / 1000)];
    };
    state.counters["median_ms"] = quantil(500);
    state.counters["p99_ms"] = quantil(990);
    state.counters["max_ms"] = quantil(1000);
}
BENCHMARK(BM_NetzBeitrittBisZumErstenBrett)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
