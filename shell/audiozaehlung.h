// Counting the audio output devices at start-up, beside the start of Qt and
// of the window.
#pragma once

#include <QFuture>

#include <thread>

namespace fesko {

// The count on a thread of its own, started with the program: the window
// does not wait for it (a sound server can take a long while to answer), and
// SDL's audio subsystem is stopped again once the count is in, so nothing of
// SDL's runs while the game is silent.
class Audiozaehlung {
public:
    Audiozaehlung();
    // Waits for the thread.
    ~Audiozaehlung();
    Audiozaehlung(const Audiozaehlung&) = delete;
    Audiozaehlung& operator=(const Audiozaehlung&) = delete;

    QFuture<int> Ergebnis() const { return ergebnis_; }

private:
    QFuture<int> ergebnis_;
    std::thread faden_;
};

} // namespace fesko
