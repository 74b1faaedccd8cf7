#include "stellungsbild.h"

#include "rules/palette.h"
#include "shell/spielfeld.h"
#include "view/palette.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace fesko {

TStellungsbild::TStellungsbild(const Einstellungen& e, QWidget* parent)
    : QWidget(parent), e_(e), s_(), szene_(s_, e_) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    szene_.ShowBackground();
}

void TStellungsbild::Zeige(const Spielzustand& s) {
    s_ = s;
    // A fine picture drawn for the last position would show it at a large
    // size; the next paint draws one for this position.
    szene_.SetzeFeinskala(1);
    szene_.ZeichneSpielstand();
    update();
}

void TStellungsbild::MarkiereSlot(int slot) {
    markierterSlot_ = slot;
    update();
}

// Scaled to fit with the proportions kept, never below one to one, the way
// the game's own paint box shows the scene.
void TStellungsbild::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    const auto lage = TSpielfeld::LageIn(size(), devicePixelRatioF());
    const double skala = lage.faktor * devicePixelRatioF();
    p.fillRect(ereignis->rect(), QColor(TSpielfeld::Randfarbe));
    const QRectF flaeche(lage.versatz, QSizeF(Szene::Breite, Szene::Hoehe) * lage.faktor);
    if (skala > 1) {
        szene_.SetzeFeinskala(skala);
        QImage bild = szene_.Fein()->Bild();
        bild.setDevicePixelRatio(devicePixelRatioF());
        p.drawImage(lage.versatz, bild);
    } else {
        p.drawImage(flaeche, szene_.Kopie());
    }
    if (markierterSlot_ > 0) {
        const QRect r = szene_.AuswahlRechteck(markierterSlot_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255), 3 * lage.faktor));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(lage.versatz + QPointF(r.topLeft()) * lage.faktor,
                             QSizeF(r.size()) * lage.faktor)
                          .adjusted(-2, -2, 2, 2));
    }
}

void TStellungsbild::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton)
        return;
    const QPoint punkt = TSpielfeld::SzenenPunkt(TSpielfeld::LageIn(size(), devicePixelRatioF()),
                                                 ereignis->position());
    const Palettenklick klick = KlickAufPalette(e_, punkt.x(), punkt.y());
    if (klick.aufLeiste && klick.slot > 0)
        emit FarbeGeklickt(SlotFarbe(e_, klick.slot));
}

} // namespace fesko
