// The offer dialog and the home router, over loopback: where no router
// answers, the dialog says in one sentence which port the host forwards by
// hand, beside the offer's own text; the port mapping lives as long as the
// offer, or as the duel the offer began, and goes with it: when the other
// side leaves and when the host's game ends.
#include "net/portfreigabe.h"
#include "shell/hauptfenster.h"
#include "shell/namensfeld.h"
#include "shell/netzwerkspiel.h"
#include "tests/net/router_auf_loopback.h"
#include "tests/play/stiller_klang.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace fesko;

namespace {

// No test of this program asks a real router: the offers of every test here
// listen for loopback callers, and a search for routers would go out on the
// machine's own network. The tests of the router turn to loopback themselves.
const bool routerAus = [] {
    Routersuche aus;
    aus.art = Routersuche::Art::Aus;
    Portfreigabe::SetzeSuche(aus);
    return true;
}();

bool Warte(const std::function<bool()>& bedingung) {
    return QTest::qWaitFor(bedingung, 30000);
}

Zeiten Geduldig() {
    return {200, 60000, 60000};
}

} // namespace

TEST(Router, OhneAntwortSagtDasAngebotWelchenPortDerSpielerWeiterleitet) {
    ASSERT_TRUE(routerAus);
    const RouterAufLoopback router;
    TNetzwerkDialog d(Einstellungen{}, Geduldig());
    d.show();
    const quint16 port = ToterPort();
    d.PortAnbieten->setValue(port);
    int aussen = 0;
    QObject::connect(&d, &TNetzwerkDialog::AussenAdresse, [&] { ++aussen; });
    d.AnbietenClick();
    ASSERT_NE(d.Freigabe(), nullptr);
    const QString offer = d.StatusAnbieten->text();
    EXPECT_TRUE(offer.startsWith(QStringLiteral("Warte auf einen Mitspieler")))
        << "the offer's own text stays as it was";
    ASSERT_TRUE(Warte([&] { return d.RouterAnbieten->text().startsWith(QStringLiteral("Kein")); }));
    EXPECT_EQ(
        d.RouterAnbieten->text(),
        QStringLiteral("Kein Router hat den Port geöffnet: Leite TCP-Port %1 in deinem Router von "
                       "Hand an diesen Rechner weiter, damit Mitspieler von außen beitreten "
                       "können.")
            .arg(port));
    // Why, for the curious, without crowding the sentence.
    EXPECT_TRUE(d.RouterAnbieten->toolTip().contains(QStringLiteral("NAT-PMP")));
    EXPECT_EQ(d.StatusAnbieten->text(), offer);
    EXPECT_EQ(aussen, 0);
    EXPECT_EQ(d.AngebotenerPort(), port) << "the offer goes on without the router";
    d.Abbrechen->click();
    EXPECT_EQ(d.Freigabe(), nullptr);
    EXPECT_TRUE(d.RouterAnbieten->text().isEmpty());
}

TEST(Router, DieFreigabeGehtMitDemAngebotOderMitDemDuellDasEsBegann) {
    const RouterAufLoopback router;
    StillerKlang k1, k2;
    auto fenster = [](StillerKlang& k) {
        Startwerte s;
        s.bildschirm = QSize(1280, 1024);
        s.farbtiefe = 24;
        s.audioGeraete = 1;
        s.optionenBeimStart = false;
        s.klang = &k;
        s.netz = Geduldig();
        auto w = std::make_unique<TMainform>(s);
        w->show();
        return w;
    };
    auto host = fenster(k1);
    auto gast = fenster(k2);

    // An offer given up takes its mapping with it.
    {
        TNetzwerkDialog d(host->Werte(), Geduldig(), host.get());
        d.show();
        d.PortAnbieten->setValue(ToterPort());
        d.AnbietenClick();
        ASSERT_NE(d.Freigabe(), nullptr);
        bool weg = false;
        QObject::connect(d.Freigabe(), &QObject::destroyed, [&] { weg = true; });
        d.Abbrechen->click();
        EXPECT_TRUE(weg);
        EXPECT_EQ(d.Ergebnis().freigabe, nullptr);
    }

    // An offer a guest joined hands its mapping to the duel, which keeps it
    // until the duel ends, by the other side leaving or by the game ending.
    for (const bool spielEndet : {false, true}) {
        SCOPED_TRACE(spielEndet ? "the host's game ends" : "the guest leaves");
        if (!host)
            host = fenster(k1);
        auto d = std::make_unique<TNetzwerkDialog>(host->Werte(), Geduldig(), host.get());
        d->show();
        d->PortAnbieten->setValue(ToterPort());
        d->AnbietenClick();
        Portfreigabe* f = d->Freigabe();
        ASSERT_NE(f, nullptr);
        Beitritt b(QStringLiteral("GAST"), Geduldig());
        Verbindung* gastseite = nullptr;
        QObject::connect(&b, &Beitritt::Verbunden, [&](Verbindung* v) { gastseite = v; });
        b.Verbinde({QStringLiteral("127.0.0.1")}, d->AngebotenerPort(),
                   Einladung::Lies(d->Code->text(), nullptr).value().geheimnis);
        ASSERT_TRUE(Warte([&] { return gastseite && d->result() == QDialog::Accepted; }));
        ASSERT_EQ(d->Ergebnis().freigabe.get(), f);
        EXPECT_EQ(d->Freigabe(), nullptr);
        const std::weak_ptr<Portfreigabe> imDuell = d->Ergebnis().freigabe;
        host->Netz().Starte(d->Ergebnis());
        gast->Netz().Starte({gastseite, 2, QStringLiteral("GAST"), d->Ergebnis().name, {}});
        d.reset();
        ASSERT_TRUE(host->Netz().Laeuft());
        EXPECT_FALSE(imDuell.expired()) << "the duel holds the mapping, not the dialog";
        if (spielEndet) {
            host.reset();
        } else {
            gast->Netz().Verlasse();
            ASSERT_TRUE(Warte([&] { return !host->Netz().Laeuft(); }));
        }
        EXPECT_TRUE(imDuell.expired()) << "the mapping ends with the duel";
        ASSERT_TRUE(Warte([&] { return !gast->Netz().Laeuft(); }));
    }
}
