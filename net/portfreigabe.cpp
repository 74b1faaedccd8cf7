#include "net/portfreigabe.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QTimer>

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>
#define ENABLE_STRNATPMPERR
#include <natpmp.h>

#include <arpa/inet.h>
#include <atomic>
#include <functional>
#include <poll.h>

namespace fesko {

namespace {

// The program's setting, guarded: it is read on the window's thread, but
// a test may set it before anything else runs.
struct Programmsuche {
    QMutex schutz;
    Routersuche suche;
};
Programmsuche& SucheDesProgramms() {
    static Programmsuche p;
    return p;
}

// UPnP error 725: the router keeps only mappings without a lease.
constexpr int NurDauerhaft = 725;
// UPnP error 718: the outer port is already forwarded elsewhere.
constexpr int Belegt = 718;
// The search for a UPnP router is sent this many times within its wait; a
// search waits at least one second (the shortest wait for answers that SSDP
// can ask of the devices), so the default two seconds make two.
constexpr int Suchrunden = 2;
// Outer ports tried in turn when the port itself is taken at the router.
constexpr int Ausweichports = 4;

// An outer address that the internet cannot reach: the router itself sits
// behind another router or the provider's shared address, where the port
// would have to be forwarded too.
bool Innen(const QHostAddress& a) {
    for (const char* netz : {"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16", "100.64.0.0/10",
                             "169.254.0.0/16", "127.0.0.0/8", "0.0.0.0/8"})
        if (a.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(netz))))
            return true;
    return false;
}

QString HinterRouter(const QHostAddress& a) {
    return Portfreigabe::tr("die äußere Adresse des Routers (%1) ist selbst eine innere: vor ihm "
                            "liegt ein weiterer Router")
        .arg(a.toString());
}

} // namespace

// The side of the mapping that talks to the router, on the mapping's own
// thread. It remembers what it opened, so that renewal and removal ask the
// same router the same way.
class Routerarbeit : public QObject {
public:
    // Called on this thread with the outcome of `Oeffne`: the question's
    // number, the outer address and port and the way, or an empty address
    // and the reason.
    std::function<void(int, const QString&, quint16, const QString&, const QString&)> melde;
    std::function<void()> geschlossen;
    // Set from the owner's thread when it goes: what is not yet asked is not asked.
    std::atomic<bool> ende{false};

    ~Routerarbeit() override { VergissUpnp(); }

    void Oeffne(int auftrag, quint16 port, const Routersuche& suche) {
        Schliesse(false);
        port_ = port;
        suche_ = suche;
        QString adresse;
        QString grundUpnp;
        QString grundNatpmp;
        if (OeffneUpnp(&adresse, &grundUpnp)) {
            melde(auftrag, adresse, aussen_, QStringLiteral("UPnP IGD"), QString());
        } else if (!ende && OeffneNatpmp(&adresse, &grundNatpmp)) {
            melde(auftrag, adresse, aussen_, QStringLiteral("NAT-PMP"), QString());
        } else {
            melde(auftrag, QString(), 0, QString(),
                  Portfreigabe::tr("UPnP: %1; NAT-PMP: %2")
                      .arg(grundUpnp, grundNatpmp.isEmpty() ? Portfreigabe::tr("nicht gefragt")
                                                            : grundNatpmp));
            return;
        }
        if (lease_ > 0) {
            if (!erneuern_) {
                erneuern_ = new QTimer(this);
                connect(erneuern_, &QTimer::timeout, this, [this] { Erneuere(); });
            }
            erneuern_->start(lease_ * 500);
        }
    }

    // Removes the mapping, if one stands.
    void Schliesse(bool melden = true) {
        if (erneuern_)
            erneuern_->stop();
        if (weg_ == Weg::Upnp) {
            const QByteArray aussen = QByteArray::number(aussen_);
            UPNP_DeletePortMapping(urls_.controlURL, daten_.first.servicetype, aussen.constData(),
                                   "TCP", nullptr);
            VergissUpnp();
        } else if (weg_ == Weg::Natpmp) {
            natpmpresp_t antwort{};
            FrageNatpmp(
                [this](natpmp_t* n) {
                    return sendnewportmappingrequest(n, NATPMP_PROTOCOL_TCP, port_, 0, 0);
                },
                &antwort, gateway_, false);
        }
        weg_ = Weg::Keiner;
        if (melden && geschlossen)
            geschlossen();
    }

private:
    enum class Weg { Keiner, Upnp, Natpmp };

    bool OeffneUpnp(QString* adresse, QString* grund) {
        int fehler = UPNPDISCOVER_SUCCESS;
        char lan[64] = {};
        int igd = 0;
        if (suche_.art == Routersuche::Art::Netz) {
            // Only routers are looked for: miniupnpc's general search asks
            // for four kinds of device one after the other, each with the
            // whole wait, and a router answers to this one kind. Each search
            // takes its whole wait even once a router has answered, so the
            // wait is cut into rounds: a router is found after the first,
            // a lost datagram is sent again, and an offer withdrawn meanwhile
            // waits for one round at most.
            UPNPDev* geraete = nullptr;
            for (int runde = 0; runde < Suchrunden && !geraete && !ende; ++runde)
                geraete = upnpDiscoverDevice("urn:schemas-upnp-org:device:InternetGatewayDevice:1",
                                             std::max(suche_.wartezeit / Suchrunden, 1000), nullptr,
                                             nullptr, UPNP_LOCAL_PORT_ANY, 0, 2, &fehler);
            if (!geraete) {
                *grund = Portfreigabe::tr("kein Router hat auf die Suche geantwortet");
                return false;
            }
            igd = UPNP_GetValidIGD(geraete, &urls_, &daten_, lan, sizeof lan);
            freeUPNPDevlist(geraete);
        } else {
            igd = UPNP_GetIGDFromUrl(suche_.beschreibung.toUtf8().constData(), &urls_, &daten_, lan,
                                     sizeof lan);
        }
        urlsDa_ = igd != 0;
        if (igd != 1) {
            *grund = igd == 0 ? Portfreigabe::tr("kein Router hat geantwortet")
                     : igd == 2
                         ? Portfreigabe::tr("der Router meldet keine Verbindung ins Internet")
                         : Portfreigabe::tr("das antwortende Gerät ist kein Router");
            VergissUpnp();
            return false;
        }
        char aussen[40] = {};
        const int r = UPNP_GetExternalIPAddress(urls_.controlURL, daten_.first.servicetype, aussen);
        const QHostAddress a(QString::fromLatin1(aussen));
        if (r != UPNPCOMMAND_SUCCESS || a.isNull() || a == QHostAddress::AnyIPv4) {
            *grund = Portfreigabe::tr("der Router nennt keine äußere Adresse");
            VergissUpnp();
            return false;
        }
        if (Innen(a)) {
            *grund = HinterRouter(a);
            VergissUpnp();
            return false;
        }
        const QByteArray innen = QByteArray::number(port_);
        int antwort = UPNPCOMMAND_UNKNOWN_ERROR;
        for (int i = 0; i < Ausweichports && !ende; ++i) {
            aussen_ = static_cast<quint16>(port_ + i);
            if (aussen_ < 1024)
                break; // past the top of the port range
            const QByteArray aussenPort = QByteArray::number(aussen_);
            lease_ = suche_.mietzeit;
            antwort = FuegeHinzu(aussenPort, innen, lan);
            if (antwort == NurDauerhaft) {
                // Such a router keeps the mapping until it is removed or
                // restarts; removal on every way out matters all the more.
                lease_ = 0;
                antwort = FuegeHinzu(aussenPort, innen, lan);
            }
            if (antwort != Belegt)
                break;
        }
        if (antwort != UPNPCOMMAND_SUCCESS) {
            const char* text = strupnperror(antwort);
            *grund = Portfreigabe::tr("der Router hat die Freigabe abgelehnt (%1)")
                         .arg(text ? QString::fromLatin1(text) : QString::number(antwort));
            VergissUpnp();
            return false;
        }
        lan_ = QByteArray(lan);
        weg_ = Weg::Upnp;
        *adresse = a.toString();
        return true;
    }

    int FuegeHinzu(const QByteArray& aussen, const QByteArray& innen, const char* lan) {
        const QByteArray lease = QByteArray::number(lease_);
        return UPNP_AddPortMapping(urls_.controlURL, daten_.first.servicetype, aussen.constData(),
                                   innen.constData(), lan, "Fesko", "TCP", nullptr,
                                   lease.constData());
    }

    void VergissUpnp() {
        if (urlsDa_)
            FreeUPNPUrls(&urls_);
        urlsDa_ = false;
    }

    bool OeffneNatpmp(QString* adresse, QString* grund) {
        in_addr_t gateway = 0;
        if (suche_.art == Routersuche::Art::Ziel) {
            if (suche_.gateway.protocol() != QAbstractSocket::IPv4Protocol) {
                *grund = Portfreigabe::tr("kein Router angegeben");
                return false;
            }
            gateway = htonl(suche_.gateway.toIPv4Address());
        }
        natpmpresp_t antwort{};
        int r =
            FrageNatpmp([](natpmp_t* n) { return sendpublicaddressrequest(n); }, &antwort, gateway);
        if (r < 0) {
            *grund = QString::fromLatin1(strnatpmperr(r));
            return false;
        }
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &antwort.pnu.publicaddress.addr, text, sizeof text);
        if (Innen(QHostAddress(QString::fromLatin1(text)))) {
            *grund = HinterRouter(QHostAddress(QString::fromLatin1(text)));
            return false;
        }
        r = FrageNatpmp(
            [this](natpmp_t* n) {
                return sendnewportmappingrequest(n, NATPMP_PROTOCOL_TCP, port_, port_,
                                                 suche_.mietzeit);
            },
            &antwort, gateway_);
        if (r < 0) {
            *grund = QString::fromLatin1(strnatpmperr(r));
            return false;
        }
        aussen_ = antwort.pnu.newportmapping.mappedpublicport;
        lease_ = static_cast<int>(std::min<uint32_t>(antwort.pnu.newportmapping.lifetime,
                                                     static_cast<uint32_t>(suche_.mietzeit)));
        weg_ = Weg::Natpmp;
        *adresse = QString::fromLatin1(text);
        return true;
    }

    // Sends one NAT-PMP request (to the default gateway when `gateway` is 0)
    // and waits for its answer within `wartezeit`; libnatpmp repeats the
    // request by itself while waiting. Remembers the gateway that answered.
    // A removal is waited for even while the owner goes (`abbrechbar` false).
    int FrageNatpmp(const std::function<int(natpmp_t*)>& sende, natpmpresp_t* antwort,
                    in_addr_t gateway, bool abbrechbar = true) {
        natpmp_t n{};
        int r = initnatpmp(&n, gateway != 0 ? 1 : 0, gateway);
        if (r < 0)
            return r;
        gateway_ = n.gateway;
        r = sende(&n);
        const QDeadlineTimer frist(suche_.wartezeit);
        while (r >= 0) {
            timeval tv{};
            getnatpmprequesttimeout(&n, &tv);
            const long ms = std::min<long>(tv.tv_sec * 1000 + tv.tv_usec / 1000 + 1,
                                           static_cast<long>(frist.remainingTime()));
            pollfd p{n.s, POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(std::max<long>(ms, 0)));
            r = readnatpmpresponseorretry(&n, antwort);
            if (r != NATPMP_TRYAGAIN)
                break;
            if (frist.hasExpired() || (abbrechbar && ende)) {
                r = NATPMP_ERR_NOGATEWAYSUPPORT;
                break;
            }
        }
        closenatpmp(&n);
        return r;
    }

    void Erneuere() {
        if (weg_ == Weg::Upnp) {
            FuegeHinzu(QByteArray::number(aussen_), QByteArray::number(port_), lan_.constData());
        } else if (weg_ == Weg::Natpmp) {
            natpmpresp_t antwort{};
            FrageNatpmp(
                [this](natpmp_t* n) {
                    return sendnewportmappingrequest(n, NATPMP_PROTOCOL_TCP, port_, aussen_,
                                                     suche_.mietzeit);
                },
                &antwort, gateway_);
        }
    }

    Weg weg_ = Weg::Keiner;
    Routersuche suche_;
    quint16 port_ = 0;
    quint16 aussen_ = 0;
    int lease_ = 0;
    UPNPUrls urls_{};
    IGDdatas daten_{};
    bool urlsDa_ = false;
    QByteArray lan_;
    in_addr_t gateway_ = 0;
    QTimer* erneuern_ = nullptr;
};

void Portfreigabe::SetzeSuche(const Routersuche& suche) {
    Programmsuche& p = SucheDesProgramms();
    const QMutexLocker sperre(&p.schutz);
    p.suche = suche;
}

Routersuche Portfreigabe::Suche() {
    Programmsuche& p = SucheDesProgramms();
    const QMutexLocker sperre(&p.schutz);
    return p.suche;
}

Portfreigabe::Portfreigabe(QObject* eltern) : QObject(eltern), arbeit_(new Routerarbeit) {
    faden_.setObjectName(QStringLiteral("Portfreigabe"));
    arbeit_->moveToThread(&faden_);
    // The outcome travels to this object's thread as a posted call; the
    // thread is stopped before this object goes, so none comes later.
    arbeit_->melde = [this](int auftrag, const QString& adresse, quint16 port, const QString& weg,
                            const QString& grund) {
        QMetaObject::invokeMethod(
            this,
            [this, auftrag, adresse, port, weg, grund] {
                if (auftrag == auftrag_)
                    Ergebnis(adresse, port, weg, grund);
            },
            Qt::QueuedConnection);
    };
    arbeit_->geschlossen = [this] {
        QMetaObject::invokeMethod(
            this, [this] { emit Geschlossen(); }, Qt::QueuedConnection);
    };
    faden_.start();
}

Portfreigabe::~Portfreigabe() {
    arbeit_->ende = true;
    // The mapping is removed before the program goes on: on a quit, also by
    // a signal, nothing would be left to remove it.
    QMetaObject::invokeMethod(
        arbeit_, [a = arbeit_] { a->Schliesse(false); }, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        arbeit_, [a = arbeit_] { delete a; }, Qt::BlockingQueuedConnection);
    faden_.quit();
    faden_.wait();
}

void Portfreigabe::Oeffne(quint16 port) {
    const Routersuche suche = Suche();
    if (suche.art == Routersuche::Art::Aus)
        return;
    stand_ = Stand::Sucht;
    adresse_ = QHostAddress();
    aussenPort_ = 0;
    weg_.clear();
    const int auftrag = ++auftrag_;
    QMetaObject::invokeMethod(
        arbeit_, [a = arbeit_, auftrag, port, suche] { a->Oeffne(auftrag, port, suche); },
        Qt::QueuedConnection);
}

void Portfreigabe::Schliesse() {
    if (stand_ == Stand::Ruhe)
        return;
    stand_ = Stand::Ruhe;
    adresse_ = QHostAddress();
    aussenPort_ = 0;
    QMetaObject::invokeMethod(
        arbeit_, [a = arbeit_] { a->Schliesse(); }, Qt::QueuedConnection);
}

void Portfreigabe::Ergebnis(const QString& adresse, quint16 port, const QString& weg,
                            const QString& grund) {
    if (stand_ != Stand::Sucht)
        return; // closed while the router was asked: the mapping is gone again
    if (adresse.isEmpty()) {
        stand_ = Stand::KeinRouter;
        emit KeinRouter(grund);
        return;
    }
    stand_ = Stand::Offen;
    adresse_ = QHostAddress(adresse);
    aussenPort_ = port;
    weg_ = weg;
    emit Geoeffnet(adresse_, aussenPort_);
}

} // namespace fesko
