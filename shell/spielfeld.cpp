#include "shell/spielfeld.h"

#include <QMouseEvent>
#include <QPainter>

namespace fesko {

TSpielfeld::TSpielfeld(const Szene& szene, QWidget* parent) : QWidget(parent), szene_(szene) {
    setFixedSize(Szene::Breite, Szene::Hoehe);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TSpielfeld::Zeige(const QRect& bereich) {
    // Painted at once, so that what the game just drew is seen before it goes
    // on (the computer's name in red while it computes).
    if (isVisible())
        repaint(bereich);
}

void TSpielfeld::AuswahlGeaendert() {
    update(auswahlGezeichnet_);
    update(szene_.AuswahlRechteck());
}

void TSpielfeld::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    const QRect r = ereignis->rect();
    p.drawImage(r, szene_.Kopie(), r);
    auswahlGezeichnet_ = szene_.AuswahlRechteck();
    if (szene_.AuswahlSichtbar()) {
        p.setPen(QPen(QColor(255, 255, 0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(auswahlGezeichnet_.adjusted(0, 0, -1, -1));
    }
}

void TSpielfeld::mousePressEvent(QMouseEvent* ereignis) {
    if (ablauf_)
        ablauf_->SpielfeldMouseDown(ereignis->button() == Qt::LeftButton,
                                    ereignis->position().toPoint().x(),
                                    ereignis->position().toPoint().y());
}

void TSpielfeld::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!ablauf_)
        return;
    const QPoint p = ereignis->position().toPoint();
    setCursor(ablauf_->ZeigtHand(p.x(), p.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace fesko
