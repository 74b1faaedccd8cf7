#include "shell/partieschreiber.h"

#include "rules/partiedatei.h"
#include "shell/partiemeldung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>

namespace fesko {

Partieschreiber::Partieschreiber(const Spielablauf& ablauf, const Partiemitschrift& mitschrift,
                                 QString datei)
    : ablauf_(ablauf), mitschrift_(mitschrift), datei_(std::move(datei)) {
    // One thread: the changes reach the disk in the order they were made.
    faden_.setMaxThreadCount(1);
}

Partieschreiber::~Partieschreiber() {
    Warte();
}

QString Partieschreiber::StandardDatei() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/partie.fesko");
}

void Partieschreiber::SetzeAktiv(bool an) {
    aktiv_ = an;
    if (an)
        Sichere();
}

void Partieschreiber::ZustandGeaendert(Zustand) {
    Sichere();
}

void Partieschreiber::Tipp(std::uint64_t, int) {
    Sichere();
}

void Partieschreiber::Sichere() {
    if (!aktiv_ || datei_.isEmpty() || ablauf_.Fern())
        return;
    Auftrag a;
    a.partie = mitschrift_.Aktuell();
    a.entfernen = a.partie.schritte.empty() || mitschrift_.Aus() ||
                  PartieSchreibbar(a.partie) != Partiefehler::Keiner;
    if (a.entfernen)
        a.partie = Partie{};
    Gib(std::move(a));
}

void Partieschreiber::Gib(Auftrag a) {
    std::lock_guard sperre(mutex_);
    wartend_ = std::move(a);
    if (laeuft_)
        return;
    laeuft_ = true;
    arbeit_ = QtConcurrent::run(&faden_, [this] { Arbeite(); });
}

void Partieschreiber::Arbeite() {
    for (;;) {
        Auftrag a;
        {
            std::lock_guard sperre(mutex_);
            if (!wartend_) {
                laeuft_ = false;
                return;
            }
            a = std::move(*wartend_);
            wartend_.reset();
        }
        if (a.entfernen) {
            QFile::remove(datei_);
            continue;
        }
        // The new record replaces the old one whole or not at all: a crash
        // while it is written leaves the previous one.
        QDir().mkpath(QFileInfo(datei_).absolutePath());
        QSaveFile f(datei_);
        const std::string text = SchreibePartie(a.partie);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size()) ||
            !f.commit())
            std::fprintf(stderr, "fesko: %s\n",
                         QCoreApplication::translate("Partieschreiber",
                                                     "Das laufende Spiel konnte nicht in %1 "
                                                     "gesichert werden (%2).")
                             .arg(datei_, f.errorString())
                             .toLocal8Bit()
                             .constData());
    }
}

void Partieschreiber::Warte() {
    // Only this thread hands work over, so once the run in progress is done
    // everything handed over is on disk.
    QFuture<void> arbeit;
    {
        std::lock_guard sperre(mutex_);
        arbeit = arbeit_;
    }
    arbeit.waitForFinished();
}

Unterbrochen LiesUnterbrochen(const QString& datei) {
    Unterbrochen u;
    if (datei.isEmpty() || !QFileInfo::exists(datei))
        return u;
    QFile f(datei);
    QString warum;
    GelesenePartie g;
    if (!f.open(QIODevice::ReadOnly)) {
        warum = f.errorString();
    } else {
        // One byte beyond the bound is enough to tell a record that is too large.
        const QByteArray text = f.read(static_cast<qint64>(PartieMaxBytes) + 1);
        f.close();
        g = LiesPartie(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        if (g.fehler == Partiefehler::Keiner) {
            if (g.partie.ergebnis.grund != Endgrund::Laeuft)
                return u; // a finished game is not offered
            u.art = Unterbrochen::Art::Spiel;
            u.partie = std::move(g.partie);
            return u;
        }
        warum = Partiemeldung(g.fehler, g.zeile);
    }
    // Kept aside for whoever wants to look at it; the next game writes a new file.
    const QString beiseite =
        datei + QStringLiteral(".defekt-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const bool verschoben = QFile::rename(datei, beiseite);
    u.art = Unterbrochen::Art::Defekt;
    u.gesperrt = !verschoben;
    u.meldung =
        verschoben
            ? QCoreApplication::translate("Partieschreiber",
                                          "Das unterbrochene Spiel in %1 kann nicht fortgesetzt "
                                          "werden: %2 Die Datei liegt nun unter %3.")
                  .arg(datei, warum, beiseite)
            : QCoreApplication::translate("Partieschreiber",
                                          "Das unterbrochene Spiel in %1 kann nicht fortgesetzt "
                                          "werden: %2 Die Datei bleibt unverändert.")
                  .arg(datei, warum);
    std::fprintf(stderr, "fesko: %s\n", u.meldung.toLocal8Bit().constData());
    return u;
}

} // namespace fesko
