#include "shell/anteilsbild.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace fesko {

namespace {

// The colours of the territories' outlines in the game's aids: the first
// player yellow, the second white, on the dark green around the meadow.
const QColor Grund(26, 62, 24);
const QColor Linie1(255, 205, 50);
const QColor Linie2(255, 255, 255);
const QColor Schrift(230, 236, 220);
const QColor Gitter(255, 255, 255, 40);
const QColor Markenfarbe(255, 110, 80);
const QColor Gewaehlt(120, 230, 255);

} // namespace

TAnteilsbild::TAnteilsbild(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Verlauf der Anteile an der Wiese"));
}

void TAnteilsbild::SetzeVerlauf(std::vector<std::array<double, 2>> anteile, const QString& name1,
                                const QString& name2) {
    anteile_ = std::move(anteile);
    namen_[0] = name1;
    namen_[1] = name2;
    if (!anteile_.empty()) {
        const auto& ende = anteile_.back();
        setAccessibleDescription(tr("Nach Zug %1: %2 %3 %, %4 %5 %.")
                                     .arg(anteile_.size() - 1)
                                     .arg(name1)
                                     .arg(std::lround(ende[0] * 100))
                                     .arg(name2)
                                     .arg(std::lround(ende[1] * 100)));
    }
    update();
}

void TAnteilsbild::SetzeMarken(std::vector<Marke> marken) {
    marken_ = std::move(marken);
    update();
}

void TAnteilsbild::SetzeAuswahl(int zug) {
    auswahl_ = zug;
    update();
}

// The top of the share axis: a tenth above the largest share, at least 60 %,
// so that the winning line at half always shows with room above it.
double TAnteilsbild::Oben() const {
    double hoechster = 0.5;
    for (const auto& a : anteile_)
        hoechster = std::max({hoechster, a[0], a[1]});
    return std::min(1.0, std::max(0.6, std::ceil(hoechster * 10 + 0.5) / 10));
}

// The plotting area: room for the share labels on the left, for the move
// numbers and the axis title below and for the legend above.
QRectF TAnteilsbild::Flaeche() const {
    const QFontMetricsF fm(font());
    const double links = fm.horizontalAdvance(QStringLiteral("100 %")) + fm.height() * 1.6;
    const double unten = fm.height() * 2.4;
    const double oben = fm.height() * 1.6;
    const double rechts = fm.horizontalAdvance(QStringLiteral("00"));
    return QRectF(links, oben, std::max(1.0, width() - links - rechts),
                  std::max(1.0, height() - oben - unten));
}

QPointF TAnteilsbild::Punkt(int zug, double anteil) const {
    const QRectF f = Flaeche();
    const int zuege = std::max(1, static_cast<int>(anteile_.size()) - 1);
    return {f.left() + f.width() * zug / zuege, f.bottom() - f.height() * anteil / Oben()};
}

void TAnteilsbild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Grund);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetricsF fm(font());
    const QRectF f = Flaeche();
    const double oben = Oben();
    const int zuege = std::max(1, static_cast<int>(anteile_.size()) - 1);

    // The share axis: a line every tenth, labelled.
    p.setFont(font());
    for (int zehntel = 0; zehntel <= std::lround(oben * 10); ++zehntel) {
        const double y = Punkt(0, zehntel / 10.0).y();
        p.setPen(QPen(Gitter, 1));
        p.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
        p.setPen(Schrift);
        p.drawText(QRectF(0, y - fm.height() / 2, f.left() - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, tr("%1 %").arg(zehntel * 10));
    }
    // The move axis: a label every 1, 2, 5, 10 or 20 moves, so that they
    // never crowd.
    const double platz = fm.horizontalAdvance(QStringLiteral("000")) * 1.5;
    int schritt = 1;
    for (const int s : {1, 2, 5, 10, 20, 50, 100}) {
        schritt = s;
        if (f.width() * s / zuege >= platz)
            break;
    }
    for (int z = 0; z <= zuege; z += schritt) {
        const double x = Punkt(z, 0).x();
        p.setPen(QPen(Gitter, 1));
        p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
        p.setPen(Schrift);
        p.drawText(QRectF(x - platz, f.bottom() + 2, platz * 2, fm.height()), Qt::AlignCenter,
                   QString::number(z));
    }
    p.drawText(QRectF(f.left(), f.bottom() + fm.height() + 2, f.width(), fm.height()),
               Qt::AlignCenter, tr("Zug"));
    p.save();
    p.translate(fm.height() * 0.2, f.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-f.height() / 2, 0, f.height(), fm.height()), Qt::AlignCenter,
               tr("Anteil an der Wiese"));
    p.restore();

    // Half the meadow wins.
    const double haelfte = Punkt(0, 0.5).y();
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2, Qt::DashLine));
    p.drawLine(QPointF(f.left(), haelfte), QPointF(f.right(), haelfte));
    p.setPen(Schrift);
    const QString sieg = tr("Hälfte: Sieg");
    // On the left, where the lines start far below it.
    p.drawText(QRectF(f.left() + 4, haelfte - fm.height() - 1, fm.horizontalAdvance(sieg) + 2,
                      fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, sieg);

    // Both lines, a dark under-stroke beneath each so that they read where
    // they cross the grid.
    for (const int s : {0, 1}) {
        if (anteile_.empty())
            break;
        QPainterPath weg(Punkt(0, anteile_[0][static_cast<std::size_t>(s)]));
        for (std::size_t i = 1; i < anteile_.size(); ++i)
            weg.lineTo(Punkt(static_cast<int>(i), anteile_[i][static_cast<std::size_t>(s)]));
        p.strokePath(weg,
                     QPen(QColor(0, 0, 0, 150), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(weg,
                     QPen(s == 0 ? Linie1 : Linie2, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    // The marked moves on the line of the player who made them.
    const double r = std::max(4.0, fm.height() * 0.33);
    for (const Marke& m : marken_) {
        if (m.zug < 0 || m.zug >= static_cast<int>(anteile_.size()) || m.spieler < 1 ||
            m.spieler > 2)
            continue;
        const QPointF q = Punkt(
            m.zug,
            anteile_[static_cast<std::size_t>(m.zug)][static_cast<std::size_t>(m.spieler - 1)]);
        p.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
        p.setBrush(Markenfarbe);
        p.drawEllipse(q, r, r);
        if (m.zug == auswahl_) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Gewaehlt, 2.5));
            p.drawEllipse(q, r + 4, r + 4);
        }
    }

    // The legend: a short stroke of each line before its player's name.
    double x = f.left();
    const double y = fm.height() * 0.8;
    for (const int s : {0, 1}) {
        p.setPen(QPen(s == 0 ? Linie1 : Linie2, 2.5));
        p.drawLine(QPointF(x, y), QPointF(x + fm.height() * 1.5, y));
        x += fm.height() * 1.5 + 4;
        p.setPen(Schrift);
        p.drawText(QPointF(x, y + fm.ascent() / 2 - 1), namen_[s]);
        x += fm.horizontalAdvance(namen_[s]) + fm.height();
    }
    if (!marken_.empty()) {
        p.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
        p.setBrush(Markenfarbe);
        p.drawEllipse(QPointF(x + r, y), r, r);
        x += 2 * r + 4;
        p.setPen(Schrift);
        p.drawText(QPointF(x, y + fm.ascent() / 2 - 1), tr("Fehler"));
    }
}

void TAnteilsbild::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton)
        return;
    // The nearest dot within a finger's reach.
    const double reichweite = QFontMetricsF(font()).height();
    int bester = 0;
    double abstand = reichweite * reichweite;
    for (const Marke& m : marken_) {
        if (m.zug < 0 || m.zug >= static_cast<int>(anteile_.size()) || m.spieler < 1 ||
            m.spieler > 2)
            continue;
        const QPointF d = Punkt(m.zug, anteile_[static_cast<std::size_t>(m.zug)]
                                               [static_cast<std::size_t>(m.spieler - 1)]) -
                          ereignis->position();
        const double q = d.x() * d.x() + d.y() * d.y();
        if (q <= abstand) {
            abstand = q;
            bester = m.zug;
        }
    }
    if (bester > 0)
        emit MarkeGeklickt(bester);
}

} // namespace fesko
