// The offer's side of the home router that needs no router, over loopback
// only: one listener takes guests over IPv4 and IPv6 alike; where no router
// answers, the port mapping says so with each way's reason, and the window's
// thread never waits for the router; an offer closed while the router is
// still asked reports nothing afterwards. A stand-in for a UPnP router on
// loopback gives the answers miniupnpd never gives (a port taken, only
// permanent leases, a refusal, an outer address that is itself an inner
// one); the way through a real router (miniupnpd) is tested in network
// namespaces (tests/shell/router_netns.sh).
#include "net/portfreigabe.h"
#include "net/verbindung.h"
#include "tests/net/router_auf_loopback.h"

#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace fesko {
namespace {

bool Warte(const std::function<bool()>& bedingung) {
    return QTest::qWaitFor(bedingung, 30000);
}

const Zeiten Geduldig{200, 60000, 60000};

class BeideFamilien : public ::testing::TestWithParam<const char*> {};

TEST_P(BeideFamilien, DerAnbieterNimmtDenGastUeberJedeArtVonAdresse) {
    const QString adresse = QString::fromLatin1(GetParam());
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress(adresse), 0))
            GTEST_SKIP() << adresse.toStdString() << " is not configured on this machine";
    }
    Anbieter a(QStringLiteral("HOST"), Geduldig);
    QString fehler;
    ASSERT_TRUE(a.Lausche(0, &fehler)) << fehler.toStdString();
    Beitritt b(QStringLiteral("GAST"), Geduldig);
    Verbindung* host = nullptr;
    Verbindung* gast = nullptr;
    QString gescheitert;
    QObject::connect(&a, &Anbieter::Verbunden, [&](Verbindung* v, const QString&) { host = v; });
    QObject::connect(&b, &Beitritt::Verbunden, [&](Verbindung* v, const QString&) { gast = v; });
    QObject::connect(&b, &Beitritt::Fehlgeschlagen, [&](const QString& g) { gescheitert = g; });
    b.Verbinde({adresse}, a.Port(), a.Geheimnis());
    ASSERT_TRUE(Warte([&] { return (host && gast) || !gescheitert.isEmpty(); }));
    ASSERT_TRUE(host && gast) << gescheitert.toStdString();
    // The host sees the guest's own address, an IPv4 one not dressed as IPv6.
    EXPECT_EQ(host->Gegenstelle(), adresse);
    delete host;
    delete gast;
}

INSTANTIATE_TEST_SUITE_P(Loopback, BeideFamilien, ::testing::Values("127.0.0.1", "::1"));

TEST(Portfreigabe, OhneRouterKommtJedesWegesGrundUndDasFensterWartetNicht) {
    const RouterAufLoopback router;
    Portfreigabe f;
    QStringList gruende;
    int geoeffnet = 0;
    QObject::connect(&f, &Portfreigabe::KeinRouter, [&](const QString& g) { gruende << g; });
    QObject::connect(&f, &Portfreigabe::Geoeffnet, [&] { ++geoeffnet; });
    for (const quint16 port : {quint16(47110), quint16(47111)}) {
        f.Oeffne(port);
        // The call returns before the router is asked: the answer can only
        // come through the event loop.
        EXPECT_EQ(f.Zustand(), Portfreigabe::Stand::Sucht);
        const auto vorher = gruende.size();
        ASSERT_TRUE(Warte([&] { return gruende.size() > vorher; }));
        EXPECT_EQ(f.Zustand(), Portfreigabe::Stand::KeinRouter);
        EXPECT_TRUE(gruende.back().startsWith(QStringLiteral("UPnP: ")));
        EXPECT_TRUE(gruende.back().contains(QStringLiteral("; NAT-PMP: ")))
            << "NAT-PMP is asked once UPnP has failed: " << gruende.back().toStdString();
        EXPECT_TRUE(f.AussenAdresse().isNull());
        EXPECT_EQ(f.AussenPort(), 0);
    }
    QTest::qWait(20);
    EXPECT_EQ(gruende.size(), 2) << "one answer for each question";
    EXPECT_EQ(geoeffnet, 0);
}

// What a UPnP router answers, and what the mapping must make of it.
struct Routerfall {
    const char* name;
    const char* aussen;     // the router's outer address
    std::deque<int> fehler; // its answers to AddPortMapping in turn
    int versatz;            // the outer port granted, from the port asked for; -1: none
    QStringList anfragen;   // the requests while open ("%1": the port asked for)
};

TEST(Portfreigabe, WasDerRouterAntwortetUndWasDavonBleibt) {
    const Routerfall faelle[] = {
        {"accepted", "203.0.113.7", {}, 0, {"Add %1 1200 127.0.0.1"}},
        {"outer port taken: the next one",
         "203.0.113.7",
         {718, 718},
         2,
         {"Add %1 1200 127.0.0.1", "Add %2 1200 127.0.0.1", "Add %3 1200 127.0.0.1"}},
        {"only permanent leases",
         "203.0.113.7",
         {725},
         0,
         {"Add %1 1200 127.0.0.1", "Add %1 0 127.0.0.1"}},
        {"refused", "203.0.113.7", {606}, -1, {"Add %1 1200 127.0.0.1"}},
        {"behind another router", "192.168.178.20", {}, -1, {}},
        {"behind the provider's shared address", "100.64.12.1", {}, -1, {}},
    };
    for (const Routerfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const RouterAufLoopback router(Routersuche::Art::Ziel, QString::fromLatin1(fall.aussen),
                                       fall.fehler);
        const quint16 port = ToterPort();
        QStringList gruende;
        QHostAddress adresse;
        quint16 aussenPort = 0;
        {
            Portfreigabe f;
            QObject::connect(&f, &Portfreigabe::KeinRouter,
                             [&](const QString& g) { gruende << g; });
            QObject::connect(&f, &Portfreigabe::Geoeffnet, [&](const QHostAddress& a, quint16 p) {
                adresse = a;
                aussenPort = p;
            });
            f.Oeffne(port);
            ASSERT_TRUE(Warte([&] { return aussenPort != 0 || !gruende.isEmpty(); }));
            QStringList erwartet;
            for (const QString& a : fall.anfragen)
                erwartet << QString(a)
                                .replace(QStringLiteral("%1"), QString::number(port))
                                .replace(QStringLiteral("%2"), QString::number(port + 1))
                                .replace(QStringLiteral("%3"), QString::number(port + 2));
            EXPECT_EQ(router.Anfragen().join(QStringLiteral(", ")).toStdString(),
                      erwartet.join(QStringLiteral(", ")).toStdString());
            if (fall.versatz < 0) {
                ASSERT_EQ(gruende.size(), 1);
                EXPECT_EQ(f.Zustand(), Portfreigabe::Stand::KeinRouter);
                if (QString::fromLatin1(fall.aussen).startsWith(QStringLiteral("203.")))
                    EXPECT_TRUE(gruende[0].contains(QStringLiteral("abgelehnt")))
                        << gruende[0].toStdString();
                else
                    EXPECT_TRUE(gruende[0].contains(QString::fromLatin1(fall.aussen)))
                        << gruende[0].toStdString();
                continue;
            }
            EXPECT_EQ(adresse, QHostAddress(QString::fromLatin1(fall.aussen)));
            EXPECT_EQ(aussenPort, port + fall.versatz);
            EXPECT_EQ(f.AussenPort(), aussenPort);
            EXPECT_EQ(f.Weg(), QStringLiteral("UPnP IGD"));
            EXPECT_EQ(f.Zustand(), Portfreigabe::Stand::Offen);
        }
        // Gone, it has removed what the router granted, before the destructor returned.
        EXPECT_EQ(router.Anfragen().size(), fall.anfragen.size() + 1);
        EXPECT_EQ(router.Anfragen().last(), QStringLiteral("Delete %1").arg(aussenPort));
    }
}

TEST(Portfreigabe, EineNeueFrageErsetztDieAlteSamtIhrerAntwort) {
    const RouterAufLoopback router(Routersuche::Art::Ziel, QStringLiteral("203.0.113.7"));
    const quint16 alt = ToterPort();
    const quint16 neu = static_cast<quint16>(alt == 65535 ? 1024 : alt + 1);
    std::vector<quint16> geoeffnet;
    {
        Portfreigabe f;
        QObject::connect(&f, &Portfreigabe::Geoeffnet,
                         [&](const QHostAddress&, quint16 p) { geoeffnet.push_back(p); });
        f.Oeffne(alt);
        f.Oeffne(neu);
        ASSERT_TRUE(Warte([&] { return router.Anfragen().size() == 3 && !geoeffnet.empty(); }));
        QTest::qWait(20);
        EXPECT_EQ(geoeffnet, std::vector<quint16>{neu}) << "the first answer is stale";
        EXPECT_EQ(f.AussenPort(), neu);
    }
    EXPECT_EQ(router.Anfragen(), QStringList({QStringLiteral("Add %1 1200 127.0.0.1").arg(alt),
                                              QStringLiteral("Delete %1").arg(alt),
                                              QStringLiteral("Add %1 1200 127.0.0.1").arg(neu),
                                              QStringLiteral("Delete %1").arg(neu)}));
}

TEST(Portfreigabe, GeschlossenWaehrendDerRouterGefragtWirdMeldetSieNichtsMehr) {
    const RouterAufLoopback router;
    int antworten = 0;
    int geschlossen = 0;
    {
        Portfreigabe f;
        QObject::connect(&f, &Portfreigabe::KeinRouter, [&] { ++antworten; });
        QObject::connect(&f, &Portfreigabe::Geoeffnet, [&] { ++antworten; });
        QObject::connect(&f, &Portfreigabe::Geschlossen, [&] { ++geschlossen; });
        f.Oeffne(47110);
        f.Schliesse();
        EXPECT_EQ(f.Zustand(), Portfreigabe::Stand::Ruhe);
        ASSERT_TRUE(Warte([&] { return geschlossen == 1; }));
        EXPECT_EQ(antworten, 0) << "the answer to a question taken back is dropped";
        // Gone while asking again: the destructor waits for the router's
        // answer and removes what it opened, and nothing is reported later.
        f.Oeffne(47110);
    }
    QTest::qWait(20);
    EXPECT_EQ(antworten, 0);
}

TEST(Portfreigabe, AusgeschaltetFragtSieKeinenRouter) {
    const RouterAufLoopback router(Routersuche::Art::Aus);
    Portfreigabe f;
    int antworten = 0;
    QObject::connect(&f, &Portfreigabe::KeinRouter, [&] { ++antworten; });
    QObject::connect(&f, &Portfreigabe::Geoeffnet, [&] { ++antworten; });
    f.Oeffne(47110);
    EXPECT_EQ(f.Zustand(), Portfreigabe::Stand::Ruhe);
    QTest::qWait(20);
    EXPECT_EQ(antworten, 0);
}

} // namespace
} // namespace fesko
