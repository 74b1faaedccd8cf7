// The network duel's connection over TCP (Qt Network): the greeting, the
// heartbeat, the timeouts, and listening while a duel is offered. No widgets;
// the game flow and the dialog sit on top of it.
#pragma once

#include "net/nachricht.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

class QTcpServer;
class QTcpSocket;

namespace fesko {

// The times the connection works with, in milliseconds. Tests shorten them.
struct Zeiten {
    int herzschlag = 1000; // a sign of life this often
    int stille = 5000;     // nothing heard for this long: the connection is dead
    int handschlag = 8000; // connecting and greeting must be done within this
};

// The default port of an offered duel.
inline constexpr quint16 StandardPort = 47110;

// Why a connection ended.
enum class Trennung {
    Abschied, // the other side said goodbye (it ended the duel or the program)
    Abbruch,  // the connection broke off (the other program crashed, the network dropped)
    Stille,   // nothing heard within the time limit
    Fehler,   // the other side sent what the protocol does not allow
};

// One open connection: sends messages, delivers the received ones in order,
// keeps itself alive with heartbeats and notices a silent or broken peer.
class Verbindung : public QObject {
    Q_OBJECT
public:
    // Takes over a connected socket; it becomes this object's child.
    Verbindung(QTcpSocket* socket, const Zeiten& zeiten, QObject* eltern = nullptr);
    // Takes over a connected socket descriptor.
    Verbindung(int fd, const Zeiten& zeiten, QObject* eltern = nullptr);
    // Says goodbye if the connection is still open.
    ~Verbindung() override;

    bool Offen() const { return offen_; }
    void Sende(const Nachricht& n);
    // Says goodbye and closes; no Getrennt follows.
    void Trenne();
    // Ends the connection because of the other side's fault; Getrennt follows.
    void Abbrechen(Trennung art, const QString& grund);
    // While held, received messages wait in order; they follow when released.
    void Halte(bool an);
    // The other side's address, for messages (an IPv4 caller on the
    // listener for both kinds of address shows as plain IPv4).
    QString Gegenstelle() const;

signals:
    // Every received message but heartbeats and the goodbye.
    void Empfangen(const fesko::Nachricht& n);
    // The connection has ended; emitted once. `grund` says why, in German.
    void Getrennt(fesko::Trennung art, const QString& grund);

private:
    void Lies();
    void Liefere();
    void Abgebrochen();

    QTcpSocket* socket_;
    QString gegenstelle_;
    Leser leser_;
    QTimer herzschlag_;
    QTimer stille_;
    bool offen_ = true;
    bool gehalten_ = false;
    bool sendet_ = false; // within Sende: a failure there delivers nothing more
};

// Offers a duel: listens on a port until one player has joined with a valid
// greeting, then stops listening. Several callers are greeted at once, each
// within its own time limit, so that a silent caller or one that calls again
// and again keeps nobody out; the first valid greeting joins. A caller that is
// refused (other program, other version, garbage, silence) is reported and
// the offer goes on; one beyond `MaxWartend` callers at once is told that the
// host is busy.
class Anbieter : public QObject {
    Q_OBJECT
public:
    // Callers greeted at once; a real guest greets within a round trip, so a
    // few are plenty, and each costs a socket until it greets or its time is up.
    static constexpr int MaxWartend = 4;

    Anbieter(const QString& name, const Zeiten& zeiten, QObject* eltern = nullptr);
    ~Anbieter() override;

    // Starts listening on every address of the machine; false with a German reason when not.
    bool Lausche(quint16 port, QString* fehler);
    quint16 Port() const;
    bool Lauscht() const;
    // Stops listening and drops the callers that are still greeting.
    void HoereAuf();
    // This machine's addresses to tell the other player (loopback left out
    // unless it is the only one).
    static QStringList Adressen();
    // Callers being greeted now.
    int Wartende() const { return static_cast<int>(wartende_.size()); }
    // Callers turned away since listening began (refused, silent, gone, or
    // told that the host was busy).
    int Abgewiesene() const { return abgewiesene_; }

signals:
    // A player has joined. The receiver owns `v` (held: see Verbindung::Halte).
    void Verbunden(fesko::Verbindung* v, const QString& gastName);
    // A caller was refused; the offer goes on.
    void Abgewiesen(const QString& grund);

private:
    void NeuerAnruf();
    void Besetzt(QTcpSocket* s);
    void Begruesst(Verbindung* v, const Nachricht& n);
    void Weist(Verbindung* v, const QString& grund);
    void Vergiss(Verbindung* v);
    void AnnahmeFehler();

    // A caller being greeted and the timer of its own time limit.
    struct Wartender {
        Verbindung* v; // a child of this object
        QTimer* frist; // a child of `v`
    };

    QString name_;
    Zeiten zeiten_;
    QTcpServer* server_;
    std::vector<Wartender> wartende_;
    int abgewiesene_ = 0;
    int besetzte_ = 0; // callers told that the host is busy whose sockets still close
};

// Joins an offered duel: connects (looking the host's name up first), greets
// and waits for the host's greeting and its word that the duel begins.
class Beitritt : public QObject {
    Q_OBJECT
public:
    Beitritt(const QString& name, const Zeiten& zeiten, QObject* eltern = nullptr);
    ~Beitritt() override;

    void Verbinde(const QString& rechner, quint16 port);
    // Gives up connecting.
    void Abbrechen();

signals:
    // The host has greeted. The receiver owns `v` (held: see Verbindung::Halte).
    void Verbunden(fesko::Verbindung* v, const QString& gastgeberName);
    void Fehlgeschlagen(const QString& grund);

private:
    void Angeschlossen();
    void Gehoert(const Nachricht& n);
    void Scheitert(const QString& grund);

    QString name_;
    Zeiten zeiten_;
    QString rechner_;
    QString ziel_;
    QTcpSocket* anruf_ = nullptr; // connecting
    QPointer<Verbindung> verbindung_;
    QString gastgeber_; // the host's name once its greeting has come
    QTimer frist_;
};

// The check of a greeting both sides make; empty when it is accepted.
QString PruefeGruss(const Nachricht& n);

// Why the reader refused the input, in the player's language: its German
// reason where no catalogue is loaded.
QString LeserFehler(const Leser& leser);

} // namespace fesko
