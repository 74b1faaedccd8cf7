// What a screen reader says about the game: a short sentence after every
// move (the person's, the computer's, the duel partner's), at the early-end
// question and at the end of the game; the texts of the scores, of whose turn
// it is and of the winning score; the palette's colours as buttons; and, on
// demand, a summary of the meadow. It listens to the game like the painter
// does and draws nothing: the paint box's accessibility interface
// (shell/spielfeldzugang.h) reads it and passes its sentences on.
#pragma once

#include "play/spielablauf.h"
#include "play/spielbeobachter.h"
#include "view/hilfen.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace fesko {

class Vorleser : public Spielbeobachter {
public:
    Vorleser(Spielablauf& ablauf, const Spielzustand& s, const Einstellungen& e,
             const Spielhilfen& hilfen)
        : ablauf_(ablauf), s_(s), e_(e), hilfen_(hilfen) {}

    // Called once the game is at rest after a change, with the sentence to
    // announce (empty when there is nothing to say: the texts and buttons
    // may have changed all the same), and with every sentence said outside
    // a change (a colour refused, a tip, the summary).
    void BeiAnsage(std::function<void(const QString&)> f) { beiAnsage_ = std::move(f); }
    // The last sentence announced.
    const QString& LetzteAnsage() const { return letzte_; }
    // Announces the summary of the meadow (Ueberblick).
    void SageUeberblick();

    const Einstellungen& Werte() const { return e_; }

    // The palette as buttons: one per colour in play, in the strip's order.
    int Knopfzahl() const;
    int KnopfFarbe(int slot) const;
    QString KnopfName(int slot) const;
    // What the colour would win now, while the aids are on; empty otherwise.
    QString KnopfBeschreibung(int slot) const;
    // Whether a person here may choose the slot's colour now.
    bool KnopfFrei(int slot) const;
    // The button was pressed: the colour is chosen with the device of the
    // person to move, the way a click or a key chooses it.
    void Druecke(int slot);

    // The panel as text: a player's name and score, whose turn it is, and the
    // score that wins.
    QString Punktestand(int spieler) const;
    QString AmZugText() const;
    QString ZielText() const;
    // Each territory's size and, for each colour the player to move may
    // choose, what it wins now and the most it leaves the other side.
    QString Ueberblick() const;

    void NeuesSpiel(std::uint64_t stellung) override;
    void Gezogen(std::uint64_t stellung, const Zugergebnis& r, const Spieler& wer) override;
    void Beantwortet(std::uint64_t stellung, const Zugergebnis& r, Antwort a) override;
    void Wiederhergestellt(std::uint64_t stellung, bool warAus) override;
    void Geladen(std::uint64_t stellung, const Partie& p) override;
    void FrageGestellt(std::uint64_t stellung, int ueber, bool hier) override;
    void SpielAus(std::uint64_t stellung, int sieger, Endgrund grund) override;
    void ZustandGeaendert(Zustand z) override;
    void Abgelehnt() override;
    void Tipp(std::uint64_t stellung, int farbe) override;

private:
    // The sentence "… ist am Zug." for the player to move.
    QString AmZugSatz() const;
    // Both players with their scores: "Computer 88 Blumen, du 73 Blumen".
    QString Stand() const;
    void Sage(const QString& satz);

    Spielablauf& ablauf_;
    const Spielzustand& s_;
    const Einstellungen& e_;
    const Spielhilfen& hilfen_;
    std::function<void(const QString&)> beiAnsage_;
    // The sentences of one change, said together once the game is at rest.
    QStringList teile_;
    bool mitAmZug_ = false;
    QString letzte_;
};

} // namespace fesko
