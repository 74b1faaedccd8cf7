// reaktion_bench [games per strength] [duell]: how long the window's thread
// goes without answering, over whole games against each computer strength,
// and over whole games of a network duel.
//
// A timer asks to run every millisecond on the window's thread; each time it
// runs it notes how much later than asked it came. The person plays by mouse
// events, the greedy colour whenever it is his turn, as fast as the game
// lets him; everything else (the computer's search, the scene, the menus'
// updates) happens as in the game. Prints the median, p99 and maximum
// lateness per strength. Goal: p99 at most 16 ms, maximum at most 50 ms.
//
// The duel: host and guest windows in this one process, joined over the
// loopback address, both played by quick persons; a finished game is
// followed by a new one offered by the host and accepted by the guest, as
// players do. Both windows share the one thread, so the figure holds the work
// of both sides (two computers would each do only their own).
#include "net/verbindung.h"
#include "rules/computer.h"
#include "shell/hauptfenster.h"
#include "shell/netzwerkspiel.h"
#include "tests/play/stiller_klang.h"
#include "view/palette.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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

// A timer that asks to run every millisecond on the window's thread and notes
// each time how much later than asked it came.
struct Taktmesser {
    explicit Taktmesser(Ergebnis& e) : ergebnis(e) {
        takt.setTimerType(Qt::PreciseTimer);
        takt.setInterval(1);
        QObject::connect(&takt, &QTimer::timeout, [this] {
            const qint64 jetzt = uhr.nsecsElapsed();
            ergebnis.verspaetung.push_back(
                std::max(0.0, static_cast<double>(jetzt - letzte) / 1e6 - 1.0));
            letzte = jetzt;
        });
    }
    void Starte() {
        uhr.start();
        letzte = uhr.nsecsElapsed();
        takt.start();
    }
    Ergebnis& ergebnis;
    QElapsedTimer uhr;
    qint64 letzte = 0;
    QTimer takt;
};

Startwerte StillerStart(std::uint64_t seed, StillerKlang& klang) {
    Startwerte s;
    s.seed = seed;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 0;
    s.optionenBeimStart = false;
    s.klang = &klang;
    return s;
}

// The slot of the greediest allowed colour for player p of window w.
QPoint GierigerSlot(TMainform& w, int p) {
    const Spielzustand& st = w.Zustand();
    const int c = GierigeFarbe(st, w.Werte(), p == 1 ? st.Spieler1 : st.Spieler2);
    int slot = 1;
    while (SlotFarbe(w.Werte(), slot) != c)
        ++slot;
    return QPoint(SlotLinks(w.Werte(), slot) + 20, 470);
}

Ergebnis Messe(int staerke, int spiele) {
    StillerKlang klang;
    TMainform w(StillerStart(1000 + static_cast<std::uint64_t>(staerke), klang));
    w.Werte().Computerstaerke = static_cast<Spielstaerke>(staerke);
    w.Werte().VorzeitigErlaubt = 0;
    w.show();
    w.NewGameClick();

    Ergebnis e;
    int gespielt = 0;
    Taktmesser takt(e);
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
        Klick(w, GierigerSlot(w, 2));
        ++e.zuege;
    });
    takt.Starte();
    person.start();
    QApplication::exec();
    return e;
}

Ergebnis MesseDuell(int spiele) {
    StillerKlang k1, k2;
    TMainform host(StillerStart(1, k1));
    TMainform gast(StillerStart(2, k2));
    host.show();
    gast.show();
    Anbieter anbieter(QStringLiteral("HOST"), Zeiten{});
    QString fehler;
    if (!anbieter.Lausche(0, &fehler))
        qFatal("kein Port: %s", qPrintable(fehler));
    Beitritt beitritt(QStringLiteral("GAST"), Zeiten{});
    Verbindung* v1 = nullptr;
    Verbindung* v2 = nullptr;
    QObject::connect(&anbieter, &Anbieter::Verbunden,
                     [&](Verbindung* v, const QString&) { v1 = v; });
    QObject::connect(&beitritt, &Beitritt::Verbunden,
                     [&](Verbindung* v, const QString&) { v2 = v; });
    beitritt.Verbinde({QStringLiteral("127.0.0.1")}, anbieter.Port(), anbieter.Geheimnis());
    if (!QTest::qWaitFor([&] { return v1 && v2; }, 10000))
        qFatal("Netzwerkspiel kam nicht zustande");
    host.Netz().Starte({v1, 1, QStringLiteral("HOST"), QStringLiteral("GAST"), Spielregeln{}});
    gast.Netz().Starte({v2, 2, QStringLiteral("GAST"), QStringLiteral("HOST"), {}});

    Ergebnis e;
    int gespielt = 0;
    bool angeboten = false;
    Taktmesser takt(e);
    // Both persons, as quick as the game lets them; the one to move clicks in
    // his own window once both windows show the same position.
    QTimer personen;
    personen.setInterval(2);
    QObject::connect(&personen, &QTimer::timeout, [&] {
        if (host.Zustand().SpielAus != 0) {
            if (!angeboten) {
                if (++gespielt >= spiele) {
                    QApplication::quit();
                    return;
                }
                host.Menue().NewGame->trigger();
                angeboten = true;
            } else if (QMessageBox* angebot = gast.Netz().AngebotsFenster()) {
                angebot->buttons().at(0)->click();
            }
            return;
        }
        angeboten = false;
        if (host.Zustand().WiesenNummer != gast.Zustand().WiesenNummer ||
            host.Zustand().AmZug != gast.Zustand().AmZug || gast.Zustand().SpielAus != 0)
            return;
        const int p = host.Zustand().AmZug;
        TMainform& am = p == 1 ? host : gast;
        if (am.Ablauf().Stand() != Zustand::WartetAufZug)
            return;
        Klick(am, GierigerSlot(am, p));
        ++e.zuege;
    });
    takt.Starte();
    personen.start();
    QApplication::exec();
    return e;
}

void Zeile(const char* name, const Ergebnis& e) {
    std::printf(
        "%-8s moves %4d ticks %7zu  median %.2f ms  p99 %.2f ms  max %.2f ms\n", name, e.zuege,
        e.verspaetung.size(), Quantil(e.verspaetung, 0.5), Quantil(e.verspaetung, 0.99),
        e.verspaetung.empty() ? 0.0
                              : *std::max_element(e.verspaetung.begin(), e.verspaetung.end()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int spiele = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    if (argc > 2 && std::strcmp(argv[2], "duell") == 0) {
        std::printf("window thread lateness over %d whole games of a duel (1 ms timer)\n", spiele);
        Zeile("Duell", MesseDuell(spiele));
        return 0;
    }
    const char* namen[] = {"Leicht", "Mittel", "Schwer", "Meister"};
    std::printf("window thread lateness over %d whole games per strength (1 ms timer)\n", spiele);
    for (int staerke = 0; staerke <= 3; ++staerke)
        Zeile(namen[staerke], Messe(staerke, spiele));
    return 0;
}
