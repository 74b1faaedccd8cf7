// Ending the program cleanly when the system asks it to: SIGINT (Ctrl+C in
// the terminal), SIGTERM (kill) and SIGHUP (the terminal went away) are turned
// into a Qt signal in the user-interface thread.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace fesko {

// While an object lives, the three signals are caught: the handler only writes
// the signal's number into a socket pair, and the event loop reads it and
// emits `Empfangen`. At most one object may exist at a time; its destruction
// puts the previous handlers back.
class Signalwaechter : public QObject {
    Q_OBJECT
public:
    explicit Signalwaechter(QObject* parent = nullptr);
    ~Signalwaechter() override;

    // The signals caught, in the order they are installed.
    static const int Signale[3];

signals:
    void Empfangen(int signal);

private:
    void Lies();

    QSocketNotifier* melder_ = nullptr;
};

// Ends the whole program from any state: every event loop, also those of
// modal dialogs and message boxes opened inside others, returns, no new one
// starts, and the outermost `QApplication::exec()` returns 0, so `main`
// runs its normal clean-up.
void VerlasseAlleSchleifen();

} // namespace fesko
