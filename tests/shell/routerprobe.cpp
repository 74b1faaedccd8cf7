// One side of a duel through a home router, for the network namespace test
// (router_netns.sh): the real offer dialog and main window on the offscreen
// platform, driven as a player would drive them, telling on standard output
// what happened, one line each.
//
//   fesko-routerprobe anbieten PORT [--bis-ergebnis] [--mietzeit SECONDS]
//       offers a duel on PORT and asks the router for a lease of SECONDS
//       (the game's own by default); prints "CODE invite-code" (the code
//       that names the router's outer address) and "AUSSEN address port way
//       milliseconds", or "KEIN ROUTER milliseconds: the dialog's sentence"; with --bis-ergebnis it
//       withdraws the offer then and prints "ANGEBOT ZU milliseconds the removal took". Otherwise
//       it waits for a guest, plays the duel in the main window until the guest leaves, prints
//       "DUELL guest", "ENDE DUELL" and "FREIGABE ZU" (or "FREIGABE OFFEN"), and goes on until
//       SIGTERM ends it the way it ends the game, printing "ENDE PROGRAMM".
//   fesko-routerprobe beitreten CODE
//       joins the duel with the invite code alone; prints "VERBUNDEN host" once the host has sent
//       the game's settings, then leaves the duel.
#include "net/portfreigabe.h"
#include "shell/hauptfenster.h"
#include "shell/namensfeld.h"
#include "shell/netzwerkspiel.h"
#include "shell/signale.h"
#include "tests/play/stiller_klang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace fesko;

namespace {

// Nothing here waits for ever: a side that hears nothing gives up.
constexpr int Frist = 60000;

void Sage(const QString& zeile) {
    std::printf("%s\n", zeile.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Withdraws the offer as "Abbrechen" does, telling how long the window
// waited for the router to remove the mapping.
void ZiehZurueck(QDialog& dialog) {
    QElapsedTimer uhr;
    uhr.start();
    dialog.reject();
    Sage(QStringLiteral("ANGEBOT ZU %1").arg(uhr.elapsed()));
}

Zeiten Geduldig() {
    return {500, 30000, 30000};
}

int Anbieten(quint16 port, bool bisErgebnis) {
    StillerKlang klang;
    Startwerte s;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 1;
    s.optionenBeimStart = false;
    s.klang = &klang;
    s.netz = Geduldig();
    TMainform fenster(s);
    fenster.show();
    std::weak_ptr<Portfreigabe> freigabe;
    {
        TNetzwerkDialog dialog(fenster.Werte(), Geduldig(), &fenster);
        dialog.NameAnbieten->setText(QStringLiteral("HEIM"));
        dialog.PortAnbieten->setValue(port);
        QElapsedTimer uhr;
        QObject::connect(&dialog, &TNetzwerkDialog::AussenAdresse,
                         [&](const QHostAddress& a, quint16 p) {
                             Sage(QStringLiteral("CODE %1").arg(dialog.Code->text()));
                             Sage(QStringLiteral("AUSSEN %1 %2 %3 %4")
                                      .arg(a.toString())
                                      .arg(p)
                                      .arg(dialog.Freigabe()->Weg())
                                      .arg(uhr.elapsed()));
                             if (bisErgebnis)
                                 ZiehZurueck(dialog);
                         });
        dialog.show();
        uhr.start();
        dialog.AnbietenClick();
        if (!dialog.Freigabe()) {
            Sage(QStringLiteral("FEHLER kein Angebot: %1").arg(dialog.StatusAnbieten->text()));
            return 1;
        }
        // The dialog writes its sentence first; it was connected first.
        QObject::connect(dialog.Freigabe(), &Portfreigabe::KeinRouter, [&] {
            Sage(QStringLiteral("KEIN ROUTER %1: %2")
                     .arg(uhr.elapsed())
                     .arg(dialog.RouterAnbieten->text()));
            if (bisErgebnis)
                ZiehZurueck(dialog);
        });
        QTimer::singleShot(Frist, &dialog, &QDialog::reject);
        if (dialog.exec() != QDialog::Accepted) {
            // Ended by a signal, the dialog closes as the program unwinds.
            if (dialog.isVisible())
                ZiehZurueck(dialog);
            return 0;
        }
        Sage(QStringLiteral("DUELL %1").arg(dialog.Ergebnis().gegner));
        freigabe = dialog.Ergebnis().freigabe;
        fenster.Netz().Starte(dialog.Ergebnis());
    }
    // The game goes on after the duel, until the test ends it by a signal.
    QTimer uhr;
    uhr.setInterval(10);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        if (!fenster.Netz().Laeuft()) {
            uhr.stop();
            Sage(QStringLiteral("ENDE DUELL"));
            Sage(freigabe.expired() ? QStringLiteral("FREIGABE ZU")
                                    : QStringLiteral("FREIGABE OFFEN"));
        }
    });
    uhr.start();
    QTimer::singleShot(Frist, [] { QApplication::exit(1); });
    return QApplication::exec();
}

int Beitreten(const QString& code) {
    TNetzwerkDialog dialog(Einstellungen{}, Geduldig());
    dialog.Seiten->setCurrentIndex(1);
    dialog.CodeEingabe->setText(code);
    dialog.NameBeitreten->setText(QStringLiteral("FERN"));
    dialog.show();
    dialog.BeitretenClick();
    QTimer::singleShot(Frist, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) {
        Sage(QStringLiteral("FEHLER %1").arg(dialog.StatusBeitreten->text()));
        return 1;
    }
    const Duellbeginn& b = dialog.Ergebnis();
    // The host's first word in the duel is the game's settings.
    bool regeln = false;
    QObject::connect(b.verbindung, &Verbindung::Empfangen, [&](const Nachricht&) {
        if (!regeln)
            Sage(QStringLiteral("VERBUNDEN %1").arg(b.gegner));
        regeln = true;
        QApplication::quit();
    });
    b.verbindung->Halte(false);
    QTimer::singleShot(Frist, [] { QApplication::exit(1); });
    const int ergebnis = QApplication::exec();
    b.verbindung->Trenne();
    delete b.verbindung;
    return regeln ? ergebnis : 1;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = QApplication::arguments();
    Signalwaechter waechter;
    QObject::connect(&waechter, &Signalwaechter::Empfangen, [] { VerlasseAlleSchleifen(); });
    int ergebnis = 2;
    if (a.size() >= 3 && a[1] == QStringLiteral("anbieten")) {
        const qsizetype miete = a.indexOf(QStringLiteral("--mietzeit"));
        if (miete > 0 && miete + 1 < a.size()) {
            Routersuche suche = Portfreigabe::Suche();
            suche.mietzeit = a[miete + 1].toInt();
            Portfreigabe::SetzeSuche(suche);
        }
        ergebnis = Anbieten(static_cast<quint16>(a[2].toUInt()),
                            a.contains(QStringLiteral("--bis-ergebnis")));
        // Reached also when a signal ended the program: every mapping is gone by now.
        Sage(QStringLiteral("ENDE PROGRAMM"));
    } else if (a.size() == 3 && a[1] == QStringLiteral("beitreten")) {
        ergebnis = Beitreten(a[2]);
    } else {
        std::fprintf(stderr, "usage: fesko-routerprobe anbieten PORT [--bis-ergebnis] "
                             "[--mietzeit SECONDS] | beitreten CODE\n");
    }
    return ergebnis;
}
