// Points the search for the home router at loopback for one test, so that a
// test never asks the machine's own network: a stand-in for a UPnP router
// there, which knows no page at all or answers as a router would, and the
// NAT-PMP gateway at 127.0.0.1, where nobody listens.
#pragma once

#include "net/portfreigabe.h"

#include <QMetaObject>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <deque>
#include <map>

namespace fesko {

// A port of the loopback address where nobody listens.
inline quint16 ToterPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Where the search for the router looks during one test. With an outer
// address, the stand-in answers as a UPnP router with that address: its
// description, its outer address, and each AddPortMapping with the next of
// `fehler` (a UPnP error code; 0 or none left: accepted). Without one it
// knows no page. It runs on a thread of its own, as a router would: a
// mapping that goes waits for the router's answer on the window's thread.
class RouterAufLoopback {
public:
    explicit RouterAufLoopback(Routersuche::Art art = Routersuche::Art::Ziel,
                               const QString& aussen = {}, std::deque<int> fehler = {})
        : aussen_(aussen), fehler_(std::move(fehler)) {
        anker_->moveToThread(&faden_);
        faden_.start();
        quint16 port = 0;
        QMetaObject::invokeMethod(
            anker_,
            [this, &port] {
                auto* server = new QTcpServer(anker_);
                server->listen(QHostAddress::LocalHost, 0);
                port = server->serverPort();
                QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
                    while (QTcpSocket* s = server->nextPendingConnection()) {
                        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Lies(s); });
                        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                    }
                });
            },
            Qt::BlockingQueuedConnection);
        Routersuche s;
        s.art = art;
        s.beschreibung = QStringLiteral("http://127.0.0.1:%1/rootDesc.xml").arg(port);
        s.gateway = QHostAddress::LocalHost;
        s.wartezeit = 1000;
        Portfreigabe::SetzeSuche(s);
    }
    ~RouterAufLoopback() {
        Portfreigabe::SetzeSuche(vorher_);
        QMetaObject::invokeMethod(
            anker_, [a = anker_] { delete a; }, Qt::BlockingQueuedConnection);
        faden_.quit();
        faden_.wait();
    }

    // The mappings asked for so far: "Add external-port lease client" and
    // "Delete external-port".
    QStringList Anfragen() const {
        const QMutexLocker sperre(&schutz_);
        return anfragen_;
    }

private:
    // Answers one whole request on the socket, then hangs up.
    void Lies(QTcpSocket* s) {
        QByteArray& puffer = puffer_[s];
        puffer += s->readAll();
        const qsizetype kopfEnde = puffer.indexOf("\r\n\r\n");
        if (kopfEnde < 0)
            return;
        const QString kopf = QString::fromLatin1(puffer.left(kopfEnde));
        const auto laenge = QRegularExpression(QStringLiteral("Content-Length: *(\\d+)"),
                                               QRegularExpression::CaseInsensitiveOption)
                                .match(kopf);
        const qsizetype erwartet = laenge.hasMatch() ? laenge.captured(1).toLongLong() : 0;
        if (puffer.size() < kopfEnde + 4 + erwartet)
            return;
        const QString rumpf = QString::fromLatin1(puffer.mid(kopfEnde + 4));
        puffer_.erase(s);
        s->write(Antwort(kopf, rumpf));
        s->disconnectFromHost();
    }

    QByteArray Antwort(const QString& kopf, const QString& rumpf) {
        if (aussen_.isEmpty())
            return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        const auto wert = [&rumpf](const char* name) {
            return QRegularExpression(QStringLiteral("<%1>([^<]*)<").arg(QLatin1String(name)))
                .match(rumpf)
                .captured(1);
        };
        QString inhalt;
        int code = 0;
        if (kopf.startsWith(QStringLiteral("GET"))) {
            return Http(
                200,
                QStringLiteral("<?xml version=\"1.0\"?><root "
                               "xmlns=\"urn:schemas-upnp-org:device-1-0\"><device><deviceType>urn:"
                               "schemas-upnp-org:device:InternetGatewayDevice:1</"
                               "deviceType><deviceList><device><deviceType>urn:schemas-upnp-org:"
                               "device:WANDevice:1</deviceType><deviceList><device><deviceType>urn:"
                               "schemas-upnp-org:device:WANConnectionDevice:1</"
                               "deviceType><serviceList><service><serviceType>urn:schemas-upnp-"
                               "org:service:WANIPConnection:1</serviceType><serviceId>urn:upnp-"
                               "org:serviceId:WANIPConn1</serviceId><controlURL>/ctl/IPConn</"
                               "controlURL><eventSubURL>/evt/IPConn</eventSubURL><SCPDURL>/"
                               "WANIPCn.xml</SCPDURL></service></serviceList></device></"
                               "deviceList></device></deviceList></device></root>"));
        }
        const QMutexLocker sperre(&schutz_);
        if (kopf.contains(QStringLiteral("#GetExternalIPAddress"))) {
            inhalt = QStringLiteral("<NewExternalIPAddress>%1</NewExternalIPAddress>").arg(aussen_);
        } else if (kopf.contains(QStringLiteral("#AddPortMapping"))) {
            anfragen_ << QStringLiteral("Add %1 %2 %3")
                             .arg(wert("NewExternalPort"), wert("NewLeaseDuration"),
                                  wert("NewInternalClient"));
            if (!fehler_.empty()) {
                code = fehler_.front();
                fehler_.pop_front();
            }
        } else if (kopf.contains(QStringLiteral("#DeletePortMapping"))) {
            anfragen_ << QStringLiteral("Delete %1").arg(wert("NewExternalPort"));
        } else {
            code = 401; // an action this stand-in does not know
        }
        const QString huelle = QStringLiteral(
            "<?xml version=\"1.0\"?><s:Envelope "
            "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body>%1</s:Body></"
            "s:Envelope>");
        if (code != 0)
            return Http(500,
                        huelle.arg(QStringLiteral(
                                       "<s:Fault><faultcode>s:Client</"
                                       "faultcode><faultstring>UPnPError</"
                                       "faultstring><detail><UPnPError "
                                       "xmlns=\"urn:schemas-upnp-org:control-1-0\"><errorCode>%1<"
                                       "/errorCode></UPnPError></detail></s:Fault>")
                                       .arg(code)));
        return Http(200, huelle.arg(QStringLiteral("<u:Antwort "
                                                   "xmlns:u=\"urn:schemas-upnp-org:service:"
                                                   "WANIPConnection:1\">%1</u:Antwort>")
                                        .arg(inhalt)));
    }

    static QByteArray Http(int status, const QString& inhalt) {
        const QByteArray rumpf = inhalt.toUtf8();
        return QStringLiteral("HTTP/1.1 %1 %2\r\nContent-Type: text/xml; charset=\"utf-8\"\r\n"
                              "Connection: close\r\nContent-Length: %3\r\n\r\n")
                   .arg(status)
                   .arg(status == 200 ? QStringLiteral("OK")
                                      : QStringLiteral("Internal Server Error"))
                   .arg(rumpf.size())
                   .toLatin1() +
               rumpf;
    }

    QThread faden_;
    QObject* anker_ = new QObject; // lives on `faden_`, with the server
    const QString aussen_;
    std::deque<int> fehler_;                   // on `faden_`
    std::map<QTcpSocket*, QByteArray> puffer_; // on `faden_`
    mutable QMutex schutz_;
    QStringList anfragen_;
    Routersuche vorher_ = Portfreigabe::Suche();
};

} // namespace fesko
