// The scene: where cells, hedges, tiles, markers, palette, scores, names and
// the end banner land in `Kopie`, and what reaches the screen.
//
// Most tests draw with test pictures of flat, pairwise different colours, so
// a pixel tells which picture lies on top there, whatever the real artwork
// looks like. The flower tests use the real pictures, whose mask structure
// the AND/XOR technique depends on.
#include "neues_spiel.h"
#include "rules/aufbau.h"
#include "rules/spiel.h"
#include "rules/wiesen.h"
#include "rules/zug.h"
#include "rules/zugfolge.h"
#include "view/szene.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace fesko {
namespace {

// Array indices run as int in these tests and are cast here just before the subscript. A negative
// number would wrap to a huge index, so callers must pass zero or more.
std::size_t I(int i) {
    return static_cast<std::size_t>(i);
}

// Colour number n of the test pictures: never black, never white, and the
// red channel alone tells them apart.
QRgb Testfarbe(int n) {
    // Number 20 gives (36, 180, 228), since 740 mod 256 is 228. Red grows and green falls by one
    // per number, so with the numbers used here, up to 101, both stay inside 0 to 255 and no two
    // colours meet.
    return qRgb(16 + n, 200 - n, (n * 37) % 256);
}

// These numbers must stay apart from each other and from the flower colours, which are numbered
// from 1. The commented offsets count as taken: markers fill 60 to 75, as row 1 with colour 8
// gives 60 + 8 + 7, and digits fill 90 to 99, right up to the banner at 100. A new entry that
// lands in such a range would make two pictures look alike, and a wrong picture could then pass a
// pixel check.
enum Farbnummer {
    GrasFarbe = 20,
    HSFarbe,
    HWFarbe,
    HK1Farbe,
    HEFarbe = 30,      // + 1..4
    HMFarbe = 35,      // + 1..4
    HAFarbe = 40,      // + 1..4
    KachelFarbe = 50,  // + 0..3: C, S, T, M
    MarkerFarbe = 60,  // + 8 * row + colour - 1
    PaletteFarbe = 80, // + colour
    ZiffernFarbe = 90, // + digit
    BannerFarbe = 100,
    PokalFarbe = 101,
};

QImage Flach(int w, int h, QRgb farbe) {
    // A QImage of a given size starts with undefined pixels, so it has to be filled before
    // anything reads it.
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// A picture of ground colour `grund` with a solid block inside, away from the
// bottom left corner that names the transparent colour.
QImage MitKern(int w, int h, QRgb grund, QRgb kern) {
    QImage bild = Flach(w, h, grund);
    QPainter p(&bild);
    // The block keeps 4 pixels from each side, so both dimensions must exceed 8. A 41 x 45 tile
    // gets a 33 x 37 block, a 36 x 34 cup one of 28 x 26; the tile and banner tests rely on these
    // figures.
    p.fillRect(QRect(4, 4, w - 8, h - 8), QColor(kern));
    return bild;
}

// Slices of `breite` x `hoehe` side by side, slice i in colour `farbe(i)`.
QImage Streifen(int zahl, int breite, int hoehe, int reihen, int erste) {
    // Numbers run on from row to row: slice i of row r has colour erste + r * zahl + i. In the
    // marker strip, slice 2 of row 1 is 60 + 8 + 2 = 70. The rectangles cover the image without
    // gaps, so no undefined pixel is left.
    QImage bild(zahl * breite, hoehe * reihen, QImage::Format_RGB32);
    QPainter p(&bild);
    for (int r = 0; r < reihen; ++r)
        for (int i = 0; i < zahl; ++i)
            p.fillRect(QRect(i * breite, r * hoehe, breite, hoehe),
                       QColor(Testfarbe(erste + r * zahl + i)));
    return bild;
}

Bilder TestBilder() {
    // Starting from the real set keeps the mask and whatever is not replaced below. The
    // replacements keep to fixed sizes, because the position checks count on them.
    Bilder b = AlleBilder();
    for (int c = 1; c <= FarbenGesamt; ++c) {
        // Flowers are coloured only where the mask is black and stay black elsewhere. Black is
        // neutral for XOR, so the area around the hexagon keeps its old pixels when the flower is
        // drawn; a fully flat picture would spoil the neighbours.
        QImage blume = Flach(20, 18, qRgb(0, 0, 0));
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 20; ++x)
                if (b.Maske.pixel(x, y) == qRgb(0, 0, 0))
                    blume.setPixel(x, y, Testfarbe(c));
        b.B[I(c)] = blume;
    }
    b.Gras = Flach(100, 100, Testfarbe(GrasFarbe));
    b.HS = Flach(24, 20, Testfarbe(HSFarbe));
    b.HW = Flach(24, 20, Testfarbe(HWFarbe));
    b.HK1 = Flach(24, 20, Testfarbe(HK1Farbe));
    for (int i = 1; i <= 4; ++i) {
        b.HE[I(i)] = Flach(24, 20, Testfarbe(HEFarbe + i));
        b.HM[I(i)] = Flach(24, 20, Testfarbe(HMFarbe + i));
        b.HA[I(i)] = Flach(24, 20, Testfarbe(HAFarbe + i));
    }
    const QRgb weiss = qRgb(255, 255, 255);
    b.CStart = MitKern(41, 45, weiss, Testfarbe(KachelFarbe));
    b.SStart = MitKern(41, 45, weiss, Testfarbe(KachelFarbe + 1));
    b.LStart = MitKern(41, 45, weiss, Testfarbe(KachelFarbe + 2));
    b.RStart = MitKern(41, 45, weiss, Testfarbe(KachelFarbe + 3));
    b.KGross = Streifen(8, 12, 12, 2, MarkerFarbe);
    // Colours count from 1 but slices from 0, so the strip begins at PaletteFarbe + 1: slice c - 1
    // then carries number PaletteFarbe + c, the value the palette test looks for.
    b.GBlume = Streifen(8, 34, 34, 1, PaletteFarbe + 1);
    b.Ziffern = Streifen(10, 14, 19, 1, ZiffernFarbe);
    b.GameOver = Flach(360, 40, Testfarbe(BannerFarbe));
    // The cup's ground is black where the tiles have white. The banner test expects the banner to
    // show through this 4 pixel border.
    b.Pokal = MitKern(36, 34, qRgb(0, 0, 0), Testfarbe(PokalFarbe));
    return b;
}

const Bilder& Testbilder() {
    // Built on the first call and shared by later tests, so the pixel loops run once per process.
    static const Bilder b = TestBilder();
    return b;
}

// Stands in for the screen and notes the rectangles it is asked to show, in order. The list only
// grows, so a test that counts entries clears it right before the step it examines.
struct Aufnahme : Bildschirm {
    std::vector<QRect> gezeigt;
    void Zeige(const QRect& bereich) override { gezeigt.push_back(bereich); }
};

class SzeneTest : public ::testing::Test {
protected:
    // Members are constructed in the order they are declared, so s and e must stay above szene,
    // which takes them here. The recorder comes after szene and is therefore attached in the body,
    // once it exists. Tests change s and e later and expect the next drawing to follow them.
    explicit SzeneTest(const Bilder& bilder = Testbilder()) : szene(s, e, bilder) {
        szene.SetzeBildschirm(&bildschirm);
    }

    // The drawing of a new game: background, meadow, opening moves, panel.
    void NeuesSpiel(std::uint64_t seed = 1) { test::ZeichneNeuesSpiel(s, e, szene, seed); }

    QRgb Pixel(int x, int y) const { return szene.Kopie().pixel(x, y); }
    QRgb Pixel(QPoint p) const { return szene.Kopie().pixel(p); }

    Spielzustand s;
    Einstellungen e;
    Szene szene;
    Aufnahme bildschirm;
};

// Is (x, y) of the 20 x 18 cell area inside the hexagon?
bool ImSechseck(int x, int y) {
    // Valid only for x from 0 to 19 and y from 0 to 17; callers check or loop within these bounds,
    // because QImage::pixel gives no usable value outside the picture.
    return AlleBilder().Maske.pixel(x, y) == qRgb(0, 0, 0);
}

QPoint Mitte(int k) {
    return Szene::ZellenPosition(k) + QPoint(10, 9);
}

TEST(ZellenPosition, FollowsRowAndColumn) {
    // Rows hold 24 cells spaced 30 pixels apart, so cell 24 lies at 38 + 23 * 30 = 728. The next
    // row starts 15 pixels further left and 9 lower, and cell 49 is back at x 38. Cell 1033 opens
    // the row after 43 full ones: 24 + 43 * 9 = 411.
    const struct {
        int k;
        QPoint pos;
    } faelle[] = {{1, {38, 24}},  {24, {728, 24}},   {25, {23, 33}},    {48, {713, 33}},
                  {49, {38, 42}}, {1033, {23, 411}}, {1056, {713, 411}}};
    for (const auto& f : faelle)
        EXPECT_EQ(Szene::ZellenPosition(f.k), f.pos) << "cell " << f.k;
}

// Start tile and marker of a centre in an even row (49, 1008) and an odd row (512, 521).
TEST(Kachelposition, TileAndMarkerOfACentre) {
    // The marker lies 15 right of and 17 below the tile's corner in these cases. The tile is not
    // at a fixed distance from its cell: cell 49 at (38, 42) has it 13 pixels higher, cell 512 at
    // (233, 213) 14 pixels higher.
    const struct {
        int zentrum;
        QPoint kachel, marker;
    } faelle[] = {{49, {28, 29}, {43, 46}},
                  {1008, {703, 379}, {718, 396}},
                  {512, {223, 199}, {238, 216}},
                  {521, {493, 199}, {508, 216}}};
    for (const auto& f : faelle) {
        EXPECT_EQ(Szene::Kachelposition(f.zentrum), f.kachel) << "centre " << f.zentrum;
        EXPECT_EQ(Szene::Markerposition(f.zentrum), f.marker) << "centre " << f.zentrum;
    }
}

// The flower replaces exactly the cell's hexagon, with the real pictures.
class BlumeTest : public SzeneTest {
protected:
    BlumeTest() : SzeneTest(AlleBilder()) {}
};

TEST_F(BlumeTest, ReplacesOnlyTheHexagon) {
    NeuesSpiel();
    const Bilder& b = AlleBilder();
    for (const int k : {1, 25, 48, 530, 1033, 1056}) {
        // The deep copy freezes the scene before the flower is drawn, so later drawing cannot
        // change the reference.
        const QImage vorher = szene.Kopie().copy();
        const QPoint pos = Szene::ZellenPosition(k);
        // Picks a colour the cell does not have yet; redrawing the same one would leave the
        // picture unchanged and prove nothing.
        const int farbe = s.Blumen[I(k)] == 3 ? 5 : 3;
        szene.ZeichneBlume(k, farbe);
        const QImage einmal = szene.Kopie().copy();
        for (int y = 0; y < Szene::Hoehe; ++y)
            for (int x = 0; x < Szene::Breite; ++x) {
                const QPoint d = QPoint(x, y) - pos;
                // The range checks must come first: they stop ImSechseck from reading the mask
                // outside its 20 x 18 pixels. The loop visits the whole scene, so a stray pixel
                // far from the cell is caught as well.
                const bool innen = d.x() >= 0 && d.x() < 20 && d.y() >= 0 && d.y() < 18 &&
                                   ImSechseck(d.x(), d.y());
                const QRgb erwartet = innen ? b.B[I(farbe)].pixel(d) : vorher.pixel(x, y);
                ASSERT_EQ(einmal.pixel(x, y), erwartet) << "cell " << k << " at " << x << "," << y;
            }

        // The same through the painter's AND and XOR raster operations.
        QImage bezug = vorher.copy();
        {
            // AND with the mask clears the hexagon, where the mask is black, and keeps what lies
            // under white. XOR then puts the flower into the cleared pixels and leaves the rest
            // alone where the flower picture is black. The inner block ends the painter before the
            // image is compared.
            QPainter p(&bezug);
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            p.drawImage(pos, b.Maske);
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.drawImage(pos, b.B[I(farbe)]);
        }
        EXPECT_EQ(einmal, bezug) << "cell " << k;

        // XOR alone would cancel the flower on a second drawing. Clearing with the mask first
        // makes the result independent of what was there.
        szene.ZeichneBlume(k, farbe);
        EXPECT_EQ(szene.Kopie(), einmal) << "cell " << k << " drawn twice";

        // Another colour and back: nothing of the other colour remains.
        szene.ZeichneBlume(k, farbe % 8 + 1);
        // Colour 3 turns into 4 and 5 into 6, so the picture has to differ here; without this the
        // return to the first colour would show nothing.
        EXPECT_NE(szene.Kopie(), einmal);
        szene.ZeichneBlume(k, farbe);
        EXPECT_EQ(szene.Kopie(), einmal) << "cell " << k << " recoloured";
    }
}

TEST_F(SzeneTest, PaletteSlotsAndFrame) {
    // The row of slots stays centred: each colour fewer moves its start by half of the 45 pixel
    // step, fraction dropped. Eight colours start at 211, seven at 233 (211 + 22.5), six at 256,
    // five at 278. The frame begins 4 pixels left of its slot. Index 0 of the flags is unused, as
    // colours count from 1.
    const struct {
        std::array<std::uint8_t, 9> aktiv;
        int ersterSlot;
        int rahmen;
    } faelle[] = {
        {{0, 1, 1, 1, 1, 1, 1, 1, 1}, 211, 207},
        {{0, 1, 0, 1, 1, 0, 1, 0, 1}, 278, 274},
        {{0, 0, 1, 1, 1, 1, 1, 1, 0}, 256, 252},
        {{0, 1, 1, 1, 1, 1, 1, 1, 0}, 233, 229},
    };
    for (const auto& f : faelle) {
        e.BlumenAktiv = f.aktiv;
        // The number of colours has to agree with the flags; it is also the number of the last
        // slot, whose frame is checked below.
        e.FarbZahl = static_cast<std::uint8_t>(AktiveFarben(e));
        szene.ShowBackground();
        EXPECT_EQ(szene.AuswahlRechteck(1), QRect(f.rahmen, 449, 42, 40));
        EXPECT_EQ(szene.AuswahlRechteck(e.FarbZahl).x(), f.rahmen + 45 * (e.FarbZahl - 1));

        int x = f.ersterSlot;
        for (int c = 1; c <= FarbenGesamt; ++c) {
            // An inactive colour is skipped without moving x, so the slots close up. In the second
            // case colours 1, 3, 4, 6 and 8 stand at 278, 323, 368, 413 and 458.
            if (f.aktiv[I(c)] != 1)
                continue;
            const QRgb slot = Testfarbe(PaletteFarbe + c);
            SCOPED_TRACE(::testing::Message() << "colour " << c << " slot at " << x);
            // Two opposite corners inside the 34 x 34 slot and, after them, one point just beyond
            // each side pin down its exact place and size.
            for (const QPoint p : {QPoint(x, 452), QPoint(x + 33, 485)})
                EXPECT_EQ(Pixel(p), slot);
            for (const QPoint p :
                 {QPoint(x - 1, 460), QPoint(x + 34, 460), QPoint(x, 451), QPoint(x, 486)})
                EXPECT_EQ(Pixel(p), Testfarbe(GrasFarbe));
            x += 45;
        }
        EXPECT_TRUE(bildschirm.gezeigt.empty()) << "the background goes to the scene only";
    }
}

// Pictures that are drawn over others are whole and on top, in their place.
TEST_F(SzeneTest, HedgePicturesInTheirOrder) {
    const struct {
        int wiese;
        QPoint ecke;
        int farbe;
    } faelle[] = {
        {1, {0, 2}, HEFarbe + 1},     {1, {748, 2}, HEFarbe + 2},   {1, {748, 488}, HEFarbe + 3},
        {1, {0, 488}, HEFarbe + 4},   {1, {0, 430}, HMFarbe + 1},   {1, {748, 430}, HMFarbe + 2},
        {1, {180, 430}, HMFarbe + 3}, {1, {568, 488}, HMFarbe + 4}, {1, {568, 450}, HSFarbe},
        {2, {207, 212}, HAFarbe + 2}, {2, {525, 212}, HAFarbe + 1}, {3, {224, 2}, HMFarbe + 3},
        {3, {224, 192}, HAFarbe + 3}, {3, {509, 430}, HMFarbe + 4}, {3, {509, 233}, HAFarbe + 4},
        {4, {359, 212}, HK1Farbe},    {4, {237, 212}, HAFarbe + 2}, {4, {359, 125}, HAFarbe + 4},
        {5, {0, 221}, HMFarbe + 1},   {5, {748, 221}, HMFarbe + 2}, {5, {373, 2}, HMFarbe + 3},
        {5, {613, 221}, HAFarbe + 2}, {6, {149, 113}, HEFarbe + 1}, {6, {599, 329}, HEFarbe + 3},
        {6, {240, 329}, HAFarbe + 1}, {6, {510, 113}, HAFarbe + 2},
    };
    for (const auto& f : faelle) {
        e.Wiese = static_cast<std::uint8_t>(f.wiese);
        szene.ShowBackground();
        // The four corner pixels of a 24 x 20 picture. If a hedge picture drawn later overlapped
        // one of them, its colour would show here, which is how the table fixes the drawing order.
        for (const QPoint d : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 19), QPoint(23, 19)})
            EXPECT_EQ(Pixel(f.ecke + d), Testfarbe(f.farbe))
                << "layout " << f.wiese << " at " << f.ecke.x() << "," << f.ecke.y() << " + "
                << d.x() << "," << d.y();
    }
    // Layout 1 leaves the meadow to the grass.
    e.Wiese = 1;
    szene.ShowBackground();
    // The bounds are the inner edges of the frame: the upper pictures start at y 2 and are 20
    // high, the left ones are 24 wide, and the right and lower ones begin at 748 and 430.
    for (int y = 22; y < 430; ++y)
        for (int x = 24; x < 748; ++x)
            ASSERT_EQ(Pixel(x, y), Testfarbe(GrasFarbe)) << x << "," << y;
}

// The hedges of a layout reach into its hedge cells and cover no other cell's middle,
// and after the set-up no hedge cell carries a flower.
TEST_F(SzeneTest, HedgesLieOverHedgeCells) {
    const QRgb gras = Testfarbe(GrasFarbe);
    for (int wiese = 1; wiese <= WiesenZahl; ++wiese) {
        SCOPED_TRACE(::testing::Message() << "layout " << wiese);
        e.Wiese = static_cast<std::uint8_t>(wiese);
        szene.ShowBackground();
        // A hedge ends a few pixels short of the middle of the last cell of a
        // run, so a hedge cell only needs hedge somewhere in its hexagon.
        for (int k = 1; k <= ZellenZahl; ++k) {
            // Works on the bare background, before flowers are drawn; any colour other than grass
            // is therefore hedge.
            if (!IstHecke(wiese, k)) {
                EXPECT_EQ(Pixel(Mitte(k)), gras) << "hedge over the middle of cell " << k;
                continue;
            }
            bool bedeckt = false;
            const QPoint pos = Szene::ZellenPosition(k);
            for (int y = 0; y < 18 && !bedeckt; ++y)
                for (int x = 0; x < 20 && !bedeckt; ++x)
                    bedeckt = ImSechseck(x, y) && Pixel(pos + QPoint(x, y)) != gras;
            EXPECT_TRUE(bedeckt) << "no hedge on hedge cell " << k;
        }

        NeuesSpiel();
        std::set<QRgb> blumen;
        for (int c = 1; c <= FarbenGesamt; ++c)
            blumen.insert(Testfarbe(c));
        // Only pixels inside the hexagon count, because the 20 x 18 areas of neighbouring cells
        // overlap. Cell 1 covers x 38 to 57 and cell 25 covers x 23 to 42, so a corner of one area
        // may rightly show the neighbour's flower.
        for (const int k : Heckenzellen(wiese)) {
            const QPoint pos = Szene::ZellenPosition(k);
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 20; ++x)
                    if (ImSechseck(x, y)) {
                        ASSERT_FALSE(blumen.count(Pixel(pos + QPoint(x, y))))
                            << "flower on hedge cell " << k;
                    }
        }
    }
}

TEST_F(SzeneTest, StartTilesAndMarkers) {
    const struct {
        int startPos;
        int gegner;
        QPoint kachel1, kachel2;
        int farbe1, farbe2;
    } faelle[] = {
        {0, 0, {28, 29}, {703, 379}, KachelFarbe, KachelFarbe + 1},
        {0, 1, {28, 29}, {703, 379}, KachelFarbe + 2, KachelFarbe + 3},
        {1, 0, {223, 199}, {493, 199}, KachelFarbe, KachelFarbe + 1},
        {1, 1, {223, 199}, {493, 199}, KachelFarbe + 2, KachelFarbe + 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "start " << f.startPos << " opponent " << f.gegner);
        e.StartPos = static_cast<std::uint8_t>(f.startPos);
        e.Gegner = static_cast<std::uint8_t>(f.gegner);
        NeuesSpiel();
        for (const int spieler : {1, 2}) {
            // The probe at (20, 8) lies inside the tile's coloured block but above the marker,
            // which covers rows 17 to 28 of the tile. The probe at (1, 1) lies in the 4 pixel
            // border.
            const QPoint kachel = spieler == 1 ? f.kachel1 : f.kachel2;
            // The tile's own colour in its middle, and its white ground left out.
            EXPECT_EQ(Pixel(kachel + QPoint(20, 8)), Testfarbe(spieler == 1 ? f.farbe1 : f.farbe2));
            EXPECT_NE(Pixel(kachel + QPoint(1, 1)), qRgb(255, 255, 255));

            const QPoint marker = kachel + QPoint(15, 17);
            EXPECT_EQ(Szene::Markerposition(s.MarkerPos[I(spieler)]), marker);
            const int farbe = s.Spieler(spieler).Farbe;
            // Columns of the marker strip are colours and rows are players: player 2 with colour 3
            // takes the square at (24, 12).
            const QRect quelle(12 * (farbe - 1), 12 * (spieler - 1), 12, 12);
            EXPECT_EQ(szene.Kopie().copy(QRect(marker, QSize(12, 12))),
                      Testbilder().KGross.copy(quelle));
            EXPECT_NE(Pixel(marker - QPoint(1, 1)), Testfarbe(MarkerFarbe));
        }
    }
}

TEST_F(SzeneTest, MoveShowsMarkerScoresAndWholeScene) {
    NeuesSpiel();
    // The set-up has already reported to the screen, since SpielerWechsel does so; only the move
    // should be counted.
    bildschirm.gezeigt.clear();
    s.AmZug = 2;
    // Finds a colour that neither player holds by stepping round the eight. With own colour 8 and
    // the other player on 1, the first step gives 1 and the second 2.
    int farbe = s.Spieler2.Farbe % 8 + 1;
    if (farbe == s.Spieler1.Farbe)
        farbe = farbe % 8 + 1;
    szene.ZeigeZug(Wachse(s, farbe));
    const QPoint m = Szene::Markerposition(s.MarkerPos[2]);
    EXPECT_EQ(szene.Kopie().copy(m.x(), m.y(), 12, 12),
              Testbilder().KGross.copy(12 * (s.Spieler2.Farbe - 1), 12, 12, 12));
    ASSERT_EQ(bildschirm.gezeigt.size(), 1u);
    EXPECT_EQ(bildschirm.gezeigt[0], QRect(0, 0, Szene::Breite, Szene::Hoehe));
}

TEST(Anzeigetext, ThreeCharactersWithLeadingZeros) {
    // Shorter numbers are padded to three digits, longer ones keep their first three, so 1024
    // reads 102. Negative scores read 000.
    const struct {
        int punkte;
        const char* text;
    } faelle[] = {{0, "000"},    {7, "007"},     {42, "042"}, {521, "521"},
                  {1024, "102"}, {99999, "999"}, {-6, "000"}, {-1, "000"}};
    for (const auto& f : faelle)
        EXPECT_EQ(Szene::Anzeigetext(f.punkte), f.text) << f.punkte;
}

TEST_F(SzeneTest, ScoresFromDigitSlices) {
    szene.ShowBackground();
    const struct {
        int punkte1, punkte2;
        const char *text1, *text2;
    } faelle[] = {{7, 42, "007", "042"}, {1024, 0, "102", "000"}, {-6, 999, "000", "999"}};
    for (const auto& f : faelle) {
        // The score shown is Anzahl less 6, so 13 cells read 007. An Anzahl of 0 gives -6 and must
        // read 000 instead of wrapping round in the unsigned type.
        s.Spieler1.Anzahl = static_cast<std::uint16_t>(f.punkte1 + 6);
        s.Spieler2.Anzahl = static_cast<std::uint16_t>(f.punkte2 + 6);
        szene.ZeigeErgebnis();
        for (const int spieler : {1, 2}) {
            const char* text = spieler == 1 ? f.text1 : f.text2;
            for (int i = 0; i < 3; ++i) {
                const int d = text[i] - '0';
                // Digits stand 14 pixels apart, so the third one of player 2 is at 649 + 28 = 677.
                const QRect ziel(QPoint((spieler == 1 ? 81 : 649) + 14 * i, 467), QSize(14, 19));
                EXPECT_EQ(szene.Kopie().copy(ziel), Testbilder().Ziffern.copy(14 * d, 0, 14, 19))
                    << "player " << spieler << " digit " << i + 1 << " of " << text;
            }
        }
    }
    EXPECT_TRUE(bildschirm.gezeigt.empty()) << "scores reach the screen with the next full copy";
}

// The names: where they stand, in which colour, and that nothing else changes.
class NamenTest : public SzeneTest {
protected:
    NamenTest() { szene.ShowBackground(); }

    // The name lettered by hand at x on a black 154 x 13 surface.
    QImage Erwartet(const std::string& name, int x, QColor farbe) const {
        // The text rectangle is far wider than the surface, so it is the surface's edge at 154
        // that cuts a long name. Black marks the pixels without lettering, which PruefeName
        // replaces by grass.
        QImage bild(154, 13, QImage::Format_RGB32);
        bild.fill(Qt::black);
        QPainter p(&bild);
        p.setFont(szene.NamenSchrift());
        p.setPen(farbe);
        p.drawText(QRect(x, 0, 1000, 13), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromStdString(name));
        return bild;
    }

    int Breite(const std::string& name) const {
        // Measured with the scene's own font, as widths depend on the fonts installed; fixed pixel
        // numbers would fail on another machine.
        return QFontMetrics(szene.NamenSchrift()).horizontalAdvance(QString::fromStdString(name));
    }

    // Compares the name box at `ecke` with the expected lettering over grass.
    void PruefeName(QPoint ecke, const QImage& erwartet) const {
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 154; ++x) {
                const QRgb buchstabe = erwartet.pixel(x, y);
                const QRgb soll = buchstabe == qRgb(0, 0, 0) ? Testfarbe(GrasFarbe) : buchstabe;
                ASSERT_EQ(Pixel(ecke + QPoint(x, y)), soll) << "at " << x << "," << y;
            }
    }
};

TEST_F(NamenTest, FontFitsTenWideLetters) {
    const QFontMetrics fm(szene.NamenSchrift());
    EXPECT_LE(fm.height(), 13);
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("WWWWWWWWWW")), 154);
    EXPECT_GE(fm.height(), 10) << "legible";
}

TEST_F(NamenTest, MoverInRedOtherInWhite) {
    e.Name1 = "COMPUTER";
    e.Name2 = "SPIELER 1";
    const QPoint links(25, 452), rechts(593, 452);
    for (const int amZug : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "to move " << amZug);
        // A fresh background in each round removes the names of the round before, so no red letter
        // remains under a white one.
        szene.ShowBackground();
        s.AmZug = static_cast<std::uint8_t>(amZug);
        bildschirm.gezeigt.clear();
        szene.SpielerWechsel();
        const QColor rot(255, 0, 0), weiss(255, 255, 255);
        PruefeName(links,
                   Erwartet(e.Name1, Szene::NamenX(Breite(e.Name1)), amZug == 1 ? rot : weiss));
        PruefeName(rechts,
                   Erwartet(e.Name2, Szene::NamenX(Breite(e.Name2)), amZug == 2 ? rot : weiss));
        ASSERT_EQ(bildschirm.gezeigt.size(), 1u);
        // Built from two points, a QRect includes both corners: this one is 725 wide and 14 high,
        // one row more than the name boxes.
        EXPECT_EQ(bildschirm.gezeigt[0], QRect(QPoint(25, 452), QPoint(749, 465)));
    }
}

TEST_F(NamenTest, CentredWithFractionDroppedAndCutWhenTooWide) {
    // The slack is halved and rounded down: (154 - 101) / 2 is 26.5 and becomes 26. A name wider
    // than the box starts at 0 and never left of it.
    EXPECT_EQ(Szene::NamenX(101), 26);
    EXPECT_EQ(Szene::NamenX(154), 0);
    EXPECT_EQ(Szene::NamenX(155), 0);
    EXPECT_EQ(Szene::NamenX(0), 77);

    // A name with odd slack, found among plain names.
    std::string ungerade;
    // Only an odd slack shows whether the fraction is dropped, and which name has one depends on
    // the font. Names wider than the box do not qualify, since the remainder of a negative odd
    // number is -1.
    for (const char* name :
         {"SPIELER", "COMPUTER", "ANNA", "BERND", "SPIELER 1", "OTTO", "EVA", "KARL", "MIA", "JAN"})
        if ((154 - Breite(name)) % 2 == 1) {
            ungerade = name;
            break;
        }
    ASSERT_FALSE(ungerade.empty()) << "no name with odd slack";
    const std::string zuBreit(16, 'W');
    ASSERT_GT(Breite(zuBreit), 154);

    e.Name1 = ungerade;
    e.Name2 = zuBreit;
    s.AmZug = 2;
    szene.SpielerWechsel();
    const int x = (154 - Breite(ungerade)) / 2;
    PruefeName({25, 452}, Erwartet(ungerade, x, Qt::white));
    PruefeName({593, 452}, Erwartet(zuBreit, 0, QColor(255, 0, 0)));
}

// Whatever the names hold, only the two name boxes change.
TEST_F(NamenTest, AnyNameStaysInsideItsBox) {
    const QRect links(25, 452, 154, 13), rechts(593, 452, 154, 13);
    // Right-to-left text can turn left alignment round, a line break can open a second line, and
    // forty letters run past the edge; none of it may leave the box.
    const std::string namen[] = {"",          "ÄÖÜ ß",
                                 "שלום עולם", "مرحبا بالعالم",
                                 "😀😀😀",       "ｗｉｄｅｗｉｄｅ",
                                 "a\nb\tc",   std::string(40, 'M')};
    for (const auto& name : namen) {
        szene.ShowBackground();
        const QImage vorher = szene.Kopie().copy();
        e.Name1 = name;
        e.Name2 = name;
        szene.SpielerWechsel();
        // Blank both boxes in both pictures: what remains must be equal.
        auto ohneNamen = [&](QImage bild) {
            // The picture comes in by value, so blanking the boxes leaves the scene itself
            // untouched.
            QPainter p(&bild);
            p.fillRect(links, Qt::black);
            p.fillRect(rechts, Qt::black);
            return bild;
        };
        EXPECT_EQ(ohneNamen(szene.Kopie()), ohneNamen(vorher)) << name;
        if (name.empty()) {
            EXPECT_EQ(szene.Kopie(), vorher) << "an empty name letters nothing";
        }
    }
}

TEST_F(SzeneTest, BannerAndCupOnTheWinnersSide) {
    for (const int sieger : {1, 2}) {
        szene.ShowBackground();
        bildschirm.gezeigt.clear();
        szene.ZeigeSpielende(sieger);
        // The cup stands 9 pixels in from the banner's end on either side: 206 + 9 = 215 on the
        // left, and 521 + 36 = 557 leaves columns 557 to 565 on the right.
        const QPoint pokal = sieger == 1 ? QPoint(215, 452) : QPoint(521, 452);
        const QRect banner(206, 449, 360, 40);
        for (int y = banner.top(); y <= banner.bottom(); ++y)
            for (int x = banner.left(); x <= banner.right(); ++x) {
                // Only the 28 x 26 block inside the cup's picture is cup; its black border has to
                // let the banner through.
                const bool becher = QRect(4, 4, 28, 26).contains(QPoint(x, y) - pokal);
                ASSERT_EQ(Pixel(x, y), Testfarbe(becher ? PokalFarbe : BannerFarbe))
                    << "winner " << sieger << " at " << x << "," << y;
            }
        // The banner ends at its own edges.
        for (const QPoint p : {banner.topLeft() - QPoint(1, 0), banner.topRight() + QPoint(1, 0),
                               banner.bottomLeft() + QPoint(0, 1), banner.topLeft() - QPoint(0, 1)})
            EXPECT_NE(Pixel(p), Testfarbe(BannerFarbe));
        // The comparison also fixes the order and number of reports: the banner first, then the
        // cup drawn on it.
        const std::vector<QRect> gezeigt{banner, QRect(pokal, QSize(36, 34))};
        EXPECT_EQ(bildschirm.gezeigt, gezeigt);
    }
}

} // namespace
} // namespace fesko
