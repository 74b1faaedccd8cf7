// The game object: it owns one game at a time (position, settings, history
// for take-back and redo) and knows in which state it is. It seats a player
// on each side, asks the one to move for a colour and plays the answer when
// it comes; it does not care who answers. Nothing waits inside a turn: the
// computer thinks on a worker thread, the early-end question is put and its
// answer continues the turn, and the other side of a duel answers when its
// message arrives. What happened it tells its listeners (Spielbeobachter);
// it draws nothing and plays no sound.
#pragma once

#include "play/computerspieler.h"
#include "play/fragesteller.h"
#include "play/spielbeobachter.h"
#include "play/spieler.h"
#include "rules/gruppen.h"
#include "rules/partie.h"
#include "rules/spielzustand.h"
#include "rules/verlauf.h"
#include "rules/zufall.h"
#include "rules/zugfolge.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace fesko {

class Spielablauf {
public:
    Spielablauf(Spielzustand& s, Einstellungen& e, Zufall& z, Fragesteller& frage);
    ~Spielablauf();
    Spielablauf(const Spielablauf&) = delete;
    Spielablauf& operator=(const Spielablauf&) = delete;

    // `b` hears of everything that happens from now on, after the listeners
    // added before it. It must outlive the game object or be removed first.
    void Beobachte(Spielbeobachter& b);
    void Vergiss(Spielbeobachter& b);

    // Sets up a new game from the settings (the rules' own start sequence).
    // A game in progress is dropped (a computer thinking about it stops).
    // Bad settings throw UngueltigeEinstellungen before anything has changed.
    void NewGameClick();

    // The same on meadow `nummer`: with the same settings the same number
    // gives the same meadow (see rules/wiesennummer.h).
    void NeueWiese(std::uint32_t nummer);
    // Takes the whole game `p` (its settings, meadow number and steps) and
    // stands at its position `p.stand` with the history for take-back and
    // redo, as if it had been played here: the player to move is asked, an
    // open early-end question is put again, a finished game is over. A
    // position inside a turn (the computer's answer still missing) that is
    // not the last is taken as the game's end: the steps after it are
    // dropped. The settings become the game's. A game that PruefePartie
    // refuses changes nothing and its error is returned. Listeners hear
    // Geladen. Not during a duel.
    Partiefehler Lade(const Partie& p);
    // The number of steps (moves and answers) that led from the start of the
    // game to the position it stands on now: a record's `stand`.
    std::size_t Schrittzahl() const { return schritt_; }

    // Starts the current meadow again from its first move.
    void DieseWieseNeu();
    std::uint32_t WiesenNummer() const { return s_.WiesenNummer; }

    // Take-back and redo. Against the computer a turn is the person's move
    // with the computer's answer, so one take-back returns to the person's
    // previous choice (also while the computer still thinks about its
    // answer: it stops). A game that was over is reopened, and redo into a
    // finished game ends it again. Not while the question is open.
    bool KannZuruecknehmen() const;
    bool KannWiederholen() const;
    void Zuruecknehmen();
    void Wiederholen();
    const Verlauf& Spielverlauf() const { return verlauf_; }

    // The game's state, and the number of the position it stands on.
    Zustand Stand() const { return zustand_; }
    std::uint64_t Stellung() const { return stellung_; }

    // Whether a person here is asked for a colour now and chooses with `g`.
    bool NimmtEingabe(Geraet g) const;
    // That person chose colour `farbe` with `g` (0: no colour, a gap between
    // the palette's flowers). Ignored unless NimmtEingabe(g); a colour the
    // rules do not allow now is refused (Abgelehnt), any other is played.
    void Waehle(Geraet g, int farbe);

    // A tip for the person to move: the colour the strongest computer would
    // choose in his place, searched on a worker thread with its budget. It
    // arrives as the event Tipp unless the game moves on first. Only while a
    // person here chooses and no duel runs (KannTipp).
    bool KannTipp() const;
    void Tipp();
    // Whether a tip was asked for in this game (since its meadow was set up),
    // or the game was loaded from a record that says the person was helped
    // (Partie::mitHilfe: a tip before it was kept, or a game played on from
    // a replay).
    bool TippGenutzt() const { return tippGenutzt_; }
    // The tip's search limits; the strongest computer's by default.
    void SetzeTippGrenzen(const Suchgrenzen& grenzen);

    // A network duel: the person here plays side `lokal` with mouse and
    // keyboard, `fern` the other side. Null: both sides are seated here again
    // from the settings, as before. Takes effect at once for the side to move.
    void SetzeDuell(Spieler* fern, int lokal);
    // The person at this computer in a duel, and the other side (null: no duel).
    Mensch& Lokal() { return lokal_; }
    const Spieler* Fern() const { return fern_; }
    // A new meadow number drawn from the run's generator.
    std::uint32_t ZieheNummer();

    // Stops whatever the game waits for from a player (the computer's
    // search); the game stays as it is. For the end of the program.
    void Anhalten();

private:
    // The players seated from the settings (or the duel) for the new game.
    void Setze();
    // Asks the player to move, or comes to rest when the game is over.
    // `nachZug`: a turn was just completed.
    void Weiter(bool nachZug);
    void ZieheFrageZurueck();
    // A player's colour: refused unless it is his turn and the colour allowed.
    void Antwort(Spieler& wer, int farbe);
    void AntwortAufFrage(Spieler& wer, fesko::Antwort a, bool hier);
    void SpieleZug(int farbe);
    // After a step of a turn: the question, the end, or the next player.
    void Schluss(const Zugergebnis& r);
    // A state restored from the history; `warAus`: the game was over before.
    void Wiederhergestellt(bool warAus);
    // Whether the history keeps position `s` after a step: a position at
    // rest, where the game is over or waits for a player who is not the
    // computer (against it a turn is the person's move with its answer).
    bool HaeltRast(const Spielzustand& s, const Zugergebnis& r) const;
    // Keeps the position reached as the history's newest.
    void Merke();
    // Tells every listener, in the order they were added.
    template <class F> void Melde(F&& f) {
        for (Spielbeobachter* b : std::vector<Spielbeobachter*>(beobachter_))
            f(*b);
    }

    Spielzustand& s_;
    Einstellungen& e_;
    Zufall& z_;
    Fragesteller& frage_;
    std::vector<Spielbeobachter*> beobachter_;
    std::uint64_t stellung_ = 0;
    // The groups of free cells of one colour, fixed for the whole game: the
    // stronger computer players search on them.
    std::shared_ptr<const Gruppengraph> gruppen_;
    Verlauf verlauf_;
    // The steps that led to each position of the history, and to the current one.
    std::vector<std::size_t> marken_;
    std::size_t schritt_ = 0;
    Zustand zustand_ = Zustand::Aus;
    // Counts the questions put at this computer: an answer to an older one is dropped.
    int frageNr_ = 0;
    bool tippGenutzt_ = false;
    std::shared_ptr<const Suchgrenzen> tippGrenzen_;

    Computerspieler computer_;
    // Searches the tip: the computer asked on the person's behalf.
    Computerspieler tippgeber_;
    Mensch maus_{Geraet::Maus};
    // The person against the computer, by mouse and keyboard.
    Mensch person_{Geraet::Maus, Geraet::Tastatur};
    Mensch tastatur_{Geraet::Tastatur};
    Mensch lokal_{Geraet::Maus, Geraet::Tastatur};
    Spieler* fern_ = nullptr;
    int lokalNr_ = 0;
    std::array<Spieler*, 3> spieler_{};
};

} // namespace fesko
