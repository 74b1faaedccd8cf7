// The game must stay playable for every colour vision. The eight flowers as
// the game draws them at their own size (the meadow's small flowers B[1..8]
// and the palette's large flowers GBlume) must differ pairwise, in shape or
// in lightness, for an eye without red, green or blue cones and in
// greyscale; the territory outline and the muted palette slots must stay
// visible to the same eyes.
#include "neues_spiel.h"
#include "rules/computer.h"
#include "rules/palette.h"
#include "rules/zugfolge.h"
#include "view/bilder.h"
#include "view/bilder_intern.h"
#include "view/hilfen.h"
#include "view/palette.h"
#include "view/szene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace fesko {
namespace {

std::size_t I(int i) {
    return static_cast<std::size_t>(i);
}

enum class Sicht { Normal, Protanopie, Deuteranopie, Tritanopie, Grau };
constexpr Sicht Simulationen[] = {Sicht::Protanopie, Sicht::Deuteranopie, Sicht::Tritanopie,
                                  Sicht::Grau};

const char* Name(Sicht s) {
    switch (s) {
    case Sicht::Normal:
        return "normal vision";
    case Sicht::Protanopie:
        return "protanopia";
    case Sicht::Deuteranopie:
        return "deuteranopia";
    case Sicht::Tritanopie:
        return "tritanopia";
    case Sicht::Grau:
        return "greyscale";
    }
    return "";
}

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// The simulation matrices of Machado, Oliveira and Fernandes (2009) for
// protanopia, deuteranopia and tritanopia at severity 1.0. They act on
// linear RGB, so a pixel is decoded from sRGB first and encoded again after.
const Matrix& MatrixVon(Sicht s) {
    static const Matrix protan{{{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deutan{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritan{{{1.255528, -0.076749, -0.178779},
                                {-0.078411, 0.930809, 0.147602},
                                {0.004733, 0.691367, 0.303900}}};
    static const Matrix eins{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    switch (s) {
    case Sicht::Protanopie:
        return protan;
    case Sicht::Deuteranopie:
        return deutan;
    case Sicht::Tritanopie:
        return tritan;
    default:
        return eins;
    }
}

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Kodiert(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

Rgb Mal(const Matrix& m, const Rgb& v) {
    Rgb r{};
    for (std::size_t i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

// The greyscale picture takes the luma of the encoded values (ITU-R BT.601
// weights), as a grey screen or print of the picture shows it.
constexpr Rgb Luma{0.299, 0.587, 0.114};

// A pixel as the eye `s` sees it, in linear RGB clamped to the gamut.
Rgb Gesehen(QRgb p, Sicht s) {
    const Rgb kodiert{qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0};
    if (s == Sicht::Grau) {
        const double y = Linear(Luma[0] * kodiert[0] + Luma[1] * kodiert[1] + Luma[2] * kodiert[2]);
        return {y, y, y};
    }
    Rgb r = Mal(MatrixVon(s), {Linear(kodiert[0]), Linear(kodiert[1]), Linear(kodiert[2])});
    for (double& c : r)
        c = std::clamp(c, 0.0, 1.0);
    return r;
}

// Relative luminance of a linear RGB colour, and its CIE L*a*b* (D65).
double Leuchtdichte(const Rgb& c) {
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

Rgb LabVon(const Rgb& c) {
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = Leuchtdichte(c);
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Abstand(const Rgb& a, const Rgb& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// A flower as an eye sees it: the pixels of its picture and of the empty cell
// it is drawn on, both through that eye in L*a*b*.
struct Blume {
    std::vector<QRgb> bild, grund;
};

// A pixel belongs to the flower's visible shape when the eye tells it from
// the empty cell beneath by more than this colour distance (CIE76 in
// L*a*b*): an antialiased rim that fades into the ground is left out.
constexpr double FormSchwelle = 12.0;

struct Gestalt {
    std::vector<bool> maske;
    double helligkeit = 0; // the mean L* of the shape's pixels
};

Gestalt GestaltVon(const Blume& b, Sicht s) {
    Gestalt g;
    g.maske.resize(b.bild.size());
    double summe = 0;
    int zahl = 0;
    for (std::size_t i = 0; i < b.bild.size(); ++i) {
        const Rgb lab = LabVon(Gesehen(b.bild[i], s));
        g.maske[i] = Abstand(lab, LabVon(Gesehen(b.grund[i], s))) > FormSchwelle;
        if (g.maske[i]) {
            summe += lab[0];
            ++zahl;
        }
    }
    g.helligkeit = zahl == 0 ? 0 : summe / zahl;
    return g;
}

// Intersection over union of two shapes.
double Ueberdeckung(const Gestalt& a, const Gestalt& b) {
    int schnitt = 0, vereinigung = 0;
    for (std::size_t i = 0; i < a.maske.size(); ++i) {
        schnitt += a.maske[i] && b.maske[i] ? 1 : 0;
        vereinigung += a.maske[i] || b.maske[i] ? 1 : 0;
    }
    return vereinigung == 0 ? 1.0 : static_cast<double>(schnitt) / vereinigung;
}

Blume Ausschnitt(const QImage& bild, const QImage& grund, const QRect& r) {
    Blume b;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            b.bild.push_back(bild.pixel(x, y));
            b.grund.push_back(grund.pixel(x, y));
        }
    return b;
}

// The eight flowers of one size, index 1..8.
struct Satz {
    const char* name;
    std::array<Blume, 9> blumen;
};

std::vector<Satz> Blumensaetze() {
    const Bilder& bilder = AlleBilder();
    Satz klein{"meadow flowers", {}};
    const QImage leer = kunst::ErzeugeBlume(0, bilder.Maske);
    for (int c = 1; c <= 8; ++c)
        klein.blumen[I(c)] = Ausschnitt(bilder.B[I(c)], leer, bilder.Maske.rect());
    Satz gross{"palette flowers", {}};
    const QImage grund = kunst::ErzeugeGBlume(bilder.Gras, 1, false);
    for (int c = 1; c <= 8; ++c)
        gross.blumen[I(c)] = Ausschnitt(bilder.GBlume, grund, QRect(34 * (c - 1), 0, 34, 34));
    return {klein, gross};
}

// Two flowers stay apart for an eye when their shapes differ (at most this
// overlap: a quarter of the pixels either covers belongs to one of them
// only) or when their mean lightness differs by at least this much. The
// flowers' shapes overlap by 0.82 at most (daisy and the round cross, whose
// lightness differs by 18 or more in every simulation); every other pair
// overlaps by 0.71 at most. A flower and itself redrawn in colours the eye
// merges overlaps by about 1 and differs in lightness by about 0.
constexpr double HoechsteUeberdeckung = 0.75;
constexpr double MindestHelligkeit = 15.0;

bool Unterscheidbar(const Blume& a, const Blume& b, Sicht s) {
    const Gestalt ga = GestaltVon(a, s);
    const Gestalt gb = GestaltVon(b, s);
    return Ueberdeckung(ga, gb) <= HoechsteUeberdeckung ||
           std::abs(ga.helligkeit - gb.helligkeit) >= MindestHelligkeit;
}

TEST(Farbsehen, AchtBlumenBleibenUnterscheidbar) {
    for (const Satz& satz : Blumensaetze())
        for (const Sicht s : Simulationen) {
            std::array<Gestalt, 9> g;
            for (int c = 1; c <= 8; ++c)
                g[I(c)] = GestaltVon(satz.blumen[I(c)], s);
            for (int a = 1; a <= 8; ++a)
                for (int b = a + 1; b <= 8; ++b) {
                    const double ueberdeckung = Ueberdeckung(g[I(a)], g[I(b)]);
                    const double helligkeit = std::abs(g[I(a)].helligkeit - g[I(b)].helligkeit);
                    EXPECT_TRUE(ueberdeckung <= HoechsteUeberdeckung ||
                                helligkeit >= MindestHelligkeit)
                        << satz.name << ", " << Name(s) << ": flowers " << a << " and " << b
                        << " overlap by " << ueberdeckung << " and differ in lightness by "
                        << helligkeit;
                }
        }
}

// The direction in which colours move with the least change to the eye
// `s`: the right singular vector of its matrix for the smallest singular
// value (linear RGB), found by inverse iteration on MᵀM. For protanopia and
// deuteranopia the matrix has rank 2 and the eye sees no change at all along
// it; the tritanopia matrix keeps 16 % of a step along it. In greyscale it
// is a direction of constant luma (encoded RGB).
Rgb Unsichtbar(Sicht s) {
    const auto kreuz = [](const Rgb& a, const Rgb& b) {
        return Rgb{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    const auto einheit = [](Rgb v) {
        const double laenge = std::hypot(v[0], v[1], v[2]);
        return Rgb{v[0] / laenge, v[1] / laenge, v[2] / laenge};
    };
    if (s == Sicht::Grau)
        return einheit(kreuz(Luma, Rgb{1, 1, 1}));
    const Matrix& m = MatrixVon(s);
    Matrix a{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            for (std::size_t k = 0; k < 3; ++k)
                a[i][j] += m[k][i] * m[k][j];
    // The adjugate stands in for the inverse: the direction is all we need,
    // and it also exists where MᵀM is singular.
    Matrix adj{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            adj[j][i] = a[(i + 1) % 3][(j + 1) % 3] * a[(i + 2) % 3][(j + 2) % 3] -
                        a[(i + 1) % 3][(j + 2) % 3] * a[(i + 2) % 3][(j + 1) % 3];
    Rgb v{1, 1, 1};
    for (int schritt = 0; schritt < 100; ++schritt)
        v = einheit(Mal(adj, v));
    return v;
}

// Where two colours count as the same to an eye: closer than this in L*a*b*.
constexpr double Verschmolzen = 2.0;

// The flower `b` with the same shape, every pixel of it moved along the
// direction the eye `s` sees least, as far as the gamut allows and the eye
// still takes the new colour for the old: the flower in colours this eye
// merges.
Blume Umgefaerbt(const Blume& b, Sicht s) {
    const Gestalt normal = GestaltVon(b, Sicht::Normal);
    const Rgb n = Unsichtbar(s);
    const bool grau = s == Sicht::Grau;
    Blume neu = b;
    for (std::size_t i = 0; i < b.bild.size(); ++i) {
        if (!normal.maske[i])
            continue;
        const QRgb p = b.bild[i];
        Rgb c{qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0};
        if (!grau)
            c = {Linear(c[0]), Linear(c[1]), Linear(c[2])};
        // The largest step either way that keeps every channel in 0..1.
        double hoch = 1e9, tief = 1e9;
        for (std::size_t k = 0; k < 3; ++k) {
            if (n[k] > 1e-9) {
                hoch = std::min(hoch, (1 - c[k]) / n[k]);
                tief = std::min(tief, c[k] / n[k]);
            } else if (n[k] < -1e-9) {
                hoch = std::min(hoch, c[k] / -n[k]);
                tief = std::min(tief, (1 - c[k]) / -n[k]);
            }
        }
        const auto pixel = [&](double t) {
            Rgb d = c;
            for (std::size_t k = 0; k < 3; ++k)
                d[k] = std::clamp(d[k] + t * n[k], 0.0, 1.0);
            if (!grau)
                d = {Kodiert(d[0]), Kodiert(d[1]), Kodiert(d[2])};
            return qRgb(static_cast<int>(std::lround(d[0] * 255)),
                        static_cast<int>(std::lround(d[1] * 255)),
                        static_cast<int>(std::lround(d[2] * 255)));
        };
        // Halve the step until the eye takes the new colour for the old.
        double t = hoch >= tief ? hoch : -tief;
        for (int schritt = 0; schritt < 30; ++schritt) {
            if (Abstand(LabVon(Gesehen(pixel(t), s)), LabVon(Gesehen(p, s))) < Verschmolzen)
                break;
            t /= 2;
        }
        neu.bild[i] = pixel(t);
    }
    return neu;
}

// The measure above must catch what it is for: each flower against itself
// redrawn in colours that the simulated eye merges is judged the same
// flower, while a normal eye sees the two colours apart (by a mean distance
// of 30 in L*a*b*; by only 5 for tritanopia, whose matrix merges no two
// colours outright).
TEST(Farbsehen, GleicheFormInVerwechselbarenFarbenFaellt) {
    for (const Satz& satz : Blumensaetze())
        for (const Sicht s : Simulationen)
            for (int c = 1; c <= 8; ++c) {
                SCOPED_TRACE(testing::Message()
                             << satz.name << ", " << Name(s) << ", flower " << c);
                const Blume& a = satz.blumen[I(c)];
                const Blume b = Umgefaerbt(a, s);
                const Gestalt normal = GestaltVon(a, Sicht::Normal);
                double abstand = 0;
                int zahl = 0;
                for (std::size_t i = 0; i < a.bild.size(); ++i)
                    if (normal.maske[i]) {
                        abstand += Abstand(LabVon(Gesehen(a.bild[i], Sicht::Normal)),
                                           LabVon(Gesehen(b.bild[i], Sicht::Normal)));
                        ++zahl;
                    }
                EXPECT_GE(abstand / zahl, s == Sicht::Tritanopie ? 5.0 : 30.0);
                EXPECT_FALSE(Unterscheidbar(a, b, s));
            }
}

// A game some moves on, drawn as the game draws it, with the aids on.
class HilfenImBild : public ::testing::Test {
protected:
    HilfenImBild() : szene(s, e), hilfen(s, e) {
        test::ZeichneNeuesSpiel(s, e, szene, 11);
        for (int zug = 0; zug < 16; ++zug) {
            szene.ZeigeZug(Wachse(s, GierigeFarbe(s, e, s.Spieler(s.AmZug))));
            s.AmZug = static_cast<std::uint8_t>(3 - s.AmZug);
        }
        hilfen.SetzeStellung(1);
        hilfen.SetzeAn(true);
    }

    QImage Gezeigt() const {
        QImage bild = szene.Kopie().copy();
        QPainter p(&bild);
        hilfen.Zeichne(p, szene.Kopie(), bild.rect());
        return bild;
    }

    Spielzustand s;
    Einstellungen e;
    Szene szene;
    Spielhilfen hilfen;
};

// The contrast ratio of two luminances, as the web's accessibility
// guidelines measure it (1 to 21).
double Kontrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The outline of each territory (gold for player 1, white for player 2, over
// a dark under-stroke) against the cells it is drawn over, in contrast
// ratios of luminance, taken at the middle of each side of the outline.
// Corners where a light petal reaches the cell's edge may dip; the outline
// as a whole must keep the 3:1 of a visible graphic (median), and nine in
// ten of its sides 2:1. Measured: gold 3.7 to 4.6 at the median and 2.5 to
// 3.0 at the tenth percentile, white 6.2 to 7.7 and 3.9 to 4.6.
TEST_F(HilfenImBild, UmrissBleibtSichtbar) {
    const QImage bild = Gezeigt();
    const QImage& unter = szene.Kopie();
    constexpr std::array<QPointF, 6> ecken{{{5, 0}, {15, 0}, {20, 9}, {15, 18}, {5, 18}, {0, 9}}};
    for (const int spieler : {1, 2})
        for (const Sicht sicht : Simulationen) {
            SCOPED_TRACE(testing::Message() << "player " << spieler << ", " << Name(sicht));
            std::vector<double> k;
            for (const Randkante& r : hilfen.Umriss(spieler)) {
                const QPointF m = QPointF(Szene::ZellenPosition(r.zelle)) +
                                  (ecken[I(r.seite)] + ecken[I((r.seite + 1) % 6)]) / 2;
                const int x = static_cast<int>(std::floor(m.x()));
                const int y = static_cast<int>(std::floor(m.y()));
                k.push_back(Kontrast(Leuchtdichte(Gesehen(bild.pixel(x, y), sicht)),
                                     Leuchtdichte(Gesehen(unter.pixel(x, y), sicht))));
            }
            ASSERT_GT(k.size(), 50u);
            std::sort(k.begin(), k.end());
            EXPECT_GE(k[k.size() / 2], 3.0);
            EXPECT_GE(k[k.size() / 10], 2.0);
        }
}

// A muted palette slot (a colour that may not be chosen) must read as muted
// and still show its flower to every eye: over the slot the mean L* falls
// by at least 10 against the slot as it is drawn without the aids, and the
// flower's pixels stand off the muted cell ground (its median L*) by at
// least 6 on average. Measured: the slots fall by 14.9 to 22.8, the flowers
// stand off by 8.3 (the blue cross) to 15.7 (the daisy).
TEST_F(HilfenImBild, GedaempfteFarbenBleibenSichtbar) {
    const QImage& ohne = szene.Kopie();
    const std::vector<Satz> saetze = Blumensaetze();
    for (const auto& [a, b] : {std::pair{1, 2}, {3, 4}, {5, 6}, {7, 8}}) {
        s.Spieler1.Farbe = static_cast<std::uint16_t>(a);
        s.Spieler2.Farbe = static_cast<std::uint16_t>(b);
        const QImage bild = Gezeigt();
        for (const int c : {a, b}) {
            int slot = 0;
            for (int k = 1; k <= e.FarbZahl; ++k)
                slot = SlotFarbe(e, k) == c ? k : slot;
            ASSERT_TRUE(hilfen.Gesperrt(slot));
            const QRect r(SlotLinks(e, slot) + 3, 452, 34, 34);
            const Gestalt form = GestaltVon(saetze[1].blumen[I(c)], Sicht::Normal);
            for (const Sicht sicht : Simulationen) {
                SCOPED_TRACE(testing::Message() << "flower " << c << ", " << Name(sicht));
                double vorher = 0, nachher = 0;
                std::vector<double> grund, blume;
                for (int y = 0; y < r.height(); ++y)
                    for (int x = 0; x < r.width(); ++x) {
                        const QPoint p = r.topLeft() + QPoint(x, y);
                        const double l = LabVon(Gesehen(bild.pixel(p), sicht))[0];
                        nachher += l;
                        vorher += LabVon(Gesehen(ohne.pixel(p), sicht))[0];
                        (form.maske[I(y * r.width() + x)] ? blume : grund).push_back(l);
                    }
                EXPECT_GE((vorher - nachher) / (r.width() * r.height()), 10.0);
                std::nth_element(grund.begin(), grund.begin() + grund.size() / 2, grund.end());
                const double g = grund[grund.size() / 2];
                double abweichung = 0;
                for (const double l : blume)
                    abweichung += std::abs(l - g);
                EXPECT_GE(abweichung / static_cast<double>(blume.size()), 6.0);
            }
        }
    }
}

} // namespace
} // namespace fesko
