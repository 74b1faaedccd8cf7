// The game flow: a new game, the sequence of a turn with the computer's
// answer, and the choice of a colour by mouse (player 2) or keyboard (player 1
// when two people play). Everything runs inside the user-interface event that
// triggered it; there are no threads and no timers.
#pragma once

#include "play/fragesteller.h"
#include "play/gegenseite.h"
#include "play/klang.h"
#include "rules/gruppen.h"
#include "rules/spielzustand.h"
#include "rules/verlauf.h"
#include "rules/vorzeitig.h"
#include "rules/zufall.h"
#include "rules/zugfolge.h"
#include "view/szene.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace fesko {

// The keys player 1 plays with; the window maps its key events onto them.
enum class Taste {
    Links,   // left arrow, keypad 4
    Rechts,  // right arrow, keypad 6
    Waehlen, // Enter, space bar
    Andere,
};

class Spielablauf {
public:
    Spielablauf(Spielzustand& s, Einstellungen& e, Zufall& z, Szene& szene, Klang& klang,
                Fragesteller& frage);

    // Sets up and draws a new game from the settings and starts the music.
    // A game in progress is dropped. Bad settings throw UngueltigeEinstellungen
    // before anything has changed.
    void NewGameClick();

    // The same on meadow `nummer`: with the same settings the same number
    // gives the same meadow (see rules/wiesennummer.h).
    void NeueWiese(std::uint32_t nummer);
    // Starts the current meadow again from its first move.
    void DieseWieseNeu();
    std::uint32_t WiesenNummer() const { return s_.WiesenNummer; }

    // Take-back and redo. Against the computer a turn is the person's move
    // with the computer's answer, so one take-back returns to the person's
    // previous choice. The whole scene is drawn from the restored state; a
    // game that was over is reopened (music as after a new game), and redo
    // into a finished game ends it again.
    bool KannZuruecknehmen() const { return verlauf_.KannZurueck(); }
    bool KannWiederholen() const { return verlauf_.KannVor(); }
    void Zuruecknehmen();
    void Wiederholen();
    const Verlauf& Spielverlauf() const { return verlauf_; }

    // Called after every change of the game: a new game, a turn, a take-back or a redo.
    void BeiAenderung(std::function<void()> f) { beiAenderung_ = std::move(f); }

    // A mouse button went down on the playing area at (x, y).
    void SpielfeldMouseDown(bool linkeTaste, int x, int y);

    // Whether the pointer at (x, y) shows the hand (over a flower of the palette).
    bool ZeigtHand(int x, int y) const;

    // A key of player 1.
    void FormKeyDown(Taste taste);

    // Ends the game if it is decided: music off, banner and cup, frame hidden.
    void Spielende();

    // A network duel: the local input plays only the side `g` names, every
    // local move is announced to `g`, and the early-end question is asked
    // through it. Null: both sides are played here again, as before.
    void SetzeGegenseite(Gegenseite* g);
    Gegenseite* Duell() const { return gegenseite_; }
    // The other side's colour, checked by the caller with the rules (in turn,
    // allowed, game not over): its turn is played here.
    void FremderZug(int farbe);
    // A new meadow number drawn from the run's generator.
    std::uint32_t ZieheNummer();

private:
    // A person's accepted colour; against the computer its answer follows.
    void Zugfolge(int spieler, int farbe, bool perTastatur);
    void Effekt(const char* datei);
    // The player the local input chooses for: `lokal` in a duel, else the
    // one the input belongs to (mouse: 2, keyboard: 1).
    bool LokalAmZug(int spieler) const;
    // Shows a state restored from the history; `warAus`: the game was over before.
    void ZeigeStand(bool warAus);
    void Geaendert();

    // Plays colour `farbe` for player `AmZug` and shows what it did: the
    // move on the scene, the accept sound for a person's move, the question
    // through `frage` when it comes due, then the game's end or the change
    // of player. True while the game goes on.
    bool SpieleZug(int farbe, Fragesteller& frage);
    void Spielende(int sieger);

    Spielzustand& s_;
    Einstellungen& e_;
    Zufall& z_;
    Szene& szene_;
    Klang& klang_;
    Fragesteller& frage_;
    // The groups of free cells of one colour, fixed for the whole game: the
    // stronger computer players search on them.
    std::unique_ptr<Gruppengraph> gruppen_;
    Verlauf verlauf_;
    std::function<void()> beiAenderung_;
    Gegenseite* gegenseite_ = nullptr;
};

} // namespace fesko
