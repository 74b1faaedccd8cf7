// TCP over the system's sockets, driven by Qt Core's event loop: a connected
// socket, a listening one, and the way to a host by name. Nothing blocks the
// window: every descriptor is non-blocking and a name is looked up on a thread
// of its own. Kept this small so that the game does not load a network
// library at every start for a duel that is rarely played.
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sys/socket.h>
#include <vector>

class QSocketNotifier;

namespace fesko {

// The text of a system error number, in the language of the system's messages.
QString Systemfehler(int fehler);

// One connected TCP socket. Bytes to send that the system does not take at
// once wait here and go out as soon as it can take them.
class Sockel : public QObject {
    Q_OBJECT
public:
    // Takes over a connected socket descriptor (also one that is not
    // connected, or -1: then the socket is closed from the start).
    explicit Sockel(int fd, QObject* eltern = nullptr);
    // Closes at once; what still waits to be sent is lost.
    ~Sockel() override;

    bool Offen() const { return fd_ >= 0 && !schliesst_; }
    // Reads what has arrived: the number of bytes, 0 when nothing more waits
    // now, -1 when the other side has closed or the connection is broken.
    long Lies(char* ziel, std::size_t groesse);
    // Queues the bytes and sends what the system takes now; false when the
    // connection is broken (it is closed then).
    bool Schreibe(const std::uint8_t* daten, std::size_t n);
    // Bytes written but not yet taken by the system.
    std::size_t Ungesendet() const { return aus_.size() - gesendet_; }
    // Closes once everything written has been sent (or sending fails).
    void Schliesse();
    // Closes at once.
    void Verwirf();
    // The other side's address as text (an IPv4 address carried in an IPv6
    // one as plain IPv4); empty when not known.
    QString Gegenstelle() const { return gegenstelle_; }

signals:
    // Bytes or the end of the connection wait to be read.
    void Lesbar();
    // Sending what waited failed: the connection is broken and closed.
    void Gebrochen();

private:
    bool SendeWartendes();
    void Zu();

    int fd_;
    QString gegenstelle_;
    bool schliesst_ = false;
    std::vector<std::uint8_t> aus_;
    std::size_t gesendet_ = 0;
    QSocketNotifier* lesen_ = nullptr;
    QSocketNotifier* schreiben_ = nullptr;
};

// Listens for callers on one port of every address of the machine.
class Lauscher : public QObject {
    Q_OBJECT
public:
    explicit Lauscher(QObject* eltern = nullptr);
    ~Lauscher() override;

    // Starts listening (port 0: any free one); 0 or the system's error number.
    int Lausche(std::uint16_t port);
    bool Lauscht() const { return fd_ >= 0; }
    std::uint16_t Port() const;
    void Schliesse();
    // The next waiting caller's descriptor (non-blocking, closed on exec), or -1.
    int NimmAn();

signals:
    // Callers wait to be taken.
    void Anruf();

private:
    int fd_ = -1;
    QSocketNotifier* melder_ = nullptr;
};

// Connects to a host given by name or address: the name is looked up on a
// thread of its own, then each of its addresses is tried in turn.
class Anruf : public QObject {
    Q_OBJECT
public:
    enum class Ausgang {
        Unbekannt,  // no such host
        Abgewiesen, // the host answers, but nobody listens on the port
        Anders,     // another failure, with the system's text
    };

    explicit Anruf(QObject* eltern = nullptr);
    // A lookup still running is forgotten; its result reaches nobody.
    ~Anruf() override;

    // Starts connecting; exactly one of the signals follows, never before
    // control has returned to the event loop.
    void Starte(const QString& rechner, std::uint16_t port);
    // Gives up; no signal follows.
    void Abbrechen();

    struct Nachschlag;
    struct Adresse {
        sockaddr_storage a;
        socklen_t laenge;
    };

signals:
    // The receiver owns the connected descriptor.
    void Verbunden(int fd);
    void Gescheitert(fesko::Anruf::Ausgang ausgang, const QString& text);

private:
    void Nachgeschlagen(int fehler, int systemfehler, std::vector<Adresse> adressen);
    void Naechste();
    void Merke(int fehler);
    void Fertig();
    void Scheitert(Ausgang ausgang, const QString& text);

    std::shared_ptr<Nachschlag> nachschlag_;
    std::vector<Adresse> adressen_;
    std::size_t naechste_ = 0;
    bool abgewiesen_ = false;
    int letzterFehler_ = 0;
    int fd_ = -1;
    QSocketNotifier* melder_ = nullptr;
};

} // namespace fesko
