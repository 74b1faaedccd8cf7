// The cell hexagon, the eight flowers on their cells, the large flowers of the
// palette and the application icon. Every flower colour has a shape of its own,
// so the colours can be told apart without seeing colour at all:
// 1 daisy ring, 2 four round petals (+), 3 tulip, 4 three petals, 5 star,
// 6 hanging bell, 7 ring of beads, 8 four pointed petals (x).
#include "bilder_intern.h"
#include "view/bilder.h"

#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace fesko::kunst {

namespace {

constexpr double Pi = 3.14159265358979323846;

QPainterPath Kreis(double x, double y, double r) {
    QPainterPath pfad;
    pfad.addEllipse(QPointF(x, y), r, r);
    return pfad;
}

// `anzahl` copies of `blatt` turned evenly about the centre, starting at `start` degrees.
QPainterPath Rundum(const QPainterPath& blatt, int anzahl, double start) {
    QPainterPath pfad;
    for (int i = 0; i < anzahl; ++i) {
        QTransform t;
        t.rotate(start + 360.0 * i / anzahl);
        pfad = pfad.united(t.map(blatt));
    }
    return pfad;
}

// The silhouette of a flower in a space where the outer radius is 10.
QPainterPath Bluetenform(int farbe) {
    QPainterPath pfad;
    switch (farbe) {
    case 1: { // daisy: twelve narrow petals
        QPainterPath blatt;
        blatt.addEllipse(QPointF(0, -6.3), 1.65, 4.0);
        return Rundum(blatt, 12, 0);
    }
    case 2: // four round petals in a plus
        return Rundum(Kreis(0, -5.7, 4.1), 4, 0);
    case 3: { // tulip cup, seen from the side
        pfad.moveTo(-6.6, -7.8);
        pfad.lineTo(-3.3, -4.0);
        pfad.lineTo(0, -9.2);
        pfad.lineTo(3.3, -4.0);
        pfad.lineTo(6.6, -7.8);
        pfad.cubicTo(7.4, -1.0, 5.6, 4.2, 0, 4.4);
        pfad.cubicTo(-5.6, 4.2, -7.4, -1.0, -6.6, -7.8);
        pfad.closeSubpath();
        return pfad;
    }
    case 4: { // three broad petals
        QPainterPath blatt;
        blatt.addEllipse(QPointF(0, -4.9), 4.1, 5.3);
        return Rundum(blatt, 3, 0);
    }
    case 5: { // five-pointed star
        QPolygonF stern;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? 10.4 : 4.3;
            const double w = -Pi / 2 + i * Pi / 5;
            stern << QPointF(r * std::cos(w), r * std::sin(w));
        }
        pfad.addPolygon(stern);
        pfad.closeSubpath();
        return pfad;
    }
    case 6: { // hanging bell with a scalloped rim
        pfad.moveTo(-2.6, -7.4);
        pfad.cubicTo(-4.6, -6.6, -4.6, -1.5, -6.6, 3.0);
        pfad.lineTo(-8.2, 5.4);
        pfad.quadTo(-6.8, 4.3, -5.4, 4.7);
        pfad.quadTo(-4.0, 6.6, -2.7, 5.6);
        pfad.quadTo(-1.3, 4.5, 0, 5.6);
        pfad.quadTo(1.3, 4.5, 2.7, 5.6);
        pfad.quadTo(4.0, 6.6, 5.4, 4.7);
        pfad.quadTo(6.8, 4.3, 8.2, 5.4);
        pfad.lineTo(6.6, 3.0);
        pfad.cubicTo(4.6, -1.5, 4.6, -6.6, 2.6, -7.4);
        pfad.quadTo(0, -8.6, -2.6, -7.4);
        pfad.closeSubpath();
        return pfad;
    }
    case 7: // six beads in a ring around an open middle
        return Rundum(Kreis(0, -6.6, 3.1), 6, 0);
    case 8: { // four pointed petals, turned to a diagonal cross
        QPainterPath blatt;
        blatt.moveTo(0, -10.6);
        blatt.cubicTo(4.0, -7.2, 3.8, -3.0, 0, -0.5);
        blatt.cubicTo(-3.8, -3.0, -4.0, -7.2, 0, -10.6);
        blatt.closeSubpath();
        return Rundum(blatt, 4, 45);
    }
    default:
        return pfad;
    }
}

QPen Strich(QColor farbe, double breite) {
    QPen stift(farbe, breite);
    stift.setCosmetic(true);
    stift.setJoinStyle(Qt::RoundJoin);
    stift.setCapStyle(Qt::RoundCap);
    return stift;
}

} // namespace

QColor Blumenfarbe(int farbe) {
    static const QRgb farben[9] = {qRgb(0, 0, 0),      qRgb(255, 238, 165), qRgb(72, 128, 255),
                                   qRgb(255, 160, 36), qRgb(196, 152, 246), qRgb(236, 52, 190),
                                   qRgb(40, 216, 214), qRgb(168, 242, 96),  qRgb(236, 34, 34)};
    return QColor(farben[farbe >= 1 && farbe <= 8 ? farbe : 0]);
}

void ZeichneBlumenform(QPainter& p, int farbe, QPointF mitte, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double geraet = Geraeteskala(p);
    p.translate(mitte);
    p.scale(radius / 10.0, radius / 10.0);
    const double linie = std::max(0.7, radius / 11.0) * geraet;
    const QColor hell = Blumenfarbe(farbe);
    // Red is as dark as the cell ground to an eye that cannot tell red from
    // green, so the red flower gets a light rim instead of a dark one.
    const QColor dunkel =
        farbe == 8 ? QColor(255, 158, 146) : hell.darker(farbe == 1 || farbe == 7 ? 190 : 230);
    const QColor stiel(58, 150, 48);

    // Stalks and leaves come first, so the blossom lies over them.
    if (farbe == 3) {
        p.setPen(Strich(stiel.darker(150), linie * 1.8));
        p.drawLine(QPointF(0, 4), QPointF(0, 10));
        QPainterPath blatt;
        blatt.moveTo(0, 10);
        blatt.quadTo(-5.5, 8.5, -7, 3.8);
        blatt.quadTo(-2.5, 5.5, 0, 10);
        blatt.moveTo(0, 10);
        blatt.quadTo(5.5, 8.5, 7, 3.8);
        blatt.quadTo(2.5, 5.5, 0, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(stiel);
        p.drawPath(blatt);
    } else if (farbe == 6) {
        p.setPen(Strich(stiel, linie * 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath bogen;
        bogen.moveTo(-8.5, -6.5);
        bogen.quadTo(-5, -10.5, 0, -8.2);
        p.drawPath(bogen);
    }

    const QPainterPath form = Bluetenform(farbe);
    QRadialGradient verlauf(QPointF(-2.5, -3.0), 13.0);
    verlauf.setColorAt(0, hell.lighter(118));
    verlauf.setColorAt(1, hell);
    p.setBrush(verlauf);
    p.setPen(Strich(dunkel, linie));
    p.drawPath(form);

    // The eye of the flower or its inner detail.
    p.setPen(Qt::NoPen);
    switch (farbe) {
    case 1:
        p.setBrush(QColor(236, 160, 24));
        p.setPen(Strich(QColor(150, 90, 10), linie));
        p.drawEllipse(QPointF(0, 0), 3.3, 3.3);
        break;
    case 2:
        p.setBrush(QColor(255, 242, 150));
        p.drawEllipse(QPointF(0, 0), 2.3, 2.3);
        break;
    case 3:
        p.setPen(Strich(dunkel, linie));
        p.drawLine(QPointF(-3.3, -4.0), QPointF(-1.6, 2.6));
        p.drawLine(QPointF(3.3, -4.0), QPointF(1.6, 2.6));
        break;
    case 4:
        p.setBrush(QColor(255, 226, 90));
        p.drawEllipse(QPointF(0, 0), 2.0, 2.0);
        break;
    case 5:
        p.setBrush(QColor(255, 214, 240));
        p.drawEllipse(QPointF(0, 0), 1.9, 1.9);
        break;
    case 6:
        p.setBrush(QColor(255, 230, 90));
        p.drawEllipse(QPointF(0, 7.4), 1.5, 1.5);
        break;
    case 7:
        p.setBrush(QColor(250, 255, 200));
        for (int i = 0; i < 6; ++i) {
            const double w = -Pi / 2 + i * Pi / 3;
            p.drawEllipse(QPointF(6.6 * std::cos(w), 6.6 * std::sin(w)), 1.1, 1.1);
        }
        break;
    case 8:
        p.setBrush(QColor(255, 216, 64));
        p.drawEllipse(QPointF(0, 0), 2.1, 2.1);
        break;
    default:
        break;
    }
    p.restore();
}

void ZeichneZellgrund(QPainter& p, const QRectF& r) {
    const double w = r.width();
    const double h = r.height();
    const QPointF ecken[6] = {{r.left() + w / 4, r.top()},    {r.left() + 3 * w / 4, r.top()},
                              {r.right(), r.top() + h / 2},   {r.left() + 3 * w / 4, r.bottom()},
                              {r.left() + w / 4, r.bottom()}, {r.left(), r.top() + h / 2}};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Zellgrund));
    p.drawPolygon(ecken, 6);
    // Light falls from the top: bright upper edges, dark lower ones.
    const double breite = std::max(1.0, w / 24.0) * Geraeteskala(p);
    p.setPen(Strich(QColor(70, 130, 58), breite));
    p.drawPolyline(QPolygonF({ecken[5], ecken[0], ecken[1], ecken[2]}));
    p.setPen(Strich(QColor(18, 50, 20), breite));
    p.drawPolyline(QPolygonF({ecken[2], ecken[3], ecken[4], ecken[5]}));
    p.restore();
}

QImage ErzeugeMaske() {
    QImage maske = Flaeche(20, 18, Qt::white);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 20; ++x)
            if (ImHexagon(x, y))
                maske.setPixel(x, y, qRgb(0, 0, 0));
    return maske;
}

QImage ErzeugeBlume(int farbe, const QImage& maske) {
    QImage bild = Flaeche(20, 18, QColor(Zellgrund));
    // A one-pixel bevel along the hexagon's border makes the cells read as
    // tiles: lit along the upper edges, shaded along the lower ones.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 20; ++x) {
            if (!ImHexagon(x, y))
                continue;
            const bool seite = !ImHexagon(x - 1, y) || !ImHexagon(x + 1, y);
            if (!ImHexagon(x, y - 1) || (seite && y < 9))
                bild.setPixel(x, y, qRgb(52, 106, 46));
            else if (!ImHexagon(x, y + 1) || seite)
                bild.setPixel(x, y, qRgb(14, 42, 16));
        }
    {
        QPainter p(&bild);
        ZeichneBlumenform(p, farbe, QPointF(10, 9), 7.9);
    }
    // Outside the hexagon the flower must be pure black, so the XOR with the
    // masked scene leaves the neighbours untouched; inside, pure black would
    // be taken for transparent where the flower is shown on its own.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 20; ++x) {
            if (maske.pixel(x, y) != qRgb(0, 0, 0))
                bild.setPixel(x, y, qRgb(0, 0, 0));
            else if (qRed(bild.pixel(x, y)) + qGreen(bild.pixel(x, y)) + qBlue(bild.pixel(x, y)) ==
                     0)
                bild.setPixel(x, y, qRgb(1, 1, 1));
        }
    return bild;
}

QImage ErzeugeFeineBlume(int farbe, double skala) {
    QImage bild = Flaeche(Mass(20, skala) + 1, Mass(18, skala) + 1, QColor(Zellgrund));
    QPainter p(&bild);
    p.scale(skala, skala);
    ZeichneBlumenform(p, farbe, QPointF(10, 9), 7.9);
    return bild;
}

QImage ErzeugeGBlume(const QImage& gras, double skala, bool mitBlumen) {
    QImage bild = GrasAusschnitt(gras, Mass(272, skala), Mass(34, skala), 0, 0);
    QPainter p(&bild);
    if (skala != 1)
        p.scale(skala, skala);
    for (int c = 1; c <= 8; ++c) {
        const double x = 34.0 * (c - 1);
        ZeichneZellgrund(p, QRectF(x + 0.5, 2.2, 33.0, 29.6));
        if (mitBlumen)
            ZeichneBlumenform(p, c, QPointF(x + 17.0, 17.0), 13.0);
    }
    return bild;
}

QImage ErzeugeIconBild(int s) {
    QImage bild(s, s, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    const double h = s * 0.9;
    ZeichneZellgrund(p, QRectF(0.5, (s - h) / 2, s - 1.0, h));
    ZeichneBlumenform(p, 1, QPointF(s / 2.0, s / 2.0), s * 0.39);
    p.end();
    return bild;
}

} // namespace fesko::kunst

namespace fesko {

QImage IconBild(int groesse) {
    return kunst::ErzeugeIconBild(std::max(groesse, 1));
}

} // namespace fesko
