#include "shell/spielfeld.h"

#include <QMouseEvent>
#include <QPainter>

namespace fesko {

TSpielfeld::TSpielfeld(const Szene& szene, QWidget* parent) : QWidget(parent), szene_(szene) {
    setFixedSize(Szene::Breite, Szene::Hoehe);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The mark of the computer's move fades on its own; the game goes on at
    // once and never waits for it.
    markenUhr_.setSingleShot(true);
    markenUhr_.setInterval(500);
    connect(&markenUhr_, &QTimer::timeout, this, [this] {
        if (!hilfen_)
            return;
        const QRect marke = hilfen_->MarkenBereich();
        hilfen_->LoescheMarke();
        update(marke);
    });
}

void TSpielfeld::SchalteHilfen(bool an) {
    if (!hilfen_)
        return;
    hilfen_->SetzeAn(an);
    hilfen_->LoescheMarke();
    update();
    if (maus_)
        SetzeZeiger(*maus_);
}

void TSpielfeld::VorEingabe() {
    if (!hilfen_)
        return;
    markenUhr_.stop();
    const QRect marke = hilfen_->MarkenBereich();
    hilfen_->LoescheMarke();
    if (hilfen_->An())
        update(marke);
}

void TSpielfeld::NachEingabe() {
    if (!hilfen_ || !hilfen_->An())
        return;
    // The blocked colours and the end lines may have changed.
    update();
    ZeigerNeu();
}

void TSpielfeld::Markiere(const Zugergebnis& r) {
    if (!hilfen_)
        return;
    markenUhr_.stop();
    const QRect alt = hilfen_->MarkenBereich();
    if (!hilfen_->An()) {
        hilfen_->LoescheMarke();
        return;
    }
    if (hilfen_->Markiere(r))
        markenUhr_.start();
    update(alt);
    update();
    ZeigerNeu();
}

void TSpielfeld::ZeigerNeu() {
    if (hilfen_ && hilfen_->An() && maus_)
        SetzeZeiger(*maus_);
}

void TSpielfeld::Zeige(const QRect& bereich) {
    // Painted with the next pass of the event loop, which the computer's
    // search never holds up: it thinks on a thread of its own.
    update(bereich);
}

void TSpielfeld::AuswahlGeaendert() {
    update(auswahlGezeichnet_);
    update(szene_.AuswahlRechteck());
    if (hilfen_)
        Vorschau(hilfen_->SetzeRahmenSlot(szene_.AuswahlSichtbar() ? szene_.AuswahlSlot() : 0));
}

void TSpielfeld::Vorschau(bool geaendert) {
    // The preview of the gain follows the pointer and the frame.
    if (!geaendert || !hilfen_->An())
        return;
    update(vorschauGezeichnet_);
    vorschauGezeichnet_ = hilfen_->VorschauBereich();
    update(vorschauGezeichnet_);
}

void TSpielfeld::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    const QRect r = ereignis->rect();
    p.drawImage(r, szene_.Kopie(), r);
    if (hilfen_)
        hilfen_->Zeichne(p, szene_.Kopie(), r);
    auswahlGezeichnet_ = szene_.AuswahlRechteck();
    if (szene_.AuswahlSichtbar()) {
        p.setPen(QPen(QColor(255, 255, 0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(auswahlGezeichnet_.adjusted(0, 0, -1, -1));
    }
}

void TSpielfeld::mousePressEvent(QMouseEvent* ereignis) {
    if (!ablauf_)
        return;
    maus_ = ereignis->position().toPoint();
    VorEingabe();
    ablauf_->SpielfeldMouseDown(ereignis->button() == Qt::LeftButton,
                                ereignis->position().toPoint().x(),
                                ereignis->position().toPoint().y());
    NachEingabe();
}

void TSpielfeld::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!ablauf_)
        return;
    maus_ = ereignis->position().toPoint();
    SetzeZeiger(*maus_);
    if (hilfen_)
        Vorschau(hilfen_->SetzeMausSlot(hilfen_->SlotBei(maus_->x(), maus_->y())));
}

void TSpielfeld::leaveEvent(QEvent* ereignis) {
    maus_.reset();
    if (hilfen_)
        Vorschau(hilfen_->SetzeMausSlot(0));
    QWidget::leaveEvent(ereignis);
}

void TSpielfeld::SetzeZeiger(QPoint p) {
    if (!ablauf_)
        return;
    // With the aids on, a colour that may not be chosen offers no hand.
    const bool gesperrt = hilfen_ && hilfen_->An() && hilfen_->GesperrtBei(p.x(), p.y());
    setCursor(ablauf_->ZeigtHand(p.x(), p.y()) && !gesperrt ? Qt::PointingHandCursor
                                                            : Qt::ArrowCursor);
}

} // namespace fesko
