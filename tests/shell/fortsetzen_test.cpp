// No game is lost: the running game is kept on disk after every change, and
// the next start offers to continue it exactly where it stood, however the
// program ended: its window closed, a quit signal, or killed outright
// between two writes. Without an unfinished game, or when the player
// declines, the start is the one it has always been.
#include "dialoghilfen.h"
#include "ruhe.h"
#include "rules/partiedatei.h"
#include "shell/frage.h"
#include "shell/hauptfenster.h"
#include "shell/optionen.h"
#include "shell/signale.h"
#include "tests/play/gleiche_stellung.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace fesko;

namespace {

struct StillerKlang : Klang {
    bool TonAn() const override { return false; }
    void Effekt(const std::string&) override {}
    void StartSound() override {}
    void StopSound() override {}
};

enum class Moment { NachZug, FrageOffen, NachZuruecknahme, NachSpielende };
constexpr Moment Momente[] = {Moment::NachZug, Moment::FrageOffen, Moment::NachZuruecknahme,
                              Moment::NachSpielende};

const char* Name(Moment m) {
    switch (m) {
    case Moment::NachZug:
        return "nach einem Zug";
    case Moment::FrageOffen:
        return "mit offener Frage";
    case Moment::NachZuruecknahme:
        return "nach Zuruecknahmen";
    case Moment::NachSpielende:
        return "nach dem Spielende";
    }
    return "";
}

std::unique_ptr<TMainform> Fenster(StillerKlang& klang, const QString& datei, bool optionen) {
    Startwerte s;
    s.seed = 11;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 0;
    s.optionenBeimStart = optionen;
    s.klang = &klang;
    s.partieDatei = datei;
    return std::make_unique<TMainform>(s);
}

int ErsteErlaubte(TMainform& w) {
    for (int c = 1; c <= FarbenGesamt; ++c)
        if (FarbeErlaubt(w.Zustand(), w.Werte(), c))
            return c;
    return 0;
}

// The same game each time from the same seed: against the Leicht computer,
// the person taking the first colour allowed, the early end on until the
// question comes.
void Spiele(TMainform& w, Moment m) {
    Einstellungen& e = w.Werte();
    // The game that runs to its end is not asked the question.
    e.VorzeitigErlaubt = m == Moment::NachSpielende ? 0 : 1;
    e.Name2 = "ANNA";
    e.Computerstaerke = Spielstaerke::Leicht;
    w.NewGameClick();
    const int zuege = m == Moment::NachZuruecknahme ? 9 : 6;
    for (int z = 0; z < 2000 && w.Zustand().SpielAus == 0; ++z) {
        if (w.Ablauf().Stand() == Zustand::WartetAufAntwort)
            break;
        if (z >= zuege && m != Moment::FrageOffen && m != Moment::NachSpielende)
            break;
        w.Ablauf().Waehle(Geraet::Maus, ErsteErlaubte(w));
        test::WarteAufComputer(w.Ablauf());
    }
    if (m == Moment::NachZuruecknahme) {
        w.Ablauf().Zuruecknehmen();
        w.Ablauf().Zuruecknehmen();
    }
}

// What the player sees and what the game does next.
struct Bild {
    Spielzustand s;
    Einstellungen e;
    QImage szene;
    Zustand zustand;
    std::size_t schritte;
    bool zurueck, vor;
};

Bild Jetzt(TMainform& w) {
    return {w.Zustand(),
            w.Werte(),
            w.Bild().Kopie(),
            w.Ablauf().Stand(),
            w.Ablauf().Schrittzahl(),
            w.Ablauf().KannZuruecknehmen(),
            w.Ablauf().KannWiederholen()};
}

void ErwarteGleich(const Bild& a, const Bild& b, const std::string& wo) {
    SCOPED_TRACE(wo);
    test::ErwarteGleicheStellung(a.s, b.s);
    EXPECT_EQ(a.s.WiesenNummer, b.s.WiesenNummer);
    EXPECT_EQ(a.e, b.e);
    EXPECT_TRUE(a.szene == b.szene);
    EXPECT_EQ(a.zustand, b.zustand);
    EXPECT_EQ(a.schritte, b.schritte);
    EXPECT_EQ(a.zurueck, b.zurueck);
    EXPECT_EQ(a.vor, b.vor);
}

// The names of the modal widgets the start shows, in order; each is
// answered: the offer with `fortsetzen`, the options dialog with Escape.
struct Start {
    std::vector<QString> gesehen;
    QString meldung;
    QString knopf; // the options dialog's second button
};

Start Oeffne(TMainform& w, bool fortsetzen, int erwartet) {
    auto start = std::make_shared<Start>();
    auto antworte = std::make_shared<std::function<void(QWidget*)>>();
    *antworte = [start, fortsetzen, antworte, erwartet](QWidget* modal) {
        start->gesehen.push_back(modal->objectName().isEmpty() ? modal->metaObject()->className()
                                                               : modal->objectName());
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && modal->objectName() != "Frage")
            start->meldung = box->text();
        if (auto* d = qobject_cast<TFOptionen*>(modal))
            start->knopf = d->AbbruchButton->text();
        if (modal->objectName() == "Fortsetzung") {
            modal->findChild<QPushButton*>(fortsetzen ? "Fortsetzen" : "NeuesSpiel")->click();
        } else if (qobject_cast<FrageBox*>(modal)) {
            return; // the question stays open
        } else {
            QTest::keyClick(modal, Qt::Key_Escape);
        }
        if (static_cast<int>(start->gesehen.size()) < erwartet)
            test::WennModal(*antworte);
        else
            *antworte = nullptr;
    };
    test::WennModal(*antworte);
    w.show();
    for (int i = 0; i < 400 && static_cast<int>(start->gesehen.size()) < erwartet; ++i)
        QTest::qWait(10);
    QTest::qWait(30);
    // The answer holds itself so that it can wait for the next window; when
    // a question stays open it is still waiting: let it go.
    *antworte = nullptr;
    return *start;
}

QString Pfad(const QTemporaryDir& ordner) {
    return ordner.filePath(QStringLiteral("daten/partie.fesko"));
}

} // namespace

// The child process of the kill case: plays the game to the moment given in
// its environment, waits until the file is written, says so and waits to be
// killed.
TEST(Fortsetzen, DISABLED_Kindprozess) {
    const int moment = qEnvironmentVariableIntValue("FESKO_KIND_MOMENT");
    StillerKlang klang;
    auto w = Fenster(klang, qEnvironmentVariable("FESKO_KIND_DATEI"), false);
    Spiele(*w, Momente[moment]);
    w->Schreiber().Warte();
    std::fputs("bereit\n", stdout);
    std::fflush(stdout);
    QTest::qWait(30000);
}

TEST(Fortsetzen, JederMomentJedesEnde) {
    enum class Ende { Geschlossen, Sigterm, Sigkill };
    for (Moment m : Momente) {
        for (Ende ende : {Ende::Geschlossen, Ende::Sigterm, Ende::Sigkill}) {
            const std::string wo =
                std::string(Name(m)) + ", Ende " + std::to_string(static_cast<int>(ende));
            SCOPED_TRACE(wo);
            QTemporaryDir ordner;
            ASSERT_TRUE(ordner.isValid());
            const QString datei = Pfad(ordner);
            StillerKlang klang;
            // The game as it stood, played again in a window that keeps nothing.
            Bild erwartet;
            {
                auto w = Fenster(klang, QString(), false);
                Spiele(*w, m);
                erwartet = Jetzt(*w);
            }
            if (ende == Ende::Sigkill) {
                QProcess kind;
                QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
                umgebung.insert("FESKO_KIND_MOMENT", QString::number(static_cast<int>(m)));
                umgebung.insert("FESKO_KIND_DATEI", datei);
                kind.setProcessEnvironment(umgebung);
                kind.setStandardErrorFile(QProcess::nullDevice());
                kind.start(QCoreApplication::applicationFilePath(),
                           {"--gtest_filter=Fortsetzen.DISABLED_Kindprozess",
                            "--gtest_also_run_disabled_tests"});
                ASSERT_TRUE(kind.waitForStarted(10000));
                QByteArray aus;
                for (int i = 0; i < 600 && !aus.contains("bereit"); ++i) {
                    kind.waitForReadyRead(100);
                    aus += kind.readAllStandardOutput();
                }
                ASSERT_TRUE(aus.contains("bereit"));
                ::kill(static_cast<pid_t>(kind.processId()), SIGKILL);
                ASSERT_TRUE(kind.waitForFinished(10000));
                EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit);
            } else {
                auto w = Fenster(klang, datei, false);
                Spiele(*w, m);
                if (ende == Ende::Geschlossen) {
                    w->close();
                } else {
                    Signalwaechter waechter;
                    QObject::connect(&waechter, &Signalwaechter::Empfangen, w.get(),
                                     [&w] { w->EndeDurchSignal(); });
                    QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
                    EXPECT_EQ(QApplication::exec(), 0);
                }
            }

            // The next start: the game as it stood, without the options dialog.
            auto w = Fenster(klang, datei, true);
            if (m == Moment::NachSpielende) {
                EXPECT_FALSE(QFile::exists(datei));
                const Start start = Oeffne(*w, true, 1);
                EXPECT_EQ(start.gesehen, std::vector<QString>{"FOptionen"});
                continue;
            }
            ASSERT_TRUE(QFile::exists(datei));
            const Start start = Oeffne(*w, true, m == Moment::FrageOffen ? 2 : 1);
            std::vector<QString> boxen{"Fortsetzung"};
            if (m == Moment::FrageOffen)
                boxen.push_back("fesko::FrageBox");
            EXPECT_EQ(start.gesehen, boxen);
            EXPECT_FALSE(w->ProgrammEndeVerlangt());
            EXPECT_TRUE(w->Spielfeld()->isEnabled());
            ErwarteGleich(erwartet, Jetzt(*w), "fortgesetzt");
            EXPECT_TRUE(w->Menue().Staerke[Nummer(Spielstaerke::Leicht)]->isChecked());
            if (m == Moment::FrageOffen)
                continue;
            // The history came back: both walk back alike.
            auto r = Fenster(klang, QString(), false);
            Spiele(*r, m);
            while (r->Ablauf().KannZuruecknehmen()) {
                r->Ablauf().Zuruecknehmen();
                w->Ablauf().Zuruecknehmen();
                ErwarteGleich(Jetzt(*r), Jetzt(*w), "zurueck");
            }
            while (r->Ablauf().KannWiederholen()) {
                r->Ablauf().Wiederholen();
                w->Ablauf().Wiederholen();
                ErwarteGleich(Jetzt(*r), Jetzt(*w), "vor");
            }
        }
    }
}

// Without an unfinished game, and when the player declines it, the start is
// the one it has always been: the options dialog with "Spiel beenden", the
// same first meadow, and Escape ends the program. A declined game is not
// offered again.
TEST(Fortsetzen, OhneUnterbrochenesSpielStartetWieImmer) {
    StillerKlang klang;
    Spielzustand gewohnt;
    {
        auto w = Fenster(klang, QString(), true);
        gewohnt = w->Zustand();
        const Start start = Oeffne(*w, false, 1);
        EXPECT_EQ(start.gesehen, std::vector<QString>{"FOptionen"});
        EXPECT_TRUE(w->ProgrammEndeVerlangt());
    }
    for (bool mitDatei : {false, true}) {
        SCOPED_TRACE(mitDatei ? "abgelehnt" : "keine Datei");
        QTemporaryDir ordner;
        const QString datei = Pfad(ordner);
        if (mitDatei) {
            auto w = Fenster(klang, datei, false);
            Spiele(*w, Moment::NachZug);
        }
        auto w = Fenster(klang, datei, true);
        EXPECT_EQ(w->Zustand().Blumen, gewohnt.Blumen);
        const Start start = Oeffne(*w, false, mitDatei ? 2 : 1);
        std::vector<QString> boxen{"FOptionen"};
        if (mitDatei)
            boxen.insert(boxen.begin(), "Fortsetzung");
        EXPECT_EQ(start.gesehen, boxen);
        EXPECT_TRUE(w->ProgrammEndeVerlangt());
        EXPECT_EQ(start.knopf, QString("Spiel beenden"));
        EXPECT_EQ(w->Zustand().Besitz, gewohnt.Besitz);
        EXPECT_EQ(w->Zustand().Spieler1, gewohnt.Spieler1);
        w.reset();
        EXPECT_FALSE(QFile::exists(datei));
    }
}

// A file that cannot be continued: one sentence in a box (and on the
// terminal), then the usual start; the file is kept aside unchanged.
TEST(Fortsetzen, DefekteDateiWirdBeiseitegelegt) {
    StillerKlang klang;
    std::string gut;
    {
        QTemporaryDir ordner;
        auto w = Fenster(klang, Pfad(ordner), false);
        Spiele(*w, Moment::NachZug);
        gut = SchreibePartie(w->Mitschrift().Aktuell());
    }
    const auto ersetze = [&gut](const std::string& alt, const std::string& neu) {
        std::string t = gut;
        t.replace(t.find(alt), alt.size(), neu);
        return t;
    };
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* satz;
    } faelle[] = {
        {"fremd", "Hallo Welt\n", "keine Aufzeichnung"},
        {"abgeschnitten", gut.substr(0, gut.size() / 2), "Zeile"},
        {"neuere Version", ersetze("FESKO-PARTIE 1", "FESKO-PARTIE 3"), "neueren Version"},
        {"anderer Aufbau", ersetze("aufbau 1", "aufbau 2"), "andere Wiesen"},
        {"ungueltige Zeichen", std::string("\xff\xfe", 2) + gut, "ungültige Zeichen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ordner;
        const QString datei = Pfad(ordner);
        QDir().mkpath(QFileInfo(datei).absolutePath());
        {
            QFile d(datei);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(f.inhalt.data(), static_cast<qint64>(f.inhalt.size()));
        }
        testing::internal::CaptureStderr();
        auto w = Fenster(klang, datei, true);
        const std::string terminal = testing::internal::GetCapturedStderr();
        const Start start = Oeffne(*w, true, 2);
        EXPECT_EQ(terminal, "fesko: " + start.meldung.toStdString() + "\n");
        EXPECT_EQ(start.gesehen, (std::vector<QString>{"UnterbrochenDefekt", "FOptionen"}));
        EXPECT_TRUE(start.meldung.contains(QString::fromUtf8(f.satz)))
            << start.meldung.toStdString();
        EXPECT_EQ(start.knopf, QString("Spiel beenden"));
        EXPECT_TRUE(w->ProgrammEndeVerlangt());
        const QStringList beiseite =
            QDir(QFileInfo(datei).absolutePath()).entryList({"partie.fesko.defekt-*"});
        ASSERT_EQ(beiseite.size(), 1);
        QFile d(QFileInfo(datei).absolutePath() + "/" + beiseite[0]);
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        EXPECT_EQ(d.readAll().toStdString(), f.inhalt);
        EXPECT_TRUE(start.meldung.contains(beiseite[0]));
    }
}

// Two instances at once: the second neither offers the first one's
// unfinished game nor writes over it, whatever it plays; it still opens a
// saved record and plays it on. Once the first has gone, the next start
// offers its game as it stood.
TEST(Fortsetzen, ZweiteInstanzLaesstDasSpielDerErstenInRuhe) {
    StillerKlang klang;
    QTemporaryDir ordner;
    const QString datei = Pfad(ordner);
    auto erste = Fenster(klang, datei, false);
    EXPECT_FALSE(erste->ZweiteInstanz());
    Spiele(*erste, Moment::NachZug);
    erste->Schreiber().Warte();
    const Bild stand = Jetzt(*erste);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    f.close();
    const QString gespeichert = ordner.filePath("gespeichert.fesko");
    ASSERT_TRUE(erste->SpeichereNach(gespeichert));

    {
        testing::internal::CaptureStderr();
        auto zweite = Fenster(klang, datei, true);
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(zweite->ZweiteInstanz());
        EXPECT_NE(terminal.find("nicht gesichert"), std::string::npos) << terminal;
        const Start start = Oeffne(*zweite, true, 1);
        EXPECT_EQ(start.gesehen, std::vector<QString>{"FOptionen"});
        Spiele(*zweite, Moment::NachZuruecknahme);
        ASSERT_TRUE(zweite->OeffneDatei(gespeichert));
        EXPECT_EQ(zweite->Zustand().Besitz, stand.s.Besitz);
        zweite->Ablauf().Waehle(Geraet::Maus, ErsteErlaubte(*zweite));
        test::WarteAufComputer(zweite->Ablauf());
        EXPECT_GT(zweite->Ablauf().Schrittzahl(), stand.schritte);
        zweite->Schreiber().Warte();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), inhalt);
        f.close();
    }
    erste.reset();
    auto dritte = Fenster(klang, datei, true);
    EXPECT_FALSE(dritte->ZweiteInstanz());
    const Start start = Oeffne(*dritte, true, 1);
    EXPECT_EQ(start.gesehen, std::vector<QString>{"Fortsetzung"});
    ErwarteGleich(stand, Jetzt(*dritte), "fortgesetzt");
}
