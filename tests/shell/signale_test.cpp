// SIGINT, SIGTERM and SIGHUP end the program the way "&Beenden" does, from
// any state: inside the test program with the real main window and its
// dialogs, and as a real fesko process.
#include "dialoghilfen.h"
#include "shell/frage.h"
#include "shell/hauptfenster.h"
#include "shell/optionen.h"
#include "shell/signale.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace fesko;

namespace {

struct FakeKlang : Klang {
    std::vector<std::string> rufe;
    bool TonAn() const override { return true; }
    void Effekt(const std::string& datei) override { rufe.push_back(datei); }
    void StartSound() override { rufe.push_back("Start"); }
    void StopSound() override { rufe.push_back("Stop"); }
};

const char* Name(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
}

enum class Lage { Spiel, OptionenBeimStart, OptionenAusDemMenue, Frage, Meldung };

const char* Name(Lage lage) {
    switch (lage) {
    case Lage::Spiel:
        return "Spiel";
    case Lage::OptionenBeimStart:
        return "OptionenBeimStart";
    case Lage::OptionenAusDemMenue:
        return "OptionenAusDemMenue";
    case Lage::Frage:
        return "Frage";
    case Lage::Meldung:
        return "Meldung";
    }
    return "";
}

} // namespace

// Each signal in each state: every event loop returns, the outermost one with
// 0, the music was stopped last, and the code the dialogs return to neither
// restarts the music nor takes the interrupted question as a "Ja".
TEST(Signale, BeendenAusJederLage) {
    for (int signal : Signalwaechter::Signale) {
        for (Lage lage : {Lage::Spiel, Lage::OptionenBeimStart, Lage::OptionenAusDemMenue,
                          Lage::Frage, Lage::Meldung}) {
            SCOPED_TRACE(std::string(Name(signal)) + " in " + Name(lage));
            FakeKlang klang;
            Startwerte s;
            s.seed = 3;
            s.bildschirm = QSize(1280, 1024);
            s.farbtiefe = 24;
            s.audioGeraete = 1;
            s.optionenBeimStart = lage == Lage::OptionenBeimStart;
            s.klang = &klang;
            TMainform w(s);
            Signalwaechter waechter;
            QObject::connect(&waechter, &Signalwaechter::Empfangen, &w,
                             [&w] { w.EndeDurchSignal(); });

            QString offen;
            std::optional<Antwort> antwort;
            MeldungsFrage frage(&w);
            QTimer::singleShot(0, &w, [&] {
                switch (lage) {
                case Lage::Spiel:
                    ::kill(::getpid(), signal);
                    return;
                case Lage::OptionenBeimStart:
                    return;
                case Lage::OptionenAusDemMenue:
                    w.Menue().Feldwahl->trigger();
                    return;
                case Lage::Frage:
                    frage.Frage("Soll das Spiel enden?", [&antwort](Antwort a) { antwort = a; });
                    return;
                case Lage::Meldung:
                    QMessageBox::critical(&w, QStringLiteral("Fehler"), QStringLiteral("Meldung"));
                    return;
                }
            });
            if (lage != Lage::Spiel)
                test::WennModal([&offen, signal](QWidget* modal) {
                    offen = modal->metaObject()->className();
                    ::kill(::getpid(), signal);
                });
            // A safety net so a failure ends the test instead of hanging it.
            QTimer notbremse;
            notbremse.setSingleShot(true);
            QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(99); });
            notbremse.start(8000);
            w.show();
            EXPECT_EQ(QApplication::exec(), 0);
            notbremse.stop();

            const char* erwartet =
                lage == Lage::OptionenBeimStart || lage == Lage::OptionenAusDemMenue
                    ? "fesko::TFOptionen"
                : lage == Lage::Frage   ? "fesko::FrageBox"
                : lage == Lage::Meldung ? "QMessageBox"
                                        : "";
            EXPECT_EQ(offen, QString::fromLatin1(erwartet));
            ASSERT_FALSE(klang.rufe.empty());
            EXPECT_EQ(klang.rufe.back(), "Stop");
            // The question left open by the end is not taken as a "Ja".
            if (lage == Lage::Frage) {
                EXPECT_NE(antwort, std::optional<Antwort>(Antwort::Ja));
            }
            EXPECT_FALSE(w.ProgrammEndeVerlangt());
        }
    }
}

#ifdef FESKO_PROGRAMM
namespace {

// The process has its handlers in place (they show in the caught-signals mask)
// and its main thread has waited for events for a while: start-up is over and
// the options dialog of the first showing is open.
bool Bereit(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    bool gefangen = false;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("SigCgt:")) {
            const quint64 maske = zeile.mid(7).trimmed().toULongLong(nullptr, 16);
            gefangen = true;
            for (int s : Signalwaechter::Signale)
                gefangen = gefangen && (maske >> (s - 1) & 1u);
        }
    if (!gefangen)
        return false;
    QFile warten(QStringLiteral("/proc/%1/wchan").arg(pid));
    return warten.open(QIODevice::ReadOnly) && warten.readAll().contains("poll");
}

} // namespace

TEST(Signale, BeendenDenProzess) {
    for (int signal : Signalwaechter::Signale) {
        SCOPED_TRACE(Name(signal));
        QProcess fesko;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // In the sanitizer build: leaks of the libraries at the end, not the game's.
        umgebung.insert(QStringLiteral("LSAN_OPTIONS"),
                        QStringLiteral("suppressions=" FESKO_LSAN_UNTERDRUECKUNG));
        fesko.setProcessEnvironment(umgebung);
        fesko.setStandardOutputFile(QProcess::nullDevice());
        fesko.setStandardErrorFile(QProcess::nullDevice());
        fesko.start(QStringLiteral(FESKO_PROGRAMM), {});
        ASSERT_TRUE(fesko.waitForStarted(10000));
        int ruhig = 0;
        for (int i = 0; i < 1000 && ruhig < 5; ++i) {
            ruhig = Bereit(fesko.processId()) ? ruhig + 1 : 0;
            QTest::qWait(20);
        }
        EXPECT_EQ(ruhig, 5);
        ::kill(static_cast<pid_t>(fesko.processId()), signal);
        ASSERT_TRUE(fesko.waitForFinished(15000));
        EXPECT_EQ(fesko.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(fesko.exitCode(), 0);
    }
}
#endif
