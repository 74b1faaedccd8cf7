// The history of one game for take-back and redo: the state at rest after the
// new game and after each completed turn. Taking a turn back restores the
// state before it, redoing one restores the state after it; a new turn after
// a take-back drops the turns that could have been redone.
#pragma once

#include "spielzustand.h"

#include <cstddef>
#include <vector>

namespace fesko {

class Verlauf {
public:
    // A new game: its first position is the only one.
    void Beginne(const Spielzustand& s);
    // A turn has been completed and led to `s`.
    void Neu(const Spielzustand& s);

    bool KannZurueck() const { return pos_ > 0; }
    bool KannVor() const { return pos_ + 1 < staende_.size(); }
    // The current position.
    const Spielzustand& Aktuell() const { return staende_[pos_]; }
    // The position before the current one, or after it; only when allowed.
    const Spielzustand& Zurueck();
    const Spielzustand& Vor();

    // Turns that can be taken back, positions held in all.
    std::size_t Position() const { return pos_; }
    std::size_t Laenge() const { return staende_.size(); }
    // Memory held by the positions.
    std::size_t Bytes() const { return staende_.capacity() * sizeof(Spielzustand); }

private:
    std::vector<Spielzustand> staende_;
    std::size_t pos_ = 0;
};

} // namespace fesko
