// Helpers shared by the files that draw the game's pictures, and by the fine
// scene (feinbild.cpp), which cuts out cells and start areas with the same
// geometry. Outside view/ only the colour-vision test reaches in here, for
// the empty cells the flowers are drawn on; the pictures themselves are
// reached through bilder.h.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <cstdint>

namespace fesko::kunst {

// A small deterministic generator (xorshift32), so the pictures are the same
// on every run and every machine.
class Zufall {
public:
    explicit Zufall(std::uint32_t saat) : zustand_(saat == 0 ? 0x9e3779b9u : saat) {}
    std::uint32_t Naechste() {
        zustand_ ^= zustand_ << 13;
        zustand_ ^= zustand_ >> 17;
        zustand_ ^= zustand_ << 5;
        return zustand_;
    }
    // Uniform in [0, 1).
    double Anteil() { return (Naechste() >> 8) * (1.0 / 16777216.0); }
    double Bereich(double von, double bis) { return von + (bis - von) * Anteil(); }

private:
    std::uint32_t zustand_;
};

// An RGB32 picture filled with one colour.
QImage Flaeche(int w, int h, QColor farbe);

// The font of all lettering: DejaVu Sans in a fixed pixel size.
QFont Schrift(int pixel, bool fett = true);

// True when the centre of pixel (x, y), taken relative to a cell's 20 x 18
// area, lies inside that cell's hexagon. Left and top edges belong to the
// cell, right and bottom edges to its neighbours, so the cells of the meadow
// share out every pixel exactly once.
bool ImHexagon(int x, int y);
// The same test for any point (u, v) of the cell's 20 x 18 area, for the
// pictures drawn finer than one device pixel per scene pixel; ImHexagon(x, y)
// is ImHexagonF(x + 0.5, y + 0.5).
bool ImHexagonF(double u, double v);

// The size in device pixels of `n` scene pixels drawn at `skala`: enough to
// cover every device pixel whose centre lies among them.
int Mass(int n, double skala);

// The flower colours 1..8.
QColor Blumenfarbe(int farbe);

// The ground of a flower cell.
inline constexpr QRgb Zellgrund = qRgb(26, 68, 28);

// Draws the flower of colour `farbe` centred at `mitte` with outer radius
// `radius`, antialiased, over whatever the painter holds.
void ZeichneBlumenform(QPainter& p, int farbe, QPointF mitte, double radius);

// Draws a flat-topped hexagonal cell ground of the given width into `rect`.
void ZeichneZellgrund(QPainter& p, const QRectF& rect);

// The grass colour at scene point (x, y) when `gras` is tiled from (0, 0).
inline QRgb GrasBei(const QImage& gras, int x, int y) {
    return gras.pixel(((x % gras.width()) + gras.width()) % gras.width(),
                      ((y % gras.height()) + gras.height()) % gras.height());
}

// A picture of size w x h filled with the tiled grass as it lies at scene
// point (x0, y0), so a picture drawn there meets the grass around it.
QImage GrasAusschnitt(const QImage& gras, int w, int h, int x0, int y0);

// The scale of the device pixels a painter draws into per unit of its
// coordinates: 1 for the 1x pictures. Cosmetic pens multiply their widths
// by it, so lines keep their look when a picture is drawn finer.
double Geraeteskala(const QPainter& p);

QImage ErzeugeMaske();
// The flower of colour `farbe` on its cell; colour 0 gives the empty cell.
QImage ErzeugeBlume(int farbe, const QImage& maske);
// The flower of colour `farbe` on its cell ground, drawn at `skala` over the
// whole 20 x 18 area plus a device pixel: the scene cuts out the hexagon and
// lays the bevel on it itself (Feinbild).
QImage ErzeugeFeineBlume(int farbe, double skala);
// The pictures below are drawn at `skala` device pixels per scene pixel; at 1
// they are the game's own 1x pictures.
// Without `mitBlumen` only the slots' empty cell grounds on the grass, the
// ground each large flower is drawn on.
QImage ErzeugeGBlume(const QImage& gras, double skala = 1, bool mitBlumen = true);
// The icon drawn at `groesse` pixels square.
QImage ErzeugeIconBild(int groesse);

QImage ErzeugeGras(double skala = 1);

// Which sides of a 24 x 20 hedge piece the hedge leaves by.
enum Arm : int { Oben = 1, Rechts = 2, Unten = 4, Links = 8 };
QImage ErzeugeHecke(int arme, const QImage& gras, double skala = 1);
QImage ErzeugeVorschau(const QImage& gras);

QImage ErzeugeStartkachel(QChar buchstabe, double skala = 1);
QImage ErzeugeKugeln(double skala = 1);
QImage ErzeugeZiffern(double skala = 1);
QImage ErzeugeGameOver(const QImage& gras, double skala = 1);
QImage ErzeugePokal(double skala = 1);
// Is the point (u, v) of a start tile inside the seven cells of its start area?
bool ImStartfeld(double u, double v);
QImage ErzeugeHaken();
QImage ErzeugeKreuz(bool grau);

// The colour of a start tile's ball place, which is also the ground around
// the balls of the colour markers that are copied onto it.
inline constexpr QRgb Kugelmulde = qRgb(78, 50, 30);

} // namespace fesko::kunst
