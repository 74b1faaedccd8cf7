/*
 * Keeps the positions in one vector with a cursor into it; Beginne must come first, because an
 * empty history has no position to return.
 */
#include "verlauf.h"

namespace fesko {

void Verlauf::Beginne(const Spielzustand& s) {
    staende_.clear();
    staende_.push_back(s);
    pos_ = 0;
}

void Verlauf::Neu(const Spielzustand& s) {
    staende_.resize(pos_ + 1);
    staende_.push_back(s);
    pos_ = staende_.size() - 1;
}

const Spielzustand& Verlauf::Zurueck() {
    if (pos_ > 0)
        --pos_;
    return staende_[pos_];
}

const Spielzustand& Verlauf::Vor() {
    if (KannVor())
        ++pos_;
    return staende_[pos_];
}

} // namespace fesko
