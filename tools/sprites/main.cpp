// fesko-sprites <outdir>: writes every picture of the game as PNG, each also
// enlarged four times, plus composed samples: a patch of the meadow with all
// eight flowers and joined hedge pieces, and the whole scene of each layout.
#include "rules/brett.h"
#include "rules/wiesen.h"
#include "view/bilder.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace fesko;

namespace {

// Set once by main before the first picture is written; Schreibe builds each of its paths from it.
QString ziel;

// Saves `name`.png and then name_x4.png. Any failure ends the whole program with status 1, so
// callers get no result to test. A null picture counts as a failure too, because Qt cannot save
// one.
void Schreibe(const QString& name, const QImage& bild) {
    const QString pfad = ziel + QLatin1Char('/') + name;
    if (!bild.save(pfad + QStringLiteral(".png")) ||
        !bild.scaled(bild.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
             .save(pfad + QStringLiteral("_x4.png"))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        std::exit(1);
    }
}

// The flower of colour c at p with the mask technique: AND the mask, XOR the flower.
void Blume(QPainter& p, const Bilder& b, QPoint pos, int c) {
    // The mask is black inside the hexagon and white outside, so AND blackens the hexagon and
    // keeps the ground around it. XOR onto black then gives the flower unchanged, while the
    // flower's black surround leaves the ground as it was. Both steps need RGB32 pictures and this
    // order.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(pos, b.Maske);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(pos, b.B[static_cast<std::size_t>(c)]);
    // The painter is shared with the caller, whose next picture would otherwise be XORed into the
    // scene.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A picture drawn leaving out the colour of its bottom-left pixel.
void Transparent(QPainter& p, QPoint pos, const QImage& bild) {
    QImage a = bild.convertToFormat(QImage::Format_ARGB32);
    // The key is read and compared in the untouched source, while the holes are made in the ARGB
    // copy. Pixels of the key colour inside the drawing vanish as well, not just the surround.
    const QRgb schluessel = bild.pixel(0, bild.height() - 1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (bild.pixel(x, y) == schluessel)
                a.setPixel(x, y, 0);
    p.drawImage(pos, a);
}

// Top left pixel of cell k's 20 x 18 picture. Rows are 9 pixels apart, half a cell height, and
// even rows sit 15 pixels further right, half the column step, so the hexagons interlock. Spalte 3
// and Reihe 2 give x = 90 + 38 = 128 and y = 18 + 24 = 42.
QPoint Zelle(int k) {
    return {30 * Spalte(k) + (Reihe(k) % 2 == 0 ? 38 : 23), 9 * Reihe(k) + 24};
}

// Grass first, then straight segments, then corners and T-joints: the joining pieces lie on top of
// segment ends that run beneath them.
void Rahmen(QPainter& p, const Bilder& b) {
    // 8 x 6 tiles cover 800 x 600, more than the 772 x 510 scene; the painter clips the rest.
    for (int i = 0; i <= 7; ++i)
        for (int j = 0; j <= 5; ++j)
            p.drawImage(100 * i, 100 * j, b.Gras);
    for (int i = 1; i <= 24; ++i) {
        p.drawImage(0, 20 * i + 2, b.HS);
        p.drawImage(748, 20 * i + 2, b.HS);
    }
    for (int i = 1; i <= 31; ++i)
        for (int y : {2, 430, 488})
            p.drawImage(24 * i, y, b.HW);
    p.drawImage(0, 2, b.HE[1]);
    p.drawImage(748, 2, b.HE[2]);
    p.drawImage(748, 488, b.HE[3]);
    p.drawImage(0, 488, b.HE[4]);
    p.drawImage(748, 430, b.HM[2]);
    p.drawImage(0, 430, b.HM[1]);
    // Two dividers split the strip below the meadow into three fields. The lower T-joint comes
    // last because the segment at 470 reaches to 490, two pixels into it.
    for (int x : {180, 568}) {
        p.drawImage(x, 430, b.HM[3]);
        p.drawImage(x, 450, b.HS);
        p.drawImage(x, 470, b.HS);
        p.drawImage(x, 488, b.HM[4]);
    }
}

// Draws the hedges inside the meadow; layout 1 has none and falls to the default. The shapes must
// agree with IstHecke, since Szene draws flowers afterwards on each cell that IstHecke does not
// exclude. In each case the caps and joints follow the segments to cover their overlapping ends.
void Heckenlayout(QPainter& p, const Bilder& b, int wiese) {
    switch (wiese) {
    case 2:
        // Segments are 24 wide but only 20 apart, from x = 225 to 505, so they overlap by 4 pixels
        // and leave no seam.
        for (int i = 6; i <= 20; ++i)
            p.drawImage(20 * i + 105, 212, b.HW);
        p.drawImage(207, 212, b.HA[2]);
        p.drawImage(525, 212, b.HA[1]);
        break;
    case 3:
        // One arm hangs from the top edge at x = 224, the other rises from the lower meadow edge
        // at x = 509.
        for (int i = 1; i <= 10; ++i) {
            p.drawImage(224, 18 * i + 2, b.HS);
            p.drawImage(509, 430 - 18 * i, b.HS);
        }
        p.drawImage(224, 2, b.HM[3]);
        p.drawImage(224, 192, b.HA[3]);
        p.drawImage(509, 430, b.HM[4]);
        p.drawImage(509, 233, b.HA[4]);
        break;
    case 4:
        for (int i = 1; i <= 5; ++i) {
            p.drawImage(359, 232 - 20 * i, b.HS);
            p.drawImage(359, 20 * i + 192, b.HS);
        }
        p.drawImage(359, 125, b.HA[4]);
        p.drawImage(359, 307, b.HA[3]);
        for (int i = 6; i <= 16; ++i)
            p.drawImage(24 * i + 100, 212, b.HW);
        // The crossing covers the middle, where the vertical and horizontal arms run over each
        // other.
        p.drawImage(359, 212, b.HK1);
        p.drawImage(237, 212, b.HA[2]);
        p.drawImage(495, 212, b.HA[1]);
        break;
    case 5:
        // Four arms reach inwards from the edges and stop short of the centre. Their T-joints
        // replace straight pieces of the frame, so Rahmen has to run first.
        for (int i = 1; i <= 4; ++i) {
            p.drawImage(373, 20 * i + 2, b.HS);
            p.drawImage(373, 430 - 20 * i, b.HS);
        }
        p.drawImage(373, 2, b.HM[3]);
        p.drawImage(373, 93, b.HA[3]);
        p.drawImage(373, 430, b.HM[4]);
        p.drawImage(373, 340, b.HA[4]);
        for (int i = 1; i <= 5; ++i) {
            p.drawImage(24 * i - 10, 221, b.HW);
            p.drawImage(750 - 24 * i, 221, b.HW);
        }
        p.drawImage(0, 221, b.HM[1]);
        p.drawImage(748, 221, b.HM[2]);
        p.drawImage(120, 221, b.HA[1]);
        p.drawImage(613, 221, b.HA[2]);
        break;
    case 6:
        // Two brackets facing each other, open between the caps at x = 240 and x = 510.
        for (int i = 1; i <= 10; ++i) {
            p.drawImage(149, 20 * i + 110, b.HS);
            p.drawImage(599, 20 * i + 110, b.HS);
        }
        for (int i = 1; i <= 3; ++i) {
            p.drawImage(24 * i + 149, 113, b.HW);
            p.drawImage(24 * i + 149, 329, b.HW);
            p.drawImage(599 - 24 * i, 113, b.HW);
            p.drawImage(599 - 24 * i, 329, b.HW);
        }
        p.drawImage(149, 113, b.HE[1]);
        p.drawImage(599, 113, b.HE[2]);
        p.drawImage(149, 329, b.HE[4]);
        p.drawImage(599, 329, b.HE[3]);
        p.drawImage(240, 113, b.HA[1]);
        p.drawImage(510, 113, b.HA[2]);
        p.drawImage(240, 329, b.HA[1]);
        p.drawImage(510, 329, b.HA[2]);
        break;
    default:
        break;
    }
}

// A whole scene as a new game shows it: frame, layout hedges, palette, both
// start tiles in the corners, flowers of random colours, markers and scores;
// with `ende` also the banner and the cup.
QImage Szene(const Bilder& b, int wiese, bool ende) {
    QImage szene(772, 510, QImage::Format_RGB32);
    QPainter p(&szene);
    Rahmen(p, b);
    Heckenlayout(p, b, wiese);
    // Flower c is cut from the strip at 34 * (c - 1) and placed every 45 pixels: c = 8 comes from
    // x = 238 and lands at x = 526.
    for (int c = 1; c <= 8; ++c)
        p.drawImage(QRect(211 + 45 * (c - 1), 452, 34, 34), b.GBlume,
                    QRect(34 * (c - 1), 0, 34, 34));
    Transparent(p, {28, 29}, b.CStart);
    Transparent(p, {703, 379}, b.SStart);
    // The cells of the two start tiles, seven each. They stay empty because flowers are drawn
    // after the tiles and would cover them.
    const int start[14] = {49, 1, 25, 97, 73, 26, 74, 1008, 960, 984, 1056, 1032, 983, 1031};
    // A fixed seed per layout makes the flowers the same on every run, yet different from layout
    // to layout.
    unsigned zufall = 12345u + static_cast<unsigned>(wiese);
    for (int k = 1; k <= ZellenZahl; ++k) {
        if (IstHecke(wiese, k) ||
            std::find(std::begin(start), std::end(start), k) != std::end(start))
            continue;
        // Unsigned overflow wraps by definition, which this generator relies on. The colour comes
        // from bits 16 to 18, since the lowest bits of such a generator repeat after a few steps.
        zufall = zufall * 1103515245u + 12345u;
        Blume(p, b, Zelle(k), 1 + static_cast<int>((zufall >> 16) % 8));
    }
    // Markers are 12 x 12 cut-outs, one column per colour and one row per player: here the third
    // colour for player 1 and the fifth for player 2. They sit 15 right of and 17 below the tile's
    // corner.
    p.drawImage(QPoint(43, 46), b.KGross, QRect(12 * 2, 0, 12, 12));
    p.drawImage(QPoint(718, 396), b.KGross, QRect(12 * 4, 12, 12, 12));
    // Sample scores 042 and 137; digit d starts at 14 * d in the strip, so the 7 is cut at x = 98.
    for (int i = 0; i < 3; ++i) {
        const int ziffern[2][3] = {{0, 4, 2}, {1, 3, 7}};
        p.drawImage(QPoint(81 + 14 * i, 467), b.Ziffern, QRect(14 * ziffern[0][i], 0, 14, 19));
        p.drawImage(QPoint(649 + 14 * i, 467), b.Ziffern, QRect(14 * ziffern[1][i], 0, 14, 19));
    }
    // Must come last: the banner covers the palette, and the cup stands on the banner with its
    // black ground left out.
    if (ende) {
        p.drawImage(206, 449, b.GameOver);
        Transparent(p, {521, 452}, b.Pokal);
    }
    return szene;
}

// A patch of meadow with all eight flowers, and hedge pieces joined as a
// corner, a T-joint, a crossing and an end cap.
QImage Probe(const Bilder& b) {
    QImage probe(300, 200, QImage::Format_RGB32);
    QPainter p(&probe);
    for (int x = 0; x < 300; x += 100)
        for (int y = 0; y < 200; y += 100)
            p.drawImage(x, y, b.Gras);
    // Runs on across rows and is not advanced at the gap, so any eight flowers drawn in succession
    // show all eight colours.
    int c = 0;
    for (int reihe = 0; reihe < 20; ++reihe)
        for (int spalte = 0; spalte < 6; ++spalte) {
            const int x = 30 * spalte + (reihe % 2 == 0 ? 15 : 0) - 5;
            const int y = 9 * reihe + 4;
            if (reihe == 9 && spalte == 3)
                continue; // a gap that shows the grass beneath
            Blume(p, b, {x, y}, 1 + (c++ % 8));
        }
    // Corner at the top left, a run to a T-joint, down to a crossing, ending in caps.
    const int x0 = 190;
    p.drawImage(x0, 4, b.HE[1]);
    p.drawImage(x0 + 24, 4, b.HW);
    p.drawImage(x0 + 48, 4, b.HM[3]);
    p.drawImage(x0 + 72, 4, b.HA[1]);
    p.drawImage(x0, 24, b.HS);
    p.drawImage(x0 + 48, 24, b.HS);
    p.drawImage(x0, 44, b.HM[1]);
    p.drawImage(x0 + 24, 44, b.HW);
    p.drawImage(x0 + 48, 44, b.HK1);
    p.drawImage(x0 + 72, 44, b.HA[1]);
    p.drawImage(x0, 64, b.HE[4]);
    p.drawImage(x0 + 48, 64, b.HS);
    p.drawImage(x0 + 48, 84, b.HA[3]);
    p.drawImage(x0 + 24, 84, b.HA[4]);
    p.drawImage(x0 + 24, 104, b.HM[4]);
    p.drawImage(x0 + 0, 104, b.HA[2]);
    p.drawImage(x0 + 48, 104, b.HE[3]);
    p.drawImage(x0 + 72, 130, b.HA[4]);
    p.drawImage(x0 + 72, 150, b.HM[2]);
    p.drawImage(x0 + 48, 150, b.HA[2]);
    p.drawImage(x0 + 72, 170, b.HS);
    Transparent(p, {x0 + 2, 140}, b.LStart);
    p.drawImage(QPoint(x0 + 17, 157), b.KGross, QRect(12 * 5, 12, 12, 12));
    return probe;
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object exists, which picks its platform when
    // constructed. No display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fesko-sprites <outdir>\n");
        return 2;
    }
    ziel = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ziel);
    const Bilder b = ErzeugeBilder();
    for (int c = 1; c <= 8; ++c)
        Schreibe(QStringLiteral("B%1").arg(c), b.B[static_cast<std::size_t>(c)]);
    Schreibe(QStringLiteral("Maske"), b.Maske);
    Schreibe(QStringLiteral("Gras"), b.Gras);
    Schreibe(QStringLiteral("HS"), b.HS);
    Schreibe(QStringLiteral("HW"), b.HW);
    // Index 0 of these arrays is an empty placeholder; writing it would fail and end the program.
    for (int i = 1; i <= 4; ++i) {
        const auto n = static_cast<std::size_t>(i);
        Schreibe(QStringLiteral("HE%1").arg(i), b.HE[n]);
        Schreibe(QStringLiteral("HM%1").arg(i), b.HM[n]);
        Schreibe(QStringLiteral("HA%1").arg(i), b.HA[n]);
    }
    Schreibe(QStringLiteral("HK1"), b.HK1);
    Schreibe(QStringLiteral("CStart"), b.CStart);
    Schreibe(QStringLiteral("SStart"), b.SStart);
    Schreibe(QStringLiteral("LStart"), b.LStart);
    Schreibe(QStringLiteral("RStart"), b.RStart);
    Schreibe(QStringLiteral("KGross"), b.KGross);
    Schreibe(QStringLiteral("GBlume"), b.GBlume);
    Schreibe(QStringLiteral("Ziffern"), b.Ziffern);
    Schreibe(QStringLiteral("GameOver"), b.GameOver);
    Schreibe(QStringLiteral("Pokal"), b.Pokal);
    Schreibe(QStringLiteral("Vorschau"), b.Vorschau);
    Schreibe(QStringLiteral("Haken"), b.Haken);
    Schreibe(QStringLiteral("Kreuz"), b.Kreuz);
    Schreibe(QStringLiteral("KreuzGrau"), b.KreuzGrau);
    for (int s : {16, 32, 48, 64})
        Schreibe(QStringLiteral("Icon%1").arg(s), b.Icon.pixmap(s, s).toImage());
    Schreibe(QStringLiteral("Probe"), Probe(b));
    // Scenes are saved at their own size only, without an enlarged copy; layout 4 alone shows the
    // banner and cup.
    for (int w = 1; w <= WiesenZahl; ++w)
        if (!Szene(b, w, w == 4).save(ziel + QStringLiteral("/Szene%1.png").arg(w))) {
            std::fprintf(stderr, "cannot write the scene of layout %d\n", w);
            return 1;
        }
    return 0;
}
