// The offer's side of the home router that needs no router, over loopback
// only: one listener takes guests over IPv4 and IPv6 alike; where no router
// answers, the port mapping says so with each way's reason, and the window's
// thread never waits for the router; an offer closed while the router is
// still asked reports nothing afterwards. The way through a real router
// (miniupnpd) is tested in network namespaces (tests/shell/router_netns.sh).
#include "net/portfreigabe.h"
#include "net/verbindung.h"
#include "tests/net/router_auf_loopback.h"

#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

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
    b.Verbinde(adresse, a.Port());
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
