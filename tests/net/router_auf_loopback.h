// Points the search for the home router at loopback for one test, where no
// router answers, so that a test never asks the machine's own network.
#pragma once

#include "net/portfreigabe.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace fesko {

// A port of the loopback address where nobody listens.
inline quint16 ToterPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// For one test, the router is looked for on loopback: the UPnP description
// at a server that knows no such page, the NAT-PMP gateway at 127.0.0.1,
// where nobody listens.
class RouterAufLoopback {
public:
    explicit RouterAufLoopback(Routersuche::Art art = Routersuche::Art::Ziel) {
        // A refused or dropped connection would make miniupnpc print its error.
        stumm_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&stumm_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = stumm_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        Routersuche s;
        s.art = art;
        s.beschreibung =
            QStringLiteral("http://127.0.0.1:%1/rootDesc.xml").arg(stumm_.serverPort());
        s.gateway = QHostAddress::LocalHost;
        s.wartezeit = 1000;
        Portfreigabe::SetzeSuche(s);
    }
    ~RouterAufLoopback() { Portfreigabe::SetzeSuche(vorher_); }

private:
    QTcpServer stumm_;
    Routersuche vorher_ = Portfreigabe::Suche();
};

} // namespace fesko
