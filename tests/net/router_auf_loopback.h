// Points the search for the home router at loopback for one test, where no
// router answers, so that a test never asks the machine's own network.
#pragma once

#include "net/portfreigabe.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace fesko {

// A port of the loopback address where nobody listens.
inline quint16 ToterPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// For one test, the router is looked for on loopback: the UPnP description
// at a server that knows no such page, the NAT-PMP gateway at 127.0.0.1,
// where nobody listens. The server runs on a thread of its own, as a router
// would: a mapping that goes waits for the router's answer on the window's
// thread.
class RouterAufLoopback {
public:
    explicit RouterAufLoopback(Routersuche::Art art = Routersuche::Art::Ziel) {
        anker_->moveToThread(&faden_);
        faden_.start();
        quint16 port = 0;
        QMetaObject::invokeMethod(
            anker_,
            [a = anker_, &port] {
                // A refused or dropped connection would make miniupnpc print its error.
                auto* server = new QTcpServer(a);
                server->listen(QHostAddress::LocalHost, 0);
                port = server->serverPort();
                QObject::connect(server, &QTcpServer::newConnection, server, [server] {
                    while (QTcpSocket* s = server->nextPendingConnection()) {
                        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                            s->readAll();
                            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                            s->disconnectFromHost();
                        });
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

private:
    QThread faden_;
    QObject* anker_ = new QObject; // lives on `faden_`, with the server
    Routersuche vorher_ = Portfreigabe::Suche();
};

} // namespace fesko
