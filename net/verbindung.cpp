#include "net/verbindung.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QSignalBlocker>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <tuple>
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

// The identity both sides name in the handshake; the key alone proves who knows the code.
const QByteArray PskIdentitaet = QByteArrayLiteral("Fesko");
const char TlsSuite[] = "ECDHE-PSK-CHACHA20-POLY1305";

// Takes every caller as a TLS socket that begins in the clear.
class TlsLauscher : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr fd) override {
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(fd)) {
            delete s;
            return;
        }
        addPendingConnection(s);
    }
};

// Feeds what the socket has to the reader, at most what a greeting and a
// word need, so that no byte of the handshake that follows is taken.
bool LiesKlar(QTcpSocket& s, Leser& l) {
    char puffer[LeseStueck];
    for (int runde = 0; runde < 4; ++runde) {
        const qint64 n = s.read(puffer, LeseStueck);
        if (n <= 0)
            break;
        if (!l.Fuettere(reinterpret_cast<const std::uint8_t*>(puffer), static_cast<std::size_t>(n)))
            return false;
    }
    return true;
}

QTcpSocket* UebernimmDeskriptor(int fd) {
    auto* s = new QTcpSocket;
    if (fd >= 0 && !s->setSocketDescriptor(fd))
        ::close(fd);
    return s;
}

} // namespace

QSslConfiguration DuellTls() {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setProtocol(QSsl::TlsV1_2);
    c.setCiphers({QSslCipher(QString::fromLatin1(TlsSuite))});
    // No certificates: the key from the code authenticates both sides.
    c.setPeerVerifyMode(QSslSocket::VerifyNone);
    c.setCaCertificates({});
    return c;
}

bool TlsBereit(QString* fehler) {
    if (QSslSocket::supportsSsl() && !QSslCipher(QString::fromLatin1(TlsSuite)).isNull())
        return true;
    if (fehler)
        *fehler = Verbindung::tr("Dieses Fesko kann nicht verschlüsseln: Qt findet kein "
                                 "TLS-Modul mit OpenSSL (Paket libqt6network6, libssl3).");
    return false;
}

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
    if (!lebt)
        return;
    // A record that fails its check: a byte was changed on the way, or the
    // stream was cut and put together again.
    const QAbstractSocket::SocketError e = socket_->error();
    if (e == QAbstractSocket::SslInternalError || e == QAbstractSocket::SslHandshakeFailedError)
        Abbrechen(Trennung::Fehler, tr("Die verschlüsselte Verbindung wurde unterwegs gestört "
                                       "oder verändert; sie ist beendet."));
    else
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
    : QObject(eltern), name_(name), zeiten_(zeiten), server_(new TlsLauscher(this)) {
    // A duel goes straight from one computer to the other.
    server_->setProxy(QNetworkProxy::NoProxy);
    connect(server_, &QTcpServer::newConnection, this, &Anbieter::NeuerAnruf);
    connect(server_, &QTcpServer::acceptError, this, &Anbieter::AnnahmeFehler);
}

Anbieter::~Anbieter() {
    HoereAuf();
}

void Anbieter::SetzeGeheimnis(const QByteArray& g) {
    geheimnis_ = g;
    schluessel_ = DuellSchluessel(g);
}

bool Anbieter::Lausche(quint16 port, QString* fehler, const QHostAddress& wo) {
    HoereAuf();
    abgewiesene_ = 0;
    if (!TlsBereit(fehler))
        return false;
    SetzeGeheimnis(Einladung::Neu({}, port).geheimnis);
    wo_ = wo;
    // Callers over IPv6 and IPv4 alike; IPv4 alone where the machine has no IPv6.
    if (server_->listen(wo, port))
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

Einladung Anbieter::Einladen() const {
    Einladung e;
    if (wo_ == QHostAddress::Any || wo_ == QHostAddress::AnyIPv4 || wo_ == QHostAddress::AnyIPv6)
        for (const QString& a : Adressen())
            e.adressen << QHostAddress(a);
    else
        e.adressen << wo_;
    e.adressen = e.adressen.mid(0, Einladung::MaxAdressen);
    e.port = Port();
    e.geheimnis = geheimnis_;
    return e;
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
        if (w.v) {
            disconnect(w.v, nullptr, this, nullptr);
            w.v->Trenne();
            // One of them may be what called us.
            w.v->deleteLater();
        } else {
            disconnect(w.s, nullptr, this, nullptr);
            w.s->abort();
            w.s->deleteLater();
        }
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

Anbieter::Wartender* Anbieter::Finde(QSslSocket* s) {
    for (Wartender& w : wartende_)
        if (w.s == s)
            return &w;
    return nullptr;
}

void Anbieter::NeuerAnruf() {
    while (QTcpSocket* t = server_->nextPendingConnection()) {
        auto* s = qobject_cast<QSslSocket*>(t);
        if (!s || Wartende() >= MaxWartend) {
            Besetzt(t);
            continue;
        }
        s->setReadBufferSize(LesePuffer);
        // The handshake is a few short messages back and forth: each goes out at once.
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto* frist = new QTimer(s);
        frist->setSingleShot(true);
        frist->setInterval(zeiten_.handschlag);
        connect(frist, &QTimer::timeout, this,
                [this, s] { Weist(s, tr("Ein Anrufer hat sich nicht rechtzeitig gemeldet.")); });
        wartende_.push_back({s, nullptr, std::make_shared<Leser>(), frist});
        connect(s, &QIODevice::readyRead, this, [this, s] { Vorgruss(s); });
        connect(s, &QAbstractSocket::disconnected, this,
                [this, s] { Weist(s, tr("Die Verbindung ist abgebrochen.")); });
        connect(s, &QAbstractSocket::errorOccurred, this, [this, s] {
            Weist(s, s->mode() == QSslSocket::UnencryptedMode
                         ? tr("Die Verbindung ist abgebrochen.")
                         : tr("Ein Anrufer kannte den Einladungscode nicht."));
        });
        connect(s, &QSslSocket::preSharedKeyAuthenticationRequired, this,
                [this](QSslPreSharedKeyAuthenticator* a) {
                    if (a->identity() == PskIdentitaet)
                        a->setPreSharedKey(schluessel_);
                });
        connect(s, &QSslSocket::encrypted, this, [this, s] { Verschluesselt(s); });
        if (s->state() != QAbstractSocket::ConnectedState) {
            Weist(s, tr("Die Verbindung ist abgebrochen."));
            continue;
        }
        frist->start();
        if (s->bytesAvailable() > 0)
            Vorgruss(s);
    }
}

void Anbieter::Besetzt(QTcpSocket* s) {
    // The greeting first: a Fesko of another version reads only that and
    // learns why it cannot join; one of this version reads the notice.
    SchreibeAuf(*s, Nachricht::Hallo(OhneName));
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

void Anbieter::Vorgruss(QSslSocket* s) {
    Wartender* w = Finde(s);
    if (!w || w->v || s->mode() != QSslSocket::UnencryptedMode)
        return;
    Leser& l = *w->vor;
    if (!LiesKlar(*s, l)) {
        Weist(s,
              Verbindung::tr("Die andere Seite hat Ungültiges geschickt: %1.").arg(LeserFehler(l)));
        return;
    }
    const std::optional<Nachricht> n = l.Naechste();
    if (!n)
        return;
    const QString fehler = PruefeGruss(*n);
    if (!fehler.isEmpty()) {
        // Another version learns ours, so that its player is told why.
        if (n->art == Art::Hallo && n->programm == ProgrammName) {
            SchreibeAuf(*s, Nachricht::Hallo(OhneName));
            s->flush();
        }
        Weist(s, fehler);
        return;
    }
    // Taken: from here on only the handshake, which proves the code.
    disconnect(s, &QIODevice::readyRead, this, nullptr);
    SchreibeAuf(*s, Nachricht::Hallo(OhneName));
    SchreibeAuf(*s, Nachricht::Aufnahme());
    s->flush();
    s->setSslConfiguration(DuellTls());
    s->startServerEncryption();
}

void Anbieter::Verschluesselt(QSslSocket* s) {
    Wartender* w = Finde(s);
    if (!w || w->v)
        return;
    disconnect(s, nullptr, this, nullptr);
    auto* v = new Verbindung(s, zeiten_, this);
    w->v = v;
    connect(v, &Verbindung::Empfangen, this, [this, s](const Nachricht& n) { Begruesst(s, n); });
    connect(v, &Verbindung::Getrennt, this,
            [this, s](Trennung, const QString& grund) { Weist(s, grund); });
    if (!v->Offen())
        Weist(s, tr("Die Verbindung ist abgebrochen."));
}

void Anbieter::Vergiss(QSslSocket* s) {
    if (Wartender* w = Finde(s)) {
        if (w->v)
            disconnect(w->v, nullptr, this, nullptr);
        disconnect(s, nullptr, this, nullptr);
    }
    wartende_.erase(std::remove_if(wartende_.begin(), wartende_.end(),
                                   [s](const Wartender& w) { return w.s == s; }),
                    wartende_.end());
}

void Anbieter::Begruesst(QSslSocket* s, const Nachricht& n) {
    Wartender* w = Finde(s);
    if (!w || !w->v)
        return;
    Verbindung* v = w->v;
    const QString fehler = PruefeGruss(n);
    if (!fehler.isEmpty()) {
        Weist(s, fehler);
        return;
    }
    // The first valid greeting joins; listening ends and the other callers go.
    QTimer* frist = w->frist;
    Vergiss(s);
    delete frist;
    HoereAuf();
    v->Halte(true);
    v->setParent(nullptr);
    v->Sende(Nachricht::Hallo(name_.toStdString()));
    v->Sende(Nachricht::Aufnahme());
    emit Verbunden(v, QString::fromStdString(n.name));
}

void Anbieter::Weist(QSslSocket* s, const QString& grund) {
    Wartender* w = Finde(s);
    if (!w)
        return;
    Verbindung* v = w->v;
    Vergiss(s);
    if (v) {
        v->Trenne();
        // It may be what called us.
        v->deleteLater();
    } else {
        s->abort();
        s->deleteLater();
    }
    ++abgewiesene_;
    emit Abgewiesen(grund);
}

Beitritt::Beitritt(const QString& name, const Zeiten& zeiten, QObject* eltern)
    : QObject(eltern), name_(name), zeiten_(zeiten) {
    frist_.setSingleShot(true);
    frist_.setInterval(zeiten.handschlag);
    connect(&frist_, &QTimer::timeout, this, [this] {
        // An address that does not answer at all: the next one may.
        if (anruf_ && anruf_->state() != QAbstractSocket::ConnectedState && !liste_.isEmpty()) {
            Rufe();
            return;
        }
        Scheitert(tr("%1 hat sich nicht rechtzeitig gemeldet.").arg(ziel_));
    });
}

Beitritt::~Beitritt() {
    Abbrechen();
}

void Beitritt::Verbinde(const Einladung& e) {
    QList<std::pair<QString, quint16>> liste;
    if (!e.aussen.isNull())
        liste << std::pair(e.aussen.toString(), e.aussenPort);
    for (const QHostAddress& a : e.adressen)
        liste << std::pair(a.toString(), e.port);
    Beginne(liste, e.geheimnis);
}

void Beitritt::Verbinde(const QStringList& rechner, quint16 port, const QByteArray& geheimnis) {
    QList<std::pair<QString, quint16>> liste;
    for (const QString& r : rechner)
        liste << std::pair(r, port);
    Beginne(liste, geheimnis);
}

void Beitritt::Beginne(const QList<std::pair<QString, quint16>>& liste,
                       const QByteArray& geheimnis) {
    Abbrechen();
    liste_ = liste;
    schluessel_ = DuellSchluessel(geheimnis);
    gastgeber_.clear();
    QString fehler;
    if (!TlsBereit(&fehler) || liste_.isEmpty()) {
        if (liste_.isEmpty())
            fehler = tr("Der Einladungscode nennt keine Adresse.");
        liste_.clear();
        // Told once control is back, as every other outcome.
        QTimer::singleShot(0, this, [this, fehler] { emit Fehlgeschlagen(fehler); });
        return;
    }
    Rufe();
}

void Beitritt::Rufe() {
    // Given up meanwhile: nobody is called.
    if (liste_.isEmpty())
        return;
    if (QTcpSocket* s = anruf_) {
        anruf_ = nullptr;
        disconnect(s, nullptr, this, nullptr);
        s->abort();
        s->deleteLater();
    }
    std::tie(rechner_, port_) = liste_.takeFirst();
    ziel_ = QHostAddress(rechner_).protocol() == QAbstractSocket::IPv6Protocol
                ? QStringLiteral("[%1]:%2").arg(rechner_).arg(port_)
                : QStringLiteral("%1:%2").arg(rechner_).arg(port_);
    vor_ = Leser();
    vorGegruesst_ = false;
    tls_ = false;
    anruf_ = new QSslSocket(this);
    anruf_->setProxy(QNetworkProxy::NoProxy);
    anruf_->setReadBufferSize(LesePuffer);
    connect(anruf_, &QAbstractSocket::connected, this, &Beitritt::Angeschlossen);
    connect(anruf_, &QIODevice::readyRead, this, &Beitritt::Vorgruss);
    connect(anruf_, &QSslSocket::encrypted, this, &Beitritt::Verschluesselt);
    connect(anruf_, &QSslSocket::preSharedKeyAuthenticationRequired, this,
            [this](QSslPreSharedKeyAuthenticator* a) {
                a->setIdentity(PskIdentitaet);
                a->setPreSharedKey(schluessel_);
            });
    connect(anruf_, &QAbstractSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError fehler) {
                if (tls_) {
                    Scheitert(tr("Der Einladungscode passt nicht zum Spiel auf %1, oder die "
                                 "Verbindung wurde unterwegs verändert. Bitte den Code noch "
                                 "einmal genau vom Gastgeber geben lassen.")
                                  .arg(ziel_));
                    return;
                }
                if (anruf_->state() != QAbstractSocket::ConnectedState && !liste_.isEmpty() &&
                    !vorGegruesst_) {
                    // This address did not lead there; the next one may.
                    QTimer::singleShot(0, this, &Beitritt::Rufe);
                    return;
                }
                switch (fehler) {
                case QAbstractSocket::HostNotFoundError:
                    Scheitert(tr("Der Rechner „%1“ wurde nicht gefunden.").arg(rechner_));
                    break;
                case QAbstractSocket::ConnectionRefusedError:
                    Scheitert(tr("Auf %1 wird gerade kein Spiel angeboten.").arg(ziel_));
                    break;
                case QAbstractSocket::RemoteHostClosedError:
                    Scheitert(tr("Die Verbindung ist abgebrochen."));
                    break;
                default:
                    Scheitert(tr("Keine Verbindung zu %1 (%2).").arg(ziel_, anruf_->errorString()));
                    break;
                }
            });
    frist_.start();
    // Looks the name up, then tries each of its addresses in turn; the
    // outcome is signalled once control is back in the event loop.
    anruf_->connectToHost(rechner_, port_);
}

void Beitritt::Angeschlossen() {
    // The clear greeting: program and version, no name.
    frist_.start();
    anruf_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    SchreibeAuf(*anruf_, Nachricht::Hallo(OhneName));
    anruf_->flush();
}

void Beitritt::Vorgruss() {
    if (!anruf_ || tls_)
        return;
    if (!LiesKlar(*anruf_, vor_)) {
        Scheitert(Verbindung::tr("Die andere Seite hat Ungültiges geschickt: %1.")
                      .arg(LeserFehler(vor_)));
        return;
    }
    while (std::optional<Nachricht> n = vor_.Naechste()) {
        // First the host's greeting, then its word: taken, or busy.
        if (!vorGegruesst_) {
            const QString fehler = PruefeGruss(*n);
            if (!fehler.isEmpty()) {
                Scheitert(fehler);
                return;
            }
            vorGegruesst_ = true;
            continue;
        }
        if (n->art == Art::Besetzt) {
            Scheitert(tr("Der Gastgeber auf %1 ist gerade beschäftigt: dort melden sich eben "
                         "zu viele Anrufer auf einmal. Bitte gleich noch einmal beitreten.")
                          .arg(ziel_));
            return;
        }
        if (n->art != Art::Aufgenommen) {
            Scheitert(tr("Die Gegenstelle ist kein Fesko."));
            return;
        }
        // Taken: nothing else may come in the clear.
        tls_ = true;
        anruf_->setSslConfiguration(DuellTls());
        anruf_->startClientEncryption();
        return;
    }
}

void Beitritt::Verschluesselt() {
    QSslSocket* s = anruf_;
    anruf_ = nullptr;
    disconnect(s, nullptr, this, nullptr);
    verbindung_ = new Verbindung(s, zeiten_, this);
    connect(verbindung_, &Verbindung::Getrennt, this,
            [this](Trennung, const QString& grund) { Scheitert(grund); });
    connect(verbindung_, &Verbindung::Empfangen, this, &Beitritt::Gehoert);
    verbindung_->Sende(Nachricht::Hallo(name_.toStdString()));
}

void Beitritt::Gehoert(const Nachricht& n) {
    // First the host's greeting, then its word that the duel begins.
    if (gastgeber_.isEmpty()) {
        const QString fehler = PruefeGruss(n);
        if (!fehler.isEmpty()) {
            Scheitert(fehler);
            return;
        }
        gastgeber_ = QString::fromStdString(n.name);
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
    liste_.clear();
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
