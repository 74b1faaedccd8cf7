// The paint box `Spielfeld`: shows the scene one to one, draws the selection
// frame over it and passes mouse input to the game flow.
#pragma once

#include "play/spielablauf.h"
#include "view/szene.h"

#include <QWidget>

namespace fesko {

class TSpielfeld : public QWidget, public Bildschirm {
    Q_OBJECT
public:
    TSpielfeld(const Szene& szene, QWidget* parent = nullptr);
    void SetzeAblauf(Spielablauf* ablauf) { ablauf_ = ablauf; }

    void Zeige(const QRect& bereich) override;
    void AuswahlGeaendert() override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
    const Szene& szene_;
    Spielablauf* ablauf_ = nullptr;
    QRect auswahlGezeichnet_; // where the frame was last painted
};

} // namespace fesko
