// What the game tells those who show it. The game object plays by the rules
// and says what happened; it draws nothing, plays no sound and opens no
// window. The painter in the shell turns these events into the picture, the
// sounds, the aids and the menus; a test or a recording listens the same way.
//
// Every event that follows a change of the position carries the position
// number (`stellung`): it grows with every new game, move, answer to the
// early-end question, take-back and redo, and never goes back, so a listener
// knows that something it keeps (a tip, a mark) belongs to an older position.
#pragma once

#include "play/spieler.h"
#include "rules/endgrund.h"
#include "rules/partie.h"
#include "rules/vorzeitig.h"
#include "rules/zugfolge.h"

#include <cstdint>

namespace fesko {

class Spielbeobachter {
public:
    virtual ~Spielbeobachter() = default;

    // A new game stands set up, both opening moves played; the player who
    // begins is about to be asked.
    virtual void NeuesSpiel(std::uint64_t stellung) { (void)stellung; }
    // Player `r.spieler` played colour `r.farbe`; `wer` is the one who chose it.
    // When `r.frageUeber` is set the turn now waits for the early-end question,
    // when `r.aus` is set the game is over (SpielAus follows), otherwise the
    // turn has passed to `r.amZug`.
    virtual void Gezogen(std::uint64_t stellung, const Zugergebnis& r, const Spieler& wer) {
        (void)stellung, (void)r, (void)wer;
    }
    // The early-end question was answered with `a` and the turn went on as
    // `r` tells (a further question, the end, or the next player).
    virtual void Beantwortet(std::uint64_t stellung, const Zugergebnis& r, Antwort a) {
        (void)stellung, (void)r, (void)a;
    }
    // A position from the history stands again (take-back or redo). `warAus`:
    // the game was over before.
    virtual void Wiederhergestellt(std::uint64_t stellung, bool warAus) {
        (void)stellung, (void)warAus;
    }
    // A whole game was loaded (a game resumed or a record opened): it stands
    // at the position `p.stand` of its steps `p.schritte`, with the history
    // for take-back and redo. Like a new game, everything is drawn anew; the
    // player to move is about to be asked, or an open question put again.
    virtual void Geladen(std::uint64_t stellung, const Partie& p) { (void)stellung, (void)p; }
    // The early-end question about player `ueber` is put: to the person here
    // (`hier`), or to the other side of a duel, whose answer comes by message.
    virtual void FrageGestellt(std::uint64_t stellung, int ueber, bool hier) {
        (void)stellung, (void)ueber, (void)hier;
    }
    // The question still open goes unanswered (a new game or the end of the
    // program replaced it).
    virtual void FrageZurueckgezogen() {}
    // The game is over: the winner and why, as the rules recorded them.
    virtual void SpielAus(std::uint64_t stellung, int sieger, Endgrund grund) {
        (void)stellung, (void)sieger, (void)grund;
    }
    // The game's state changed: who is asked now, or that it is over. Comes
    // after the events of a change, once the game is at rest in its new state.
    virtual void ZustandGeaendert(Zustand z) { (void)z; }
    // A person here chose a colour the rules do not allow now (one a player
    // holds, or a gap between the palette's flowers): nothing changed.
    virtual void Abgelehnt() {}
    // The tip for position `stellung`: the colour the strongest computer
    // would choose for the person to move.
    virtual void Tipp(std::uint64_t stellung, int farbe) { (void)stellung, (void)farbe; }
};

} // namespace fesko
