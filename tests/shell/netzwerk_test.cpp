// The network duel between two real main windows in one process, over the
// loopback address: whole games by mouse and keyboard with the same state on
// both sides after every move, the early-end question asked on the side
// concerned, a new game agreed by both; a table of faults of the other side,
// each of which must end the duel with its message and leave a window that
// plays on; and every box of the duel showing the players' names as typed,
// never as markup.
#include "dialoghilfen.h"
#include "net/einladung.h"
#include "net/nachricht.h"
#include "net/verbindung.h"
#include "rules/computer.h"
#include "rules/spiel.h"
#include "rules/wiesen.h"
#include "shell/blumennamen.h"
#include "shell/frage.h"
#include "shell/hauptfenster.h"
#include "shell/namensfeld.h"
#include "shell/netzwerkspiel.h"
#include "shell/optionen.h"
#include "tests/net/relais.h"
#include "tests/play/stiller_klang.h"
#include "view/palette.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using namespace fesko;

namespace {

// Generous limits: a slow test machine must never look like a dead peer.
Zeiten Geduldig() {
    return {200, 60000, 60000};
}

std::unique_ptr<TMainform> Fenster(StillerKlang& klang, std::uint64_t seed,
                                   Zeiten zeiten = Geduldig()) {
    Startwerte s;
    s.seed = seed;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 1;
    s.optionenBeimStart = false;
    s.klang = &klang;
    s.netz = zeiten;
    auto w = std::make_unique<TMainform>(s);
    w->show();
    return w;
}

bool Warte(const std::function<bool()>& bedingung) {
    return QTest::qWaitFor(bedingung, 30000);
}

// The text a label shows the player, decided as QLabel decides it: rich text
// is rendered (its tags vanish, its entities turn into characters).
QString Angezeigt(const QLabel* l) {
    if (!l)
        return QStringLiteral("(kein Text)");
    const bool reich = l->textFormat() == Qt::RichText ||
                       (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (!reich && l->textFormat() != Qt::MarkdownText)
        return l->text();
    QTextDocument d;
    if (reich)
        d.setHtml(l->text());
    else
        d.setMarkdown(l->text());
    return d.toPlainText();
}

QString Angezeigt(const QMessageBox* box) {
    return box ? Angezeigt(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
               : QStringLiteral("(keine Box)");
}

bool GleicherStand(const Spielzustand& a, const Spielzustand& b) {
    return a.Blumen == b.Blumen && a.Besitz == b.Besitz && a.Spieler1 == b.Spieler1 &&
           a.Spieler2 == b.Spieler2 && a.AmZug == b.AmZug && a.SpielAus == b.SpielAus &&
           a.VorzeitigFragen == b.VorzeitigFragen && a.MarkerPos == b.MarkerPos &&
           a.WiesenNummer == b.WiesenNummer;
}

Spielregeln Regeln(bool vorzeitig) {
    Spielregeln r;
    r.wiese = 3;
    r.startPos = 1;
    r.farben = 0b10110111; // colours 1, 2, 3, 5, 6 and 8
    r.vorzeitig = vorzeitig ? 1 : 0;
    return r;
}

// A greeted pair of connections over the loopback address, through a relay
// that records the bytes when `relais` is given.
std::pair<Verbindung*, Verbindung*> Paar(const Zeiten& z,
                                         std::unique_ptr<test::Relais>* relais = nullptr) {
    Anbieter a(QStringLiteral("HOST"), z);
    QString fehler;
    EXPECT_TRUE(a.Lausche(0, &fehler)) << fehler.toStdString();
    quint16 port = a.Port();
    if (relais) {
        *relais = std::make_unique<test::Relais>(port);
        port = (*relais)->Port();
    }
    Beitritt b(QStringLiteral("GAST"), z);
    Verbindung* host = nullptr;
    Verbindung* gast = nullptr;
    QObject::connect(&a, &Anbieter::Verbunden, [&](Verbindung* v, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("GAST"));
        host = v;
    });
    QObject::connect(&b, &Beitritt::Verbunden, [&](Verbindung* v, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("HOST"));
        gast = v;
    });
    b.Verbinde({QStringLiteral("127.0.0.1")}, port, a.Geheimnis());
    EXPECT_TRUE(Warte([&] { return host && gast; }));
    EXPECT_FALSE(a.Lauscht()) << "listening ends once a player has joined";
    return {host, gast};
}

// The colour a player chooses: the greedy one for player 1, the first allowed
// for player 2, so that games differ in strength and decide early.
int Wahl(const TMainform& w) {
    TMainform& f = const_cast<TMainform&>(w);
    const Spielzustand& s = f.Zustand();
    const Einstellungen& e = f.Werte();
    if (s.AmZug == 1)
        return GierigeFarbe(s, e, s.Spieler1);
    for (int k = 1; k <= e.FarbZahl; ++k)
        if (FarbeErlaubt(s, e, SlotFarbe(e, k)))
            return SlotFarbe(e, k);
    return 0;
}

int SlotVon(const Einstellungen& e, int farbe) {
    for (int k = 1; k <= e.FarbZahl; ++k)
        if (SlotFarbe(e, k) == farbe)
            return k;
    return 0;
}

// The player at `w` chooses `farbe` with the mouse or with the frame and Enter.
void Waehle(TMainform& w, int farbe, bool perTastatur) {
    const int slot = SlotVon(w.Werte(), farbe);
    ASSERT_GT(slot, 0);
    if (!perTastatur) {
        QTest::mouseClick(w.Spielfeld(), Qt::LeftButton, {},
                          QPoint(SlotLinks(w.Werte(), slot) + 20, 470));
        return;
    }
    ASSERT_TRUE(w.Rahmen().Sichtbar()) << "the frame shows on the local player's turn";
    while (w.Rahmen().Slot() != slot)
        QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Return);
}

// Answers every early-end question as it comes up and notes on which window
// it was asked, and whether the other window meanwhile showed its wait.
struct Beantworter {
    bool ja = true;
    std::vector<QWidget*> gefragt;
    bool andereWartete = true;
    std::function<QDialog*(QWidget*)> warteFenster; // the wait of the other window
    QTimer uhr;

    Beantworter() {
        uhr.setInterval(5);
        QObject::connect(&uhr, &QTimer::timeout, [this] {
            for (QWidget* t : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<FrageBox*>(t);
                if (!box || !box->isVisible())
                    continue;
                gefragt.push_back(box->parentWidget());
                if (warteFenster) {
                    QDialog* d = warteFenster(box->parentWidget());
                    andereWartete = andereWartete && d && d->isVisible();
                }
                (ja ? box->Ja() : box->Nein())->click();
            }
        });
        uhr.start();
    }
};

class Duelltest : public ::testing::Test {
public:
    StillerKlang k1, k2;
    std::unique_ptr<TMainform> host, gast;
    std::unique_ptr<test::Relais> relais; // set: the duel goes through it
    bool ueberRelais = false;

    void Starte(bool vorzeitig, Zeiten zeiten = Geduldig(),
                const QString& hostName = QStringLiteral("HOST"),
                const QString& gastName = QStringLiteral("GAST")) {
        host = Fenster(k1, 11, zeiten);
        gast = Fenster(k2, 22, zeiten);
        auto [v1, v2] = Paar(zeiten, ueberRelais ? &relais : nullptr);
        ASSERT_TRUE(v1 && v2);
        host->Netz().Starte({v1, 1, hostName, gastName, Regeln(vorzeitig)});
        gast->Netz().Starte({v2, 2, gastName, hostName, {}});
        ASSERT_TRUE(Warte([&] { return Gleich(); }));
    }

    bool Gleich() {
        return GleicherStand(host->Zustand(), gast->Zustand()) &&
               host->Bild().Kopie() == gast->Bild().Kopie();
    }

    TMainform& AmZug() { return host->Zustand().AmZug == 1 ? *host : *gast; }
    TMainform& NichtAmZug() { return host->Zustand().AmZug == 1 ? *gast : *host; }

    // Plays the game to its end; the same state on both sides after each move.
    int SpieleAus(
        bool perTastatur, const std::function<bool()>& halt = [] { return false; }) {
        int zuege = 0;
        int warten = 0;
        while (host->Zustand().SpielAus == 0 && zuege < 400) {
            if (halt())
                return zuege;
            // While the early-end question is open, both sides wait for its
            // answer, which comes as an event.
            if (host->Ablauf().Stand() == Zustand::WartetAufAntwort ||
                gast->Ablauf().Stand() == Zustand::WartetAufAntwort) {
                if (++warten > 2000)
                    break;
                QTest::qWait(5);
                continue;
            }
            TMainform& am = AmZug();
            const int farbe = Wahl(am);
            // The side not to move chooses nothing.
            const Spielzustand vorher = host->Zustand();
            Waehle(NichtAmZug(), farbe, false);
            EXPECT_TRUE(GleicherStand(host->Zustand(), vorher));
            Waehle(am, farbe, perTastatur);
            EXPECT_TRUE(Warte([&] { return Gleich(); })) << "Zug " << zuege;
            if (::testing::Test::HasFailure())
                return zuege;
            ++zuege;
        }
        EXPECT_EQ(gast->Zustand().SpielAus, 1);
        return zuege;
    }
};

TEST_F(Duelltest, GanzeSpieleMitMausUndTastaturUndEinNeuesSpielAufGegenseitigesWort) {
    Starte(false);
    for (TMainform* w : {host.get(), gast.get()}) {
        EXPECT_EQ(w->Werte().Name1, "HOST");
        EXPECT_EQ(w->Werte().Name2, "GAST");
        EXPECT_EQ(w->Werte().Wiese, 3);
        EXPECT_EQ(w->Werte().FarbZahl, 6);
        for (QAction* a :
             {w->Menue().Feldwahl, w->Menue().DieseWiese, w->Menue().WieseNr,
              w->Menue().Zuruecknehmen, w->Menue().Wiederholen, w->Menue().Netzwerkspiel})
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        EXPECT_FALSE(w->Menue().Computerstaerke->isEnabled());
        EXPECT_TRUE(w->Menue().NetzwerkEnde->isEnabled());
    }
    EXPECT_EQ(host->Zustand().AmZug, 1);
    EXPECT_GT(SpieleAus(false), 10);
    const std::uint32_t ersteWiese = host->Zustand().WiesenNummer;

    // "Neues Spiel" offers a new game; nothing changes until it is accepted.
    host->Menue().NewGame->trigger();
    ASSERT_TRUE(Warte([&] { return gast->Netz().AngebotsFenster(); }));
    EXPECT_EQ(host->Zustand().SpielAus, 1);
    gast->Netz().AngebotsFenster()->buttons().at(0)->click(); // "&Ja"
    ASSERT_TRUE(Warte([&] { return host->Zustand().SpielAus == 0 && Gleich(); }));
    EXPECT_NE(host->Zustand().WiesenNummer, ersteWiese);
    EXPECT_GT(SpieleAus(true), 10);

    // The guest offers, the host declines: the finished game stays.
    gast->Menue().NewGame->trigger();
    ASSERT_TRUE(Warte([&] { return host->Netz().AngebotsFenster(); }));
    host->Netz().AngebotsFenster()->buttons().at(1)->click(); // "&Nein"
    ASSERT_TRUE(Warte([&] {
        QMessageBox* h = gast->findChild<QMessageBox*>(QStringLiteral("DuellHinweis"));
        return h && h->text().contains(QStringLiteral("kein neues Spiel"));
    }));
    EXPECT_EQ(host->Zustand().SpielAus, 1);
    EXPECT_TRUE(Gleich());

    // Leaving the duel: the other side is told, both play on at their own screen.
    host->Menue().NetzwerkEnde->trigger();
    ASSERT_TRUE(Warte([&] { return gast->Netz().Meldung(); }));
    EXPECT_TRUE(gast->Netz().Meldung()->text().startsWith(
        QStringLiteral("Die Verbindung zu HOST wurde getrennt.")));
    EXPECT_EQ(host->Netz().Meldung(), nullptr);
    for (TMainform* w : {host.get(), gast.get()}) {
        EXPECT_EQ(w->Ablauf().Fern(), nullptr);
        EXPECT_TRUE(w->Menue().Feldwahl->isEnabled());
        EXPECT_TRUE(w->Menue().Netzwerkspiel->isEnabled());
    }
}

// A screen reader at either computer hears every move of the duel, the
// partner's as well as the own, named by the player who made it.
TEST_F(Duelltest, JederZugWirdAufBeidenSeitenAngesagt) {
    Starte(false);
    for (int zug = 0; zug < 4 && host->Zustand().SpielAus == 0; ++zug) {
        TMainform& am = AmZug();
        const QString wer =
            QString::fromStdString(am.Zustand().AmZug == 1 ? am.Werte().Name1 : am.Werte().Name2);
        const int farbe = Wahl(am);
        Waehle(am, farbe, false);
        ASSERT_TRUE(Warte([&] { return Gleich(); }));
        for (TMainform* w : {host.get(), gast.get()})
            EXPECT_TRUE(
                w->Vorlesen().LetzteAnsage().startsWith(wer + " nimmt " + Blumenname(farbe) + ": "))
                << w->Vorlesen().LetzteAnsage().toStdString();
        EXPECT_EQ(host->Vorlesen().LetzteAnsage(), gast->Vorlesen().LetzteAnsage());
    }
}

// A whole duel through a relay that records every byte: neither name (the
// rules of the game carry both) nor any move's message can be read on the line.
TEST_F(Duelltest, AufDerLeitungIstDasGanzeDuellUnlesbar) {
    ueberRelais = true;
    const QString anna = QStringLiteral("ANNALENA");
    const QString bert = QStringLiteral("BERTOLDA");
    Starte(true, Geduldig(), anna, bert);
    Beantworter b;
    EXPECT_GT(SpieleAus(false), 10);
    const QByteArray alles = relais->zumHost + relais->zumGast;
    EXPECT_GT(alles.size(), 1000) << "the handshake and every move went through the relay";
    auto enthaelt = [&](const std::vector<std::uint8_t>& teil) {
        return alles.contains(QByteArray(reinterpret_cast<const char*>(teil.data()),
                                         static_cast<qsizetype>(teil.size())));
    };
    for (const QString& name : {anna, bert})
        EXPECT_FALSE(alles.contains(name.toUtf8())) << name.toStdString();
    for (int farbe = 1; farbe <= FarbenGesamt; ++farbe)
        EXPECT_FALSE(enthaelt(Schreibe(Nachricht::Zug(farbe)))) << farbe;
}

// The guest offers a new game and the host accepts: the host's yes is
// the new game's rules, and both sides are on the same new meadow.
TEST_F(Duelltest, NeuesSpielAufAngebotDesGastes) {
    Starte(false);
    EXPECT_GT(SpieleAus(false), 10);
    const std::uint32_t ersteWiese = host->Zustand().WiesenNummer;
    gast->Menue().NewGame->trigger();
    ASSERT_TRUE(Warte([&] { return host->Netz().AngebotsFenster(); }));
    host->Netz().AngebotsFenster()->buttons().at(0)->click(); // "&Ja"
    ASSERT_TRUE(Warte([&] {
        return (host->Zustand().SpielAus == 0 && Gleich()) || gast->Netz().Meldung() ||
               host->Netz().Meldung();
    }));
    EXPECT_EQ(gast->Netz().Meldung(), nullptr);
    EXPECT_EQ(host->Netz().Meldung(), nullptr);
    EXPECT_TRUE(host->Netz().Laeuft());
    EXPECT_TRUE(gast->Netz().Laeuft());
    EXPECT_NE(host->Zustand().WiesenNummer, ersteWiese);
    EXPECT_TRUE(Gleich());
    EXPECT_GT(SpieleAus(true), 10);
}

// The early-end question stays open for long on one side while the
// heartbeats of both go on (every 5 ms: 400 of them in two seconds,
// as many as in almost seven minutes of the game's own beat); then it
// is answered and the duel goes on to its end.
TEST_F(Duelltest, FrageBleibtLangeOffenUndDasDuellGehtWeiter) {
    const Zeiten kurz{5, 60000, 60000};
    Starte(true, kurz);
    FrageBox* offen = nullptr;
    QTimer uhr;
    uhr.setInterval(5);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<FrageBox*>(t); box && box->isVisible() && !offen)
                offen = box;
    });
    uhr.start();
    SpieleAus(false, [&] { return offen != nullptr; });
    ASSERT_NE(offen, nullptr);
    QTest::qWait(2000);
    EXPECT_EQ(host->Netz().Meldung(), nullptr);
    EXPECT_EQ(gast->Netz().Meldung(), nullptr);
    ASSERT_TRUE(host->Netz().Laeuft() && gast->Netz().Laeuft());
    uhr.stop();
    offen->Ja()->click();
    ASSERT_TRUE(Warte([&] { return Gleich(); }));
    Beantworter b; // a later question is answered at once
    SpieleAus(false);
    EXPECT_EQ(host->Netz().Meldung(), nullptr);
    EXPECT_EQ(gast->Netz().Meldung(), nullptr);
    EXPECT_TRUE(Gleich());
    EXPECT_EQ(host->Zustand().SpielAus, 1);
}

TEST_F(Duelltest, VorzeitigesEndeWirdAufDerSeiteDesBetroffenenGefragt) {
    for (const bool ja : {true, false}) {
        Starte(true);
        Beantworter b;
        b.ja = ja;
        b.warteFenster = [this](QWidget* gefragt) {
            return (gefragt == host.get() ? gast : host)->Netz().WarteFenster();
        };
        SpieleAus(false);
        ASSERT_FALSE(b.gefragt.empty()) << "the weaker side falls behind";
        EXPECT_TRUE(b.andereWartete);
        // Player 2 (the guest) is the weaker one here: the question
        // is his.
        EXPECT_EQ(b.gefragt.front(), gast.get());
        if (ja)
            EXPECT_EQ(host->Zustand().VorzeitigFragen, 0) << "the question comes once";
        else {
            EXPECT_EQ(b.gefragt.size(), 1u);
            // "Nein" ends at once: the winner's count is raised for
            // the cup.
            EXPECT_EQ(host->Zustand().Spieler1.Anzahl, Siegschwelle(3) + 10);
        }
        EXPECT_TRUE(Gleich());
        host.reset();
        gast.reset();
    }
}

TEST_F(Duelltest, VerbindungEndetWaehrendDerFrage) {
    // The guest is asked while the host waits for the answer; then
    // either the guest leaves, or the host gives up waiting.
    for (const bool hostGibtAuf : {false, true}) {
        SCOPED_TRACE(hostGibtAuf ? "Gastgeber gibt auf" : "Gast geht");
        Starte(true);
        QTimer uhr;
        bool beendet = false;
        uhr.setInterval(5);
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<FrageBox*>(t); box && box->isVisible() && !beendet) {
                    beendet = true;
                    QDialog* warten = host->Netz().WarteFenster();
                    ASSERT_TRUE(warten && warten->isVisible());
                    if (hostGibtAuf)
                        warten->findChild<QPushButton*>(QStringLiteral("Aufgeben"))->click();
                    else
                        gast->Netz().Verlasse();
                    box->Ja()->click();
                }
        });
        uhr.start();
        SpieleAus(false, [&] { return beendet; });
        ASSERT_TRUE(beendet);
        TMainform& benachrichtigt = hostGibtAuf ? *gast : *host;
        ASSERT_TRUE(Warte([&] { return benachrichtigt.Netz().Meldung(); }));
        EXPECT_TRUE(benachrichtigt.Netz().Meldung()->text().startsWith(
            QStringLiteral("Die Verbindung zu %1 wurde getrennt.")
                .arg(hostGibtAuf ? QStringLiteral("HOST") : QStringLiteral("GAST"))));
        ASSERT_TRUE(Warte([&] {
            return !host->Netz().WarteFenster() || !host->Netz().WarteFenster()->isVisible();
        }));
        // The question counts as closed; the host plays on at his own
        // screen.
        EXPECT_EQ(host->Zustand().VorzeitigFragen, 0);
        EXPECT_EQ(host->Ablauf().Fern(), nullptr);
        if (host->Netz().Meldung())
            host->Netz().Meldung()->close();
        if (host->Zustand().SpielAus == 0) {
            const int amZug = host->Zustand().AmZug;
            Waehle(*host, Wahl(*host), amZug == 1);
            EXPECT_NE(host->Zustand().AmZug, amZug);
        }
        host.reset();
        gast.reset();
    }
}

// Names come from the other computer or from the player's keyboard;
// every box of the duel shows them as they are. The guest's name is a
// piece of markup, the host's one with an entity.
TEST_F(Duelltest, JedeBoxZeigtDieNamenAlsKlartext) {
    const QString hostName = QStringLiteral("<b>AN&amp;");
    const QString gastName = QStringLiteral("<h1><u>BO");
    Starte(true, Geduldig(), hostName, gastName);
    std::map<std::string, QString> gezeigt; // box -> the text the player sees

    // The early-end question at the guest, naming the host as the
    // winner, and the host's wait for the answer, naming the guest.
    QTimer uhr;
    uhr.setInterval(5);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<FrageBox*>(t);
            if (!box || !box->isVisible() || gezeigt.count("Frage"))
                continue;
            gezeigt["Frage"] = Angezeigt(box);
            QDialog* warten = host->Netz().WarteFenster();
            gezeigt["Warten"] = Angezeigt(warten ? warten->findChild<QLabel*>() : nullptr);
            box->Ja()->click();
        }
    });
    uhr.start();
    SpieleAus(false);
    uhr.stop();
    ASSERT_EQ(host->Zustand().SpielAus, 1);

    // The guest offers a new game, the host declines.
    gast->Menue().NewGame->trigger();
    ASSERT_TRUE(Warte([&] { return host->Netz().AngebotsFenster(); }));
    gezeigt["Angebot"] = Angezeigt(host->Netz().AngebotsFenster());
    gezeigt["Hinweis: angeboten"] =
        Angezeigt(gast->findChild<QMessageBox*>(QStringLiteral("DuellHinweis")));
    host->Netz().AngebotsFenster()->buttons().at(1)->click(); // "&Nein"
    ASSERT_TRUE(Warte([&] {
        QMessageBox* h = gast->findChild<QMessageBox*>(QStringLiteral("DuellHinweis"));
        return h && h->isVisible() && h->text().contains(QStringLiteral("kein neues Spiel"));
    }));
    gezeigt["Hinweis: abgelehnt"] =
        Angezeigt(gast->findChild<QMessageBox*>(QStringLiteral("DuellHinweis")));

    // The host leaves: the guest is told.
    host->Menue().NetzwerkEnde->trigger();
    ASSERT_TRUE(Warte([&] { return gast->Netz().Meldung(); }));
    gezeigt["Ende"] = Angezeigt(gast->Netz().Meldung());

    struct Zeile {
        const char* box;
        QString text; // what the player must read, literally
    };
    const std::vector<Zeile> tabelle = {
        {"Frage", hostName + QStringLiteral(" steht  bereits als Sieger fest.")},
        {"Warten", QStringLiteral("Warte auf die Antwort von ") + gastName},
        {"Angebot", gastName + QStringLiteral(" bietet ein neues Spiel an.")},
        {"Hinweis: angeboten", hostName + QStringLiteral(" ist ein neues Spiel angeboten.")},
        {"Hinweis: abgelehnt", hostName + QStringLiteral(" möchte jetzt kein neues Spiel.")},
        {"Ende",
         QStringLiteral("Die Verbindung zu ") + hostName + QStringLiteral(" wurde getrennt.")},
    };
    for (const Zeile& z : tabelle) {
        SCOPED_TRACE(z.box);
        ASSERT_TRUE(gezeigt.count(z.box)) << "the box did not come up";
        EXPECT_TRUE(gezeigt[z.box].contains(z.text)) << gezeigt[z.box].toStdString();
    }
}

// ---- Faults of the other side, with a hand-made peer ----

// The other side, written by hand: a raw socket that sends exactly
// what a case asks for and reads what the window sends.
struct Gegenstelle {
    QTcpServer server;
    std::unique_ptr<QTcpSocket> roh;
    Leser leser;
    std::vector<Nachricht> empfangen;

    // A window as host (player 1) whose guest is this raw socket.
    Verbindung* AlsGast(const Zeiten& z) {
        server.listen(QHostAddress::LocalHost, 0);
        roh = std::make_unique<QTcpSocket>();
        roh->connectToHost(QHostAddress::LocalHost, server.serverPort());
        EXPECT_TRUE(Warte([&] { return server.hasPendingConnections(); }));
        QObject::connect(roh.get(), &QTcpSocket::readyRead, [this] {
            const QByteArray b = roh->readAll();
            leser.Fuettere(reinterpret_cast<const std::uint8_t*>(b.data()),
                           static_cast<std::size_t>(b.size()));
            while (auto n = leser.Naechste())
                empfangen.push_back(*n);
        });
        // The window's side takes over a copy of the accepted
        // descriptor.
        std::unique_ptr<QTcpSocket> angenommen(server.nextPendingConnection());
        return new Verbindung(
            ::fcntl(static_cast<int>(angenommen->socketDescriptor()), F_DUPFD_CLOEXEC, 0), z);
    }
    void Sende(const std::vector<std::uint8_t>& b) {
        roh->write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size()));
        roh->flush();
    }
    void Sende(const Nachricht& n) { Sende(Schreibe(n)); }
};

struct Fehlerfall {
    const char* was;
    Zeiten zeiten;
    // Brings the window's game to the moment and sends the fault.
    std::function<void(TMainform&, Gegenstelle&)> tue;
    const char* meldung; // part of the message the window shows
};

int ErlaubteFarbe(const TMainform& w, int ausser = 0) {
    TMainform& f = const_cast<TMainform&>(w);
    for (int c = 1; c <= FarbenGesamt; ++c)
        if (c != ausser && FarbeErlaubt(f.Zustand(), f.Werte(), c))
            return c;
    return 0;
}

TEST(Duellfehler, JederFehlerEndetMitMeldungUndSpielbaremFenster) {
    const Zeiten kurz{50, 400, 60000};
    const std::vector<Fehlerfall> faelle = {
        {"Abbruch mitten im Spiel", Geduldig(), [](TMainform&, Gegenstelle& g) { g.roh->abort(); },
         "abgebrochen"},
        {"Abschied mitten im Spiel", Geduldig(),
         [](TMainform&, Gegenstelle& g) { g.Sende(Nachricht::Tschuess()); }, "verlassen"},
        {"Unsinn", Geduldig(),
         [](TMainform&, Gegenstelle& g) {
             g.Sende({'G', 'E', 'T', ' ', '/', '\r', '\n'});
         },
         "Ungültiges"},
        {"zu lange Nachricht", Geduldig(),
         [](TMainform&, Gegenstelle& g) {
             const std::size_t laenge = MaxNachricht + 1;
             std::vector<std::uint8_t> b(2 + laenge, 3);
             b[0] = static_cast<std::uint8_t>(laenge >> 8);
             b[1] = static_cast<std::uint8_t>(laenge & 0xff);
             g.Sende(b);
         },
         "zu lang"},
        {"unbekannte Nachricht", Geduldig(),
         [](TMainform&, Gegenstelle& g) {
             g.Sende({0, 1, 77});
         },
         "unbekannte"},
        {"zweite Begrüßung", Geduldig(),
         [](TMainform&, Gegenstelle& g) { g.Sende(Nachricht::Hallo("GAST")); }, "falschen Zeit"},
        {"Spielregeln vom Gast", Geduldig(),
         [](TMainform& w, Gegenstelle& g) { g.Sende(Nachricht::Regeln(RegelnAus(w.Werte(), 5))); },
         "Spielregeln zur falschen Zeit"},
        {"Zug außer der Reihe", Geduldig(),
         [](TMainform& w, Gegenstelle& g) { g.Sende(Nachricht::Zug(ErlaubteFarbe(w))); },
         "außer der Reihe"},
        {"unerlaubte Farbe", Geduldig(),
         [](TMainform& w, Gegenstelle& g) {
             Waehle(w, ErlaubteFarbe(w),
                    false); // the host's move; now the guest's turn
             g.Sende(Nachricht::Zug(w.Zustand().Spieler1.Farbe));
         },
         "unerlaubten Zug"},
        {"Farbe nicht im Spiel", Geduldig(),
         [](TMainform& w, Gegenstelle& g) {
             Waehle(w, ErlaubteFarbe(w), false);
             g.Sende(Nachricht::Zug(4)); // colour 4 is not in play
         },
         "unerlaubten Zug (Farbe 4)"},
        {"Zug nach dem Spielende", Geduldig(),
         [](TMainform& w, Gegenstelle& g) {
             Waehle(w, ErlaubteFarbe(w), false);
             w.Zustand().SpielAus = 1; // the game is over on this side
             g.Sende(Nachricht::Zug(ErlaubteFarbe(w)));
         },
         "nach dem Spielende"},
        {"Antwort ohne Frage", Geduldig(),
         [](TMainform&, Gegenstelle& g) { g.Sende(Nachricht::Frageantwort(Antwort::Nein)); },
         "nicht gefragt"},
        {"schweigende Gegenstelle", kurz,
         [](TMainform&, Gegenstelle& g) {
             // Nothing but silence: the heartbeats of this side stay
             // unanswered.
             g.roh->blockSignals(true);
         },
         "kein Lebenszeichen"},
    };
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(f.was);
        StillerKlang klang;
        auto w = Fenster(klang, 5, f.zeiten);
        Gegenstelle g;
        w->Netz().Starte({g.AlsGast(f.zeiten), 1, QStringLiteral("HOST"), QStringLiteral("GAST"),
                          Regeln(false)});
        ASSERT_TRUE(Warte([&] { return !g.empfangen.empty(); }));
        EXPECT_EQ(g.empfangen.front().art, Art::Regeln);
        EXPECT_EQ(g.empfangen.front().regeln.nummer, w->Zustand().WiesenNummer);
        f.tue(*w, g);
        ASSERT_TRUE(Warte([&] { return w->Netz().Meldung() != nullptr; }));
        const QString text = w->Netz().Meldung()->text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.meldung))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("GAST"))) << text.toStdString();

        // The window plays on alone: settings reachable, the player
        // to move chooses.
        EXPECT_EQ(w->Ablauf().Fern(), nullptr);
        EXPECT_TRUE(w->Menue().Feldwahl->isEnabled());
        w->Netz().Meldung()->close();
        if (w->Zustand().SpielAus != 0) {
            // One case ended the game behind the game object's back;
            // it is reopened the same way, and the player to move is
            // asked again.
            w->Zustand().SpielAus = 0;
            w->Ablauf().SetzeDuell(nullptr, 0);
        }
        const Spielzustand vorher = w->Zustand();
        Waehle(*w, ErlaubteFarbe(*w), vorher.AmZug == 1);
        EXPECT_NE(w->Zustand().AmZug, vorher.AmZug);
    }
}

TEST(Duellfehler, EinByteNachDemAnderenIstEinGanzerZug) {
    StillerKlang klang;
    auto w = Fenster(klang, 6);
    Gegenstelle g;
    w->Netz().Starte(
        {g.AlsGast(Geduldig()), 1, QStringLiteral("HOST"), QStringLiteral("GAST"), Regeln(false)});
    ASSERT_TRUE(Warte([&] { return !g.empfangen.empty(); }));
    Waehle(*w, ErlaubteFarbe(*w), false);
    ASSERT_TRUE(Warte([&] { return g.empfangen.size() >= 2; }));
    EXPECT_EQ(g.empfangen[1].art, Art::Zug);
    const int farbe = ErlaubteFarbe(*w);
    const std::vector<std::uint8_t> zug = Schreibe(Nachricht::Zug(farbe));
    for (std::uint8_t b : zug) {
        EXPECT_EQ(w->Zustand().AmZug, 2);
        g.Sende({b});
        QTest::qWait(20);
    }
    ASSERT_TRUE(Warte([&] { return w->Zustand().AmZug == 1; }));
    EXPECT_EQ(w->Zustand().Spieler2.Farbe, farbe);
    EXPECT_EQ(w->Netz().Meldung(), nullptr);
}

// A box open on the guest's screen does not hold up the duel. Here
// the box is the one of a tune that cannot be found, which the new
// game's rules bring up; the rules and the host's first move come in
// one piece, and the move is played before the box is answered,
// without waiting for more bytes.
TEST(Duellfehler, EineOffeneBoxHaeltDenZugNichtAuf) {
    // The guest plays real music from a folder without tunes.
    QTemporaryDir ohneMusik;
    ASSERT_TRUE(ohneMusik.isValid());
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ohneMusik.path());
    Startwerte werte;
    werte.seed = 3;
    werte.bildschirm = QSize(1280, 1024);
    werte.farbtiefe = 24;
    werte.audioGeraete = 1;
    werte.optionenBeimStart = false;
    werte.netz = Geduldig();
    auto w = std::make_unique<TMainform>(werte);
    QDir::setCurrent(vorher);
    w->KlangWerte().Melodie = 1;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));

    Gegenstelle g;
    w->Netz().Starte(
        {g.AlsGast(Geduldig()), 2, QStringLiteral("GAST"), QStringLiteral("HOST"), {}});
    Spielregeln r = Regeln(false);
    r.nummer = 4711;
    r.name1 = "HOST";
    r.name2 = "GAST";
    Einstellungen e;
    UebernimmRegeln(r, e);
    Spielzustand s;
    StarteSpiel(s, e, r.nummer);
    int farbe = 1;
    while (!FarbeErlaubt(s, e, farbe))
        ++farbe;
    std::vector<std::uint8_t> beides = Schreibe(Nachricht::Regeln(r));
    const std::vector<std::uint8_t> zug = Schreibe(Nachricht::Zug(farbe));
    beides.insert(beides.end(), zug.begin(), zug.end());

    // The box is answered from a timer, as a player would, once it is
    // open; what the game stood on meanwhile is noted first.
    std::optional<Spielzustand> waehrendDerBox;
    QString text;
    QTimer beantworter;
    beantworter.setInterval(10);
    QObject::connect(&beantworter, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || waehrendDerBox)
            return;
        waehrendDerBox = w->Zustand();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    beantworter.start();
    g.Sende(beides);
    ASSERT_TRUE(Warte([&] { return waehrendDerBox.has_value(); }));
    // While the box was open, with no byte after the move: it had
    // been played.
    EXPECT_EQ(waehrendDerBox->WiesenNummer, r.nummer);
    EXPECT_EQ(waehrendDerBox->Spieler1.Farbe, farbe);
    EXPECT_EQ(waehrendDerBox->AmZug, 2);
    EXPECT_TRUE(text.contains(QStringLiteral("harm.mid"))) << text.toStdString();
    EXPECT_EQ(w->Netz().Meldung(), nullptr);
}

// ---- The dialog: offering, joining, and callers that are refused
// ----

TEST(Netzwerkdialog, AnbietenUndBeitretenBringenDasDuellZustande) {
    StillerKlang k1, k2;
    auto host = Fenster(k1, 7);
    auto gast = Fenster(k2, 8);
    TNetzwerkDialog anbieten(host->Werte(), Geduldig(), host.get());
    anbieten.PortAnbieten->setValue(0 + 47999);
    anbieten.Farbe[2]->setChecked(false);
    anbieten.Farbe[3]->setChecked(false);
    anbieten.Farbe[4]->setChecked(false);
    anbieten.Farbe[5]->setChecked(false); // a fifth colour stays in play
    EXPECT_TRUE(anbieten.Farbe[5]->isChecked());
    anbieten.NameAnbieten->setText(QStringLiteral("ANNA"));
    anbieten.Wiese->setCurrentIndex(4);
    anbieten.Startposition[2]->setChecked(true);
    anbieten.Vorzeitig->setChecked(true);
    anbieten.show();
    anbieten.AnbietenClick();
    ASSERT_NE(anbieten.AngebotenerPort(), 0);
    EXPECT_TRUE(anbieten.StatusAnbieten->text().contains(QStringLiteral("47999")));
    // The code, copied with one click, is what the guest needs.
    ASSERT_TRUE(anbieten.CodeKopieren->isEnabled());
    anbieten.CodeKopieren->click();
    const QString code = QGuiApplication::clipboard()->text();
    EXPECT_EQ(code, anbieten.Code->text());
    const auto einladung = Einladung::Lies(code, nullptr);
    ASSERT_TRUE(einladung);
    EXPECT_EQ(einladung->port, 47999);

    // A caller that is no Fesko, and one that hangs up before
    // greeting, are refused; the offer goes on.
    QTcpSocket fremd;
    fremd.connectToHost(QHostAddress::LocalHost, 47999);
    ASSERT_TRUE(fremd.waitForConnected(3000));
    const std::vector<std::uint8_t> http{'G', 'E', 'T', ' ', '/', '\r', '\n', '\r', '\n'};
    fremd.write(reinterpret_cast<const char*>(http.data()), static_cast<qint64>(http.size()));
    ASSERT_TRUE(Warte([&] { return anbieten.StatusAnbieten->text().contains("abgewiesen"); }));
    QTcpSocket stumm;
    stumm.connectToHost(QHostAddress::LocalHost, 47999);
    ASSERT_TRUE(stumm.waitForConnected(3000));
    anbieten.StatusAnbieten->clear();
    stumm.abort();
    ASSERT_TRUE(Warte([&] { return anbieten.StatusAnbieten->text().contains("abgewiesen"); }));
    // A Fesko of another version is refused too, and learns the
    // host's version.
    QTcpSocket anders;
    anders.connectToHost(QHostAddress::LocalHost, 47999);
    ASSERT_TRUE(anders.waitForConnected(3000));
    anbieten.StatusAnbieten->clear();
    const auto gruss = Schreibe(Nachricht::Hallo("ALT", ProtokollVersion + 1));
    anders.write(reinterpret_cast<const char*>(gruss.data()), static_cast<qint64>(gruss.size()));
    ASSERT_TRUE(Warte([&] { return anbieten.StatusAnbieten->text().contains("Version"); }));
    Leser antwort;
    ASSERT_TRUE(Warte([&] {
        const QByteArray b = anders.readAll();
        antwort.Fuettere(reinterpret_cast<const std::uint8_t*>(b.data()),
                         static_cast<std::size_t>(b.size()));
        return antwort.Kaputt() || anders.state() != QAbstractSocket::ConnectedState ||
               b.isEmpty() == false;
    }));
    const auto hallo = antwort.Naechste();
    ASSERT_TRUE(hallo);
    EXPECT_EQ(hallo->version, ProtokollVersion);
    EXPECT_EQ(hallo->name, OhneName) << "no name before the code is proved";
    EXPECT_NE(anbieten.AngebotenerPort(), 0);
    // The host sees how many callers were turned away, and that only
    // who knows the code may join.
    EXPECT_TRUE(
        anbieten.StatusAnbieten->text().contains(QStringLiteral("3 Anrufer wurden abgewiesen")))
        << anbieten.StatusAnbieten->text().toStdString();
    EXPECT_TRUE(anbieten.StatusAnbieten->text().contains(
        QStringLiteral("Nur wer ihn kennt, kann beitreten")));

    // The guest joins with the code, here at the loopback address
    // given by hand.
    TNetzwerkDialog beitreten(gast->Werte(), Geduldig(), gast.get());
    beitreten.Seiten->setCurrentIndex(1);
    beitreten.CodeEingabe->setText(code.toLower());
    beitreten.Rechner->setText(QStringLiteral("localhost"));
    beitreten.PortBeitreten->setValue(47999);
    beitreten.NameBeitreten->setText(QStringLiteral("BERT"));
    beitreten.show();
    beitreten.BeitretenClick();
    ASSERT_TRUE(Warte([&] {
        return anbieten.result() == QDialog::Accepted && beitreten.result() == QDialog::Accepted;
    }));
    host->Netz().Starte(anbieten.Ergebnis());
    gast->Netz().Starte(beitreten.Ergebnis());
    ASSERT_TRUE(Warte([&] {
        return GleicherStand(host->Zustand(), gast->Zustand()) && gast->Werte().Name1 == "ANNA";
    }));
    EXPECT_EQ(gast->Werte().Name2, "BERT");
    EXPECT_EQ(gast->Werte().FarbZahl, 5);
    // What the host chose in the dialog shapes the game on both sides
    // alike.
    for (TMainform* w : {host.get(), gast.get()}) {
        const Einstellungen& e = w->Werte();
        EXPECT_EQ(e.Wiese, 5);
        EXPECT_EQ(e.StartPos, 2);
        EXPECT_EQ(e.VorzeitigErlaubt, 1);
        EXPECT_EQ(e.Gegner, 1);
        EXPECT_EQ(e.BlumenAktiv, (std::array<std::uint8_t, 9>{0, 1, 0, 0, 0, 1, 1, 1, 1}));
    }
    EXPECT_EQ(RegelnAus(host->Werte(), 1), RegelnAus(gast->Werte(), 1));
    // Listening ended with the offer.
    QTcpSocket spaet;
    spaet.connectToHost(QHostAddress::LocalHost, 47999);
    EXPECT_FALSE(spaet.waitForConnected(1000));
}

// A name is measured and cut in user-perceived characters everywhere:
// typed into the options it is kept as it is sent, both duel windows
// show the same name after a real duel over the loopback address, the
// message carries it unchanged, and the boxes show it whole. Before,
// the duel's dialog cut UTF-16 units (half an emoji became "?") and
// the wire counted code points (ten accents written as e + combining
// accent were five characters).
TEST(Netzwerkdialog, EinNameIstUeberallDerselbe) {
    const QString familie =
        QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
    const struct {
        const char* was;
        QString getippt;
        QString behalten;
    } faelle[] = {
        {"A und fünf Emoji",
         QString::fromUtf8("A\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604"),
         QString::fromUtf8("A\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604")},
        {"zwölf e mit Akzent", QString::fromUtf8("e\u0301").repeated(12).toUpper(),
         QString::fromUtf8("E\u0301").repeated(10)},
        {"CJK", QString::fromUtf8("山田太郎花子一二三四五六"),
         QString::fromUtf8("山田太郎花子一二三四")},
        {"Hebräisch", QString::fromUtf8("שלום עולם"), QString::fromUtf8("שלום עולם")},
        {"Arabisch", QString::fromUtf8("محمد عبد الله"), QString::fromUtf8("محمد عبد ا")},
        {"Familien", familie.repeated(3), familie.repeated(3)},
    };
    quint16 port = 47990;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        StillerKlang k1, k2;
        auto host = Fenster(k1, 31);
        auto gast = Fenster(k2, 32);
        // The options keep the name as typed, cut to ten characters.
        for (TMainform* w : {host.get(), gast.get()}) {
            TFOptionen optionen(w->Werte());
            optionen.show();
            optionen.ESpieler2->clear();
            test::Tippe(optionen.ESpieler2, f.getippt);
            optionen.OKButton->click();
            EXPECT_EQ(QString::fromStdString(w->Werte().Name2), f.behalten);
        }
        // The wire carries it unchanged.
        const auto bytes = Schreibe(Nachricht::Hallo(f.behalten.toStdString()));
        ASSERT_FALSE(bytes.empty());
        Leser leser;
        ASSERT_TRUE(leser.Fuettere(bytes.data(), bytes.size()));
        EXPECT_EQ(QString::fromStdString(leser.Naechste()->name), f.behalten);

        // Both duel dialogs offer the kept name and send it whole.
        // The offer on the loopback address: the code names that, and
        // the guest types the code alone.
        TNetzwerkDialog anbieten(host->Werte(), Geduldig(), host.get());
        EXPECT_EQ(anbieten.NameAnbieten->text(), f.behalten);
        anbieten.PortAnbieten->setValue(++port);
        anbieten.Lauschadresse = QHostAddress::LocalHost;
        anbieten.show();
        anbieten.AnbietenClick();
        ASSERT_NE(anbieten.AngebotenerPort(), 0);
        TNetzwerkDialog beitreten(gast->Werte(), Geduldig(), gast.get());
        EXPECT_EQ(beitreten.NameBeitreten->text(), f.behalten);
        EXPECT_EQ(beitreten.Rechner->text(), QString());
        beitreten.CodeEingabe->setText(anbieten.Code->text());
        beitreten.show();
        beitreten.BeitretenClick();
        ASSERT_TRUE(Warte([&] {
            return anbieten.result() == QDialog::Accepted &&
                   beitreten.result() == QDialog::Accepted;
        }));
        host->Netz().Starte(anbieten.Ergebnis());
        gast->Netz().Starte(beitreten.Ergebnis());
        ASSERT_TRUE(Warte([&] { return GleicherStand(host->Zustand(), gast->Zustand()); }));
        for (TMainform* w : {host.get(), gast.get()}) {
            EXPECT_EQ(QString::fromStdString(w->Werte().Name1), f.behalten);
            EXPECT_EQ(QString::fromStdString(w->Werte().Name2), f.behalten);
        }
        // The box that shows the other side's offer names him whole.
        host->Netz().NeuesSpiel();
        ASSERT_TRUE(Warte([&] { return gast->Netz().AngebotsFenster() != nullptr; }));
        EXPECT_EQ(gast->Netz().AngebotsFenster()->text(),
                  QStringLiteral("%1 bietet ein neues Spiel an.\n\nAnnehmen?").arg(f.behalten));
        gast->Netz().Verlasse();
        ASSERT_TRUE(Warte([&] { return !host->Netz().Laeuft() && !gast->Netz().Laeuft(); }));
    }
}

TEST(Netzwerkdialog, BeitrittScheitertMitGrund) {
    struct Fall {
        const char* was;
        std::function<void(QTcpServer&)> host; // what the "host" does with a caller
        const char* grund;
    };
    const std::vector<Fall> faelle = {
        {"andere Version",
         [](QTcpServer& s) {
             QTcpSocket* c = s.nextPendingConnection();
             const auto b = Schreibe(Nachricht::Hallo("HOST", ProtokollVersion + 1));
             c->write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size()));
         },
         "Version"},
        {"legt vor der Begrüßung auf", [](QTcpServer& s) { s.nextPendingConnection()->abort(); },
         "abgebrochen"},
        {"anderes Programm",
         [](QTcpServer& s) {
             const auto b = Schreibe(Nachricht::Hallo("HOST", ProtokollVersion, "Anderes"));
             s.nextPendingConnection()->write(reinterpret_cast<const char*>(b.data()),
                                              static_cast<qint64>(b.size()));
         },
         "kein Fesko"},
        // The host's name shows as it came, not as markup.
        {"besetzt",
         [](QTcpServer& s) {
             auto b = Schreibe(Nachricht::Hallo("<b>AN&amp;"));
             const auto besetzt = Schreibe(Nachricht::Besetztmeldung());
             b.insert(b.end(), besetzt.begin(), besetzt.end());
             s.nextPendingConnection()->write(reinterpret_cast<const char*>(b.data()),
                                              static_cast<qint64>(b.size()));
         },
         "127.0.0.1:%1 ist gerade beschäftigt"},
        {"begrüßt, aber nimmt nicht auf",
         [](QTcpServer& s) {
             auto b = Schreibe(Nachricht::Hallo("HOST"));
             const auto zug = Schreibe(Nachricht::Zug(1));
             b.insert(b.end(), zug.begin(), zug.end());
             s.nextPendingConnection()->write(reinterpret_cast<const char*>(b.data()),
                                              static_cast<qint64>(b.size()));
         },
         "kein Fesko"},
    };
    StillerKlang klang;
    auto w = Fenster(klang, 9);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection, [&] { f.host(server); });
        TNetzwerkDialog d(w->Werte(), Geduldig(), w.get());
        d.CodeEingabe->setText(
            Einladung::Neu({QHostAddress(QHostAddress::LocalHost)}, server.serverPort()).Code());
        d.show();
        d.BeitretenClick();
        ASSERT_TRUE(Warte([&] { return d.Beitreten->isEnabled(); }));
        EXPECT_TRUE(Angezeigt(d.StatusBeitreten)
                        .contains(QString::fromUtf8(f.grund).arg(server.serverPort())))
            << d.StatusBeitreten->text().toStdString();
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    // Nobody offers on the port at all.
    TNetzwerkDialog d(w->Werte(), Geduldig(), w.get());
    QTcpServer frei;
    ASSERT_TRUE(frei.listen(QHostAddress::LocalHost, 0));
    const quint16 port = frei.serverPort();
    frei.close();
    // A code with a typo is refused before anything is sent.
    QString code = Einladung::Neu({QHostAddress(QHostAddress::LocalHost)}, port).Code();
    d.CodeEingabe->setText(code.left(code.size() - 1) + (code.endsWith('0') ? '1' : '0'));
    d.BeitretenClick();
    EXPECT_TRUE(d.Beitreten->isEnabled());
    EXPECT_TRUE(d.StatusBeitreten->text().contains(QStringLiteral("Tippfehler")));
    d.CodeEingabe->setText(code);
    d.BeitretenClick();
    ASSERT_TRUE(Warte([&] { return d.Beitreten->isEnabled(); }));
    EXPECT_TRUE(d.StatusBeitreten->text().contains(QStringLiteral("kein Spiel angeboten")));
}

} // namespace
