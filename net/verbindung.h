// The network duel's connection over TCP: the greeting, the heartbeat, the
// timeouts, and listening while a duel is offered. No widgets; the game flow
// and the dialog sit on top of it.
#pragma once

#include "net/nachricht.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace fesko {

class Anruf;
class Lauscher;
class Sockel;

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
    // The other side's address, for messages.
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

    Sockel* socket_;
    Leser leser_;
    QTimer herzschlag_;
    QTimer stille_;
    bool offen_ = true;
    bool gehalten_ = false;
};

// Offers a duel: listens on a port until one player has joined with a valid
// greeting, then stops listening. A caller that is refused (other program,
// other version, garbage, silence) is reported and the offer goes on.
class Anbieter : public QObject {
    Q_OBJECT
public:
    Anbieter(const QString& name, const Zeiten& zeiten, QObject* eltern = nullptr);
    ~Anbieter() override;

    // Starts listening on every address of the machine; false with a German reason when not.
    bool Lausche(quint16 port, QString* fehler);
    quint16 Port() const;
    bool Lauscht() const;
    // Stops listening and drops a caller that is still greeting.
    void HoereAuf();
    // This machine's addresses to tell the other player (loopback left out
    // unless it is the only one).
    static QStringList Adressen();

signals:
    // A player has joined. The receiver owns `v` (held: see Verbindung::Halte).
    void Verbunden(fesko::Verbindung* v, const QString& gastName);
    // A caller was refused; the offer goes on.
    void Abgewiesen(const QString& grund);

private:
    void NeuerAnruf();
    void Begruesst(const Nachricht& n);
    void Weist(const QString& grund);

    QString name_;
    Zeiten zeiten_;
    Lauscher* server_;
    QPointer<Verbindung> kandidat_;
    QTimer frist_;
};

// Joins an offered duel: connects, greets and waits for the host's greeting.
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
    void Scheitert(const QString& grund);

    QString name_;
    Zeiten zeiten_;
    QString ziel_;
    Anruf* anruf_ = nullptr;
    QPointer<Verbindung> verbindung_;
    QTimer frist_;
};

// The check of a greeting both sides make; empty when it is accepted.
QString PruefeGruss(const Nachricht& n);

} // namespace fesko
