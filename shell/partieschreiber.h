// Keeps the running game on disk, so that no game is lost when the window is
// closed, the program is ended or the machine goes down: after every change
// of the position the record of the game (rules/partiedatei.h) replaces the
// file atomically, on a thread of its own, so the window never waits for the
// disk. A finished game and a game without a move are not kept: the file goes.
// Games of a network duel are never kept.
//
// At the next start the window reads the file (LiesUnterbrochen) and offers
// to continue the game it holds.
#pragma once

#include "play/partiemitschrift.h"
#include "play/spielablauf.h"
#include "play/spielbeobachter.h"
#include "rules/partie.h"

#include <QFuture>
#include <QString>
#include <QThreadPool>

#include <mutex>
#include <optional>

namespace fesko {

class Partieschreiber : public Spielbeobachter {
public:
    // `datei` empty: nothing is kept (tests, benchmarks). Writes nothing
    // until SetzeAktiv(true).
    Partieschreiber(const Spielablauf& ablauf, const Partiemitschrift& mitschrift, QString datei);
    // Waits until the last change is on disk.
    ~Partieschreiber() override;
    Partieschreiber(const Partieschreiber&) = delete;
    Partieschreiber& operator=(const Partieschreiber&) = delete;

    // The file in the user's data folder, beside the record of games.
    static QString StandardDatei();
    const QString& Datei() const { return datei_; }

    // While off, the game goes on but the file is left alone: the offer to
    // continue the game it holds is not answered yet. On: the game as it
    // stands is kept at once.
    void SetzeAktiv(bool an);
    // Keeps the game as it stands now (the position's change ends here).
    void Sichere();
    // Waits until every change handed over is on disk.
    void Warte();

    void ZustandGeaendert(Zustand z) override;
    // A tip shown marks the game as helped: kept at once, so that a game
    // ended right after it and resumed still counts as one with a tip.
    void Tipp(std::uint64_t stellung, int farbe) override;

private:
    // What the writing thread does next: write `text`, or remove the file.
    struct Auftrag {
        bool entfernen = false;
        Partie partie;
    };
    void Gib(Auftrag a);
    void Arbeite();

    const Spielablauf& ablauf_;
    const Partiemitschrift& mitschrift_;
    QString datei_;
    bool aktiv_ = false;
    QThreadPool faden_;
    std::mutex mutex_;
    // Only the latest change waits: an older one it replaces is never written.
    std::optional<Auftrag> wartend_;
    bool laeuft_ = false;
    QFuture<void> arbeit_;
};

// What the start finds in the file of the unfinished game.
struct Unterbrochen {
    enum class Art {
        Keines, // no file, or a finished game
        Spiel,  // an unfinished game, in `partie`
        Defekt, // the file could not be used; `meldung` says why and where it went
    };
    Art art = Art::Keines;
    Partie partie;
    QString meldung;
    // The damaged file could not be moved aside: nothing may overwrite it.
    bool gesperrt = false;
};

// Reads the file of the unfinished game. A file that cannot be read, is
// damaged, comes from a newer version or from one that builds other meadows
// is renamed aside (`datei.defekt-<date and time>`), never removed, and the
// reason written to the terminal in one line.
Unterbrochen LiesUnterbrochen(const QString& datei);

} // namespace fesko
