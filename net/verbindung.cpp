#include "net/verbindung.h"

#include "net/sockel.h"

#include <QSignalBlocker>

#include <arpa/inet.h>
#include <cerrno>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

namespace fesko {

namespace {

// Bytes read from the socket at a time; the reader needs nothing bigger.
constexpr std::size_t LeseStueck = 4096;
// A peer that does not read what we send is as good as dead.
constexpr std::size_t MaxUngesendet = 64 * 1024;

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

Verbindung::Verbindung(int fd, const Zeiten& zeiten, QObject* eltern)
    : QObject(eltern), socket_(new Sockel(fd, this)) {
    connect(socket_, &Sockel::Lesbar, this, &Verbindung::Lies);
    connect(socket_, &Sockel::Gebrochen, this, &Verbindung::Abgebrochen);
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
    if (!socket_->Offen())
        offen_ = false;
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
    if (socket_->Ungesendet() > MaxUngesendet) {
        Abbrechen(Trennung::Stille, QStringLiteral("Die andere Seite nimmt nichts mehr an."));
        return;
    }
    // Out at once, not when control is back in the event loop: the other
    // side can show a move while this side is still drawing it.
    if (!socket_->Schreibe(b.data(), b.size()))
        Abgebrochen();
}

void Verbindung::Abgebrochen() {
    Abbrechen(Trennung::Abbruch, QStringLiteral("Die Verbindung ist abgebrochen."));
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
    socket_->Schliesse();
}

void Verbindung::Abbrechen(Trennung art, const QString& grund) {
    if (!offen_)
        return;
    offen_ = false;
    herzschlag_.stop();
    stille_.stop();
    socket_->Verwirf();
    emit Getrennt(art, grund);
}

void Verbindung::Halte(bool an) {
    gehalten_ = an;
    if (!an)
        QTimer::singleShot(0, this, &Verbindung::Liefere);
}

QString Verbindung::Gegenstelle() const {
    return socket_->Gegenstelle();
}

void Verbindung::Lies() {
    if (!offen_)
        return;
    char puffer[LeseStueck];
    long n = 0;
    bool etwas = false;
    while (offen_ && (n = socket_->Lies(puffer, LeseStueck)) > 0) {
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
    // What came before the end is delivered first.
    QPointer<Verbindung> lebt(this);
    Liefere();
    if (lebt && n < 0)
        Abgebrochen();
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
    : QObject(eltern), name_(name), zeiten_(zeiten), server_(new Lauscher(this)) {
    connect(server_, &Lauscher::Anruf, this, &Anbieter::NeuerAnruf);
    frist_.setSingleShot(true);
    frist_.setInterval(zeiten.handschlag);
    connect(&frist_, &QTimer::timeout, this,
            [this] { Weist(QStringLiteral("Ein Anrufer hat sich nicht rechtzeitig gemeldet.")); });
}

Anbieter::~Anbieter() {
    HoereAuf();
}

bool Anbieter::Lausche(quint16 port, QString* fehler) {
    const int f = server_->Lausche(port);
    if (f == 0)
        return true;
    if (fehler) {
        *fehler =
            f == EADDRINUSE
                ? QStringLiteral("Port %1 ist schon belegt. Bitte einen anderen wählen.").arg(port)
                : QStringLiteral("Auf Port %1 kann kein Spiel angeboten werden (%2).")
                      .arg(port)
                      .arg(Systemfehler(f));
    }
    return false;
}

quint16 Anbieter::Port() const {
    return server_->Port();
}

bool Anbieter::Lauscht() const {
    return server_->Lauscht();
}

void Anbieter::HoereAuf() {
    server_->Schliesse();
    frist_.stop();
    if (kandidat_)
        delete kandidat_.data();
}

QStringList Anbieter::Adressen() {
    QStringList aussen;
    QStringList innen;
    ifaddrs* liste = nullptr;
    if (::getifaddrs(&liste) != 0)
        return {};
    for (const ifaddrs* i = liste; i; i = i->ifa_next) {
        // Addresses of interfaces that are down cannot be reached.
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP))
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        bool schleife = false;
        if (i->ifa_addr->sa_family == AF_INET) {
            const in_addr& a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
            schleife = (ntohl(a.s_addr) >> 24) == 127;
            inet_ntop(AF_INET, &a, text, sizeof text);
        } else if (i->ifa_addr->sa_family == AF_INET6) {
            // Link-local addresses need the interface's name to be reached.
            const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr;
            if (IN6_IS_ADDR_LINKLOCAL(&a))
                continue;
            schleife = IN6_IS_ADDR_LOOPBACK(&a);
            inet_ntop(AF_INET6, &a, text, sizeof text);
        } else {
            continue;
        }
        if (text[0])
            (schleife ? innen : aussen) << QString::fromLatin1(text);
    }
    ::freeifaddrs(liste);
    return aussen.isEmpty() ? innen : aussen;
}

void Anbieter::NeuerAnruf() {
    for (int fd = server_->NimmAn(); fd >= 0; fd = server_->NimmAn()) {
        if (kandidat_) {
            // One caller at a time; the next may try again.
            ::close(fd);
            continue;
        }
        kandidat_ = new Verbindung(fd, zeiten_, this);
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
    server_->Schliesse();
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
    anruf_ = new Anruf(this);
    connect(
        anruf_, &Anruf::Gescheitert, this,
        [this, rechner](Anruf::Ausgang ausgang, const QString& text) {
            switch (ausgang) {
            case Anruf::Ausgang::Unbekannt:
                Scheitert(QStringLiteral("Der Rechner „%1“ wurde nicht gefunden.").arg(rechner));
                break;
            case Anruf::Ausgang::Abgewiesen:
                Scheitert(QStringLiteral("Auf %1 wird gerade kein Spiel angeboten.").arg(ziel_));
                break;
            case Anruf::Ausgang::Anders:
                Scheitert(QStringLiteral("Keine Verbindung zu %1 (%2).").arg(ziel_, text));
                break;
            }
        });
    connect(anruf_, &Anruf::Verbunden, this, [this](int fd) {
        disconnect(anruf_, nullptr, this, nullptr);
        anruf_->deleteLater();
        anruf_ = nullptr;
        verbindung_ = new Verbindung(fd, zeiten_, this);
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
    anruf_->Starte(rechner, port);
}

void Beitritt::Abbrechen() {
    frist_.stop();
    if (anruf_) {
        disconnect(anruf_, nullptr, this, nullptr);
        anruf_->Abbrechen();
        anruf_->deleteLater();
        anruf_ = nullptr;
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
