// The invite code of a duel: everything a guest needs to join, in a form a
// player can read out over the phone, type or paste. It carries the host's
// addresses, the port and a one-time secret; the key that authenticates and
// encrypts the duel is derived from that secret.
//
// The code is Crockford's base32 (digits and capital letters without I, L, O
// and U) in groups of four, with Crockford's check character at its end, for
// example "8H2K-A1Q9-…". It spells these bytes:
//
//   byte 0      the format (high nibble, 1) and the flags (bit 0: a port
//               other than StandardPort follows the secret)
//   10 bytes    the secret
//   2 bytes     the port, big-endian, only with flag bit 0
//   then        the addresses, best first, each a tag and its bytes:
//               1 + 4 bytes an IPv4 address, 2 + 2 bytes 192.168.x.y,
//               3 + 16 bytes an IPv6 address, 4 + 4 + 2 bytes the home
//               router's outer IPv4 address and the port it forwards
//
// Reading ignores case, spaces and hyphens and takes I and L for 1, O for 0.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

namespace fesko {

struct Einladung {
    // Bytes of the secret: 80 bits (see the README for why that is enough).
    static constexpr int GeheimnisBytes = 10;
    // No code carries more addresses: each one makes it longer to read out.
    static constexpr int MaxAdressen = 4;
    // A code longer than this is no code of ours, whatever it holds.
    static constexpr int MaxZeichen = 160;

    QList<QHostAddress> adressen; // best first
    quint16 port = 0;
    // Where the home router forwards a port of its own to the host, tried
    // before the addresses; null where no router opened one.
    QHostAddress aussen;
    quint16 aussenPort = 0;
    QByteArray geheimnis; // GeheimnisBytes bytes

    bool operator==(const Einladung&) const = default;

    // A new invite with a fresh secret from the system's random source.
    static Einladung Neu(const QList<QHostAddress>& adressen, quint16 port);
    // The code in groups of four characters, the check character last.
    QString Code() const;
    // Reads a code as a player typed it; nothing and a German reason, marked
    // for translation (context "fesko::Einladung"), when it is not one.
    static std::optional<Einladung> Lies(const QString& code, QString* fehler);
};

// The key of the duel's encrypted connection from an invite's secret:
// HKDF-SHA256 (RFC 5869) with the program's own salt and purpose.
QByteArray DuellSchluessel(const QByteArray& geheimnis);

// HKDF-SHA256 as RFC 5869 defines it, on Qt's HMAC; `laenge` at most 255 * 32.
QByteArray Hkdf(const QByteArray& salz, const QByteArray& eingabe, const QByteArray& zweck,
                int laenge);

} // namespace fesko
