#include "net/verbindung.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSignalBlocker>
#include <QTcpServer>
#include <QTcpSocket>

namespace fesko {

namespace {

// Bytes read from the socket at a time; the reader needs nothing bigger.
constexpr qint64 LeseStueck = 4096;
// A peer that does not read what we send is as good as dead.
constexpr qint64 MaxUngesendet = 64 * 1024;

QString Deutsch(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

QString PruefeGruss(const Nachricht& n) {
    if (n.art != Art::Hallo || n.programm != ProgrammName)
        return QStringLiteral("Die Gegenstelle ist kein Fesko.");
    if (n.version != ProtokollVersion)
        return QStringLiteral("Das Fesko auf der anderen Seite spricht Version %1 des "
                              "Netzwerkspiels, dieses Version %2. Beide brauchen dieselbe "
                              "Fesko-Version.")
            .arg(n.version)
            .arg(ProtokollVersion);
    return {};
}

Verbindung::Verbindung(QTcpSocket* socket, const Zeiten& zeiten, QObject* eltern)
    : QObject(eltern), socket_(socket) {
    socket_->setParent(this);
    // Moves are a few bytes each; they go out at once.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::readyRead, this, &Verbindung::Lies);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        Abbrechen(Trennung::Abbruch, QStringLiteral("Die Verbindung ist abgebrochen."));
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        Abbrechen(Trennung::Abbruch, QStringLiteral("Die Verbindung ist abgebrochen."));
    });
    herzschlag_.setInterval(zeiten.herzschlag);
    connect(&herzschlag_, &QTimer::timeout, this, [this] { Sende(Nachricht::Herzschlag()); });
    herzschlag_.start();
    stille_.setSingleShot(true);
    stille_.setInterval(zeiten.stille);
    connect(&stille_, &QTimer::timeout, this, [this] {
        Abbrechen(Trennung::Stille,
                  QStringLiteral("Seit %1 Sekunden kam von der anderen Seite kein Lebenszeichen.")
                      .arg((stille_.interval() + 999) / 1000));
    });
    stille_.start();
    if (socket_->state() != QAbstractSocket::ConnectedState)
        offen_ = false;
    // Bytes may have arrived before we took the socket over.
    if (socket_->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &Verbindung::Lies);
}

Verbindung::~Verbindung() {
    Trenne();
    // The socket goes with this object; nothing it signals on its way reaches us.
    disconnect(socket_, nullptr, this, nullptr);
}

void Verbindung::Sende(const Nachricht& n) {
    if (!offen_)
        return;
    const std::vector<std::uint8_t> b = Schreibe(n);
    if (b.empty())
        return;
    if (socket_->bytesToWrite() > MaxUngesendet) {
        Abbrechen(Trennung::Stille, QStringLiteral("Die andere Seite nimmt nichts mehr an."));
        return;
    }
    socket_->write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size()));
    // Out at once, not when control is back in the event loop: the other
    // side can show a move while this side is still drawing it.
    socket_->flush();
}

void Verbindung::Trenne() {
    if (!offen_)
        return;
    // A goodbye that no longer gets through is no news: nothing is signalled.
    const QSignalBlocker still(this);
    Sende(Nachricht::Tschuess());
    socket_->flush();
    offen_ = false;
    herzschlag_.stop();
    stille_.stop();
    // The goodbye still goes out; the socket closes once it has been written.
    socket_->disconnectFromHost();
}

void Verbindung::Abbrechen(Trennung art, const QString& grund) {
    if (!offen_)
        return;
    offen_ = false;
    herzschlag_.stop();
    stille_.stop();
    socket_->abort();
    emit Getrennt(art, grund);
}

void Verbindung::Halte(bool an) {
    gehalten_ = an;
    if (!an)
        QTimer::singleShot(0, this, &Verbindung::Liefere);
}

QString Verbindung::Gegenstelle() const {
    return socket_->peerAddress().toString();
}

void Verbindung::Lies() {
    if (!offen_)
        return;
    char puffer[LeseStueck];
    qint64 n = 0;
    bool etwas = false;
    while (offen_ && (n = socket_->read(puffer, LeseStueck)) > 0) {
        etwas = true;
        if (!leser_.Fuettere(reinterpret_cast<const std::uint8_t*>(puffer),
                             static_cast<std::size_t>(n))) {
            Abbrechen(Trennung::Fehler, QStringLiteral("Die andere Seite hat Ungültiges "
                                                       "geschickt: %1.")
                                            .arg(Deutsch(leser_.Fehler())));
            return;
        }
    }
    if (etwas)
        stille_.start();
    Liefere();
}

void Verbindung::Liefere() {
    // A receiver may run a nested event loop (a question box, the wait for
    // the other side's answer); messages that arrive meanwhile are delivered
    // from there, still in order. A receiver that wants them to wait holds
    // the connection.
    QPointer<Verbindung> lebt(this);
    while (lebt && offen_ && !gehalten_) {
        std::optional<Nachricht> n = leser_.Naechste();
        if (!n)
            break;
        if (n->art == Art::Herzschlag)
            continue;
        if (n->art == Art::Tschuess) {
            Abbrechen(Trennung::Abschied,
                      QStringLiteral("Die andere Seite hat das Spiel verlassen."));
            break;
        }
        emit Empfangen(*n);
    }
}

Anbieter::Anbieter(const QString& name, const Zeiten& zeiten, QObject* eltern)
    : QObject(eltern), name_(name), zeiten_(zeiten), server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &Anbieter::NeuerAnruf);
    frist_.setSingleShot(true);
    frist_.setInterval(zeiten.handschlag);
    connect(&frist_, &QTimer::timeout, this,
            [this] { Weist(QStringLiteral("Ein Anrufer hat sich nicht rechtzeitig gemeldet.")); });
}

Anbieter::~Anbieter() {
    HoereAuf();
}

bool Anbieter::Lausche(quint16 port, QString* fehler) {
    if (server_->isListening())
        server_->close();
    if (server_->listen(QHostAddress::Any, port))
        return true;
    if (fehler) {
        *fehler =
            server_->serverError() == QAbstractSocket::AddressInUseError
                ? QStringLiteral("Port %1 ist schon belegt. Bitte einen anderen wählen.").arg(port)
                : QStringLiteral("Auf Port %1 kann kein Spiel angeboten werden (%2).")
                      .arg(port)
                      .arg(server_->errorString());
    }
    return false;
}

quint16 Anbieter::Port() const {
    return server_->serverPort();
}

bool Anbieter::Lauscht() const {
    return server_->isListening();
}

void Anbieter::HoereAuf() {
    server_->close();
    frist_.stop();
    if (kandidat_)
        delete kandidat_.data();
}

QStringList Anbieter::Adressen() {
    QStringList aussen;
    QStringList innen;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol &&
            (a.protocol() != QAbstractSocket::IPv6Protocol || a.isLinkLocal()))
            continue;
        (a.isLoopback() ? innen : aussen) << a.toString();
    }
    return aussen.isEmpty() ? innen : aussen;
}

void Anbieter::NeuerAnruf() {
    while (QTcpSocket* s = server_->nextPendingConnection()) {
        if (kandidat_) {
            // One caller at a time; the next may try again.
            s->abort();
            s->deleteLater();
            continue;
        }
        kandidat_ = new Verbindung(s, zeiten_, this);
        connect(kandidat_, &Verbindung::Empfangen, this, &Anbieter::Begruesst);
        connect(kandidat_, &Verbindung::Getrennt, this,
                [this](Trennung, const QString& grund) { Weist(grund); });
        frist_.start();
    }
}

void Anbieter::Begruesst(const Nachricht& n) {
    Verbindung* v = kandidat_;
    const QString fehler = PruefeGruss(n);
    if (!fehler.isEmpty()) {
        // Another version learns ours, so that its player is told why.
        if (n.art == Art::Hallo && n.programm == ProgrammName)
            v->Sende(Nachricht::Hallo(name_.toStdString()));
        Weist(fehler);
        return;
    }
    frist_.stop();
    server_->close();
    v->Halte(true);
    disconnect(v, nullptr, this, nullptr);
    v->setParent(nullptr);
    kandidat_ = nullptr;
    v->Sende(Nachricht::Hallo(name_.toStdString()));
    emit Verbunden(v, QString::fromStdString(n.name));
}

void Anbieter::Weist(const QString& grund) {
    frist_.stop();
    if (Verbindung* v = kandidat_) {
        kandidat_ = nullptr;
        disconnect(v, nullptr, this, nullptr);
        v->Trenne();
        v->deleteLater();
    }
    emit Abgewiesen(grund);
}

Beitritt::Beitritt(const QString& name, const Zeiten& zeiten, QObject* eltern)
    : QObject(eltern), name_(name), zeiten_(zeiten) {
    frist_.setSingleShot(true);
    frist_.setInterval(zeiten.handschlag);
    connect(&frist_, &QTimer::timeout, this, [this] {
        Scheitert(QStringLiteral("%1 hat sich nicht rechtzeitig gemeldet.").arg(ziel_));
    });
}

Beitritt::~Beitritt() {
    Abbrechen();
}

void Beitritt::Verbinde(const QString& rechner, quint16 port) {
    Abbrechen();
    ziel_ = QStringLiteral("%1:%2").arg(rechner).arg(port);
    socket_ = new QTcpSocket(this);
    connect(
        socket_, &QTcpSocket::errorOccurred, this, [this, rechner](QAbstractSocket::SocketError f) {
            switch (f) {
            case QAbstractSocket::HostNotFoundError:
                Scheitert(QStringLiteral("Der Rechner „%1“ wurde nicht gefunden.").arg(rechner));
                break;
            case QAbstractSocket::ConnectionRefusedError:
                Scheitert(QStringLiteral("Auf %1 wird gerade kein Spiel angeboten.").arg(ziel_));
                break;
            default:
                Scheitert(QStringLiteral("Keine Verbindung zu %1 (%2).")
                              .arg(ziel_, socket_->errorString()));
                break;
            }
        });
    connect(socket_, &QTcpSocket::connected, this, [this] {
        QTcpSocket* s = socket_;
        socket_ = nullptr;
        disconnect(s, nullptr, this, nullptr);
        verbindung_ = new Verbindung(s, zeiten_, this);
        connect(verbindung_, &Verbindung::Getrennt, this,
                [this](Trennung, const QString& grund) { Scheitert(grund); });
        connect(verbindung_, &Verbindung::Empfangen, this, [this](const Nachricht& n) {
            const QString fehler = PruefeGruss(n);
            if (!fehler.isEmpty()) {
                Scheitert(fehler);
                return;
            }
            frist_.stop();
            Verbindung* v = verbindung_;
            verbindung_ = nullptr;
            v->Halte(true);
            disconnect(v, nullptr, this, nullptr);
            v->setParent(nullptr);
            emit Verbunden(v, QString::fromStdString(n.name));
        });
        verbindung_->Sende(Nachricht::Hallo(name_.toStdString()));
    });
    frist_.start();
    socket_->connectToHost(rechner, port);
}

void Beitritt::Abbrechen() {
    frist_.stop();
    if (socket_) {
        disconnect(socket_, nullptr, this, nullptr);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    if (Verbindung* v = verbindung_) {
        verbindung_ = nullptr;
        disconnect(v, nullptr, this, nullptr);
        v->Trenne();
        v->deleteLater();
    }
}

void Beitritt::Scheitert(const QString& grund) {
    Abbrechen();
    emit Fehlgeschlagen(grund);
}

} // namespace fesko
