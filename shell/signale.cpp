#include "shell/signale.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fesko {

namespace {

// [0] is written by the handler, [1] read by the event loop.
int paar[2] = {-1, -1};
std::array<struct sigaction, 3> vorher{};

extern "C" void Handler(int signal) {
    const int gesichert = errno;
    const char nummer = static_cast<char>(signal);
    // Nothing but an async-signal-safe write; a full socket drops the byte,
    // which is fine: one pending byte is enough to end the program.
    [[maybe_unused]] const ssize_t n = ::write(paar[0], &nummer, 1);
    errno = gesichert;
}

} // namespace

const int Signalwaechter::Signale[3] = {SIGINT, SIGTERM, SIGHUP};

Signalwaechter::Signalwaechter(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0) {
        paar[0] = paar[1] = -1;
        return; // the default handlers stay: the signals still end the program
    }
    ::fcntl(paar[0], F_SETFL, ::fcntl(paar[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(paar[1], F_SETFL, ::fcntl(paar[1], F_GETFL) | O_NONBLOCK);
    melder_ = new QSocketNotifier(paar[1], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, &Signalwaechter::Lies);

    struct sigaction neu {};
    neu.sa_handler = Handler;
    sigemptyset(&neu.sa_mask);
    neu.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < vorher.size(); ++i)
        ::sigaction(Signale[i], &neu, &vorher[i]);
}

Signalwaechter::~Signalwaechter() {
    if (paar[0] < 0)
        return;
    for (std::size_t i = 0; i < vorher.size(); ++i)
        ::sigaction(Signale[i], &vorher[i], nullptr);
    delete melder_;
    ::close(paar[0]);
    ::close(paar[1]);
    paar[0] = paar[1] = -1;
}

void Signalwaechter::Lies() {
    char nummer = 0;
    int letztes = 0;
    while (::read(paar[1], &nummer, 1) == 1)
        letztes = static_cast<unsigned char>(nummer);
    if (letztes != 0)
        emit Empfangen(letztes);
}

void VerlasseAlleSchleifen() {
    // QCoreApplication::exit ends every running event loop of the thread, the
    // nested ones of modal dialogs included, and makes any loop started while
    // they unwind return at once; the outermost exec() returns the code.
    QCoreApplication::exit(0);
}

} // namespace fesko
