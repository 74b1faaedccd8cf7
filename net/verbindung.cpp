#include "net/verbindung.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QSignalBlocker>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <unistd.h>

namespace fesko {

namespace {

// Bytes read from the socket at a time; the reader needs nothing bigger.
constexpr qint64 LeseStueck = 4096;
// What Qt may read ahead of us: a peer cannot make it hold more.
constexpr qint64 LesePuffer = 4 * LeseStueck;
// A peer that does not read what we send is as good as dead.
constexpr qint64 MaxUngesendet = 64 * 1024;
// How long the listener pauses when taking a caller failed, for example
// because the system had no descriptor left.
constexpr int AnnahmePauseMs = 200;
// Callers told that the host is busy whose connections may still be open,
// waiting for them to hang up; beyond that they are cut off at once.
constexpr int MaxBesetzte = 16;

void SchreibeAuf(QTcpSocket& s, const Nachricht& n) {
    const std::vector<std::uint8_t> b = Schreibe(n);
    s.write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size()));
}

QTcpSocket* UebernimmDeskriptor(int fd) {
    auto* s = new QTcpSocket;
    if (fd >= 0 && !s->setSocketDescriptor(fd))
        ::close(fd);
    return s;
}

} // namespace

QString LeserFehler(const Leser& leser) {
    QString text = QCoreApplication::translate("fesko::Leser", leser.FehlerMuster());
    for (const std::string& wert : leser.FehlerWerte())
        text = text.arg(QCoreApplication::translate("fesko::Leser", wert.c_str()));
    return text;
}

QString PruefeGruss(const Nachricht& n) {
    if (n.art != Art::Hallo || n.programm != ProgrammName)
        return Verbindung::tr("Die Gegenstelle ist kein Fesko.");
    if (n.version != ProtokollVersion)
        return Verbindung::tr("Das Fesko auf der anderen Seite spricht Version %1 des "
                              "Netzwerkspiels, dieses Version %2. Beide brauchen dieselbe "
                              "Fesko-Version.")
            .arg(n.version)
            .arg(ProtokollVersion);
    return {};
}

Verbindung::Verbindung(QTcpSocket* socket, const Zeiten& zeiten, QObject* eltern)
    : QObject(eltern), socket_(socket) {
    socket_->setParent(this);
    socket_->setReadBufferSize(LesePuffer);
    // Moves are a few bytes each; they go out at once.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QIODevice::readyRead, this, &Verbindung::Lies);
    connect(socket_, &QAbstractSocket::disconnected, this, &Verbindung::Abgebrochen);
    connect(socket_, &QAbstractSocket::errorOccurred, this, &Verbindung::Abgebrochen);
    herzschlag_.setInterval(zeiten.herzschlag);
    connect(&herzschlag_, &QTimer::timeout, this, [this] { Sende(Nachricht::Herzschlag()); });
    herzschlag_.start();
    stille_.setSingleShot(true);
    stille_.setInterval(zeiten.stille);
    connect(&stille_, &QTimer::timeout, this, [this] {
        Abbrechen(Trennung::Stille,
                  tr("Seit %1 Sekunden kam von der anderen Seite kein Lebenszeichen.")
                      .arg((stille_.interval() + 999) / 1000));
    });
    stille_.start();
    if (socket_->state() != QAbstractSocket::ConnectedState) {
        offen_ = false;
        herzschlag_.stop();
        stille_.stop();
        return;
    }
    // A caller over IPv4 on the listener for both kinds of address.
    const QHostAddress a = socket_->peerAddress();
    bool v4 = false;
    const quint32 ip = a.toIPv4Address(&v4);
    gegenstelle_ = v4 ? QHostAddress(ip).toString() : a.toString();
    // What came before this object took over is read once control is back.
    if (socket_->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &Verbindung::Lies, Qt::QueuedConnection);
}

Verbindung::Verbindung(int fd, const Zeiten& zeiten, QObject* eltern)
    : Verbindung(UebernimmDeskriptor(fd), zeiten, eltern) {}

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
        Abbrechen(Trennung::Stille, tr("Die andere Seite nimmt nichts mehr an."));
        return;
    }
    // Out at once, not when control is back in the event loop: the other
    // side can show a move while this side is still drawing it. A failure
    // ends the connection from within flush().
    sendet_ = true;
    socket_->write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size()));
    socket_->flush();
    sendet_ = false;
}

void Verbindung::Abgebrochen() {
    if (!offen_)
        return;
    // What came before the end is delivered first, but not into the middle
    // of a send: the sender learns of the end alone.
    QPointer<Verbindung> lebt(this);
    if (!sendet_)
        Lies();
    if (lebt)
        Abbrechen(Trennung::Abbruch, tr("Die Verbindung ist abgebrochen."));
}

void Verbindung::Trenne() {
    if (!offen_)
        return;
    // A goodbye that no longer gets through is no news: nothing is signalled.
    const QSignalBlocker still(this);
    Sende(Nachricht::Tschuess());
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
    return gegenstelle_;
}

void Verbindung::Lies() {
    if (!offen_)
        return;
    char puffer[LeseStueck];
    bool etwas = false;
    for (;;) {
        const qint64 n = socket_->read(puffer, LeseStueck);
        if (n <= 0)
            break;
        etwas = true;
        if (!leser_.Fuettere(reinterpret_cast<const std::uint8_t*>(puffer),
                             static_cast<std::size_t>(n))) {
            Abbrechen(Trennung::Fehler, tr("Die andere Seite hat Ungültiges "
                                           "geschickt: %1.")
                                            .arg(LeserFehler(leser_)));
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
            Abbrechen(Trennung::Abschied, tr("Die andere Seite hat das Spiel verlassen."));
            break;
        }
        emit Empfangen(*n);
    }
}

Anbieter::Anbieter(const QString& name, const Zeiten& zeiten, QObject* eltern)
    : QObject(eltern), name_(name), zeiten_(zeiten), server_(new QTcpServer(this)) {
    // A duel goes straight from one computer to the other.
    server_->setProxy(QNetworkProxy::NoProxy);
    connect(server_, &QTcpServer::newConnection, this, &Anbieter::NeuerAnruf);
    connect(server_, &QTcpServer::acceptError, this, &Anbieter::AnnahmeFehler);
}

Anbieter::~Anbieter() {
    HoereAuf();
}

bool Anbieter::Lausche(quint16 port, QString* fehler) {
    HoereAuf();
    abgewiesene_ = 0;
    // Callers over IPv6 and IPv4 alike; IPv4 alone where the machine has no IPv6.
    if (server_->listen(QHostAddress::Any, port))
        return true;
    if (fehler) {
        *fehler = server_->serverError() == QAbstractSocket::AddressInUseError
                      ? tr("Port %1 ist schon belegt. Bitte einen anderen wählen.").arg(port)
                      : tr("Auf Port %1 kann kein Spiel angeboten werden (%2).")
                            .arg(port)
                            .arg(server_->errorString());
    }
    return false;
}

quint16 Anbieter::Port() const {
    return server_->isListening() ? server_->serverPort() : 0;
}

bool Anbieter::Lauscht() const {
    return server_->isListening();
}

void Anbieter::HoereAuf() {
    server_->close();
    std::vector<Wartender> weg;
    weg.swap(wartende_);
    for (const Wartender& w : weg) {
        disconnect(w.v, nullptr, this, nullptr);
        w.v->Trenne();
        // One of them may be what called us.
        w.v->deleteLater();
    }
}

QStringList Anbieter::Adressen() {
    QStringList aussen;
    QStringList innen;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        // Addresses of interfaces that are down cannot be reached.
        if (!i.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            QHostAddress a = e.ip();
            // Link-local addresses need the interface's name to be reached.
            if ((a.protocol() != QAbstractSocket::IPv4Protocol &&
                 a.protocol() != QAbstractSocket::IPv6Protocol) ||
                a.isLinkLocal())
                continue;
            a.setScopeId(QString());
            (a.isLoopback() ? innen : aussen) << a.toString();
        }
    }
    aussen.removeDuplicates();
    innen.removeDuplicates();
    return aussen.isEmpty() ? innen : aussen;
}

void Anbieter::AnnahmeFehler() {
    // Qt stops taking callers after a failed accept (no descriptor left, the
    // system short of memory); the caller stays in the system's queue. The
    // offer tries again a little later instead of going deaf for good, and
    // without spinning the window meanwhile.
    QTimer::singleShot(AnnahmePauseMs, server_, [s = server_] {
        if (s->isListening())
            s->resumeAccepting();
    });
}

void Anbieter::NeuerAnruf() {
    while (QTcpSocket* s = server_->nextPendingConnection()) {
        if (Wartende() >= MaxWartend) {
            Besetzt(s);
            continue;
        }
        auto* v = new Verbindung(s, zeiten_, this);
        auto* frist = new QTimer(v);
        frist->setSingleShot(true);
        frist->setInterval(zeiten_.handschlag);
        connect(frist, &QTimer::timeout, this,
                [this, v] { Weist(v, tr("Ein Anrufer hat sich nicht rechtzeitig gemeldet.")); });
        wartende_.push_back({v, frist});
        connect(v, &Verbindung::Empfangen, this,
                [this, v](const Nachricht& n) { Begruesst(v, n); });
        connect(v, &Verbindung::Getrennt, this,
                [this, v](Trennung, const QString& grund) { Weist(v, grund); });
        if (!v->Offen()) {
            Weist(v, tr("Die Verbindung ist abgebrochen."));
            continue;
        }
        frist->start();
    }
}

void Anbieter::Besetzt(QTcpSocket* s) {
    // The greeting first: a Fesko of another version reads only that and
    // learns why it cannot join; one of this version reads the notice.
    SchreibeAuf(*s, Nachricht::Hallo(name_.toStdString()));
    SchreibeAuf(*s, Nachricht::Besetztmeldung());
    s->flush();
    ++abgewiesene_;
    if (besetzte_ >= MaxBesetzte) {
        s->abort();
        s->deleteLater();
    } else {
        // The caller hangs up once it has read the notice; what it sends
        // meanwhile is read and dropped, so that the connection ends in
        // order and the notice is not lost to a reset.
        ++besetzte_;
        connect(s, &QObject::destroyed, this, [this] { --besetzte_; });
        connect(s, &QIODevice::readyRead, s, [s] { s->readAll(); });
        connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
        QTimer::singleShot(zeiten_.handschlag, s, [s] {
            s->abort();
            s->deleteLater();
        });
    }
    emit Abgewiesen(tr("Es melden sich mehr als %1 Anrufer auf einmal.").arg(MaxWartend));
}

void Anbieter::Vergiss(Verbindung* v) {
    wartende_.erase(std::remove_if(wartende_.begin(), wartende_.end(),
                                   [v](const Wartender& w) { return w.v == v; }),
                    wartende_.end());
    disconnect(v, nullptr, this, nullptr);
}

void Anbieter::Begruesst(Verbindung* v, const Nachricht& n) {
    const QString fehler = PruefeGruss(n);
    if (!fehler.isEmpty()) {
        // Another version learns ours, so that its player is told why.
        if (n.art == Art::Hallo && n.programm == ProgrammName)
            v->Sende(Nachricht::Hallo(name_.toStdString()));
        Weist(v, fehler);
        return;
    }
    // The first valid greeting joins; listening ends and the other callers go.
    QTimer* frist = nullptr;
    for (const Wartender& w : wartende_)
        if (w.v == v)
            frist = w.frist;
    Vergiss(v);
    delete frist;
    HoereAuf();
    v->Halte(true);
    v->setParent(nullptr);
    v->Sende(Nachricht::Hallo(name_.toStdString()));
    v->Sende(Nachricht::Aufnahme());
    emit Verbunden(v, QString::fromStdString(n.name));
}

void Anbieter::Weist(Verbindung* v, const QString& grund) {
    if (std::none_of(wartende_.begin(), wartende_.end(),
                     [v](const Wartender& w) { return w.v == v; }))
        return;
    Vergiss(v);
    v->Trenne();
    // It may be what called us.
    v->deleteLater();
    ++abgewiesene_;
    emit Abgewiesen(grund);
}

Beitritt::Beitritt(const QString& name, const Zeiten& zeiten, QObject* eltern)
    : QObject(eltern), name_(name), zeiten_(zeiten) {
    frist_.setSingleShot(true);
    frist_.setInterval(zeiten.handschlag);
    connect(&frist_, &QTimer::timeout, this,
            [this] { Scheitert(tr("%1 hat sich nicht rechtzeitig gemeldet.").arg(ziel_)); });
}

Beitritt::~Beitritt() {
    Abbrechen();
}

void Beitritt::Verbinde(const QString& rechner, quint16 port) {
    Abbrechen();
    rechner_ = rechner;
    ziel_ = QStringLiteral("%1:%2").arg(rechner).arg(port);
    gastgeber_.clear();
    anruf_ = new QTcpSocket(this);
    anruf_->setProxy(QNetworkProxy::NoProxy);
    connect(anruf_, &QAbstractSocket::connected, this, &Beitritt::Angeschlossen);
    connect(anruf_, &QAbstractSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError fehler) {
                switch (fehler) {
                case QAbstractSocket::HostNotFoundError:
                    Scheitert(tr("Der Rechner „%1“ wurde nicht gefunden.").arg(rechner_));
                    break;
                case QAbstractSocket::ConnectionRefusedError:
                    Scheitert(tr("Auf %1 wird gerade kein Spiel angeboten.").arg(ziel_));
                    break;
                default:
                    Scheitert(tr("Keine Verbindung zu %1 (%2).").arg(ziel_, anruf_->errorString()));
                    break;
                }
            });
    frist_.start();
    // Looks the name up, then tries each of its addresses in turn; the
    // outcome is signalled once control is back in the event loop.
    anruf_->connectToHost(rechner, port);
}

void Beitritt::Angeschlossen() {
    QTcpSocket* s = anruf_;
    anruf_ = nullptr;
    disconnect(s, nullptr, this, nullptr);
    verbindung_ = new Verbindung(s, zeiten_, this);
    connect(verbindung_, &Verbindung::Getrennt, this,
            [this](Trennung, const QString& grund) { Scheitert(grund); });
    connect(verbindung_, &Verbindung::Empfangen, this, &Beitritt::Gehoert);
    verbindung_->Sende(Nachricht::Hallo(name_.toStdString()));
}

void Beitritt::Gehoert(const Nachricht& n) {
    // First the host's greeting, then its word: taken, or busy.
    if (gastgeber_.isEmpty()) {
        const QString fehler = PruefeGruss(n);
        if (!fehler.isEmpty()) {
            Scheitert(fehler);
            return;
        }
        gastgeber_ = QString::fromStdString(n.name);
        return;
    }
    if (n.art == Art::Besetzt) {
        Scheitert(tr("%1 ist gerade beschäftigt: dort melden sich eben zu viele "
                     "Anrufer auf einmal. Bitte gleich noch einmal beitreten.")
                      .arg(gastgeber_));
        return;
    }
    if (n.art != Art::Aufgenommen) {
        Scheitert(tr("Die Gegenstelle ist kein Fesko."));
        return;
    }
    frist_.stop();
    Verbindung* v = verbindung_;
    verbindung_ = nullptr;
    v->Halte(true);
    disconnect(v, nullptr, this, nullptr);
    v->setParent(nullptr);
    emit Verbunden(v, gastgeber_);
}

void Beitritt::Abbrechen() {
    frist_.stop();
    if (QTcpSocket* s = anruf_) {
        anruf_ = nullptr;
        disconnect(s, nullptr, this, nullptr);
        // Also stops a name lookup that is still running: nobody is called.
        s->abort();
        s->deleteLater();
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
