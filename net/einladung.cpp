/*
 * Turns an invite to a duel into a short code a person can type, and reads such a code back.
 * Code() packs a head byte, the secret, an optional port and tagged addresses into bytes, spells
 * them five bits a character and adds a check character. Lies() undoes this in reverse order and
 * refuses whatever does not fit, so the two must change together. DuellSchluessel() stands apart
 * from the code's layout and derives a key from the secret through Hkdf().
 */
#include "net/einladung.h"

#include "net/verbindung.h"

#include <QCoreApplication>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <utility>

namespace fesko {

namespace {

// A character's position is its value. I, L, O and U are left out; Wert() still accepts the first
// three as digits, while U occurs only as a check character.
constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Crockford's check character: the value modulo 37, with five more symbols.
constexpr char Pruefzeichen[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ*~$=U";
// Format fills the upper four bits of the head byte and the flags the lower four: 0x10 without a
// port, 0x11 with one.
constexpr int Format = 1;
constexpr std::uint8_t MitPort = 0x01;
constexpr std::uint8_t TagIPv4 = 1;
constexpr std::uint8_t TagHeimnetz = 2; // 192.168.x.y, the common home network
constexpr std::uint8_t TagIPv6 = 3;
constexpr std::uint8_t TagRouter = 4; // the router's outer IPv4 address and its port
constexpr int GruppenLaenge = 4;

// The context must match the one in the QT_TRANSLATE_NOOP marks in Lies(), or the translations are
// not found.
QString Tr(const char* text) {
    return QCoreApplication::translate("fesko::Einladung", text);
}

// The value of a typed character, or -1; the letters that look like digits
// are read as those digits.
int Wert(QChar c) {
    const char z = static_cast<char>(c.toUpper().toLatin1());
    if (z == 'O')
        return 0;
    if (z == 'I' || z == 'L')
        return 1;
    // Stops before the string's closing zero: toLatin1() gives 0 for a character outside Latin-1,
    // which would otherwise match there as value 32.
    for (int i = 0; i < 32; ++i)
        if (Alphabet[i] == z)
            return i;
    return -1;
}

// Like Wert(), but for the last character, whose values run to 36: '*' is 32 and 'U' is 36.
int PruefWert(QChar c) {
    const char z = static_cast<char>(c.toUpper().toLatin1());
    if (z == 'O' || z == 'I' || z == 'L')
        return Wert(c);
    for (int i = 0; i < 37; ++i)
        if (Pruefzeichen[i] == z)
            return i;
    return -1;
}

} // namespace

// HKDF with SHA-256: the input is first condensed to `prk`, then each block hashes the previous
// block, the purpose and a counter. The counter is one byte, so the output ends at 255 * 32 = 8160
// bytes, and a longer request comes back short.
QByteArray Hkdf(const QByteArray& salz, const QByteArray& eingabe, const QByteArray& zweck,
                int laenge) {
    const QByteArray prk =
        QMessageAuthenticationCode::hash(eingabe, salz, QCryptographicHash::Sha256);
    QByteArray aus;
    QByteArray t;
    for (int i = 1; aus.size() < laenge && i <= 255; ++i) {
        t = QMessageAuthenticationCode::hash(t + zweck + char(i), prk, QCryptographicHash::Sha256);
        aus += t;
    }
    return aus.left(laenge);
}

// Both sides get the same key only from the same secret and the same two labels; changing a label
// changes every key. 32 bytes take a single round of Hkdf().
QByteArray DuellSchluessel(const QByteArray& geheimnis) {
    return Hkdf(QByteArrayLiteral("Fesko Einladung"), geheimnis,
                QByteArrayLiteral("Fesko Duell Schluessel 1"), 32);
}

Einladung Einladung::Neu(const QList<QHostAddress>& adressen, quint16 port) {
    Einladung e;
    e.adressen = adressen.mid(0, MaxAdressen);
    e.port = port;
    e.geheimnis.resize(GeheimnisBytes);
    // The secret feeds the key derivation, so it comes from the system's generator, not from a
    // seeded one.
    QRandomGenerator::system()->generate(e.geheimnis.begin(), e.geheimnis.end());
    return e;
}

QString Einladung::Code() const {
    QByteArray b;
    b += char(Format << 4 | (port != StandardPort ? MitPort : 0));
    b += geheimnis;
    if (port != StandardPort) {
        b += char(port >> 8);
        b += char(port & 0xff);
    }
    // The router's entry goes before the addresses because Lies() refuses anything that follows
    // the MaxAdressen-th address. Without a port it is left out, as Lies() refuses port 0.
    bool routerV4 = false;
    const quint32 router = aussen.toIPv4Address(&routerV4);
    if (routerV4 && aussenPort != 0) {
        b += char(TagRouter);
        for (int s = 24; s >= 0; s -= 8)
            b += char(router >> s & 0xff);
        b += char(aussenPort >> 8);
        b += char(aussenPort & 0xff);
    }
    for (const QHostAddress& a : adressen.mid(0, MaxAdressen)) {
        bool v4 = false;
        const quint32 ip = a.toIPv4Address(&v4);
        if (v4 && (ip >> 16) == 0xc0a8) {
            b += char(TagHeimnetz);
            b += char(ip >> 8 & 0xff);
            b += char(ip & 0xff);
        } else if (v4) {
            b += char(TagIPv4);
            for (int s = 24; s >= 0; s -= 8)
                b += char(ip >> s & 0xff);
        } else {
            b += char(TagIPv6);
            const Q_IPV6ADDR v6 = a.toIPv6Address();
            b += QByteArray(reinterpret_cast<const char*>(v6.c), 16);
        }
    }
    // Five bits a character, the last one filled up with zeros.
    QString zeichen;
    // The remainder is carried along character by character, since the whole number would fit no
    // integer type. After the values 2 and 0 it is 2 * 32 % 37 = 27.
    int pruef = 0;
    quint32 puffer = 0;
    int bits = 0;
    auto schreibe = [&](int wert) {
        zeichen += QLatin1Char(Alphabet[wert]);
        pruef = (pruef * 32 + wert) % 37;
    };
    for (char c : std::as_const(b)) {
        // At most 4 bits wait here before 8 more arrive, so 12 are in use; older bits shift out at
        // the top and the mask hides them. Head byte 0x10 gives 00010, the character '2', and
        // leaves three bits.
        puffer = puffer << 8 | static_cast<std::uint8_t>(c);
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            schreibe(static_cast<int>(puffer >> bits & 31));
        }
    }
    if (bits > 0)
        schreibe(static_cast<int>(puffer << (5 - bits) & 31));
    zeichen += QLatin1Char(Pruefzeichen[pruef]);
    QString code;
    for (int i = 0; i < zeichen.size(); i += GruppenLaenge) {
        if (i > 0)
            code += QLatin1Char('-');
        code += zeichen.mid(i, GruppenLaenge);
    }
    return code;
}

// Returns nothing on refusal and puts the reason in `fehler`, which may be null; on success
// `fehler` is left untouched. Typing errors are looked for before the format, so a mistyped code
// is not taken for one of another version.
std::optional<Einladung> Einladung::Lies(const QString& code, QString* fehler) {
    auto scheitert = [fehler](const char* text) -> std::optional<Einladung> {
        if (fehler)
            *fehler = Tr(text);
        return std::nullopt;
    };
    QString zeichen;
    for (QChar c : code)
        if (!c.isSpace() && c != QLatin1Char('-'))
            zeichen += c;
    if (zeichen.isEmpty())
        return scheitert(
            QT_TRANSLATE_NOOP("fesko::Einladung", "Bitte den Einladungscode eingeben."));
    if (zeichen.size() > MaxZeichen)
        return scheitert(QT_TRANSLATE_NOOP("fesko::Einladung",
                                           "Das ist kein Einladungscode: er ist viel zu lang."));
    QByteArray b;
    int pruef = 0;
    quint32 puffer = 0;
    int bits = 0;
    for (int i = 0; i < zeichen.size(); ++i) {
        const bool letztes = i + 1 == zeichen.size();
        const int wert = letztes ? PruefWert(zeichen[i]) : Wert(zeichen[i]);
        if (wert < 0) {
            if (fehler)
                *fehler = Tr(QT_TRANSLATE_NOOP("fesko::Einladung",
                                               "Im Einladungscode steht ein Zeichen, das in "
                                               "keinem Code vorkommt: „%1“."))
                              .arg(zeichen[i]);
            return std::nullopt;
        }
        // The check character is no data: it must enter neither the remainder nor the bytes.
        if (letztes)
            break;
        pruef = (pruef * 32 + wert) % 37;
        puffer = puffer << 5 | static_cast<quint32>(wert);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            b += char(puffer >> bits & 0xff);
        }
    }
    const char* unvollstaendig = QT_TRANSLATE_NOOP(
        "fesko::Einladung",
        "Der Einladungscode ist unvollständig oder hat einen Tippfehler. Bitte genau so "
        "eingeben, wie er beim Gastgeber steht.");
    // The check character catches every single wrong character and every
    // swap of two neighbours; the filling bits must be zero.
    if (PruefWert(zeichen.back()) != pruef || (puffer & ((1u << bits) - 1)) != 0)
        return scheitert(unvollstaendig);
    // A lone "0" passes the check with no bytes at all, hence the test for empty before b[0].
    // Unknown flag bits are refused too, since they could change the layout of what follows.
    if (b.isEmpty() || (static_cast<std::uint8_t>(b[0]) >> 4) != Format ||
        (static_cast<std::uint8_t>(b[0]) & ~MitPort & 0x0f) != 0)
        return scheitert(QT_TRANSLATE_NOOP(
            "fesko::Einladung", "Dieser Einladungscode stammt von einer anderen Fesko-Version."));
    Einladung e;
    const bool mitPort = (static_cast<std::uint8_t>(b[0]) & MitPort) != 0;
    int i = 1;
    if (b.size() < i + GeheimnisBytes + (mitPort ? 2 : 0))
        return scheitert(unvollstaendig);
    e.geheimnis = b.mid(i, GeheimnisBytes);
    i += GeheimnisBytes;
    e.port = StandardPort;
    if (mitPort) {
        e.port = static_cast<quint16>(static_cast<std::uint8_t>(b[i]) << 8 |
                                      static_cast<std::uint8_t>(b[i + 1]));
        i += 2;
        // Code() leaves out the standard port, so a code that spells it out was not written by it.
        if (e.port == 0 || e.port == StandardPort)
            return scheitert(unvollstaendig);
    }
    // Goes through an unsigned type, because a plain char of 0x80 or more may be negative and
    // would spoil the shifts below.
    auto byte = [&b](int k) { return static_cast<std::uint8_t>(b[k]); };
    while (i < b.size()) {
        if (e.adressen.size() == MaxAdressen)
            return scheitert(unvollstaendig);
        const std::uint8_t tag = byte(i++);
        // An unknown tag has no known length, so the rest could not be read past it; -1 refuses
        // the code. The length is checked against the remaining bytes before any is read.
        const int laenge = tag == TagIPv4       ? 4
                           : tag == TagHeimnetz ? 2
                           : tag == TagIPv6     ? 16
                           : tag == TagRouter   ? 6
                                                : -1;
        if (laenge < 0 || i + laenge > b.size())
            return scheitert(unvollstaendig);
        if (tag == TagRouter) {
            if (!e.aussen.isNull())
                return scheitert(unvollstaendig);
            e.aussen = QHostAddress(static_cast<quint32>(byte(i)) << 24 |
                                    static_cast<quint32>(byte(i + 1)) << 16 |
                                    static_cast<quint32>(byte(i + 2)) << 8 | byte(i + 3));
            e.aussenPort = static_cast<quint16>(byte(i + 4) << 8 | byte(i + 5));
            if (e.aussenPort == 0)
                return scheitert(unvollstaendig);
        } else if (tag == TagIPv6) {
            Q_IPV6ADDR v6{};
            for (int k = 0; k < 16; ++k)
                v6.c[k] = byte(i + k);
            e.adressen << QHostAddress(v6);
        } else {
            // The home network's two bytes fill the lower half: 1 and 5 give 0xc0a80000 | 1 << 8 |
            // 5, which is 192.168.1.5. An IPv4 entry brings all four bytes.
            quint32 ip = tag == TagHeimnetz ? 0xc0a80000u : 0;
            for (int k = 0; k < laenge; ++k)
                ip |= static_cast<quint32>(byte(i + k)) << (8 * (laenge - 1 - k));
            e.adressen << QHostAddress(ip);
        }
        i += laenge;
    }
    // An invite needs at least one place to connect to; the router's address alone is enough.
    if (e.adressen.isEmpty() && e.aussen.isNull())
        return scheitert(unvollstaendig);
    return e;
}

} // namespace fesko
