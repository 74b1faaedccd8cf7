// Counting the audio output devices at start-up, beside the start of Qt and
// of the window.
#pragma once

#include <QFuture>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fesko {

// The helper program that prints the count (shell/audiogeraete).
inline constexpr const char* AudiogeraeteHelfer = "fesko-audiogeraete";

// Where the game looks for the helper, in this order: beside the running
// program (the build tree, an install into one folder), then in the helper
// folder of the installed game, relative to the program's folder. Both are
// found from the program's own path, never from the environment.
std::vector<std::string> HelferOrte();

// The count the helper program at `programm` prints; nothing when it cannot
// be started, fails, dies of a signal or prints anything but a count.
std::optional<int> AnzahlVomHelfer(const std::string& programm);

// The count on a thread of its own, started with the program: the window
// does not wait for it (a sound server can take a long while to answer). The
// first helper that answers gives the count, so SDL2 and the sound-server
// libraries are never loaded into the game for it; without an answer the game
// counts itself (AnzahlAudiogeraete), and its thread leaves nothing of SDL's
// behind when it ends.
class Audiozaehlung {
public:
    Audiozaehlung();
    // Tries the helpers at the given paths instead of the usual places.
    explicit Audiozaehlung(std::vector<std::string> helfer);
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
