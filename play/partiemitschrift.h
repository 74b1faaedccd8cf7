// Keeps the running game as a record (Partie) from what the game tells: the
// settings and meadow number of a new game, each move and each answer to the
// early-end question, and the position it stands on after a take-back or a
// redo. Whoever keeps or saves the game reads it here.
#pragma once

#include "play/spielablauf.h"
#include "play/spielbeobachter.h"
#include "rules/partie.h"

#include <functional>
#include <string>

namespace fesko {

class Partiemitschrift : public Spielbeobachter {
public:
    // `e` is read for the computer's strength, which the player may change
    // during a game; `datum` gives the date a new game is noted with.
    Partiemitschrift(const Spielablauf& ablauf, const Spielzustand& s, const Einstellungen& e,
                     std::function<std::string()> datum = {})
        : ablauf_(ablauf), s_(s), e_(e), datum_(std::move(datum)) {}

    // The game as it stands: every step kept (those that can be redone
    // included), the position, and the result its last step led to.
    Partie Aktuell() const;
    // The number of steps kept, those that can be redone included.
    std::size_t Schritte() const { return p_.schritte.size(); }
    // Whether the position shown is that of a finished game.
    bool Aus() const { return s_.SpielAus != 0; }
    // The game's end went into the record of games: the record says so from
    // now on, so that a game ended again after a take-back, here or after it
    // was resumed, is not counted twice.
    void MerkeGezaehlt() { p_.gezaehlt = true; }

    void NeuesSpiel(std::uint64_t stellung) override;
    void Gezogen(std::uint64_t stellung, const Zugergebnis& r, const Spieler& wer) override;
    void Beantwortet(std::uint64_t stellung, const Zugergebnis& r, Antwort a) override;
    void Geladen(std::uint64_t stellung, const Partie& p) override;

private:
    void Schritt(Schritt s);

    const Spielablauf& ablauf_;
    const Spielzustand& s_;
    const Einstellungen& e_;
    std::function<std::string()> datum_;
    Partie p_;
};

} // namespace fesko
