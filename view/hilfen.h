// The player aids, switched on and off by the player: colours that may not be
// chosen now are muted on the palette, each score shows the target beside it,
// the cells the computer's last move took light up for a moment, and a
// finished game says who won, by how much and why. They are drawn over the
// scene as it reaches the screen and never change the scene `Kopie` itself.
#pragma once

#include "rules/ausgang.h"
#include "rules/spielzustand.h"
#include "rules/zugfolge.h"
#include "rules/zugwirkung.h"
#include "view/bilder.h"
#include "view/feinbild.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStringList>

#include <vector>

namespace fesko {

// The lines that close a game: the winner and the result, and after an early
// end why it was decided. Empty while the game runs.
QStringList EndeZeilen(const Ausgang& a, const Einstellungen& e);

// A side of a cell on the edge of a territory: sides 0..5 run clockwise
// from the top (top, upper right, lower right, bottom, lower left, upper left).
struct Randkante {
    int zelle = 0;
    int seite = 0;
    bool operator==(const Randkante&) const = default;
};

class Spielhilfen {
public:
    Spielhilfen(const Spielzustand& s, const Einstellungen& e);

    bool An() const { return an_; }
    void SetzeAn(bool an) { an_ = an; }

    // The number of the position the game stands on (it grows with every
    // change of the position). A mark or a tip holds for the position it was
    // made at and goes once the number moves on.
    void SetzeStellung(std::uint64_t stellung) { stellung_ = stellung; }

    // The palette slot (1-based) whose flower holds the colour of a player and
    // so cannot be chosen now; false for other slots and once the game is over.
    bool Gesperrt(int slot) const;
    // Whether scene point (x, y) lies on the hand zone of a blocked slot.
    bool GesperrtBei(int x, int y) const;

    // The computer's move that `r` tells of, just played: the cells it won
    // are marked. True when there is something to mark.
    bool Markiere(const Zugergebnis& r);
    void LoescheMarke() { markiert_.clear(); }
    // The cells of the marked move, as long as the game still stands where
    // that move left it (no move, new game or take-back since).
    std::vector<int> Markiert() const;

    // A tip for the person to move: the slot of colour `farbe` is ringed,
    // with the aids on or off, as long as the game still stands where the tip
    // was given (no move, take-back or new game since). Above the ring stand
    // the lines of TippZeilen. 0 clears it.
    void SetzeTipp(int farbe);
    // The colour of the tip in force, 0 without one; and the rectangle its
    // ring and its lines cover (empty without one).
    int Tipp() const;
    QRect TippBereich() const;
    // The lines shown with the tip: what its colour wins now ("+14") and,
    // when another colour would win more now, why it is the tip all the
    // same: it leaves the other player less for his next move, or it pays
    // off later. Empty without a tip.
    QStringList TippZeilen() const;

    // The outline of player `spieler`'s territory (the cells of his list):
    // every side of his cells whose neighbour is not his (or that lies on
    // the meadow's edge).
    std::vector<Randkante> Umriss(int spieler) const;
    // The cells colour `farbe` would win now for the player to move, in the
    // order the move takes them; nothing for a forbidden colour or once the
    // game is over. The aids show their number as the gain.
    std::vector<std::uint16_t> Gewinn(int farbe) const;
    // The palette slot (1-based) at scene point (x, y), 0 if none.
    int SlotBei(int x, int y) const;
    // The slot the preview of the gain looks at: the one under the pointer,
    // else the one the keyboard frame stands on (0: none). True when the
    // setting changed.
    bool SetzeMausSlot(int slot);
    bool SetzeRahmenSlot(int slot);
    // The colour previewed now (0: none) and the rectangle its preview
    // covers: the cells it would win and the gain above the slot.
    int VorschauFarbe() const;
    QRect VorschauBereich() const;
    static QRect GewinnBereich(const Einstellungen& e, int slot);

    // Where the aids draw: the target beside each score, and the box with the
    // closing lines over the lower meadow (clear of the banner and the cup).
    static QRect ZielBereich(int spieler);
    static QRect EndeBereich();
    // The rectangle the mark of the computer's move covers; empty without one.
    QRect MarkenBereich() const;

    // Draws the aids that touch `bereich` over `kopie`, which the painter has
    // already drawn at the origin. Nothing when the aids are off, but for a
    // tip asked for. With `fein`, the scene's fine picture, the painter is
    // scaled to it and the aids are drawn at its pixels rather than the
    // scene's.
    void Zeichne(QPainter& p, const QImage& kopie, const QRect& bereich,
                 const Feinbild* fein = nullptr) const;

private:
    QRect TippRing() const;
    QRect TippTextBereich() const;
    void ZeichneTippText(QPainter& p, const QRect& bereich) const;

    const Spielzustand& s_;
    const Einstellungen& e_;
    bool an_ = false;
    std::uint64_t stellung_ = 0;
    std::vector<int> markiert_;
    std::uint64_t markeBei_ = 0; // the position the marked move led to
    // The tip and the position it was given for.
    int tipp_ = 0;
    std::uint64_t tippBei_ = 0;
    Tippbegruendung tippGrund_{};
    int mausSlot_ = 0;
    int rahmenSlot_ = 0;
};

} // namespace fesko
