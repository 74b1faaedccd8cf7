// A whole game as data: the settings, the meadow number, the names, the date,
// every move and every answer to the early-end question, and how it came out.
// Replaying the record rebuilds every position of the game, so saving,
// opening, replaying and analysing a game all start from this one value.
#pragma once

#include "endgrund.h"
#include "spielzustand.h"
#include "vorzeitig.h"
#include "zugfolge.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fesko {

// One step of a game: a move of colour `farbe` (1..8) by the player to
// move, or, with `farbe` 0, the answer to the early-end question.
struct Schritt {
    int farbe = 0;
    Antwort antwort = Antwort::Ja; // only for an answer

    static Schritt Zug(int farbe) { return {farbe, Antwort::Ja}; }
    static Schritt AufFrage(Antwort a) { return {0, a}; }
    bool IstAntwort() const { return farbe == 0; }
    bool operator==(const Schritt&) const = default;
};

// How the game stood after its last step: `grund` Laeuft and `sieger` 0 while
// it goes on; the scores are those the players actually reached (an early
// end does not count the winner's raised count).
struct Partieergebnis {
    Endgrund grund = Endgrund::Laeuft;
    int sieger = 0;
    int punkte1 = 0;
    int punkte2 = 0;
    bool operator==(const Partieergebnis&) const = default;
};

// A game. The names are those in `einstellungen`. `stand` is the position
// the game was at when it was recorded (0: the start, i: after step i): the
// end of `schritte` normally, earlier when turns had been taken back and
// could still be redone.
struct Partie {
    Einstellungen einstellungen;
    std::uint32_t wiesenNummer = 1;
    std::string datum; // as the caller gave it, one line of UTF-8
    std::vector<Schritt> schritte;
    std::size_t stand = 0;
    Partieergebnis ergebnis;
    // The player who made the first move (1 or 2); 0: the one the settings
    // name (the person against the computer, player 1 of two). A game played
    // on from a replay against another opponent keeps who began.
    int beginnt = 0;
    // The person was helped: a tip was asked for, or the game was played on
    // from a replay. The record of games counts such a win apart.
    bool mitHilfe = false;
    // The game's end has gone into the record of games already; ending it
    // again (after a take-back) does not count once more.
    bool gezaehlt = false;
    bool operator==(const Partie&) const = default;
};

// The player who made the game's first move.
inline int WerBeginnt(const Partie& p) {
    return p.beginnt != 0 ? p.beginnt : p.einstellungen.Gegner == 1 ? 1 : 2;
}

// Why a record cannot be a game. The reader of the text format adds its own
// reasons; the window words each of them for the player.
enum class Partiefehler {
    Keiner,
    // The text itself.
    ZuGross,           // the text, a line, a name or a count is over its bound
    UngueltigeZeichen, // not UTF-8, or a control character
    FremdesFormat,     // the first line does not name the format
    NeuereVersion,     // written by a newer version of the game
    AndererAufbau,     // its meadow numbers build other meadows than ours
    Abgeschnitten,     // the text ends before the record does
    UnerwarteteZeile,  // a line other than the one that must stand there
    UngueltigerWert,   // a value that is malformed or out of range
    Ueberhang,         // text after the record's end
    // The game.
    UngueltigeEinstellungen, // settings no game can be started with
    VerboteneFarbe,          // a move of a colour the rules do not allow there
    FrageOffen,              // a move while the early-end question waits for its answer
    KeineFrage,              // an answer where no question was asked
    NachSpielende,           // a step after the game had ended
    FalscherStand,           // the recorded position is not one of the game's
    FalschesErgebnis,        // the recorded result is not where the moves lead
};

// The result a position shows: the game's state after its last step.
Partieergebnis ErgebnisVon(const Spielzustand& s, const Einstellungen& e);

// Every position of a game. `zuege[0]` is the start (its `ergebnis` names no
// move), `zuege[i]` the position after step i and what that step did. A
// record that breaks the rules is replayed up to the step before the broken
// one, `fehler` says why and `schritt` (0-based) which step it was.
struct Nachspiel {
    std::vector<Zug> zuege;
    Partiefehler fehler = Partiefehler::Keiner;
    std::size_t schritt = 0;
};

// Replays the game step by step, each move checked with FarbeErlaubt and
// each answer against an open question. The stand and the result are not
// looked at (see PruefePartie).
Nachspiel SpieleNach(const Partie& p);

// Is `p` a whole, true game: settings that start one, every step allowed, the
// recorded position one of the game's and the result where the steps lead.
// `schritt` is set to the broken step for the errors of a step.
Partiefehler PruefePartie(const Partie& p, std::size_t* schritt = nullptr);

// Steps through the positions of a replayed game: first, back, forward,
// last. It always stands on one of them.
class Wiedergabe {
public:
    // The positions of `n` (at least the start); it begins at `stand`,
    // clamped to the last one.
    explicit Wiedergabe(Nachspiel n, std::size_t stand);

    const Zug& Aktuell() const { return zuege_[pos_]; }
    std::size_t Position() const { return pos_; }
    std::size_t Anzahl() const { return zuege_.size(); }
    bool KannZurueck() const { return pos_ > 0; }
    bool KannVor() const { return pos_ + 1 < zuege_.size(); }

    void Erste() { pos_ = 0; }
    void Letzte() { pos_ = zuege_.size() - 1; }
    void Zurueck() {
        if (KannZurueck())
            --pos_;
    }
    void Vor() {
        if (KannVor())
            ++pos_;
    }
    // Goes to position i, clamped to the last one.
    void Gehe(std::size_t i) { pos_ = i < zuege_.size() ? i : zuege_.size() - 1; }

private:
    std::vector<Zug> zuege_;
    std::size_t pos_ = 0;
};

} // namespace fesko
