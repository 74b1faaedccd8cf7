// The start tiles, the colour markers, the score digits, the GAME OVER banner,
// the winner's cup and the pictures of the options dialog's buttons.
#include "bilder_intern.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace fesko::kunst {

namespace {

QPen Stift(QColor farbe, double breite) {
    QPen stift(farbe, breite);
    stift.setJoinStyle(Qt::RoundJoin);
    stift.setCapStyle(Qt::RoundCap);
    return stift;
}

// Lettering as a path, so it can be outlined and filled.
QPainterPath Text(const QString& text, const QFont& schrift, QPointF mitte) {
    QPainterPath pfad;
    pfad.addText(0, 0, schrift, text);
    const QRectF r = pfad.boundingRect();
    pfad.translate(mitte - r.center());
    return pfad;
}

} // namespace

// The centre cell's area lies at (10, 13) in the tile, its neighbours 18
// pixels above and below and 15 to the side and 9 up or down.
bool ImStartfeld(double u, double v) {
    static const int zellen[7][2] = {{10, 13}, {10, -5}, {10, 31}, {-5, 4},
                                     {25, 4},  {-5, 22}, {25, 22}};
    for (const auto& z : zellen)
        if (ImHexagonF(u - z[0], v - z[1]))
            return true;
    return false;
}

QImage ErzeugeStartkachel(QChar buchstabe, double skala) {
    const int W = Mass(41, skala);
    const int H = Mass(45, skala);
    const QPointF mulde(21, 23); // the middle of the 12 x 12 marker at (15, 17)
    QImage bild = Flaeche(W, H, QColor(128, 86, 48));
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        if (skala != 1)
            p.scale(skala, skala);
        QRadialGradient erde(QPointF(17, 16), 30);
        erde.setColorAt(0, QColor(166, 114, 64));
        erde.setColorAt(1, QColor(112, 72, 40));
        p.fillRect(QRect(0, 0, 41, 45), erde);
        // Crumbs of soil.
        Zufall z(4711);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 60; ++i) {
            p.setBrush(i % 2 == 0 ? QColor(92, 58, 32, 150) : QColor(190, 140, 90, 120));
            p.drawEllipse(QPointF(z.Bereich(0, 41), z.Bereich(0, 45)), z.Bereich(0.5, 1.1),
                          z.Bereich(0.5, 1.0));
        }
        // The ball place: a hollow, dark in the upper left where its rim
        // casts a shadow, lit in the lower right; flat where the ball lies.
        QLinearGradient rand(mulde - QPointF(7, 7), mulde + QPointF(7, 7));
        rand.setColorAt(0, QColor(54, 32, 16));
        rand.setColorAt(1, QColor(206, 160, 108));
        p.setBrush(rand);
        p.setPen(Qt::NoPen);
        p.drawEllipse(mulde, 10.2, 10.2);
        p.setBrush(QColor(Kugelmulde));
        p.drawEllipse(mulde, 8.7, 8.7);
        // The letter in the cell above the ball.
        const QPainterPath text = Text(QString(buchstabe), Schrift(13), QPointF(20.5, 6.8));
        p.translate(0.8, 0.8);
        p.fillPath(text, QColor(62, 36, 18));
        p.translate(-0.8, -0.8);
        p.fillPath(text, QColor(255, 238, 196));
    }
    // The outline of the seven cells, with a bevel so the tile looks raised.
    // Where the area runs on beyond the tile's border there is no edge. The
    // bevel is one scene pixel wide, rounded to whole device pixels.
    auto Innen = [skala](int x, int y) {
        return ImStartfeld((x + 0.5) / skala, (y + 0.5) / skala);
    };
    auto Aussen = [&](int x, int y) { return x >= 0 && y >= 0 && x < W && y < H && !Innen(x, y); };
    const int b = std::max(1, static_cast<int>(std::lround(skala)));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!Innen(x, y)) {
                bild.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            const bool oben = Aussen(x, y - b) || Aussen(x - b, y);
            const bool unten = Aussen(x, y + b) || Aussen(x + b, y);
            if (oben && (y + 0.5) / skala < 45 / 2)
                bild.setPixel(x, y, qRgb(196, 150, 100));
            else if (unten || oben)
                bild.setPixel(x, y, qRgb(70, 44, 24));
            else if (bild.pixel(x, y) == qRgb(255, 255, 255))
                bild.setPixel(x, y, qRgb(254, 254, 254));
        }
    return bild;
}

QImage ErzeugeKugeln(double skala) {
    QImage bild = Flaeche(Mass(96, skala), Mass(24, skala), QColor(Kugelmulde));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (skala != 1)
        p.scale(skala, skala);
    for (int reihe = 0; reihe < 2; ++reihe)
        for (int c = 1; c <= 8; ++c) {
            const QPointF m(12.0 * (c - 1) + 6.0, 12.0 * reihe + 6.0);
            const QColor farbe = Blumenfarbe(c);
            // A dark glass ball tinted with the colour carries a small copy of
            // the flower in its full colour: the shape tells the colour also
            // to an eye that mixes up red and green.
            QRadialGradient glanz(m, 5.8, m + QPointF(-2.0, -2.2));
            glanz.setColorAt(0.0, farbe.darker(160));
            glanz.setColorAt(1.0, farbe.darker(480));
            p.setBrush(glanz);
            // Player 1's balls have a dark rim, player 2's a light one.
            p.setPen(QPen(reihe == 0 ? QColor(40, 24, 14) : QColor(236, 226, 200), 0.9));
            p.drawEllipse(m, 5.3, 5.3);
            ZeichneBlumenform(p, c, m, 5.6);
        }
    return bild;
}

QImage ErzeugeZiffern(double skala) {
    QImage bild = Flaeche(Mass(140, skala), Mass(19, skala), QColor(128, 128, 0));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (skala != 1)
        p.scale(skala, skala);
    const QFont schrift = Schrift(17);
    for (int d = 0; d <= 9; ++d) {
        const QPainterPath ziffer = Text(QString::number(d), schrift, QPointF(14 * d + 7.0, 9.5));
        p.translate(1, 1);
        p.fillPath(ziffer, QColor(60, 60, 0));
        p.translate(-1, -1);
        p.fillPath(ziffer, QColor(255, 250, 206));
    }
    return bild;
}

QImage ErzeugeGameOver(const QImage& gras, double skala) {
    // The grass lies exactly as the scene's grass does where the banner is shown.
    QImage bild = GrasAusschnitt(gras, Mass(360, skala), Mass(40, skala),
                                 static_cast<int>(std::lround(206 * skala)),
                                 static_cast<int>(std::lround(449 * skala)));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (skala != 1)
        p.scale(skala, skala);
    QPainterPath text = Text(QStringLiteral("GAME OVER"), Schrift(30), QPointF(180, 20));
    const QRectF r = text.boundingRect();
    if (r.width() > 240) { // keep the ends free for the cup
        QTransform t;
        t.translate(180, 20);
        t.scale(240 / r.width(), 1);
        t.translate(-180, -20);
        text = t.map(text);
    }
    p.translate(2, 2);
    p.fillPath(text, QColor(0, 0, 0, 110));
    p.translate(-2, -2);
    p.strokePath(text, Stift(QColor(70, 34, 8), 3.0));
    QLinearGradient gold(0, 6, 0, 34);
    gold.setColorAt(0, QColor(255, 246, 170));
    gold.setColorAt(0.5, QColor(252, 206, 60));
    gold.setColorAt(1, QColor(214, 128, 20));
    p.fillPath(text, gold);
    return bild;
}

QImage ErzeugePokal(double skala) {
    QImage bild = Flaeche(Mass(36, skala), Mass(34, skala), Qt::black);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (skala != 1)
        p.scale(skala, skala);
    const QColor rand(48, 28, 8);
    QLinearGradient gold(6, 0, 30, 0);
    gold.setColorAt(0.0, QColor(196, 132, 20));
    gold.setColorAt(0.35, QColor(255, 236, 140));
    gold.setColorAt(0.6, QColor(244, 196, 54));
    gold.setColorAt(1.0, QColor(170, 108, 14));
    p.setPen(Stift(rand, 1.2));
    p.setBrush(gold);
    // Solid ear-shaped handles, so no hole of the transparent colour opens in the cup.
    QPainterPath ohren;
    ohren.moveTo(9, 5);
    ohren.cubicTo(1, 3, 0.5, 13, 11, 17);
    ohren.lineTo(11, 14);
    ohren.cubicTo(5, 11, 5.5, 8, 9.5, 8.5);
    ohren.closeSubpath();
    ohren.moveTo(27, 5);
    ohren.cubicTo(35, 3, 35.5, 13, 25, 17);
    ohren.lineTo(25, 14);
    ohren.cubicTo(31, 11, 30.5, 8, 26.5, 8.5);
    ohren.closeSubpath();
    p.drawPath(ohren);
    // Foot and stem.
    QPainterPath fuss;
    fuss.moveTo(10, 32);
    fuss.lineTo(26, 32);
    fuss.lineTo(24, 28);
    fuss.lineTo(20, 27);
    fuss.lineTo(19.5, 22);
    fuss.lineTo(16.5, 22);
    fuss.lineTo(16, 27);
    fuss.lineTo(12, 28);
    fuss.closeSubpath();
    p.drawPath(fuss);
    // The bowl.
    QPainterPath schale;
    schale.moveTo(7, 2.5);
    schale.lineTo(29, 2.5);
    schale.cubicTo(29, 14, 25, 22, 18, 22.5);
    schale.cubicTo(11, 22, 7, 14, 7, 2.5);
    schale.closeSubpath();
    p.drawPath(schale);
    p.setPen(Stift(QColor(255, 250, 210), 1.0));
    p.drawLine(QPointF(8.5, 3.8), QPointF(27.5, 3.8));
    const QPainterPath eins = Text(QStringLiteral("1"), Schrift(12), QPointF(18, 12));
    p.fillPath(eins, QColor(120, 56, 8));
    p.end();
    // Where the antialiased rim fades into the black ground it must not form
    // pure black inside the cup; the ground stays pure black.
    return bild;
}

QImage ErzeugeHaken() {
    QImage bild = Flaeche(16, 16, QColor(192, 192, 192));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath haken;
    haken.moveTo(3, 8.5);
    haken.lineTo(6.5, 12);
    haken.lineTo(13, 4);
    p.strokePath(haken, Stift(QColor(12, 80, 18), 4.2));
    p.strokePath(haken, Stift(QColor(56, 186, 56), 2.2));
    return bild;
}

QImage ErzeugeKreuz(bool grau) {
    QImage bild = Flaeche(16, 16, QColor(192, 192, 192));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath kreuz;
    kreuz.moveTo(4, 4);
    kreuz.lineTo(12, 12);
    kreuz.moveTo(12, 4);
    kreuz.lineTo(4, 12);
    if (grau) {
        // The look of a switched-off button: engraved grey with a white light edge.
        p.translate(1, 1);
        p.strokePath(kreuz, Stift(QColor(255, 255, 255), 2.6));
        p.translate(-1, -1);
        p.strokePath(kreuz, Stift(QColor(128, 128, 128), 2.6));
    } else {
        p.strokePath(kreuz, Stift(QColor(110, 8, 8), 4.2));
        p.strokePath(kreuz, Stift(QColor(232, 44, 36), 2.2));
    }
    return bild;
}

} // namespace fesko::kunst
