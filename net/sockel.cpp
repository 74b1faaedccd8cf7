/*
 * Carries a TCP connection from its making to its last byte, using raw descriptors that
 * QSocketNotifier reports to the event loop. Outgoing, `Anruf` resolves a name, tries the
 * addresses found and hands over a connected descriptor by signal; incoming, `Lauscher` binds a
 * port and `NimmAn` hands over callers. Either descriptor can then be given to a `Sockel`, which
 * reads on demand and queues what the system will not take yet. In these classes `fd_` at -1 means
 * closed, and a notifier is switched off before its descriptor is closed.
 */
#include "net/sockel.h"

#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fesko {

namespace {

// Callers that may wait to be taken, as many as Qt's own listeners allow.
constexpr int Warteschlange = 50;
// How long the listener pauses when the system has no descriptor left for a caller.
constexpr int AnnahmePauseMs = 200;
// Sent bytes are dropped from the front of the queue once this many have piled up.
constexpr std::size_t Aufraeumen = 4096;

QString AdressText(const sockaddr_storage& a) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
        if (inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text))
            return QString::fromLatin1(text);
    } else if (a.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
        // A caller over IPv4 on a socket that listens on both.
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
            // A mapped address keeps its IPv4 part in the last four of its sixteen bytes, so the
            // text starts at byte 12.
            if (inet_ntop(AF_INET, &v6.sin6_addr.s6_addr[12], text, sizeof text))
                return QString::fromLatin1(text);
        } else if (inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text)) {
            return QString::fromLatin1(text);
        }
    }
    return {};
}

void SchliesseFd(int fd) {
    if (fd >= 0)
        ::close(fd);
}

} // namespace

QString Systemfehler(int fehler) {
    // The returned pointer is used rather than `puffer`, because this form of strerror_r may
    // answer with a fixed text and leave the buffer untouched.
    char puffer[256] = {};
    return QString::fromLocal8Bit(strerror_r(fehler, puffer, sizeof puffer));
}

// ---- Sockel ----

Sockel::Sockel(int fd, QObject* eltern) : QObject(eltern), fd_(fd) {
    sockaddr_storage gegen{};
    socklen_t laenge = sizeof gegen;
    // getpeername serves two ends: it fails for a descriptor without a peer, and it yields the
    // address for `gegenstelle_`.
    if (fd_ >= 0 && ::getpeername(fd_, reinterpret_cast<sockaddr*>(&gegen), &laenge) != 0) {
        // Not connected: nothing will ever come or go.
        ::close(fd_);
        fd_ = -1;
    }
    // From here on an open `fd_` implies that both notifiers exist. `Zu`, `Schreibe` and
    // `Schliesse` rely on this: they test `fd_` first and then use the notifiers unchecked.
    if (fd_ < 0)
        return;
    gegenstelle_ = AdressText(gegen);
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
    // Moves are a few bytes each; they go out at once.
    const int an = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &an, sizeof an);
    lesen_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(lesen_, &QSocketNotifier::activated, this, &Sockel::Lesbar);
    schreiben_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
    // A connected socket is writable nearly all the time, so this notifier would fire without
    // pause if it stayed on while nothing waits.
    schreiben_->setEnabled(false);
    connect(schreiben_, &QSocketNotifier::activated, this, [this] {
        const bool schloss = schliesst_;
        // A failed send has already closed the socket through `Zu`. `Gebrochen` is emitted just
        // for a socket still in use; after `Schliesse` the owner has finished with it and hears
        // nothing.
        if (!SendeWartendes()) {
            if (!schloss)
                emit Gebrochen();
            return;
        }
        // This completes a `Schliesse` that had to wait: the last queued byte has gone to the
        // system, so the descriptor can be closed.
        if (schliesst_ && Ungesendet() == 0)
            Zu();
    });
}

Sockel::~Sockel() {
    Zu();
}

// `groesse` must be above 0: recv answers 0 for an empty buffer, and 0 is taken here as the end of
// the connection.
long Sockel::Lies(char* ziel, std::size_t groesse) {
    if (fd_ < 0)
        return -1;
    if (schliesst_)
        return 0;
    for (;;) {
        const ssize_t n = ::recv(fd_, ziel, groesse, 0);
        if (n > 0)
            return static_cast<long>(n);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return 0;
        // Closed by the other side, or broken: nothing more to wait for.
        lesen_->setEnabled(false);
        // The notifier is off by now because a descriptor at its end stays readable and would
        // signal `Lesbar` over and over. The descriptor itself remains open, so `Offen` still
        // holds until the owner closes the socket.
        return -1;
    }
}

bool Sockel::Schreibe(const std::uint8_t* daten, std::size_t n) {
    if (fd_ < 0 || schliesst_)
        return false;
    // New bytes go behind those still waiting and are never sent directly, which keeps the stream
    // in order. A result of true means queued or handed to the system, not received by the other
    // side.
    aus_.insert(aus_.end(), daten, daten + n);
    return SendeWartendes();
}

// Sends from `gesendet_` onwards until the queue is empty or the system is full. With 5000 bytes
// queued and 4500 taken, `gesendet_` passes 4096, the front is erased and 500 bytes remain from
// offset 0. With 3000 taken nothing is moved: `gesendet_` stays 3000 and `Ungesendet` gives 2000.
bool Sockel::SendeWartendes() {
    if (fd_ < 0)
        return false;
    while (gesendet_ < aus_.size()) {
        // No SIGPIPE when the other side is gone: the error says it.
        const ssize_t n =
            ::send(fd_, aus_.data() + gesendet_, aus_.size() - gesendet_, MSG_NOSIGNAL);
        if (n > 0) {
            gesendet_ += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        Zu();
        return false;
    }
    if (gesendet_ == aus_.size()) {
        aus_.clear();
        gesendet_ = 0;
    } else if (gesendet_ >= Aufraeumen) {
        aus_.erase(aus_.begin(), aus_.begin() + static_cast<std::ptrdiff_t>(gesendet_));
        gesendet_ = 0;
    }
    // Told when the system takes more only while something waits.
    schreiben_->setEnabled(Ungesendet() > 0);
    return true;
}

void Sockel::Schliesse() {
    if (fd_ < 0 || schliesst_)
        return;
    // Set before anything else so that `Schreibe` refuses further bytes and the queue can only
    // shrink. If bytes remain, the write notifier closes the socket later; `Verwirf` or the
    // destructor cuts that wait short.
    schliesst_ = true;
    lesen_->setEnabled(false);
    if (Ungesendet() == 0)
        Zu();
}

void Sockel::Verwirf() {
    Zu();
}

void Sockel::Zu() {
    if (fd_ < 0)
        return;
    // The event loop must stop watching a descriptor before it is closed.
    lesen_->setEnabled(false);
    schreiben_->setEnabled(false);
    ::close(fd_);
    fd_ = -1;
    // Emptying the queue along with the descriptor makes `Ungesendet` report 0 for a closed
    // socket. `gegenstelle_` is kept, so the peer can still be named afterwards.
    aus_.clear();
    gesendet_ = 0;
}

// ---- Lauscher ----

Lauscher::Lauscher(QObject* eltern) : QObject(eltern) {}

Lauscher::~Lauscher() {
    Schliesse();
}

// Tries a dual-stack IPv6 socket first and plain IPv4 second. A listener already running is closed
// beforehand, so after a failure this object listens on nothing, not on its former port.
int Lauscher::Lausche(std::uint16_t port) {
    Schliesse();
    const int an = 1;
    const int aus = 0;
    // One socket for IPv6 and IPv4 callers alike.
    int fehler = 0;
    int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        fehler = errno;
    } else {
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_any;
        a.sin6_port = htons(port);
        // IPV6_V6ONLY has to be cleared before bind, or IPv4 callers would depend on the system's
        // default. SO_REUSEADDR lets the port be bound again while connections of an earlier
        // listener are still winding down.
        if (::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &aus, sizeof aus) != 0 ||
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &an, sizeof an) != 0 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
            // errno is saved before close, which may overwrite it.
            fehler = errno;
            ::close(fd);
            fd = -1;
        }
    }
    // A port that is taken or forbidden is a final answer and goes back to the caller; other
    // errors lead to the IPv4 attempt.
    if (fd < 0 && fehler != EADDRINUSE && fehler != EACCES) {
        // No IPv6 on this machine: IPv4 alone.
        fehler = 0;
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        a.sin_port = htons(port);
        if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &an, sizeof an) != 0 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
            fehler = errno;
            SchliesseFd(fd);
            fd = -1;
        }
    }
    if (fd >= 0 && ::listen(fd, Warteschlange) != 0) {
        fehler = errno;
        ::close(fd);
        fd = -1;
    }
    if (fd < 0)
        return fehler != 0 ? fehler : EINVAL;
    fd_ = fd;
    melder_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, &Lauscher::Anruf);
    return 0;
}

// Asks the system rather than remembering the argument of `Lausche`, because with port 0 the
// number is chosen at bind time.
std::uint16_t Lauscher::Port() const {
    sockaddr_storage a{};
    socklen_t laenge = sizeof a;
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &laenge) != 0)
        return 0;
    if (a.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
}

void Lauscher::Schliesse() {
    if (fd_ < 0)
        return;
    melder_->setEnabled(false);
    // Deleted later, not at once, since `Schliesse` may be called from a slot of the signal this
    // notifier is just delivering.
    melder_->deleteLater();
    melder_ = nullptr;
    ::close(fd_);
    fd_ = -1;
}

int Lauscher::NimmAn() {
    if (fd_ < 0)
        return -1;
    for (;;) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0 || errno != EINTR) {
            // errno is meaningful only after a failure. An empty queue (EAGAIN) skips the pause
            // and simply yields -1.
            if (fd < 0 &&
                (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)) {
                // The caller stays in the queue and the socket stays readable:
                // without a pause the window would spin until a descriptor
                // is free again.
                melder_->setEnabled(false);
                // The notifier is the timer's context object: if `Schliesse` gets it deleted
                // during the 200 ms, the timer's call is dropped instead of reaching a dead
                // pointer.
                QTimer::singleShot(AnnahmePauseMs, melder_, [m = melder_] { m->setEnabled(true); });
            }
            return fd;
        }
    }
}

// ---- Anruf ----

// The lookup of a name, shared with the thread that does it: the thread
// reports to `ziel` only while it still waits for the answer.
struct Anruf::Nachschlag {
    // Guards `ziel`. It is held from the test of `ziel` until the answer is posted, so
    // `Abbrechen`, and with it the destructor, cannot finish in between.
    std::mutex m;
    Anruf* ziel = nullptr;
};

Anruf::Anruf(QObject* eltern) : QObject(eltern) {}

Anruf::~Anruf() {
    Abbrechen();
}

void Anruf::Starte(const QString& rechner, std::uint16_t port) {
    Abbrechen();
    auto z = std::make_shared<Nachschlag>();
    z->ziel = this;
    nachschlag_ = z;
    // Common way back for every outcome of the lookup, early refusals included. Since it always
    // queues, `Starte` returns before any signal is emitted.
    const auto antworte = [z](int fehler, int systemfehler, std::vector<Adresse> adressen) {
        const std::lock_guard<std::mutex> g(z->m);
        if (!z->ziel)
            return;
        // Back on the thread the object lives on; dropped with the object.
        QMetaObject::invokeMethod(
            z->ziel,
            [ziel = z->ziel, z, fehler, systemfehler, adressen = std::move(adressen)]() mutable {
                // The answer may already be queued when `Abbrechen` or a new `Starte` runs.
                // Comparing the pointers discards such a stale answer, as `nachschlag_` is then
                // empty or belongs to the newer lookup.
                if (ziel->nachschlag_ == z)
                    ziel->Nachgeschlagen(fehler, systemfehler, std::move(adressen));
            },
            Qt::QueuedConnection);
    };
    // A name outside ASCII is looked up in its international form.
    bool ascii = true;
    for (const QChar c : rechner)
        ascii = ascii && c.unicode() < 0x80;
    const QByteArray name = ascii ? rechner.toLatin1() : QUrl::toAce(rechner);
    // toAce gives an empty result for a name it cannot convert. A zero character must be refused
    // because the C string passed to getaddrinfo would end there and a shorter, different name
    // would be looked up.
    if (name.isEmpty() || name.contains('\0')) {
        antworte(EAI_NONAME, 0, {});
        return;
    }
    try {
        // getaddrinfo cannot be interrupted, so the thread is detached and works on copies and the
        // shared `z`, not on members of this object.
        std::thread([antworte, name = std::string(name.constData()), port] {
            addrinfo hinweis{};
            hinweis.ai_family = AF_UNSPEC;
            hinweis.ai_socktype = SOCK_STREAM;
            hinweis.ai_flags = AI_ADDRCONFIG;
            addrinfo* liste = nullptr;
            const int fehler = ::getaddrinfo(name.c_str(), nullptr, &hinweis, &liste);
            // errno carries the cause just for EAI_SYSTEM and must be read here, on this thread,
            // before another call changes it.
            const int systemfehler = fehler == EAI_SYSTEM ? errno : 0;
            std::vector<Adresse> adressen;
            for (const addrinfo* i = fehler == 0 ? liste : nullptr; i; i = i->ai_next) {
                if ((i->ai_family != AF_INET && i->ai_family != AF_INET6) ||
                    i->ai_addrlen > sizeof(sockaddr_storage))
                    continue;
                Adresse a{};
                std::memcpy(&a.a, i->ai_addr, i->ai_addrlen);
                a.laenge = i->ai_addrlen;
                // getaddrinfo was given no service, so the port is still 0 in its results and is
                // filled in here in network byte order.
                if (i->ai_family == AF_INET)
                    reinterpret_cast<sockaddr_in&>(a.a).sin_port = htons(port);
                else
                    reinterpret_cast<sockaddr_in6&>(a.a).sin6_port = htons(port);
                adressen.push_back(a);
            }
            if (liste)
                ::freeaddrinfo(liste);
            antworte(fehler, systemfehler, std::move(adressen));
        }).detach();
    } catch (const std::system_error& e) {
        antworte(EAI_SYSTEM, e.code().value(), {});
    }
}

void Anruf::Abbrechen() {
    if (nachschlag_) {
        // The guard ends with this block, before `nachschlag_` is reset: the reset may free the
        // last reference, and a mutex must not be destroyed while locked.
        const std::lock_guard<std::mutex> g(nachschlag_->m);
        nachschlag_->ziel = nullptr;
    }
    nachschlag_.reset();
    if (melder_) {
        melder_->setEnabled(false);
        melder_->deleteLater();
        melder_ = nullptr;
    }
    SchliesseFd(fd_);
    fd_ = -1;
    adressen_.clear();
    naechste_ = 0;
}

void Anruf::Nachgeschlagen(int fehler, int systemfehler, std::vector<Adresse> adressen) {
    nachschlag_.reset();
    if (fehler == EAI_NONAME || fehler == EAI_NODATA || fehler == EAI_FAIL ||
        (fehler == 0 && adressen.empty())) {
        Scheitert(Ausgang::Unbekannt, {});
        return;
    }
    if (fehler != 0) {
        Scheitert(Ausgang::Anders, fehler == EAI_SYSTEM
                                       ? Systemfehler(systemfehler)
                                       : QString::fromLocal8Bit(::gai_strerror(fehler)));
        return;
    }
    adressen_ = std::move(adressen);
    naechste_ = 0;
    abgewiesen_ = false;
    letzterFehler_ = 0;
    Naechste();
}

void Anruf::Naechste() {
    while (naechste_ < adressen_.size()) {
        // The index advances before the attempt, so when the notifier below calls `Naechste`
        // again, the search goes on with the following address.
        const Adresse& a = adressen_[naechste_++];
        const int fd = ::socket(a.a.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            Merke(errno);
            continue;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&a.a), a.laenge) == 0) {
            fd_ = fd;
            Fertig();
            return;
        }
        const int fehler = errno;
        if (fehler == EINPROGRESS || fehler == EINTR) {
            // Connecting goes on; the socket becomes writable when it is done.
            fd_ = fd;
            melder_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
            connect(melder_, &QSocketNotifier::activated, this, [this] {
                int ergebnis = 0;
                socklen_t laenge = sizeof ergebnis;
                // Writability says just that the attempt has ended; SO_ERROR tells whether it
                // succeeded, with 0 meaning connected.
                if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &ergebnis, &laenge) != 0)
                    ergebnis = errno;
                // The notifier is retired before the descriptor is closed or given away, and
                // `Naechste` may then put a new one in `melder_`. It is deleted later because this
                // code runs inside its own signal.
                melder_->setEnabled(false);
                melder_->deleteLater();
                melder_ = nullptr;
                if (ergebnis == 0) {
                    Fertig();
                    return;
                }
                ::close(fd_);
                fd_ = -1;
                Merke(ergebnis);
                Naechste();
            });
            return;
        }
        ::close(fd);
        Merke(fehler);
    }
    // One address answered that nobody listens: that is what the player needs
    // to know, whatever the others said.
    if (abgewiesen_)
        Scheitert(Ausgang::Abgewiesen, {});
    else
        Scheitert(Ausgang::Anders, Systemfehler(letzterFehler_ != 0 ? letzterFehler_ : EINVAL));
}

// Refusals are kept apart from other errors. If one address gives ECONNREFUSED and the next
// ENETUNREACH, `abgewiesen_` is true and `letzterFehler_` is ENETUNREACH; `Naechste` then reports
// `Abgewiesen`.
void Anruf::Merke(int fehler) {
    if (fehler == ECONNREFUSED)
        abgewiesen_ = true;
    else
        letzterFehler_ = fehler;
}

void Anruf::Fertig() {
    const int fd = fd_;
    // Ownership is given up before the signal, so a slot that calls `Abbrechen` or `Starte` does
    // not close the descriptor it has just received.
    fd_ = -1;
    adressen_.clear();
    emit Verbunden(fd);
}

void Anruf::Scheitert(Ausgang ausgang, const QString& text) {
    // Clearing the state first lets a slot call `Starte` again straight from the signal.
    Abbrechen();
    emit Gescheitert(ausgang, text);
}

} // namespace fesko
