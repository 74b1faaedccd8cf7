// The network duel's connection over TCP (Qt Network): the greeting, the
// encryption, the heartbeat, the timeouts, and listening while a duel is
// offered. No widgets; the game flow and the dialog sit on top of it.
//
// A call begins in the clear with the greeting's fixed layout, program and
// version only (no name), so that Feskos of different versions can tell
// each other why they cannot play. The host then answers "taken" or "busy";
// once taken, both sides speak TLS 1.2 with a key from the invite code's
// secret (ECDHE-PSK with ChaCha20-Poly1305, see README): nothing else is
// said before the handshake has proved that both know the secret.
#pragma once

#include "net/einladung.h"
#include "net/nachricht.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <vector>

class QSslConfiguration;
class QSslSocket;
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

// The name the clear greeting before the encryption carries in place of the
// player's: a caller without the code learns no name.
inline constexpr char OhneName[] = "-";

// The TLS settings both sides of a duel use: TLS 1.2 with ECDHE-PSK and
// ChaCha20-Poly1305 only, no certificates. Qt 6.4 offers no external PSK
// under TLS 1.3 on the client's side.
QSslConfiguration DuellTls();
// False with a German reason when Qt has no TLS backend that can do it.
bool TlsBereit(QString* fehler);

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

// Offers a duel: listens on a port until one player has joined with the
// offer's secret and a valid greeting, then stops listening. Several callers
// are greeted at once, each within its own time limit, so that a silent
// caller or one that calls again and again keeps nobody out; the first to
// finish the handshake and greet joins. A caller that is refused (other
// program, other version, garbage, a wrong code, silence) is reported and the
// offer goes on; one beyond `MaxWartend` callers at once is told that the
// host is busy.
class Anbieter : public QObject {
    Q_OBJECT
public:
    // Callers greeted at once; a real guest greets within a round trip, so a
    // few are plenty, and each costs a socket until it greets or its time is up.
    static constexpr int MaxWartend = 4;

    Anbieter(const QString& name, const Zeiten& zeiten, QObject* eltern = nullptr);
    ~Anbieter() override;

    // Starts listening on `wo` (every address of the machine by default);
    // false with a German reason when not. Every offer has a new secret.
    bool Lausche(quint16 port, QString* fehler, const QHostAddress& wo = QHostAddress::Any);
    quint16 Port() const;
    bool Lauscht() const;
    // Stops listening and drops the callers that are still greeting.
    void HoereAuf();
    // This machine's addresses to tell the other player (loopback left out
    // unless it is the only one).
    static QStringList Adressen();
    // The invite that tells a guest how to join this offer: the addresses it
    // listens on (this machine's, see Adressen()), the port and the secret.
    Einladung Einladen() const;
    // The offer's secret; a test may set the one of an earlier offer.
    QByteArray Geheimnis() const { return geheimnis_; }
    void SetzeGeheimnis(const QByteArray& g);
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
    void Vorgruss(QSslSocket* s);
    void Verschluesselt(QSslSocket* s);
    void Begruesst(QSslSocket* s, const Nachricht& n);
    void Weist(QSslSocket* s, const QString& grund);
    void Vergiss(QSslSocket* s);
    void AnnahmeFehler();

    // A caller being greeted: its socket, its connection once encrypted, the
    // reader of its clear greeting and the timer of its own time limit.
    struct Wartender {
        QSslSocket* s;              // a child of this object, later of `v`
        Verbindung* v = nullptr;    // a child of this object
        std::shared_ptr<Leser> vor; // the clear greeting
        QTimer* frist = nullptr;    // a child of `s`
    };
    Wartender* Finde(QSslSocket* s);

    QString name_;
    Zeiten zeiten_;
    QByteArray geheimnis_;
    QByteArray schluessel_;
    QHostAddress wo_;
    QTcpServer* server_;
    std::vector<Wartender> wartende_;
    int abgewiesene_ = 0;
    int besetzte_ = 0; // callers told that the host is busy whose sockets still close
};

// Joins an offered duel: connects (looking the host's name up first, trying
// the addresses in turn), greets in the clear, proves that it knows the
// secret in the encrypted handshake, greets with the player's name and waits
// for the host's greeting and its word that the duel begins.
class Beitritt : public QObject {
    Q_OBJECT
public:
    Beitritt(const QString& name, const Zeiten& zeiten, QObject* eltern = nullptr);
    ~Beitritt() override;

    // Joins at the first of `rechner` that answers on `port` with the secret
    // of an invite.
    void Verbinde(const QStringList& rechner, quint16 port, const QByteArray& geheimnis);
    // Joins with an invite alone: at the home router's outer address first,
    // then at the host's own addresses.
    void Verbinde(const Einladung& e);
    // Gives up connecting.
    void Abbrechen();

signals:
    // The host has greeted. The receiver owns `v` (held: see Verbindung::Halte).
    void Verbunden(fesko::Verbindung* v, const QString& gastgeberName);
    void Fehlgeschlagen(const QString& grund);

private:
    void Beginne(const QList<std::pair<QString, quint16>>& liste, const QByteArray& geheimnis);
    void Rufe();
    void Angeschlossen();
    void Vorgruss();
    void Verschluesselt();
    void Gehoert(const Nachricht& n);
    void Scheitert(const QString& grund);

    QString name_;
    Zeiten zeiten_;
    QList<std::pair<QString, quint16>> liste_; // the addresses still to try, with their ports
    quint16 port_ = 0;
    QByteArray schluessel_;
    QString rechner_;
    QString ziel_;
    QSslSocket* anruf_ = nullptr; // connecting, greeting in the clear, shaking hands
    Leser vor_;                   // the host's clear greeting and word
    bool vorGegruesst_ = false;   // the host's clear greeting has come
    bool tls_ = false;            // the handshake has begun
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
