// A still picture of one position of a game, drawn as the game itself drew
// it: the replay and the analysis show their positions with it. It takes no
// part in a game; a click on the palette only tells which colour was meant.
#pragma once

#include "rules/spielzustand.h"
#include "view/szene.h"

#include <QWidget>

namespace fesko {

class TStellungsbild : public QWidget {
    Q_OBJECT
public:
    explicit TStellungsbild(const Einstellungen& e, QWidget* parent = nullptr);

    // Shows `s`, a position of a game with the settings given at the start.
    void Zeige(const Spielzustand& s);
    const Spielzustand& Stand() const { return s_; }
    // The scene at one scene pixel per pixel, as it is shown.
    const QImage& Bild() const { return szene_.Kopie(); }

    // Lights up palette slot `slot` with a ring (0: none), over the scene
    // and never into it.
    void MarkiereSlot(int slot);

    QSize sizeHint() const override { return {Szene::Breite, Szene::Hoehe}; }
    QSize minimumSizeHint() const override { return {Szene::Breite / 2, Szene::Hoehe / 2}; }

signals:
    // A left click on the palette's slot of colour `farbe`.
    void FarbeGeklickt(int farbe);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    Einstellungen e_;
    Spielzustand s_;
    Szene szene_;
    int markierterSlot_ = 0;
};

} // namespace fesko
