// The paint box `Spielfeld`: shows the scene one to one, draws the selection
// frame over it and passes mouse input to the game flow.
#pragma once

#include "play/spielablauf.h"
#include "view/hilfen.h"
#include "view/szene.h"

#include <QTimer>
#include <QWidget>

#include <optional>

namespace fesko {

class TSpielfeld : public QWidget, public Bildschirm {
    Q_OBJECT
public:
    TSpielfeld(const Szene& szene, QWidget* parent = nullptr);
    void SetzeAblauf(Spielablauf* ablauf) { ablauf_ = ablauf; }

    // The player aids drawn over the scene while they are switched on.
    void SetzeHilfen(Spielhilfen* hilfen) { hilfen_ = hilfen; }
    void SchalteHilfen(bool an);
    // Around every input that reaches the game: an old mark of the computer's
    // move goes, and the aids are brought up to date with the state the
    // input left.
    void VorEingabe();
    void NachEingabe();
    // A move whose cells the aids light up has been played: they are shown
    // for half a second.
    void Markiere(const Zugergebnis& r);
    // With the aids on, the pointer is brought up to date where it stands:
    // a colour that became blocked under it loses the hand at once, not only
    // when the mouse next moves.
    void ZeigerNeu();

    void Zeige(const QRect& bereich) override;
    void AuswahlGeaendert() override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    const Szene& szene_;
    Spielablauf* ablauf_ = nullptr;
    Spielhilfen* hilfen_ = nullptr;
    QTimer markenUhr_;
    QRect auswahlGezeichnet_;    // where the frame was last painted
    std::optional<QPoint> maus_; // the pointer over the playing area, as last seen
    void SetzeZeiger(QPoint p);
    // Repaints the preview of the gain where it was and where it is now.
    void Vorschau(bool geaendert);
    QRect vorschauGezeichnet_;
};

} // namespace fesko
