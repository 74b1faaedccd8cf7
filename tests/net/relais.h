// A relay on the loopback address between a duel's guest and its host: it
// passes the bytes of one connection on, records what goes each way, and may
// change one byte on the way, as a machine in the middle could. The tests
// read the recording for what an eavesdropper would see.
#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace fesko::test {

class Relais {
public:
    // Bytes that went from the guest to the host and back.
    QByteArray zumHost;
    QByteArray zumGast;
    // With `kippe` set, the byte at this offset of the way to the host
    // (zumHost) or to the guest is inverted.
    struct Kipp {
        bool zumHost = false;
        qint64 stelle = -1;
    } kippe;

    explicit Relais(quint16 zielPort) : ziel_(zielPort) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One connection at a time; a second caller is turned away.
            QTcpSocket* neu = server_.nextPendingConnection();
            if (gast_) {
                neu->abort();
                neu->deleteLater();
                return;
            }
            gast_.reset(neu);
            host_ = std::make_unique<QTcpSocket>();
            QObject::connect(gast_.get(), &QIODevice::readyRead, [this] { Weiter(true); });
            QObject::connect(host_.get(), &QIODevice::readyRead, [this] { Weiter(false); });
            QObject::connect(host_.get(), &QAbstractSocket::connected, [this] { Weiter(true); });
            QObject::connect(gast_.get(), &QAbstractSocket::disconnected,
                             [this] { host_->disconnectFromHost(); });
            QObject::connect(host_.get(), &QAbstractSocket::disconnected,
                             [this] { gast_->disconnectFromHost(); });
            host_->connectToHost(QHostAddress::LocalHost, ziel_);
        });
    }
    quint16 Port() const { return server_.serverPort(); }

private:
    void Weiter(bool hin) {
        QTcpSocket& von = hin ? *gast_ : *host_;
        QTcpSocket& nach = hin ? *host_ : *gast_;
        if (nach.state() != QAbstractSocket::ConnectedState)
            return;
        QByteArray b = von.readAll();
        QByteArray& mitschnitt = hin ? zumHost : zumGast;
        const qint64 anfang = mitschnitt.size();
        if (kippe.zumHost == hin && kippe.stelle >= anfang && kippe.stelle < anfang + b.size())
            b[kippe.stelle - anfang] = static_cast<char>(~b[kippe.stelle - anfang]);
        mitschnitt += b;
        nach.write(b);
    }

    quint16 ziel_;
    QTcpServer server_;
    std::unique_ptr<QTcpSocket> gast_;
    std::unique_ptr<QTcpSocket> host_;
};

} // namespace fesko::test
