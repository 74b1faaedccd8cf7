#include "shell/audiozaehlung.h"

#include "shell/audiogeraet.h"
#include "shell/sdlbibliothek.h"

#include <QPromise>

#include <cerrno>
#include <charconv>
#include <climits>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fesko {

namespace {

// The helper's answer: a decimal count and a newline, nothing else.
std::optional<int> LiesAnzahl(const std::string& antwort) {
    if (antwort.size() < 2 || antwort.back() != '\n' || antwort.front() < '0' ||
        antwort.front() > '9')
        return std::nullopt;
    int anzahl = 0;
    const char* ende = antwort.data() + antwort.size() - 1;
    const auto [stelle, fehler] = std::from_chars(antwort.data(), ende, anzahl);
    if (fehler != std::errc{} || stelle != ende)
        return std::nullopt;
    return anzahl;
}

std::string ProgrammOrdner() {
    char pfad[PATH_MAX];
    const ssize_t laenge = ::readlink("/proc/self/exe", pfad, sizeof pfad);
    if (laenge <= 0 || static_cast<std::size_t>(laenge) >= sizeof pfad)
        return {};
    std::string ordner(pfad, static_cast<std::size_t>(laenge));
    const std::size_t strich = ordner.rfind('/');
    return strich == std::string::npos ? std::string() : ordner.substr(0, strich + 1);
}

} // namespace

std::vector<std::string> HelferOrte() {
    const std::string ordner = ProgrammOrdner();
    if (ordner.empty())
        return {};
    return {ordner + AudiogeraeteHelfer, ordner + FESKO_HELFERORDNER + "/" + AudiogeraeteHelfer};
}

std::optional<int> AnzahlVomHelfer(const std::string& programm) {
    // Both ends close on exec: a program started meanwhile by another thread
    // must not hold the write end, or the end of the answer would never come.
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    char* argumente[] = {const_cast<char*>(programm.c_str()), nullptr};
    pid_t kind = 0;
    // The game's environment goes along: SDL_AUDIODRIVER and the like choose
    // the devices the helper counts.
    const int gestartet =
        ::posix_spawn(&kind, programm.c_str(), &aktionen, nullptr, argumente, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(rohr[1]);
    if (gestartet != 0) {
        ::close(rohr[0]);
        return std::nullopt;
    }
    // A count is a few bytes; whoever writes more is not answering, and
    // closing the pipe ends its writing.
    std::string antwort;
    char puffer[64];
    while (antwort.size() <= 32) {
        const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        antwort.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    int status = 0;
    pid_t fertig = 0;
    do
        fertig = ::waitpid(kind, &status, 0);
    while (fertig < 0 && errno == EINTR);
    if (fertig != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return LiesAnzahl(antwort);
}

Audiozaehlung::Audiozaehlung() : Audiozaehlung(HelferOrte()) {}

Audiozaehlung::Audiozaehlung(std::vector<std::string> helfer) {
    QPromise<int> versprechen;
    ergebnis_ = versprechen.future();
    versprechen.start();
    faden_ =
        std::thread([versprechen = std::move(versprechen), helfer = std::move(helfer)]() mutable {
            for (const std::string& programm : helfer) {
                if (const std::optional<int> anzahl = AnzahlVomHelfer(programm)) {
                    versprechen.addResult(*anzahl);
                    versprechen.finish();
                    return;
                }
            }
            versprechen.addResult(AnzahlAudiogeraete());
            // SDL frees its per-thread block (the text of the last error) only
            // for threads it started itself.
            if (const SdlFunktionen* sdl = SdlFallsGeladen())
                sdl->TLSCleanup();
            versprechen.finish();
        });
}

Audiozaehlung::~Audiozaehlung() {
    faden_.join();
}

} // namespace fesko
