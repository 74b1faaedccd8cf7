#include "shell/spielfeld.h"

#include "shell/spielfeldzugang.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fesko {

TSpielfeld::TSpielfeld(Szene& szene, Auswahlrahmen& rahmen, QWidget* parent)
    : QWidget(parent), szene_(szene), rahmen_(rahmen) {
    MeldeSpielfeldZugangAn();
    rahmen_.BeiAenderung([this] { AuswahlGeaendert(); });
    // The window opens at the scene's size and may grow, never shrink below it.
    setMinimumSize(Szene::Breite, Szene::Hoehe);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(Szene::Breite, Szene::Hoehe);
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
        update(Bereich(marke));
    });
    // Drawing the fine picture takes a moment at a large scale; while the
    // window is being dragged to a new size the last one is shown scaled.
    feinUhr_.setSingleShot(true);
    feinUhr_.setInterval(150);
    connect(&feinUhr_, &QTimer::timeout, this, [this] {
        PasseFeinAn(true);
        update();
    });
}

TSpielfeld::~TSpielfeld() {
    if (zugang_)
        zugang_->FeldGeht();
    zugang_ = nullptr;
}

TSpielfeld::Lage TSpielfeld::LageIn(QSize groesse, double pixelVerhaeltnis) {
    Lage lage;
    lage.faktor = std::max(1.0, std::min(double(groesse.width()) / Szene::Breite,
                                         double(groesse.height()) / Szene::Hoehe));
    const double dpr = pixelVerhaeltnis > 0 ? pixelVerhaeltnis : 1.0;
    auto rand = [&](int platz, int mass) {
        return std::max(0.0, std::floor((platz - mass * lage.faktor) / 2 * dpr)) / dpr;
    };
    lage.versatz =
        QPointF(rand(groesse.width(), Szene::Breite), rand(groesse.height(), Szene::Hoehe));
    return lage;
}

TSpielfeld::Lage TSpielfeld::AktuelleLage() const {
    return LageIn(size(), devicePixelRatioF());
}

QPoint TSpielfeld::SzenenPunkt(const Lage& lage, QPointF punkt) {
    const QPointF p = (punkt - lage.versatz) / lage.faktor;
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

double TSpielfeld::Anzeigeskala() const {
    return AktuelleLage().faktor * devicePixelRatioF();
}

QRect TSpielfeld::Bereich(const QRect& szene) const {
    const Lage lage = AktuelleLage();
    if (lage.faktor == 1 && lage.versatz.isNull())
        return szene;
    const QRectF r(lage.versatz + QPointF(szene.topLeft()) * lage.faktor,
                   QSizeF(szene.size()) * lage.faktor);
    return r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void TSpielfeld::PasseFeinAn(bool sofort) {
    const double skala = Anzeigeskala();
    const Feinbild* fein = szene_.Fein();
    if (skala <= 1 || sofort || !fein) {
        feinUhr_.stop();
        szene_.SetzeFeinskala(skala);
    } else if (fein->Skala() != skala) {
        feinUhr_.start();
    }
}

void TSpielfeld::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    PasseFeinAn(false);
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
    update(Bereich(alt));
    update();
}

void TSpielfeld::HilfenNeu() {
    if (hilfen_ && hilfen_->An())
        update();
    if (maus_)
        SetzeZeiger(*maus_);
}

void TSpielfeld::Vorlese(const QString& ansage) {
    // Without a screen reader Qt builds no interface, and nothing is told.
    if (zugang_)
        zugang_->Aktualisiere(ansage);
}

void TSpielfeld::Zeige(const QRect& bereich) {
    // Painted with the next pass of the event loop, which the computer's
    // search never holds up: it thinks on a thread of its own.
    update(Bereich(bereich));
}

void TSpielfeld::AuswahlGeaendert() {
    update(Bereich(auswahlGezeichnet_));
    update(Bereich(szene_.AuswahlRechteck(rahmen_.Slot())));
    if (hilfen_)
        Vorschau(hilfen_->SetzeRahmenSlot(rahmen_.Sichtbar() ? rahmen_.Slot() : 0));
}

void TSpielfeld::Vorschau(bool geaendert) {
    // The preview of the gain follows the pointer and the frame.
    if (!geaendert || !hilfen_->An())
        return;
    update(Bereich(vorschauGezeichnet_));
    vorschauGezeichnet_ = hilfen_->VorschauBereich();
    update(Bereich(vorschauGezeichnet_));
}

void TSpielfeld::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    const Lage lage = AktuelleLage();
    const double skala = lage.faktor * devicePixelRatioF();
    if (skala == 1 && lage.versatz.isNull()) {
        // One scene pixel to one screen pixel: the scene as it is.
        if (szene_.Fein())
            szene_.SetzeFeinskala(1);
        const QRect r = ereignis->rect();
        p.drawImage(r, szene_.Kopie(), r);
        if (hilfen_)
            hilfen_->Zeichne(p, szene_.Kopie(), r);
        auswahlGezeichnet_ = szene_.AuswahlRechteck(rahmen_.Slot());
        if (rahmen_.Sichtbar()) {
            p.setPen(QPen(QColor(255, 255, 0), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(auswahlGezeichnet_.adjusted(0, 0, -1, -1));
        }
        return;
    }
    if (!szene_.Fein() || szene_.Fein()->Skala() != skala)
        PasseFeinAn(!szene_.Fein());

    // The ground first, then the scene over it: the scene's edges need not
    // fall on whole logical pixels.
    const QRectF flaeche(lage.versatz, QSizeF(Szene::Breite, Szene::Hoehe) * lage.faktor);
    p.fillRect(ereignis->rect(), QColor(Randfarbe));

    const Feinbild* fein = szene_.Fein();
    if (fein && fein->Skala() == skala) {
        // Drawn at the screen's own pixels: no scaling on the way.
        QImage bild = fein->Bild();
        bild.setDevicePixelRatio(devicePixelRatioF());
        p.drawImage(lage.versatz, bild,
                    QRect(0, 0, static_cast<int>(std::lround(Szene::Breite * skala)),
                          static_cast<int>(std::lround(Szene::Hoehe * skala))));
    } else {
        // The size is still changing: the last picture, scaled, until the
        // fine one for the new size is drawn.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (fein)
            p.drawImage(flaeche, fein->Bild(),
                        QRectF(0, 0, Szene::Breite * fein->Skala(), Szene::Hoehe * fein->Skala()));
        else
            p.drawImage(flaeche, szene_.Kopie());
    }

    // The aids and the frame in scene coordinates, scaled: drawn as shapes,
    // they are sharp at any scale.
    p.translate(lage.versatz);
    p.scale(lage.faktor, lage.faktor);
    const QRect szenenBereich =
        QRectF(QPointF(ereignis->rect().topLeft()) - lage.versatz, QSizeF(ereignis->rect().size()))
            .toAlignedRect();
    const QRect r = QRect(szenenBereich.topLeft() / lage.faktor - QPoint(1, 1),
                          szenenBereich.size() / lage.faktor + QSize(3, 3))
                        .intersected(szene_.Kopie().rect());
    if (hilfen_)
        hilfen_->Zeichne(p, szene_.Kopie(), r, fein && fein->Skala() == skala ? fein : nullptr);
    auswahlGezeichnet_ = szene_.AuswahlRechteck(rahmen_.Slot());
    if (rahmen_.Sichtbar()) {
        const QRectF a(auswahlGezeichnet_);
        const QColor gelb(255, 255, 0);
        p.fillRect(QRectF(a.left(), a.top(), a.width(), 1), gelb);
        p.fillRect(QRectF(a.left(), a.bottom() - 1, a.width(), 1), gelb);
        p.fillRect(QRectF(a.left(), a.top(), 1, a.height()), gelb);
        p.fillRect(QRectF(a.right() - 1, a.top(), 1, a.height()), gelb);
    }
}

void TSpielfeld::mousePressEvent(QMouseEvent* ereignis) {
    if (!eingabe_)
        return;
    maus_ = SzenenPunkt(AktuelleLage(), ereignis->position());
    eingabe_->SpielfeldMouseDown(ereignis->button() == Qt::LeftButton, maus_->x(), maus_->y());
}

void TSpielfeld::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!eingabe_)
        return;
    maus_ = SzenenPunkt(AktuelleLage(), ereignis->position());
    SetzeZeiger(*maus_);
}

void TSpielfeld::leaveEvent(QEvent* ereignis) {
    maus_.reset();
    if (hilfen_)
        Vorschau(hilfen_->SetzeMausSlot(0));
    QWidget::leaveEvent(ereignis);
}

void TSpielfeld::SetzeZeiger(QPoint p) {
    if (!eingabe_)
        return;
    // With the aids on, a colour that may not be chosen offers no hand.
    const bool gesperrt = hilfen_ && hilfen_->An() && hilfen_->GesperrtBei(p.x(), p.y());
    setCursor(eingabe_->ZeigtHand(p.x(), p.y()) && !gesperrt ? Qt::PointingHandCursor
                                                             : Qt::ArrowCursor);
    // The gain previews for the pointer only while the mouse may choose:
    // not on the other player's turn, nor while the computer thinks.
    if (hilfen_)
        Vorschau(
            hilfen_->SetzeMausSlot(eingabe_->MausWaehlt() ? hilfen_->SlotBei(p.x(), p.y()) : 0));
}

} // namespace fesko
