// Waiting for the computer in tests and benchmarks as the window waits: the
// event loop runs until the answer has come through it. The game itself
// never waits; these waits stop at an event of the game or at the time given.
#pragma once

#include "play/spielablauf.h"
#include "play/spielbeobachter.h"

#include <QEventLoop>
#include <QTimer>

namespace fesko::test {

namespace intern {

// Runs the event loop until `fertig` holds after an event of the game, or
// `ms` have passed.
template <class Fertig> void LaufeBis(Spielablauf& ablauf, int ms, Fertig&& fertig) {
    struct Hoerer : Spielbeobachter {
        QEventLoop schleife;
        Fertig* fertig = nullptr;
        void ZustandGeaendert(Zustand) override {
            if ((*fertig)())
                schleife.quit();
        }
        void Tipp(std::uint64_t, int) override {
            if ((*fertig)())
                schleife.quit();
        }
    } hoerer;
    hoerer.fertig = &fertig;
    if (fertig())
        return;
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, &hoerer.schleife, &QEventLoop::quit);
    uhr.start(ms);
    ablauf.Beobachte(hoerer);
    hoerer.schleife.exec();
    ablauf.Vergiss(hoerer);
}

} // namespace intern

// Until the game no longer waits for the computer's colour (at most `ms`).
inline void WarteAufComputer(Spielablauf& ablauf, int ms = 60000) {
    intern::LaufeBis(ablauf, ms, [&] { return ablauf.Stand() != Zustand::ComputerDenkt; });
}

// Until a tip has come (at most `ms`); true when one came.
inline bool WarteAufTipp(Spielablauf& ablauf, int ms = 60000) {
    bool gekommen = false;
    struct Tipphoerer : Spielbeobachter {
        bool* gekommen;
        void Tipp(std::uint64_t, int) override { *gekommen = true; }
    } hoerer;
    hoerer.gekommen = &gekommen;
    ablauf.Beobachte(hoerer);
    intern::LaufeBis(ablauf, ms, [&] { return gekommen; });
    ablauf.Vergiss(hoerer);
    return gekommen;
}

} // namespace fesko::test
