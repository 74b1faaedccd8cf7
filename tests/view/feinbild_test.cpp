// The scene drawn finer than one device pixel per scene pixel: drawn anew,
// not enlarged, yet the same picture; cells that meet without gap or overlap
// at any scale.
#include "neues_spiel.h"
#include "rules/aufbau.h"
#include "rules/spiel.h"
#include "rules/zugfolge.h"
#include "view/szene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace fesko {
namespace {

// The meadow inside its frame hedge, in scene pixels.
constexpr QRect Wiese(24, 22, 724, 408);

class FeinbildTest : public ::testing::Test {
protected:
    FeinbildTest() : szene(s, e) {}

    void NeuesSpiel(std::uint64_t seed) { test::ZeichneNeuesSpiel(s, e, szene, seed); }

    Spielzustand s;
    Einstellungen e;
    Szene szene;
};

// The share of the aligned 2 x 2 blocks of device pixels inside `bereich`
// (scene pixels) that are of one colour. A scene enlarged by pixel doubling
// has nothing else.
double EinfarbigeBloecke(const QImage& bild, const QRect& bereich) {
    int einfarbig = 0;
    int alle = 0;
    for (int y = 2 * bereich.top(); y + 1 < 2 * (bereich.bottom() + 1); y += 2)
        for (int x = 2 * bereich.left(); x + 1 < 2 * (bereich.right() + 1); x += 2) {
            const QRgb a = bild.pixel(x, y);
            einfarbig += a == bild.pixel(x + 1, y) && a == bild.pixel(x, y + 1) &&
                         a == bild.pixel(x + 1, y + 1);
            ++alle;
        }
    return double(einfarbig) / alle;
}

// Mean absolute difference per colour channel, 0..255.
double MittlereAbweichung(const QImage& a, const QImage& b) {
    double summe = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            summe += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return summe / (3.0 * a.width() * a.height());
}

TEST_F(FeinbildTest, BeiZweiNeuGezeichnetNichtVerdoppelt) {
    NeuesSpiel(7);
    szene.SetzeFeinskala(2);
    ASSERT_NE(szene.Fein(), nullptr);
    const QImage& fein = szene.Fein()->Bild();
    ASSERT_EQ(fein.size(), QSize(2 * Szene::Breite, 2 * Szene::Hoehe));

    // The measure tells a doubled scene: every block of it is one colour.
    const QImage verdoppelt =
        szene.Kopie().scaled(fein.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(EinfarbigeBloecke(verdoppelt, Wiese), 1.0);
    // Drawn at 2x, grass blades, leaves and petals have edges of their own
    // inside the blocks; only flat stretches such as a cell's ground stay one
    // colour (about 28 % of the meadow's blocks here).
    const double anteil = EinfarbigeBloecke(fein, Wiese);
    EXPECT_LT(anteil, 0.5) << "share of single-colour 2x2 blocks";

    // Scaled back to 1x it is the same scene. The two are drawn from the same
    // shapes, sampled at other points, so edges of blades and petals differ
    // a little everywhere (about 3.6 of 255 on average here); 8 leaves room
    // for other fonts' and rasterisers' rounding. A meadow with other flowers
    // in the cells, as another game's, lies around 35.
    const QImage zurueck =
        fein.scaled(szene.Kopie().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const double gleich = MittlereAbweichung(zurueck, szene.Kopie());
    const QImage eigenes = szene.Kopie().copy();
    NeuesSpiel(8);
    const double anderes = MittlereAbweichung(eigenes, szene.Kopie());
    EXPECT_LT(gleich, 8.0) << "1x against 2x scaled down";
    EXPECT_LT(gleich * 3, anderes) << "1x against 2x scaled down, and against another game";
}

// At every scale, whole or not, the cells' hexagons share out the device
// pixels of the meadow: over a ground no cell colours, every cell drawn
// leaves no pixel of the ground inside the meadow, and drawing the cells in
// the opposite order gives the same picture, so none reaches into another.
TEST_F(FeinbildTest, ZellenTeilenSichDieGeraetepixel) {
    // Inside the ragged border of the outermost rows and columns.
    const QRect innen(45, 33, 690, 387);
    for (const double skala : {1.25, 1.5, 2.0, 2.37, 3.0}) {
        std::array<QImage, 2> bilder;
        for (const bool vorwaerts : {true, false}) {
            Feinbild fein(skala, AlleBilder());
            fein.Fuelle(QColor(255, 0, 255));
            for (int i = 1; i <= ZellenZahl; ++i) {
                const int k = vorwaerts ? i : ZellenZahl + 1 - i;
                fein.Blume(k, 1 + (k * 5 + k / Spalten) % 8);
            }
            bilder[vorwaerts ? 0 : 1] = fein.Bild();
        }
        EXPECT_EQ(bilder[0], bilder[1]) << "scale " << skala;
        const QRect bereich = Feinbild::Geraetebereich(innen, skala);
        int frei = 0;
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x)
                frei += bilder[0].pixel(x, y) == qRgb(255, 0, 255);
        EXPECT_EQ(frei, 0) << "scale " << skala;
    }
}

// Rectangles that meet in the scene meet in the fine picture: the device
// pixels of two neighbours neither overlap nor leave a gap.
TEST(Feinbild, GeraetebereicheSchliessenAneinanderAn) {
    for (const double skala : {1.0, 1.25, 1.5, 2.0, 2.37, 3.0})
        for (const int x : {0, 7, 23, 100, 771}) {
            const QRect links = Feinbild::Geraetebereich(QRect(0, 0, x, 10), skala);
            const QRect rechts = Feinbild::Geraetebereich(QRect(x, 0, 772 - x, 10), skala);
            EXPECT_EQ(links.right() + 1, rechts.left()) << "scale " << skala << ", x " << x;
        }
}

// The application icon is drawn at the size asked for, such as a window
// icon on a screen at 1.5x or 3x needs, not enlarged from a smaller one.
TEST(Icon, InJederGroesseGezeichnet) {
    for (const int groesse : {16, 24, 96, 192}) {
        const QImage bild = AlleBilder().Icon.pixmap(groesse, groesse).toImage();
        EXPECT_EQ(bild.convertToFormat(QImage::Format_ARGB32_Premultiplied), IconBild(groesse))
            << groesse;
    }
}

} // namespace
} // namespace fesko
