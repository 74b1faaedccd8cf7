// The grass under everything, the hedge pieces and the small previews of the
// six meadow layouts in the options dialog.
#include "bilder_intern.h"

#include "rules/brett.h"
#include "rules/wiesen.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>

namespace fesko::kunst {

namespace {

constexpr double Pi = 3.14159265358979323846;

QColor Mische(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Distance of (u, v) from the hedge's middle line, in a space where the
// piece is 2 x 2 and the hedge is 1 thick on either side of its middle line;
// (ox, oy) receives the direction from the middle line to the point.
double Abstand(int arme, double u, double v, double& ox, double& oy) {
    double best = 1e9;
    ox = oy = 0;
    const double enden[4][2] = {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        if ((arme & (1 << i)) == 0)
            continue;
        const double ex = enden[i][0] - 1;
        const double ey = enden[i][1] - 1;
        const double t = std::clamp(((u - 1) * ex + (v - 1) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
        const double dx = u - (1 + t * ex);
        const double dy = v - (1 + t * ey);
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < best) {
            best = d;
            ox = dx;
            oy = dy;
        }
    }
    return best;
}

} // namespace

QImage ErzeugeGras(double skala) {
    QImage bild = Flaeche(Mass(100, skala), Mass(100, skala), QColor(72, 138, 50));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (skala != 1)
        p.scale(skala, skala);
    Zufall z(20240611);
    // Everything is drawn nine times, shifted by a tile in each direction, so
    // what leaves one edge comes back in at the other and the tile repeats
    // without a seam.
    auto neunmal = [&p](auto&& zeichne) {
        for (int dy = -100; dy <= 100; dy += 100)
            for (int dx = -100; dx <= 100; dx += 100) {
                p.save();
                p.translate(dx, dy);
                zeichne();
                p.restore();
            }
    };
    // Broad patches of lighter and darker grass.
    for (int i = 0; i < 14; ++i) {
        const QPointF m(z.Bereich(0, 100), z.Bereich(0, 100));
        const double r = z.Bereich(12, 30);
        QColor farbe = i % 2 == 0 ? QColor(118, 172, 70) : QColor(42, 100, 36);
        QRadialGradient verlauf(m, r);
        farbe.setAlpha(54);
        verlauf.setColorAt(0, farbe);
        farbe.setAlpha(0);
        verlauf.setColorAt(1, farbe);
        neunmal([&] {
            p.setPen(Qt::NoPen);
            p.setBrush(verlauf);
            p.drawEllipse(m, r, r);
        });
    }
    // Single blades, mostly upright, some bent.
    const QColor dunkel(38, 92, 30);
    const QColor hell(138, 196, 84);
    for (int i = 0; i < 1100; ++i) {
        const QPointF fuss(z.Bereich(0, 100), z.Bereich(0, 100));
        const double laenge = z.Bereich(3, 7.5);
        const double winkel = -Pi / 2 + z.Bereich(-0.55, 0.55);
        const double biegung = z.Bereich(-1.8, 1.8);
        const QPointF spitze = fuss + QPointF(std::cos(winkel), std::sin(winkel)) * laenge;
        const QPointF knick = (fuss + spitze) / 2 + QPointF(biegung, 0);
        QColor farbe = Mische(dunkel, hell, z.Anteil());
        farbe.setAlpha(static_cast<int>(z.Bereich(150, 235)));
        QPainterPath halm;
        halm.moveTo(fuss);
        halm.quadTo(knick, spitze);
        const double breite = z.Bereich(0.7, 1.25);
        neunmal([&] {
            p.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(halm);
        });
    }
    return bild;
}

namespace {

// The leaves of every hedge piece: one pattern that repeats every 24 x 20
// scene pixels, drawn at `skala`.
QImage ZeichneLaub(double skala) {
    constexpr int W = 24;
    constexpr int H = 20;
    QImage bild(Mass(W, skala), Mass(H, skala), QImage::Format_RGB32);
    bild.fill(QColor(40, 98, 34));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (skala != 1)
        p.scale(skala, skala);
    p.setPen(Qt::NoPen);
    Zufall z(2654435761u);
    const QColor blaetter[] = {QColor(24, 70, 22),  QColor(34, 88, 30), QColor(52, 118, 40),
                               QColor(70, 140, 50), QColor(30, 80, 28), QColor(88, 156, 58)};
    for (int i = 0; i < 95; ++i) {
        const QPointF ort(z.Bereich(0, W), z.Bereich(0, H));
        const double winkel = z.Bereich(0, 180);
        const QColor farbe = blaetter[z.Naechste() % 6];
        const double rx = z.Bereich(1.3, 2.4);
        const double ry = z.Bereich(0.8, 1.3);
        for (int dy = -H; dy <= H; dy += H)
            for (int dx = -W; dx <= W; dx += W) {
                p.save();
                p.translate(ort + QPointF(dx, dy));
                p.rotate(winkel);
                p.setBrush(farbe);
                p.drawEllipse(QPointF(0, 0), rx, ry);
                p.restore();
            }
    }
    return bild;
}

const QImage& Laub(double skala) {
    // The 1x leaves are drawn once for the game's pictures, which may be made
    // off the main thread; finer ones only on the main thread, when a screen
    // first needs them.
    static const QImage einfach = ZeichneLaub(1);
    if (skala == 1)
        return einfach;
    static std::map<double, QImage> fein;
    auto [ort, neu] = fein.try_emplace(skala);
    if (neu)
        ort->second = ZeichneLaub(skala);
    return ort->second;
}

} // namespace

QImage ErzeugeHecke(int arme, const QImage& gras, double skala) {
    // First the leaves, over the whole piece; the rounded shape of the hedge
    // and its light are laid over them pixel by pixel afterwards. All pieces
    // share one leaf pattern that repeats every 24 x 20 scene pixels, so runs
    // of pieces drawn side by side show no seam.
    const QImage& laub = Laub(skala);
    const int w = Mass(24, skala);
    const int h = Mass(20, skala);
    QImage bild(w, h, QImage::Format_RGB32);
    constexpr int N = 4; // samples per pixel and axis
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int innen = 0;
            double licht = 0;
            for (int sy = 0; sy < N; ++sy)
                for (int sx = 0; sx < N; ++sx) {
                    const double u = (x + (sx + 0.5) / N) / skala / 12.0;
                    const double v = (y + (sy + 0.5) / N) / skala / 10.0;
                    double ox = 0;
                    double oy = 0;
                    const double d = Abstand(arme, u, v, ox, oy);
                    if (d > 1.0)
                        continue;
                    ++innen;
                    // A rounded bush lit from the upper left: bright along its
                    // middle, darker towards its edges, darkest below.
                    licht += 1.08 - 0.42 * d * d - 0.16 * ox - 0.26 * oy;
                }
            const QColor grund(GrasBei(gras, x, y));
            if (innen == 0) {
                bild.setPixel(x, y, grund.rgb());
                continue;
            }
            licht /= innen;
            const QColor blatt(laub.pixel(x, y));
            const QColor hecke(std::clamp(static_cast<int>(blatt.red() * licht), 0, 255),
                               std::clamp(static_cast<int>(blatt.green() * licht), 0, 255),
                               std::clamp(static_cast<int>(blatt.blue() * licht), 0, 255));
            bild.setPixel(x, y, Mische(grund, hecke, double(innen) / (N * N)).rgb());
        }
    return bild;
}

QImage ErzeugeVorschau(const QImage& gras) {
    QImage bild = Flaeche(398, 50, QColor(192, 192, 192));
    const QColor hecke(24, 72, 24);
    for (int wiese = 1; wiese <= WiesenZahl; ++wiese) {
        // The meadow and its frame (scene x 0..772, y 0..450) squeezed into
        // 62 x 46 pixels, with a silver margin for the selection frame.
        const QRectF ziel(66.0 * (wiese - 1) + 2, 2, 62, 46);
        const double sx = ziel.width() / 772.0;
        const double sy = ziel.height() / 450.0;
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawImage(ziel.topLeft(), GrasAusschnitt(gras, 62, 46, 7 * wiese, 0));
        // The grass only hinted at, so the hedges stand out.
        p.fillRect(ziel, QColor(96, 164, 64, 150));
        p.translate(ziel.topLeft());
        p.scale(sx, sy);
        // A sprinkle of flowers, the same pattern on every preview.
        Zufall z(977);
        p.setPen(Qt::NoPen);
        for (int k = 1; k <= ZellenZahl; ++k) {
            const int farbe = 1 + static_cast<int>(z.Naechste() % 8);
            if (z.Naechste() % 7 != 0 || IstHecke(wiese, k))
                continue;
            const int x = 30 * Spalte(k) + (Reihe(k) % 2 == 0 ? 38 : 23);
            const int y = 9 * Reihe(k) + 24;
            p.setBrush(Blumenfarbe(farbe));
            p.drawEllipse(QRectF(x + 3, y + 2, 14, 12));
        }
        p.setBrush(hecke);
        for (int k : Heckenzellen(wiese)) {
            const int x = 30 * Spalte(k) + (Reihe(k) % 2 == 0 ? 38 : 23);
            const int y = 9 * Reihe(k) + 24;
            p.drawRect(QRectF(x - 4, y - 2, 28, 22));
        }
        // The frame hedge around the meadow.
        QPainterPath rahmen;
        rahmen.addRect(QRectF(0, 0, 772, 450));
        rahmen.addRect(QRectF(24, 22, 724, 408));
        p.setBrush(hecke);
        p.drawPath(rahmen);
        p.end();
    }
    return bild;
}

} // namespace fesko::kunst
