// The invite code: HKDF as its standard defines it; codes of every kind of
// address read back to the same invite; the length of the common code; what
// a player may type differently; and every typo of one character or of two
// neighbours is caught before anything is sent.
#include "net/einladung.h"
#include "net/verbindung.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace fesko {
namespace {

// RFC 5869, test cases 1 and 3.
TEST(Einladung, HkdfNachRfc5869) {
    QByteArray salz;
    for (char c = 0; c <= 0x0c; ++c)
        salz += c;
    QByteArray zweck;
    for (int c = 0xf0; c <= 0xf9; ++c)
        zweck += static_cast<char>(c);
    EXPECT_EQ(Hkdf(salz, QByteArray(22, 0x0b), zweck, 42).toHex(),
              QByteArrayLiteral("3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf"
                                "34007208d5b887185865"));
    EXPECT_EQ(Hkdf({}, QByteArray(22, 0x0b), {}, 42).toHex(),
              QByteArrayLiteral("8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d"
                                "9d201395faa4b61a96c8"));
    // The duel's key: 32 bytes, another for another secret.
    const QByteArray k = DuellSchluessel(QByteArray(10, 'a'));
    EXPECT_EQ(k.size(), 32);
    EXPECT_NE(k, DuellSchluessel(QByteArray(10, 'b')));
}

TEST(Einladung, JederCodeLiestSichZurueck) {
    const QHostAddress v6(QStringLiteral("2001:db8::1:2:3"));
    const struct {
        const char* was;
        QList<QHostAddress> adressen;
        quint16 port;
        int zeichen; // the characters of the code, the check character included
        // The home router's outer address and the port it forwards, if any.
        QHostAddress aussen = {};
        quint16 aussenPort = 0;
    } faelle[] = {
        {"Heimnetz", {QHostAddress(QStringLiteral("192.168.178.23"))}, StandardPort, 24},
        {"anderer Port", {QHostAddress(QStringLiteral("192.168.0.1"))}, 50000, 27},
        {"IPv4", {QHostAddress(QStringLiteral("10.1.2.3"))}, StandardPort, 27},
        {"IPv6 und Heimnetz", {v6, QHostAddress(QStringLiteral("192.168.1.9"))}, 1024, 54},
        {"Router und Heimnetz",
         {QHostAddress(QStringLiteral("192.168.178.23"))},
         StandardPort,
         35,
         QHostAddress(QStringLiteral("198.51.100.4")),
         51234},
        {"vier",
         {QHostAddress(QStringLiteral("203.0.113.7")), v6, QHostAddress(QStringLiteral("10.0.0.1")),
          QHostAddress(QStringLiteral("192.168.255.255"))},
         65535,
         70},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Einladung e = Einladung::Neu(f.adressen, f.port);
        e.aussen = f.aussen;
        e.aussenPort = f.aussenPort;
        ASSERT_EQ(e.geheimnis.size(), Einladung::GeheimnisBytes);
        const QString code = e.Code();
        EXPECT_EQ(QString(code).remove(QLatin1Char('-')).size(), f.zeichen) << code.toStdString();
        EXPECT_TRUE(code.contains(QRegularExpression(
            QStringLiteral("^([0-9A-HJKMNP-TV-Z]{4}-)*[0-9A-HJKMNP-TV-Z*~$=U]{1,4}$"))))
            << code.toStdString();
        QString fehler;
        const auto gelesen = Einladung::Lies(code, &fehler);
        ASSERT_TRUE(gelesen) << fehler.toStdString();
        EXPECT_EQ(*gelesen, e);
    }
    // Two invites never share their secret.
    EXPECT_NE(Einladung::Neu({}, 1).geheimnis, Einladung::Neu({}, 1).geheimnis);
}

TEST(Einladung, GetipptWieGesprochen) {
    Einladung e = Einladung::Neu({QHostAddress(QStringLiteral("192.168.2.100"))}, StandardPort);
    // A secret that spells 0 and 1, which a player may type as O, I or L.
    e.geheimnis = QByteArray(Einladung::GeheimnisBytes, 0);
    e.geheimnis[3] = 0x42;
    const QString code = e.Code();
    ASSERT_TRUE(code.contains(QLatin1Char('0')));
    QString anders = code.toLower().replace(QLatin1Char('-'), QLatin1Char(' '));
    anders.replace(anders.indexOf(QLatin1Char('0')), 1, QLatin1Char('o'));
    anders = QStringLiteral("  ") + anders + QStringLiteral("\n");
    QString fehler;
    const auto gelesen = Einladung::Lies(anders, &fehler);
    ASSERT_TRUE(gelesen) << fehler.toStdString();
    EXPECT_EQ(*gelesen, e);
}

TEST(Einladung, JederTippfehlerWirdErkannt) {
    const Einladung e =
        Einladung::Neu({QHostAddress(QStringLiteral("192.168.178.23"))}, StandardPort);
    const QString code = QString(e.Code()).remove(QLatin1Char('-'));
    const QString alphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
    int geprueft = 0;
    for (int i = 0; i + 1 < code.size(); ++i) {
        for (QChar c : alphabet) {
            if (c == code[i])
                continue;
            QString falsch = code;
            falsch[i] = c;
            EXPECT_FALSE(Einladung::Lies(falsch, nullptr)) << falsch.toStdString();
            ++geprueft;
        }
        if (code[i] != code[i + 1] && i + 2 < code.size()) {
            QString getauscht = code;
            std::swap(getauscht[i], getauscht[i + 1]);
            EXPECT_FALSE(Einladung::Lies(getauscht, nullptr)) << getauscht.toStdString();
        }
    }
    EXPECT_EQ(geprueft, 23 * 31);

    const struct {
        QString code;
        const char* fehler;
    } faelle[] = {
        {QStringLiteral(" - "), "Bitte den Einladungscode eingeben."},
        {code.left(code.size() - 3) + code.back(), "unvollständig"},
        {code.left(5), "unvollständig"},
        {code + QStringLiteral("!"), "Zeichen, das in keinem Code vorkommt: „"},
        {QStringLiteral("U") + code, "Zeichen, das in keinem Code vorkommt: „U“"},
        {QString(200, QLatin1Char('A')), "viel zu lang"},
        // The format of a later Fesko (2 in the first character's place).
        {QStringLiteral("40H"), "anderen Fesko-Version"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code.toStdString());
        QString fehler;
        EXPECT_FALSE(Einladung::Lies(f.code, &fehler));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.fehler))) << fehler.toStdString();
    }
}

} // namespace
} // namespace fesko
