// The game answers an input in events of its own: the computer's colour
// comes from its thread, the early-end question's answer from its box. The
// tests let it come to rest before they look.
#pragma once

#include "shell/hauptfenster.h"
#include "tests/play/warten.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

namespace fesko::test {

// Waits for the computer's answer and lets the event loop run while a
// question box is open (a test answers it from a timer), for at most `ms`.
inline void WarteAufRuhe(TMainform& w, int ms = 5000) {
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        WarteAufComputer(w.Ablauf(), static_cast<int>(std::max<qint64>(0, ms - uhr.elapsed())));
        const Zustand z = w.Ablauf().Stand();
        if ((z != Zustand::WartetAufAntwort && z != Zustand::ComputerDenkt) || uhr.elapsed() > ms)
            return;
        QTest::qWait(5);
    }
}

} // namespace fesko::test
