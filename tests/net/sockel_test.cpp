// The transport under the duel's connection, over the loopback address: what
// waits to be sent goes out whole and in order, also when the socket is
// closed meanwhile; a peer that stops reading is dropped; the port of another
// listener is refused; a host name that does not exist is reported, and a
// join given up while its name is looked up stays silent.
#include "net/sockel.h"
#include "net/verbindung.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace fesko {
namespace {

bool Warte(const std::function<bool()>& bedingung) {
    return QTest::qWaitFor(bedingung, 30000);
}

// Both ends of one connection over the loopback address, as descriptors.
std::pair<int, int> Paar(Lauscher& l) {
    EXPECT_EQ(l.Lausche(0), 0);
    Anruf a;
    int gast = -1;
    QObject::connect(&a, &Anruf::Verbunden, [&](int fd) { gast = fd; });
    a.Starte(QStringLiteral("127.0.0.1"), l.Port());
    int host = -1;
    EXPECT_TRUE(Warte([&] {
        if (host < 0)
            host = l.NimmAn();
        return host >= 0 && gast >= 0;
    }));
    return {host, gast};
}

TEST(Sockel, WasWartetGehtGanzUndInDerReihenfolgeHinausAuchWennGeschlossenWird) {
    Lauscher l;
    const auto [host, gast] = Paar(l);
    Sockel sender(host);
    Sockel empfaenger(gast);
    // The listener takes IPv4 callers on its IPv6 socket; they show as IPv4.
    EXPECT_EQ(sender.Gegenstelle(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(empfaenger.Gegenstelle(), QStringLiteral("127.0.0.1"));

    // More than the system takes at once, while nobody reads.
    std::vector<std::uint8_t> daten(16 << 20);
    for (std::size_t i = 0; i < daten.size(); ++i)
        daten[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    ASSERT_TRUE(sender.Schreibe(daten.data(), daten.size() / 2));
    ASSERT_TRUE(sender.Schreibe(daten.data() + daten.size() / 2, daten.size() / 2));
    ASSERT_GT(sender.Ungesendet(), 0u);
    sender.Schliesse();
    EXPECT_FALSE(sender.Offen());

    std::vector<std::uint8_t> angekommen;
    bool ende = false;
    QObject::connect(&empfaenger, &Sockel::Lesbar, [&] {
        char puffer[65536];
        long n = 0;
        while ((n = empfaenger.Lies(puffer, sizeof puffer)) > 0)
            angekommen.insert(angekommen.end(), puffer, puffer + n);
        ende = ende || n < 0;
    });
    ASSERT_TRUE(Warte([&] { return ende; }));
    EXPECT_EQ(sender.Ungesendet(), 0u);
    ASSERT_EQ(angekommen.size(), daten.size());
    EXPECT_TRUE(angekommen == daten);
}

// Not in the sanitizer build: the sanitizers check memory through a pipe of
// their own, which a full descriptor table denies them, so they would report
// every object as broken.
#ifndef __SANITIZE_ADDRESS__
// A caller the system has no descriptor for stays in the queue; the listener
// pauses instead of being told about it again and again, and takes the caller
// once a descriptor is free.
TEST(Lauscher, OhneFreienDeskriptorWartetErStattZuKreisen) {
    Lauscher l;
    ASSERT_EQ(l.Lausche(0), 0);
    int meldungen = 0;
    int angenommen = -1;
    QObject::connect(&l, &Lauscher::Anruf, [&] {
        ++meldungen;
        angenommen = l.NimmAn();
    });
    // The caller's socket exists before the limit drops to the descriptors in use.
    const int anrufer = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(anrufer, 0);
    sockaddr_in ziel{};
    ziel.sin_family = AF_INET;
    ziel.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ziel.sin_port = htons(l.Port());
    rlimit vorher{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &vorher), 0);
    const int frei = ::dup(0);
    ASSERT_GE(frei, 0);
    ::close(frei); // the lowest free descriptor: everything below it is in use
    rlimit knapp = vorher;
    knapp.rlim_cur = static_cast<rlim_t>(frei);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &knapp), 0);
    ASSERT_EQ(::connect(anrufer, reinterpret_cast<const sockaddr*>(&ziel), sizeof ziel), 0);
    QTest::qWait(300);
    const int imMangel = meldungen;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &vorher), 0);
    EXPECT_EQ(angenommen, -1);
    EXPECT_GE(imMangel, 1);
    EXPECT_LE(imMangel, 3) << "the listener spun while no descriptor was free";
    EXPECT_TRUE(Warte([&] { return angenommen >= 0; }));
    if (angenommen >= 0)
        ::close(angenommen);
    ::close(anrufer);
}
#endif

TEST(Verbindung, WerNichtsMehrAnnimmtWirdGetrennt) {
    Lauscher l;
    const auto [host, gast] = Paar(l);
    Verbindung v(host, {60000, 60000, 60000});
    QSignalSpy getrennt(&v, &Verbindung::Getrennt);
    // The other side reads nothing; the system's buffers fill first, then ours.
    int gesendet = 0;
    while (v.Offen() && gesendet < 10'000'000) {
        v.Sende(Nachricht::Hallo("NIEMAND"));
        ++gesendet;
    }
    ASSERT_EQ(getrennt.size(), 1);
    EXPECT_EQ(getrennt.at(0).at(0).value<Trennung>(), Trennung::Stille);
    EXPECT_EQ(getrennt.at(0).at(1).toString(),
              QStringLiteral("Die andere Seite nimmt nichts mehr an."));
    ::close(gast);
}

TEST(Anbieter, BelegterPortUndDieAdressenDesRechners) {
    Anbieter erster(QStringLiteral("A"), {});
    QString fehler;
    ASSERT_TRUE(erster.Lausche(0, &fehler)) << fehler.toStdString();
    const quint16 port = erster.Port();
    Anbieter zweiter(QStringLiteral("B"), {});
    EXPECT_FALSE(zweiter.Lausche(port, &fehler));
    EXPECT_EQ(fehler,
              QStringLiteral("Port %1 ist schon belegt. Bitte einen anderen wählen.").arg(port));
    EXPECT_FALSE(zweiter.Lauscht());
    // Once the first stops, the port is free again.
    erster.HoereAuf();
    EXPECT_TRUE(zweiter.Lausche(port, &fehler)) << fehler.toStdString();
    EXPECT_EQ(zweiter.Port(), port);

    // Addresses a player can type: no link-local ones, loopback only when
    // there is nothing else.
    const QStringList adressen = Anbieter::Adressen();
    ASSERT_FALSE(adressen.isEmpty());
    int schleifen = 0;
    for (const QString& a : adressen) {
        SCOPED_TRACE(a.toStdString());
        in_addr v4{};
        in6_addr v6{};
        const QByteArray t = a.toLatin1();
        const bool ist4 = inet_pton(AF_INET, t.constData(), &v4) == 1;
        ASSERT_TRUE(ist4 || inet_pton(AF_INET6, t.constData(), &v6) == 1);
        EXPECT_FALSE(!ist4 && IN6_IS_ADDR_LINKLOCAL(&v6));
        schleifen += ist4 ? (ntohl(v4.s_addr) >> 24) == 127 : IN6_IS_ADDR_LOOPBACK(&v6);
    }
    EXPECT_TRUE(schleifen == 0 || schleifen == adressen.size());
}

TEST(Beitritt, UnbekannterRechnerUndAufgebenWaehrendDerNameGesuchtWird) {
    {
        Beitritt b(QStringLiteral("GAST"), {});
        QSignalSpy fehl(&b, &Beitritt::Fehlgeschlagen);
        // A name no resolver asks a server about: it cannot be a host name.
        b.Verbinde(QStringLiteral("kein..rechner"), StandardPort);
        EXPECT_TRUE(fehl.isEmpty()) << "never before control is back in the event loop";
        ASSERT_TRUE(Warte([&] { return !fehl.isEmpty(); }));
        EXPECT_EQ(fehl.at(0).at(0).toString(),
                  QStringLiteral("Der Rechner „kein..rechner“ wurde nicht gefunden."));
    }
    // Given up, or gone, while the name is looked up: nothing follows and
    // nobody calls.
    for (const bool zerstoert : {false, true}) {
        SCOPED_TRACE(zerstoert ? "zerstört" : "abgebrochen");
        Lauscher l;
        ASSERT_EQ(l.Lausche(0), 0);
        auto b = std::make_unique<Beitritt>(QStringLiteral("GAST"), Zeiten{});
        int signale = 0;
        QObject::connect(b.get(), &Beitritt::Fehlgeschlagen, [&] { ++signale; });
        QObject::connect(b.get(), &Beitritt::Verbunden, [&] { ++signale; });
        b->Verbinde(QStringLiteral("localhost"), l.Port());
        if (zerstoert)
            b.reset();
        else
            b->Abbrechen();
        QTest::qWait(300);
        EXPECT_EQ(signale, 0);
        const int anrufer = l.NimmAn();
        EXPECT_LT(anrufer, 0);
        if (anrufer >= 0)
            ::close(anrufer);
    }
}

} // namespace
} // namespace fesko
