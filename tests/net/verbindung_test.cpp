// The duel's connection over the loopback address: a peer that stops reading
// is dropped; the port of another listener is refused; the offer names
// addresses a player can type; a host name that does not exist is reported,
// and a join given up at once stays silent and leaves no caller on the line. An offer
// greets several callers at once: a silent caller and one that calls again
// and again keep no real guest out, callers beyond a few are told that the
// host is busy, and an offer the system briefly has no descriptor for goes on
// once it has one again.
#include "net/verbindung.h"
#include "tests/net/relais.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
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

// Generous limits: a slow test machine must never look like a dead peer.
const Zeiten Geduldig{200, 60000, 60000};

// Messages a hand-made caller has received so far.
std::vector<Nachricht> Gelesen(QTcpSocket& s, Leser& l) {
    const QByteArray b = s.readAll();
    l.Fuettere(reinterpret_cast<const std::uint8_t*>(b.data()), static_cast<std::size_t>(b.size()));
    std::vector<Nachricht> aus;
    while (auto n = l.Naechste())
        aus.push_back(*n);
    return aus;
}

TEST(Verbindung, WerNichtsMehrAnnimmtWirdGetrennt) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QTcpSocket gast;
    gast.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(Warte([&] { return server.hasPendingConnections(); }));
    Verbindung v(server.nextPendingConnection(), {60000, 60000, 60000});
    EXPECT_EQ(v.Gegenstelle(), QStringLiteral("127.0.0.1"));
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
    EXPECT_EQ(zweiter.Port(), 0);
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
        b.Verbinde({QStringLiteral("kein..rechner")}, StandardPort, QByteArray(10, 'x'));
        EXPECT_TRUE(fehl.isEmpty()) << "never before control is back in the event loop";
        ASSERT_TRUE(Warte([&] { return !fehl.isEmpty(); }));
        EXPECT_EQ(fehl.at(0).at(0).toString(),
                  QStringLiteral("Der Rechner „kein..rechner“ wurde nicht gefunden."));
    }
    // Given up, or gone, at once: nothing follows and no caller stays on the
    // line. Qt keeps looked-up names for a while and calls a known name at
    // once, so the host may see a call begin; it must end without a word.
    for (const bool zerstoert : {false, true}) {
        SCOPED_TRACE(zerstoert ? "zerstört" : "abgebrochen");
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::Any, 0));
        auto b = std::make_unique<Beitritt>(QStringLiteral("GAST"), Zeiten{});
        int signale = 0;
        QObject::connect(b.get(), &Beitritt::Fehlgeschlagen, [&] { ++signale; });
        QObject::connect(b.get(), &Beitritt::Verbunden, [&] { ++signale; });
        b->Verbinde({QStringLiteral("localhost")}, server.serverPort(), QByteArray(10, 'x'));
        if (zerstoert)
            b.reset();
        else
            b->Abbrechen();
        QTest::qWait(300);
        EXPECT_EQ(signale, 0);
        while (QTcpSocket* anrufer = server.nextPendingConnection()) {
            EXPECT_TRUE(Warte([&] {
                return anrufer->state() == QAbstractSocket::UnconnectedState || !anrufer->isValid();
            }));
            EXPECT_EQ(anrufer->readAll(), QByteArray());
            delete anrufer;
        }
    }
}

// Calls the offer again and again, hanging up the previous call each time,
// as a broken or hostile program might.
struct Dauerrufer {
    quint16 port;
    int anrufe = 0;
    std::unique_ptr<QTcpSocket> s;
    QTimer uhr;

    explicit Dauerrufer(quint16 p) : port(p) {
        uhr.setInterval(50);
        QObject::connect(&uhr, &QTimer::timeout, [this] {
            if (s)
                s->abort();
            s = std::make_unique<QTcpSocket>();
            s->connectToHost(QHostAddress::LocalHost, port);
            ++anrufe;
        });
        uhr.start();
    }
};

TEST(Anbieter, EinStummerUndEinDauerrufenderHaltenDenGastNichtAuf) {
    Anbieter a(QStringLiteral("HOST"), Geduldig);
    QString fehler;
    ASSERT_TRUE(a.Lausche(0, &fehler)) << fehler.toStdString();
    // A caller that connects and says nothing, for longer than the test runs.
    QTcpSocket stumm;
    stumm.connectToHost(QHostAddress::LocalHost, a.Port());
    ASSERT_TRUE(stumm.waitForConnected(10000));
    Dauerrufer dauer(a.Port());
    // The offer has taken the silent caller and several of the others by now.
    ASSERT_TRUE(Warte([&] { return dauer.anrufe >= 6; }));

    Verbindung* beimGast = nullptr;
    Verbindung* beimHost = nullptr;
    QString gastName;
    QStringList fehlschlaege;
    QObject::connect(&a, &Anbieter::Verbunden, [&](Verbindung* v, const QString& name) {
        beimHost = v;
        gastName = name;
    });
    Beitritt b(QStringLiteral("GAST"), Geduldig);
    QObject::connect(&b, &Beitritt::Verbunden, [&](Verbindung* v, const QString& name) {
        beimGast = v;
        EXPECT_EQ(name, QStringLiteral("HOST"));
    });
    QObject::connect(&b, &Beitritt::Fehlgeschlagen,
                     [&](const QString& grund) { fehlschlaege << grund; });
    b.Verbinde({QStringLiteral("127.0.0.1")}, a.Port(), a.Geheimnis());
    ASSERT_TRUE(Warte([&] { return (beimGast && beimHost) || !fehlschlaege.isEmpty(); }));
    EXPECT_TRUE(fehlschlaege.isEmpty()) << fehlschlaege.join('\n').toStdString();
    ASSERT_TRUE(beimGast && beimHost);
    EXPECT_EQ(gastName, QStringLiteral("GAST"));
    EXPECT_FALSE(a.Lauscht()) << "listening ends once a player has joined";
    // The silent caller is dropped with the offer.
    EXPECT_TRUE(Warte([&] { return stumm.state() == QAbstractSocket::UnconnectedState; }));
    dauer.uhr.stop();

    // The two that joined talk to each other.
    QSignalSpy angekommen(beimGast, &Verbindung::Empfangen);
    beimGast->Halte(false);
    beimHost->Sende(Nachricht::Zug(3));
    ASSERT_TRUE(Warte([&] { return !angekommen.isEmpty(); }));
    EXPECT_EQ(angekommen.at(0).at(0).value<Nachricht>().farbe, 3);
    delete beimGast;
    delete beimHost;
}

TEST(Anbieter, WerUeberDieWartendenHinausAnruftHoertDassBesetztIst) {
    Anbieter a(QStringLiteral("ANNA"), Geduldig);
    QString fehler;
    ASSERT_TRUE(a.Lausche(0, &fehler)) << fehler.toStdString();
    std::vector<std::unique_ptr<QTcpSocket>> stumme;
    for (int i = 0; i < Anbieter::MaxWartend; ++i) {
        stumme.push_back(std::make_unique<QTcpSocket>());
        stumme.back()->connectToHost(QHostAddress::LocalHost, a.Port());
        ASSERT_TRUE(stumme.back()->waitForConnected(10000));
    }
    ASSERT_TRUE(Warte([&] { return a.Wartende() == Anbieter::MaxWartend; }));

    // A real guest: told that the host is busy, not that the connection broke.
    Beitritt b(QStringLiteral("GAST"), Geduldig);
    QSignalSpy fehl(&b, &Beitritt::Fehlgeschlagen);
    QSignalSpy verbunden(&b, &Beitritt::Verbunden);
    b.Verbinde({QStringLiteral("127.0.0.1")}, a.Port(), a.Geheimnis());
    ASSERT_TRUE(Warte([&] { return !fehl.isEmpty(); }));
    EXPECT_TRUE(verbunden.isEmpty());
    // The host's name is not told before the code is proved.
    EXPECT_EQ(fehl.at(0).at(0).toString().toStdString(),
              "Der Gastgeber auf 127.0.0.1:" + std::to_string(a.Port()) +
                  " ist gerade beschäftigt: dort melden sich eben zu viele Anrufer auf einmal. "
                  "Bitte gleich noch einmal beitreten.");
    EXPECT_EQ(a.Abgewiesene(), 1);

    // A Fesko of the previous version reads the host's greeting first, so it
    // tells its player which version the host speaks.
    QTcpSocket alt;
    alt.connectToHost(QHostAddress::LocalHost, a.Port());
    ASSERT_TRUE(alt.waitForConnected(10000));
    const auto gruss = Schreibe(Nachricht::Hallo("ALT", ProtokollVersion - 1));
    alt.write(reinterpret_cast<const char*>(gruss.data()), static_cast<qint64>(gruss.size()));
    Leser l;
    std::vector<Nachricht> antwort;
    ASSERT_TRUE(Warte([&] {
        const auto neu = Gelesen(alt, l);
        antwort.insert(antwort.end(), neu.begin(), neu.end());
        return antwort.size() >= 2 || l.Kaputt();
    }));
    EXPECT_EQ(antwort.at(0).art, Art::Hallo);
    EXPECT_EQ(antwort.at(0).version, ProtokollVersion);
    EXPECT_EQ(antwort.at(0).name, OhneName);
    EXPECT_EQ(antwort.at(1).art, Art::Besetzt);
    EXPECT_EQ(a.Abgewiesene(), 2);

    // Once a waiting caller has gone, the next real guest joins.
    stumme.front()->abort();
    ASSERT_TRUE(Warte([&] { return a.Wartende() == Anbieter::MaxWartend - 1; }));
    EXPECT_EQ(a.Abgewiesene(), 3);
    QSignalSpy beigetreten(&a, &Anbieter::Verbunden);
    b.Verbinde({QStringLiteral("127.0.0.1")}, a.Port(), a.Geheimnis());
    ASSERT_TRUE(Warte([&] { return !verbunden.isEmpty() || fehl.size() > 1; }));
    ASSERT_EQ(verbunden.size(), 1) << fehl.last().at(0).toString().toStdString();
    ASSERT_EQ(beigetreten.size(), 1);
    delete verbunden.at(0).at(0).value<Verbindung*>();
    delete beigetreten.at(0).at(0).value<Verbindung*>();
}

TEST(Anbieter, WerSichNichtRechtzeitigMeldetWirdAbgewiesen) {
    // Each caller has its own time limit; the heartbeats do not count as a greeting.
    Anbieter a(QStringLiteral("HOST"), {50, 60000, 300});
    QString fehler;
    ASSERT_TRUE(a.Lausche(0, &fehler)) << fehler.toStdString();
    QSignalSpy abgewiesen(&a, &Anbieter::Abgewiesen);
    QTcpSocket stumm;
    stumm.connectToHost(QHostAddress::LocalHost, a.Port());
    ASSERT_TRUE(Warte([&] { return !abgewiesen.isEmpty(); }));
    EXPECT_EQ(abgewiesen.at(0).at(0).toString(),
              QStringLiteral("Ein Anrufer hat sich nicht rechtzeitig gemeldet."));
    EXPECT_EQ(a.Wartende(), 0);
    EXPECT_EQ(a.Abgewiesene(), 1);
    EXPECT_TRUE(a.Lauscht());
    ASSERT_TRUE(Warte([&] { return stumm.state() == QAbstractSocket::UnconnectedState; }));
}

// ---- The encrypted duel ----

// What came of one attempt to join an offer.
struct Ausgang {
    Verbindung* host = nullptr;
    Verbindung* gast = nullptr;
    QStringList gastFehler; // the guest's reasons
    QStringList abgewiesen; // the host's reasons for refusing callers

    ~Ausgang() {
        delete host;
        delete gast;
    }
};

// The guest joins the offer `a` on `port` (the offer's or a relay's) with
// `geheimnis`; waits until the guest has joined or failed and the host has
// taken him or refused a caller.
void Tritt(Anbieter& a, quint16 port, const QByteArray& geheimnis, Ausgang& aus) {
    QObject::connect(&a, &Anbieter::Verbunden,
                     [&](Verbindung* v, const QString&) { aus.host = v; });
    QObject::connect(&a, &Anbieter::Abgewiesen, [&](const QString& g) { aus.abgewiesen << g; });
    Beitritt b(QStringLiteral("GAST"), Geduldig);
    QObject::connect(&b, &Beitritt::Verbunden, [&](Verbindung* v, const QString& name) {
        aus.gast = v;
        EXPECT_EQ(name, QStringLiteral("HOST"));
    });
    QObject::connect(&b, &Beitritt::Fehlgeschlagen, [&](const QString& g) { aus.gastFehler << g; });
    b.Verbinde({QStringLiteral("127.0.0.1")}, port, geheimnis);
    EXPECT_TRUE(Warte([&] {
        return (aus.gast && aus.host) ||
               (!aus.gastFehler.isEmpty() && (aus.host || !aus.abgewiesen.isEmpty()));
    }));
    a.disconnect();
}

// Whether `b` holds `teil` anywhere.
bool Enthaelt(const QByteArray& b, const std::vector<std::uint8_t>& teil) {
    return b.contains(QByteArray(reinterpret_cast<const char*>(teil.data()),
                                 static_cast<qsizetype>(teil.size())));
}

// A duel through a relay that records every byte: the two sides talk, and
// what went over the line holds neither the names nor a move, while the same
// messages in the clear would show both.
TEST(Verschluesselt, AufDerLeitungStehtKeinNameUndKeinZug) {
    Anbieter a(QStringLiteral("HOST"), Geduldig);
    QString fehler;
    ASSERT_TRUE(a.Lausche(0, &fehler, QHostAddress::LocalHost)) << fehler.toStdString();
    test::Relais relais(a.Port());
    Ausgang aus;
    Tritt(a, relais.Port(), a.Geheimnis(), aus);
    ASSERT_TRUE(aus.host && aus.gast) << aus.gastFehler.join('\n').toStdString();
    Spielregeln r;
    r.name1 = "HOST";
    r.name2 = "GAST";
    QSignalSpy beimGast(aus.gast, &Verbindung::Empfangen);
    QSignalSpy beimHost(aus.host, &Verbindung::Empfangen);
    aus.gast->Halte(false);
    aus.host->Halte(false);
    aus.host->Sende(Nachricht::Regeln(r));
    std::vector<std::vector<std::uint8_t>> gesendet = {Schreibe(Nachricht::Regeln(r))};
    for (int farbe = 1; farbe <= FarbenGesamt; ++farbe) {
        (farbe % 2 ? aus.host : aus.gast)->Sende(Nachricht::Zug(farbe));
        gesendet.push_back(Schreibe(Nachricht::Zug(farbe)));
    }
    ASSERT_TRUE(Warte([&] { return beimGast.size() == 5 && beimHost.size() == 4; }));
    EXPECT_EQ(beimGast.at(0).at(0).value<Nachricht>().regeln, r);
    EXPECT_EQ(beimHost.at(3).at(0).value<Nachricht>().farbe, 8);

    const QByteArray alles = relais.zumHost + relais.zumGast;
    ASSERT_GT(alles.size(), 300) << "the handshake and the messages went through the relay";
    for (const QByteArray& name : {QByteArrayLiteral("HOST"), QByteArrayLiteral("GAST")}) {
        EXPECT_FALSE(alles.contains(name)) << name.toStdString();
    }
    for (const auto& b : gesendet) {
        EXPECT_FALSE(Enthaelt(alles, b)) << "a message in the clear";
        // The search itself finds a message where it stands in the clear.
        QByteArray klar =
            QByteArrayLiteral("xx") +
            QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
        EXPECT_TRUE(Enthaelt(klar, b));
    }
}

// A caller with the wrong code, one that replays the recording of an earlier
// duel, and a relay that changes one byte are refused with a clear message
// each; the guest without the code learns nothing of the host, and the
// offer goes on.
TEST(Verschluesselt, FalscherCodeAufzeichnungUndVeraenderteBytes) {
    Anbieter a(QStringLiteral("HOST"), Geduldig);
    QString fehler;
    ASSERT_TRUE(a.Lausche(0, &fehler, QHostAddress::LocalHost)) << fehler.toStdString();
    const QString passtNicht = QStringLiteral("Der Einladungscode passt nicht");
    {
        SCOPED_TRACE("falscher Code");
        test::Relais relais(a.Port());
        QByteArray falsch = a.Geheimnis();
        falsch[0] = static_cast<char>(falsch[0] ^ 1);
        Ausgang aus;
        Tritt(a, relais.Port(), falsch, aus);
        EXPECT_EQ(aus.gast, nullptr);
        EXPECT_EQ(aus.host, nullptr);
        ASSERT_EQ(aus.gastFehler.size(), 1);
        EXPECT_TRUE(aus.gastFehler[0].startsWith(passtNicht)) << aus.gastFehler[0].toStdString();
        ASSERT_EQ(aus.abgewiesen.size(), 1);
        EXPECT_EQ(aus.abgewiesen[0],
                  QStringLiteral("Ein Anrufer kannte den Einladungscode nicht."));
        EXPECT_FALSE(relais.zumGast.contains("HOST"));
        EXPECT_TRUE(a.Lauscht());
    }
    // A whole join recorded on its way to the host, and played again to an
    // offer with the same secret.
    QByteArray aufnahme;
    {
        Anbieter frueher(QStringLiteral("HOST"), Geduldig);
        ASSERT_TRUE(frueher.Lausche(0, &fehler, QHostAddress::LocalHost));
        frueher.SetzeGeheimnis(a.Geheimnis());
        test::Relais relais(frueher.Port());
        Ausgang aus;
        Tritt(frueher, relais.Port(), a.Geheimnis(), aus);
        ASSERT_TRUE(aus.host && aus.gast);
        aus.gast->Halte(false);
        aus.gast->Sende(Nachricht::Zug(3));
        QSignalSpy zug(aus.host, &Verbindung::Empfangen);
        aus.host->Halte(false);
        ASSERT_TRUE(Warte([&] { return !zug.isEmpty(); }));
        aufnahme = relais.zumHost;
    }
    {
        SCOPED_TRACE("Aufzeichnung");
        QSignalSpy abgewiesen(&a, &Anbieter::Abgewiesen);
        QSignalSpy verbunden(&a, &Anbieter::Verbunden);
        QTcpSocket wiederholer;
        wiederholer.connectToHost(QHostAddress::LocalHost, a.Port());
        ASSERT_TRUE(wiederholer.waitForConnected(10000));
        // The clear greeting first, then the rest once the host has said "taken".
        const qsizetype klar = static_cast<qsizetype>(Schreibe(Nachricht::Hallo(OhneName)).size());
        wiederholer.write(aufnahme.left(klar));
        ASSERT_TRUE(Warte([&] { return wiederholer.bytesAvailable() > 0; }));
        wiederholer.write(aufnahme.mid(klar));
        ASSERT_TRUE(Warte([&] { return !abgewiesen.isEmpty(); }));
        EXPECT_EQ(abgewiesen.at(0).at(0).toString(),
                  QStringLiteral("Ein Anrufer kannte den Einladungscode nicht."));
        EXPECT_TRUE(verbunden.isEmpty());
        EXPECT_FALSE(wiederholer.readAll().contains("HOST"));
    }
    // One byte changed: in the handshake, the guest is told that the code
    // does not fit or the line was tampered with; in the game, the side that
    // receives it is told that the line was tampered with.
    {
        SCOPED_TRACE("ein Byte im Handschlag");
        test::Relais relais(a.Port());
        relais.kippe = {false, 60}; // within the host's first handshake message
        Ausgang aus;
        Tritt(a, relais.Port(), a.Geheimnis(), aus);
        EXPECT_EQ(aus.gast, nullptr);
        ASSERT_EQ(aus.gastFehler.size(), 1);
        EXPECT_TRUE(aus.gastFehler[0].startsWith(passtNicht)) << aus.gastFehler[0].toStdString();
    }
    {
        SCOPED_TRACE("ein Byte im Spiel");
        test::Relais relais(a.Port());
        Ausgang aus;
        Tritt(a, relais.Port(), a.Geheimnis(), aus);
        ASSERT_TRUE(aus.host && aus.gast);
        QSignalSpy getrennt(aus.host, &Verbindung::Getrennt);
        QSignalSpy empfangen(aus.host, &Verbindung::Empfangen);
        aus.host->Halte(false);
        aus.gast->Halte(false);
        relais.kippe = {true, relais.zumHost.size() + 8}; // within the next record
        aus.gast->Sende(Nachricht::Zug(2));
        ASSERT_TRUE(Warte([&] { return !getrennt.isEmpty(); }));
        EXPECT_TRUE(empfangen.isEmpty());
        EXPECT_EQ(getrennt.at(0).at(0).value<Trennung>(), Trennung::Fehler);
        EXPECT_EQ(getrennt.at(0).at(1).toString(),
                  QStringLiteral("Die verschlüsselte Verbindung wurde unterwegs gestört oder "
                                 "verändert; sie ist beendet."));
    }
}

// The code names several addresses; the guest tries them in turn, and one
// that refuses the call does not keep him from the next.
TEST(Verschluesselt, DerGastVersuchtDieAdressenDesCodesDerReiheNach) {
    Anbieter a(QStringLiteral("HOST"), Geduldig);
    QString fehler;
    ASSERT_TRUE(a.Lausche(0, &fehler, QHostAddress::LocalHost)) << fehler.toStdString();
    Einladung e = a.Einladen();
    ASSERT_EQ(e.adressen, QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)});
    // 127.0.0.2 is a loopback address too, where nobody listens on the port.
    e.adressen.prepend(QHostAddress(QStringLiteral("127.0.0.2")));
    Verbindung* beimGast = nullptr;
    Verbindung* beimHost = nullptr;
    QStringList fehl;
    QObject::connect(&a, &Anbieter::Verbunden,
                     [&](Verbindung* v, const QString&) { beimHost = v; });
    Beitritt b(QStringLiteral("GAST"), Geduldig);
    QObject::connect(&b, &Beitritt::Verbunden,
                     [&](Verbindung* v, const QString&) { beimGast = v; });
    QObject::connect(&b, &Beitritt::Fehlgeschlagen, [&](const QString& g) { fehl << g; });
    b.Verbinde(Einladung::Lies(e.Code(), nullptr).value());
    ASSERT_TRUE(Warte([&] { return (beimGast && beimHost) || !fehl.isEmpty(); }));
    EXPECT_TRUE(fehl.isEmpty()) << fehl.join('\n').toStdString();
    delete beimGast;
    delete beimHost;
    beimGast = beimHost = nullptr;
    // The router's outer address comes first, with the port it forwards,
    // which need not be the host's own.
    ASSERT_TRUE(a.Lausche(0, &fehler, QHostAddress::LocalHost)) << fehler.toStdString();
    QObject::connect(&a, &Anbieter::Verbunden,
                     [&](Verbindung* v, const QString&) { beimHost = v; });
    e = a.Einladen();
    e.aussen = QHostAddress(QHostAddress::LocalHost);
    e.aussenPort = a.Port();
    e.port = static_cast<quint16>(a.Port() == 65535 ? 1024 : a.Port() + 1);
    e.adressen = {QHostAddress(QStringLiteral("127.0.0.2"))};
    b.Verbinde(Einladung::Lies(e.Code(), nullptr).value());
    ASSERT_TRUE(Warte([&] { return (beimGast && beimHost) || !fehl.isEmpty(); }));
    EXPECT_TRUE(fehl.isEmpty()) << fehl.join('\n').toStdString();
    delete beimGast;
    delete beimHost;
    // With no address left, the last one's reason is told.
    e.adressen = {QHostAddress(QStringLiteral("127.0.0.2")),
                  QHostAddress(QStringLiteral("127.0.0.3"))};
    b.Verbinde(e);
    ASSERT_TRUE(Warte([&] { return !fehl.isEmpty(); }));
    EXPECT_EQ(fehl.at(0),
              QStringLiteral("Auf 127.0.0.3:%1 wird gerade kein Spiel angeboten.").arg(e.port));
}

// Callers that pass the greeting in the clear and then do not shake hands
// as TLS does are refused each within its time limit, and the offer goes on
// for the real guest.
TEST(Verschluesselt, NachDerBegruessungNurTlsOderNichts) {
    Anbieter a(QStringLiteral("HOST"), {50, 60000, 1000});
    QString fehler;
    ASSERT_TRUE(a.Lausche(0, &fehler, QHostAddress::LocalHost)) << fehler.toStdString();
    const auto gruss = Schreibe(Nachricht::Hallo(OhneName));
    const QByteArray klar(reinterpret_cast<const char*>(gruss.data()),
                          static_cast<qsizetype>(gruss.size()));
    const struct {
        const char* was;
        QByteArray danach;
        const char* grund;
    } faelle[] = {
        {"Unsinn", QByteArrayLiteral("GET / HTTP/1.0\r\n\r\n"),
         "Ein Anrufer kannte den Einladungscode nicht."},
        {"eine Flut", QByteArray(256 * 1024, '\x16'),
         "Ein Anrufer kannte den Einladungscode nicht."},
        {"Schweigen", {}, "Ein Anrufer hat sich nicht rechtzeitig gemeldet."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        QSignalSpy abgewiesen(&a, &Anbieter::Abgewiesen);
        QTcpSocket anrufer;
        anrufer.connectToHost(QHostAddress::LocalHost, a.Port());
        ASSERT_TRUE(anrufer.waitForConnected(10000));
        anrufer.write(klar);
        ASSERT_TRUE(Warte([&] { return anrufer.bytesAvailable() > 0; }));
        anrufer.write(f.danach);
        ASSERT_TRUE(Warte([&] { return !abgewiesen.isEmpty(); }));
        EXPECT_EQ(abgewiesen.at(0).at(0).toString(), QString::fromUtf8(f.grund));
        EXPECT_EQ(a.Wartende(), 0);
        EXPECT_FALSE(anrufer.readAll().contains("HOST"));
    }
    Ausgang aus;
    Tritt(a, a.Port(), a.Geheimnis(), aus);
    EXPECT_TRUE(aus.host && aus.gast) << aus.gastFehler.join('\n').toStdString();
}

// An older Fesko that calls is told the host's version in the clear, and
// nothing more: no name.
TEST(Verschluesselt, EinAelteresFeskoHoertNurDieVersion) {
    Anbieter a(QStringLiteral("HOST"), Geduldig);
    QString fehler;
    ASSERT_TRUE(a.Lausche(0, &fehler, QHostAddress::LocalHost)) << fehler.toStdString();
    QSignalSpy abgewiesen(&a, &Anbieter::Abgewiesen);
    QTcpSocket alt;
    alt.connectToHost(QHostAddress::LocalHost, a.Port());
    ASSERT_TRUE(alt.waitForConnected(10000));
    const auto gruss = Schreibe(Nachricht::Hallo("ALT", ProtokollVersion - 1));
    alt.write(reinterpret_cast<const char*>(gruss.data()), static_cast<qint64>(gruss.size()));
    ASSERT_TRUE(Warte([&] { return !abgewiesen.isEmpty(); }));
    EXPECT_TRUE(abgewiesen.at(0).at(0).toString().contains(QStringLiteral("Version 3")));
    Leser l;
    std::vector<Nachricht> antwort;
    ASSERT_TRUE(Warte([&] {
        const auto neu = Gelesen(alt, l);
        antwort.insert(antwort.end(), neu.begin(), neu.end());
        return !antwort.empty() || l.Kaputt();
    }));
    ASSERT_EQ(antwort.size(), 1u);
    EXPECT_EQ(antwort[0].version, ProtokollVersion);
    EXPECT_EQ(antwort[0].name, OhneName);
    EXPECT_TRUE(Warte([&] { return alt.state() == QAbstractSocket::UnconnectedState; }));
}

// Not in the sanitizer build: the sanitizers check memory through a pipe of
// their own, which a full descriptor table denies them, so they would report
// every object as broken.
#ifndef __SANITIZE_ADDRESS__
// A caller the system has no descriptor for stays in the queue. Qt's listener
// then stops taking callers and reports it; the offer pauses and takes the
// caller once a descriptor is free, instead of going deaf for good or
// spinning the window meanwhile.
TEST(Anbieter, OhneFreienDeskriptorWartetEsUndNimmtDenAnruferDanach) {
    Anbieter a(QStringLiteral("HOST"), Geduldig);
    QString fehler;
    ASSERT_TRUE(a.Lausche(0, &fehler)) << fehler.toStdString();
    auto* server = a.findChild<QTcpServer*>();
    ASSERT_NE(server, nullptr);
    int fehlschlaege = 0;
    QObject::connect(server, &QTcpServer::acceptError, [&] { ++fehlschlaege; });
    // The caller's socket exists before the limit drops to the descriptors in use.
    const int anrufer = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(anrufer, 0);
    sockaddr_in ziel{};
    ziel.sin_family = AF_INET;
    ziel.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ziel.sin_port = htons(a.Port());
    rlimit vorher{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &vorher), 0);
    const int frei = ::dup(0);
    ASSERT_GE(frei, 0);
    ::close(frei); // the lowest free descriptor: everything below it is in use
    rlimit knapp = vorher;
    knapp.rlim_cur = static_cast<rlim_t>(frei);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &knapp), 0);
    ASSERT_EQ(::connect(anrufer, reinterpret_cast<const sockaddr*>(&ziel), sizeof ziel), 0);
    QTest::qWait(500);
    const int imMangel = fehlschlaege;
    const int wartendImMangel = a.Wartende();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &vorher), 0);
    EXPECT_EQ(wartendImMangel, 0);
    EXPECT_GE(imMangel, 1);
    EXPECT_LE(imMangel, 4) << "the listener spun while no descriptor was free";
    EXPECT_TRUE(Warte([&] { return a.Wartende() == 1; }));
    ::close(anrufer);
}
#endif

} // namespace
} // namespace fesko
