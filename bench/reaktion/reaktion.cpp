// reaktion_bench [games per strength]: how long the window's thread goes
// without answering, over whole games against each computer strength.
//
// A timer asks to run every millisecond on the window's thread; each time it
// runs it notes how much later than asked it came. The person plays by mouse
// events, the greedy colour whenever it is his turn, as fast as the game
// lets him; everything else (the computer's search, the scene, the menus'
// updates) happens as in the game. Prints the median, p99 and maximum
// lateness per strength. Goal: p99 at most 16 ms, maximum at most 50 ms.
#include "rules/computer.h"
#include "shell/hauptfenster.h"
#include "tests/play/stiller_klang.h"
#include "view/palette.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace fesko;

namespace {

double Quantil(std::vector<double> v, double q) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void Klick(TMainform& w, QPoint p) {
    QMouseEvent druck(QEvent::MouseButtonPress, p, w.Spielfeld()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Spielfeld(), &druck);
}

struct Ergebnis {
    std::vector<double> verspaetung; // ms, one per tick
    int zuege = 0;
};

Ergebnis Messe(int staerke, int spiele) {
    StillerKlang klang;
    Startwerte s;
    s.seed = 1000 + static_cast<std::uint64_t>(staerke);
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 0;
    s.optionenBeimStart = false;
    s.klang = &klang;
    TMainform w(s);
    w.Werte().Computerstaerke = static_cast<std::uint8_t>(staerke);
    w.Werte().VorzeitigErlaubt = 0;
    w.show();
    w.NewGameClick();

    Ergebnis e;
    int gespielt = 0;
    QElapsedTimer uhr;
    uhr.start();
    qint64 letzte = 0;
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    takt.setInterval(1);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const qint64 jetzt = uhr.nsecsElapsed();
        e.verspaetung.push_back(std::max(0.0, static_cast<double>(jetzt - letzte) / 1e6 - 1.0));
        letzte = jetzt;
    });
    // The person, as quick as the game lets him.
    QTimer person;
    person.setInterval(2);
    QObject::connect(&person, &QTimer::timeout, [&] {
        const Zustand z = w.Ablauf().Stand();
        if (z == Zustand::Aus) {
            if (++gespielt >= spiele) {
                QApplication::quit();
                return;
            }
            w.NewGameClick();
            return;
        }
        if (z != Zustand::WartetAufZug)
            return;
        const Spielzustand& st = w.Zustand();
        const int c = GierigeFarbe(st, w.Werte(), st.Spieler2);
        int slot = 1;
        while (SlotFarbe(w.Werte(), slot) != c)
            ++slot;
        Klick(w, QPoint(SlotLinks(w.Werte(), slot) + 20, 470));
        ++e.zuege;
    });
    letzte = uhr.nsecsElapsed();
    takt.start();
    person.start();
    QApplication::exec();
    return e;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int spiele = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const char* namen[] = {"Leicht", "Mittel", "Schwer", "Meister"};
    std::printf("window thread lateness over %d whole games per strength (1 ms timer)\n", spiele);
    for (int staerke = 0; staerke <= 3; ++staerke) {
        const Ergebnis e = Messe(staerke, spiele);
        std::printf("%-8s moves %4d ticks %7zu  median %.2f ms  p99 %.2f ms  max %.2f ms\n",
                    namen[staerke], e.zuege, e.verspaetung.size(), Quantil(e.verspaetung, 0.5),
                    Quantil(e.verspaetung, 0.99),
                    e.verspaetung.empty()
                        ? 0.0
                        : *std::max_element(e.verspaetung.begin(), e.verspaetung.end()));
        std::fflush(stdout);
    }
    return 0;
}
