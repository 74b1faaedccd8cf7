// The pictures must keep the sizes and pixel structure the scene relies on:
// the flower masks for the AND/XOR drawing, the transparent colours of the
// start tiles and the cup, hedge pieces that join, and flowers that differ in
// shape and not only in colour.
#include "view/bilder.h"

#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace fesko {
namespace {

constexpr QRgb Schwarz = 0xff000000u;
constexpr QRgb Weiss = 0xffffffffu;

const Bilder& B() {
    return AlleBilder();
}

std::size_t I(int i) {
    return static_cast<std::size_t>(i);
}

TEST(Bilder, HabenIhreGroesseUndRgb32) {
    struct Fall {
        std::string name;
        const QImage& bild;
        int w, h;
    };
    std::vector<Fall> faelle = {{"Maske", B().Maske, 20, 18},
                                {"Gras", B().Gras, 100, 100},
                                {"HS", B().HS, 24, 20},
                                {"HW", B().HW, 24, 20},
                                {"HK1", B().HK1, 24, 20},
                                {"CStart", B().CStart, 41, 45},
                                {"SStart", B().SStart, 41, 45},
                                {"LStart", B().LStart, 41, 45},
                                {"RStart", B().RStart, 41, 45},
                                {"KGross", B().KGross, 96, 24},
                                {"GBlume", B().GBlume, 272, 34},
                                {"Ziffern", B().Ziffern, 140, 19},
                                {"GameOver", B().GameOver, 360, 40},
                                {"Pokal", B().Pokal, 36, 34},
                                {"Vorschau", B().Vorschau, 398, 50},
                                {"Haken", B().Haken, 16, 16},
                                {"Kreuz", B().Kreuz, 16, 16},
                                {"KreuzGrau", B().KreuzGrau, 16, 16}};
    for (int i = 1; i <= 8; ++i) {
        faelle.push_back({"B" + std::to_string(i), B().B[I(i)], 20, 18});
        if (i <= 4) {
            faelle.push_back({"HE" + std::to_string(i), B().HE[I(i)], 24, 20});
            faelle.push_back({"HM" + std::to_string(i), B().HM[I(i)], 24, 20});
            faelle.push_back({"HA" + std::to_string(i), B().HA[I(i)], 24, 20});
        }
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.bild.size(), QSize(f.w, f.h));
        EXPECT_EQ(f.bild.format(), QImage::Format_RGB32);
    }
    for (int s : {16, 32, 48, 64})
        EXPECT_TRUE(B().Icon.availableSizes().contains(QSize(s, s))) << s;
}

TEST(Bilder, MaskeUndBlumenPassenZurUndXorZeichnung) {
    const QImage& maske = B().Maske;
    int innen = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb m = maske.pixel(x, y);
            ASSERT_TRUE(m == Schwarz || m == Weiss) << x << "," << y;
            innen += m == Schwarz ? 1 : 0;
        }
    EXPECT_GT(innen, 250); // the hexagon fills most of its 20 x 18 area
    EXPECT_EQ(maske.pixel(0, 0), Weiss);
    EXPECT_EQ(maske.pixel(10, 9), Schwarz);
    for (int c = 1; c <= 8; ++c) {
        SCOPED_TRACE(c);
        const QImage& blume = B().B[I(c)];
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool ausserhalb = maske.pixel(x, y) == Weiss;
                // Outside: black, or the XOR would spoil the neighbours. Inside:
                // never black, which the options dialog takes for transparent.
                ASSERT_EQ(blume.pixel(x, y) == Schwarz, ausserhalb) << x << "," << y;
            }
    }
}

// Stamping the mask at every cell position must cover each pixel of the
// meadow exactly once: no gaps and no overlaps between neighbouring cells.
TEST(Bilder, ZellenFuellenDieWieseLueckenlos) {
    std::vector<int> bedeckt(200 * 140, 0);
    for (int reihe = 0; reihe < 14; ++reihe)
        for (int spalte = 0; spalte < 6; ++spalte) {
            const int x0 = 30 * spalte + (reihe % 2 == 0 ? 38 : 23) - 20;
            const int y0 = 9 * reihe + 24 - 20;
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 20; ++x)
                    if (B().Maske.pixel(x, y) == Schwarz)
                        ++bedeckt[I((y0 + y) * 200 + x0 + x)];
        }
    // The inner part, away from the patch's ragged border.
    for (int y = 20; y < 110; ++y)
        for (int x = 30; x < 160; ++x)
            ASSERT_EQ(bedeckt[I(y * 200 + x)], 1) << x << "," << y;
}

// Pixels of the transparent colour that cannot be reached from the border
// through that colour would be holes in the picture.
int Loecher(const QImage& bild, QRgb transparent) {
    const int w = bild.width();
    const int h = bild.height();
    std::vector<char> erreicht(I(w * h), 0);
    std::vector<int> offen;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && bild.pixel(x, y) == transparent) {
                erreicht[I(y * w + x)] = 1;
                offen.push_back(y * w + x);
            }
    while (!offen.empty()) {
        const int p = offen.back();
        offen.pop_back();
        const int x = p % w;
        const int y = p / w;
        const int nachbarn[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& n : nachbarn) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                continue;
            const int q = n[1] * w + n[0];
            if (!erreicht[I(q)] && bild.pixel(n[0], n[1]) == transparent) {
                erreicht[I(q)] = 1;
                offen.push_back(q);
            }
        }
    }
    int loecher = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            loecher += bild.pixel(x, y) == transparent && !erreicht[I(y * w + x)] ? 1 : 0;
    return loecher;
}

TEST(Bilder, TransparenteBilderHabenKeineLoecher) {
    struct Fall {
        const char* name;
        const QImage& bild;
        QRgb transparent;
    };
    const Fall faelle[] = {{"CStart", B().CStart, Weiss},
                           {"SStart", B().SStart, Weiss},
                           {"LStart", B().LStart, Weiss},
                           {"RStart", B().RStart, Weiss},
                           {"Pokal", B().Pokal, Schwarz}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.bild.pixel(0, f.bild.height() - 1), f.transparent);
        EXPECT_EQ(Loecher(f.bild, f.transparent), 0);
        EXPECT_NE(f.bild.pixel(f.bild.width() / 2, f.bild.height() / 2), f.transparent);
    }
    // The markers are copied onto the ball place of a start tile, so their
    // ground is the colour of that place.
    EXPECT_EQ(B().KGross.pixel(0, 0), B().CStart.pixel(16, 18));
    EXPECT_EQ(B().KGross.pixel(95, 23), B().CStart.pixel(26, 28));
}

// The pixels of a flower cell that stand out clearly from the cell ground
// (26, 68, 28) and its bevel.
std::vector<bool> Bluete(const QImage& blume) {
    std::vector<bool> form;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 20; ++x) {
            const QColor f(blume.pixel(x, y));
            const int abstand =
                std::abs(f.red() - 26) + std::abs(f.green() - 68) + std::abs(f.blue() - 28);
            form.push_back(B().Maske.pixel(x, y) == Schwarz && abstand > 90);
        }
    return form;
}

TEST(Bilder, BlumenUnterscheidenSichInDerForm) {
    std::vector<std::vector<bool>> formen(9);
    for (int c = 1; c <= 8; ++c)
        formen[I(c)] = Bluete(B().B[I(c)]);
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) {
            int anders = 0;
            for (std::size_t i = 0; i < formen[I(a)].size(); ++i)
                anders += formen[I(a)][i] != formen[I(b)][i] ? 1 : 0;
            EXPECT_GE(anders, 40) << "flowers " << a << " and " << b;
        }
}

// What an eye without red or without green cones sees: the pixel through
// the Machado-Oliveira-Fernandes matrix of full severity, in linear light,
// then as CIE L*a*b* for a distance that follows perception.
enum class Sehen { Protanopie, Deuteranopie };

struct Lab {
    double l, a, b;
};

Lab Gesehen(QRgb pixel, Sehen sehen) {
    static const double protan[3][3] = {{0.152286, 1.052583, -0.204868},
                                        {0.114503, 0.786281, 0.099216},
                                        {-0.003882, -0.048116, 1.051998}};
    static const double deutan[3][3] = {{0.367322, 0.860646, -0.227968},
                                        {0.280085, 0.672501, 0.047413},
                                        {-0.011820, 0.042940, 0.968881}};
    const auto& m = sehen == Sehen::Protanopie ? protan : deutan;
    auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double rgb[3] = {linear(qRed(pixel)), linear(qGreen(pixel)), linear(qBlue(pixel))};
    double s[3];
    for (int i = 0; i < 3; ++i)
        s[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
    const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// The pixels at which two pictures of the same size look clearly different
// (a colour distance above 25) to the given eye.
int SichtbarAnders(const QImage& a, const QImage& b, Sehen sehen) {
    int anders = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Lab p = Gesehen(a.pixel(x, y), sehen);
            const Lab q = Gesehen(b.pixel(x, y), sehen);
            const double d = std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
            anders += d > 25.0 ? 1 : 0;
        }
    return anders;
}

// The flowers on the meadow and the colour markers of both players must stay
// apart for an eye that confuses red and green, by colour where it still
// helps and by shape where it does not. Each marker is compared with every
// marker of another colour, of its own player and of the other one.
TEST(Bilder, FarbenBleibenOhneRotGruenUnterscheidbar) {
    auto kugel = [](int spieler, int c) {
        return B().KGross.copy(12 * (c - 1), 12 * (spieler - 1), 12, 12);
    };
    struct Fall {
        const char* name;
        std::function<QImage(int)> a, b;
        int mindestens;
    };
    const Fall faelle[] = {
        {"flowers", [](int c) { return B().B[I(c)]; }, [](int c) { return B().B[I(c)]; }, 40},
        {"markers of player 1", [&](int c) { return kugel(1, c); },
         [&](int c) { return kugel(1, c); }, 20},
        {"markers of player 2", [&](int c) { return kugel(2, c); },
         [&](int c) { return kugel(2, c); }, 20},
        {"markers of player 1 and 2", [&](int c) { return kugel(1, c); },
         [&](int c) { return kugel(2, c); }, 20},
    };
    for (const Fall& f : faelle)
        for (const Sehen sehen : {Sehen::Protanopie, Sehen::Deuteranopie})
            for (int a = 1; a <= 8; ++a)
                for (int b = 1; b <= 8; ++b) {
                    if (a == b)
                        continue;
                    EXPECT_GE(SichtbarAnders(f.a(a), f.b(b), sehen), f.mindestens)
                        << f.name << ", colours " << a << " and " << b
                        << (sehen == Sehen::Protanopie ? ", protanopia" : ", deuteranopia");
                }
}

// Two hedge pieces that meet must show the same band across the seam, so the
// hedge runs on without a step. Every side a piece leaves by is compared with
// the straight run's edge on that side.
TEST(Bilder, HeckenstueckeSchliessenAneinanderAn) {
    enum { O = 1, R = 2, U = 4, L = 8 };
    struct Fall {
        const char* name;
        const QImage& bild;
        int arme;
    };
    const Fall faelle[] = {{"HS", B().HS, O | U},          {"HW", B().HW, L | R},
                           {"HE1", B().HE[1], R | U},      {"HE2", B().HE[2], L | U},
                           {"HE3", B().HE[3], L | O},      {"HE4", B().HE[4], R | O},
                           {"HM1", B().HM[1], O | U | R},  {"HM2", B().HM[2], O | U | L},
                           {"HM3", B().HM[3], L | R | U},  {"HM4", B().HM[4], L | R | O},
                           {"HA1", B().HA[1], L},          {"HA2", B().HA[2], R},
                           {"HA3", B().HA[3], O},          {"HA4", B().HA[4], U},
                           {"HK1", B().HK1, O | R | U | L}};
    auto helligkeit = [](QRgb p) { return qGray(p); };
    // Mean difference of the brightness along one edge of two pictures.
    auto kante = [&](const QImage& a, const QImage& b, int arm) {
        const bool senkrecht = arm == L || arm == R;
        const int n = senkrecht ? 20 : 24;
        double summe = 0;
        for (int i = 0; i < n; ++i) {
            const QPoint p = arm == L   ? QPoint(0, i)
                             : arm == R ? QPoint(23, i)
                             : arm == O ? QPoint(i, 0)
                                        : QPoint(i, 19);
            summe += std::abs(helligkeit(a.pixel(p)) - helligkeit(b.pixel(p)));
        }
        return summe / n;
    };
    for (const Fall& f : faelle)
        for (int arm : {O, R, U, L}) {
            if ((f.arme & arm) == 0)
                continue;
            const QImage& gerade = arm == L || arm == R ? B().HW : B().HS;
            EXPECT_LT(kante(f.bild, gerade, arm), 12.0) << f.name << " side " << arm;
        }
    // Without the arm the band is missing there: an end cap's open side
    // differs clearly from the run's edge.
    EXPECT_GT(kante(B().HA[1], B().HW, R), 12.0);
    EXPECT_GT(kante(B().HA[4], B().HS, O), 12.0);
}

TEST(Bilder, VorschauenZeigenVerschiedeneHecken) {
    auto vorschau = [](int wiese) { return B().Vorschau.copy(66 * (wiese - 1), 0, 66, 50); };
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) {
            const QImage x = vorschau(a);
            const QImage y = vorschau(b);
            int dunkel = 0; // pixels that are hedge-dark in one preview only
            for (int py = 0; py < 50; ++py)
                for (int px = 0; px < 66; ++px)
                    dunkel +=
                        (qGray(x.pixel(px, py)) < 70) != (qGray(y.pixel(px, py)) < 70) ? 1 : 0;
            EXPECT_GT(dunkel, 30) << "layouts " << a << " and " << b;
        }
}

TEST(Bilder, ZiffernSindHellAufOliv) {
    const QImage& z = B().Ziffern;
    EXPECT_EQ(z.pixel(0, 0), qRgb(128, 128, 0));
    for (int d = 0; d <= 9; ++d) {
        int hell = 0;
        for (int y = 0; y < 19; ++y)
            for (int x = 14 * d; x < 14 * d + 14; ++x)
                hell += qGray(z.pixel(x, y)) > 200 ? 1 : 0;
        EXPECT_GT(hell, 15) << d;
    }
}

} // namespace
} // namespace fesko

namespace fesko {
namespace {

TEST(Bilder, DieEingebautenGleichenDenGezeichnetenPixelFuerPixel) {
    // The game shows the pictures drawn at build time; they must be exactly
    // what the drawing code makes now, or the build used stale art.
    Bilder gezeichnet = ErzeugeBilder();
    Bilder eingebaut = EingebauteBilder();
    std::vector<const QImage*> links;
    JedesBild(gezeichnet, [&](const QImage& bild) { links.push_back(&bild); });
    std::size_t i = 0;
    JedesBild(eingebaut, [&](const QImage& bild) {
        ASSERT_LT(i, links.size());
        const QImage& soll = *links[i];
        EXPECT_EQ(bild.isNull(), soll.isNull()) << "Bild " << i;
        EXPECT_EQ(bild.format(), soll.format()) << "Bild " << i;
        EXPECT_TRUE(bild == soll) << "Bild " << i;
        ++i;
    });
    EXPECT_EQ(i, links.size());
    EXPECT_GE(i, 30u);
    for (int s : {16, 32, 64})
        EXPECT_EQ(eingebaut.Icon.pixmap(s, s).toImage(), gezeichnet.Icon.pixmap(s, s).toImage())
            << s;
}

} // namespace
} // namespace fesko
