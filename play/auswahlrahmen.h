// The selection frame `TAuswahl` over the palette, with which a person
// chooses by keyboard: the slot it marks and whether it shows. It belongs
// neither to the game (the rules never hear of it) nor to the scene (which
// only draws it where this object says).
#pragma once

#include "play/spielablauf.h"

#include <functional>

namespace fesko {

class Auswahlrahmen {
public:
    int Slot() const { return slot_; }
    bool Sichtbar() const { return sichtbar_; }
    // Against the computer the frame shows once the person has chosen by
    // keyboard; a person who plays by mouse never sees it.
    bool GegenComputer() const { return gegenComputer_; }

    void SetzeSlot(int slot);
    void SetzeSichtbar(bool sichtbar);
    void SetzeGegenComputer(bool an) { gegenComputer_ = an; }
    // One slot to the left or right among `farbZahl`, wrapping round.
    void Links(int farbZahl) { SetzeSlot(slot_ > 1 ? slot_ - 1 : farbZahl); }
    void Rechts(int farbZahl) { SetzeSlot(slot_ < farbZahl ? slot_ + 1 : 1); }

    // Whether the frame belongs on the screen: a person here who chooses by
    // keyboard is asked for a colour (player 1 of two people at one screen,
    // the person of a duel, the person against the computer once he has used
    // the keyboard). Not while a question is open or after the end.
    bool GehoertSichtbar(const Spielablauf& ablauf, const Einstellungen& e) const {
        return ablauf.NimmtEingabe(Geraet::Tastatur) && (e.Gegner != 0 || gegenComputer_);
    }

    // Called whenever the slot or the visibility changed.
    void BeiAenderung(std::function<void()> f) { beiAenderung_ = std::move(f); }

private:
    int slot_ = 1;
    bool sichtbar_ = false;
    bool gegenComputer_ = false;
    std::function<void()> beiAenderung_;
};

inline void Auswahlrahmen::SetzeSlot(int slot) {
    slot_ = slot;
    if (beiAenderung_)
        beiAenderung_();
}

inline void Auswahlrahmen::SetzeSichtbar(bool sichtbar) {
    sichtbar_ = sichtbar;
    if (beiAenderung_)
        beiAenderung_();
}

} // namespace fesko
