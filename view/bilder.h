// All pictures of the game, drawn by our own code.
// Sizes and roles are fixed: the scene composes the meadow, the panel and the
// end of the game from them. Every picture is RGB32, so the bitwise AND/XOR
// composition of the flowers works on plain pixel values.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>
#include <memory>

namespace fesko {

struct Bilder {
    std::array<QImage, 9>
        B;         // B[1..8]: 20 x 18, flower of colour c inside the hexagon, black outside
    QImage Maske;  // 20 x 18, hexagon black on white
    QImage Gras;   // 100 x 100, tiled over the scene
    QImage HS, HW; // 24 x 20, vertical and horizontal hedge segment
    std::array<QImage, 5> HE; // HE[1..4] corners: top left, top right, bottom right, bottom left
    std::array<QImage, 5> HM; // HM[1..4] T-joints: left edge, right edge, branch down, branch up
    std::array<QImage, 5> HA; // HA[1..4] end caps: right end, left end, lower end, upper end
    QImage HK1;               // 24 x 20 crossing
    QImage CStart, SStart, LStart, RStart; // 41 x 45 start tiles (C, S, T, M) on white
    QImage KGross;                         // 96 x 24 colour markers, row 0 player 1, row 1 player 2
    QImage GBlume;                         // 272 x 34, eight large flowers on grass-coloured ground
    QImage Ziffern;                        // 140 x 19, digits 0..9 on olive
    QImage GameOver;                       // 360 x 40 banner on grass-coloured ground
    QImage Pokal;                          // 36 x 34 gold cup marked 1, on black
    QImage Vorschau;                       // 398 x 50, the six layout previews, one every 66 px
    QImage Haken, Kreuz, KreuzGrau;   // 16 x 16 button pictures: check mark, red cross, grey cross
    std::array<QImage, 4> IconBilder; // the icon at 16, 32, 48 and 64 pixels square
    QIcon Icon;                       // the application icon, made of IconBilder
};

// Calls f(picture) for every picture of `b` but the icon itself, always in the
// same order; the pictures that exist only to keep the numbering (B[0],
// HE[0], ...) come along as null pictures.
template <class B, class F> void JedesBild(B& b, F&& f) {
    for (auto& bild : b.B)
        f(bild);
    for (auto* bild : {&b.Maske, &b.Gras, &b.HS, &b.HW})
        f(*bild);
    for (auto* reihe : {&b.HE, &b.HM, &b.HA})
        for (auto& bild : *reihe)
            f(bild);
    for (auto* bild :
         {&b.HK1, &b.CStart, &b.SStart, &b.LStart, &b.RStart, &b.KGross, &b.GBlume, &b.Ziffern,
          &b.GameOver, &b.Pokal, &b.Vorschau, &b.Haken, &b.Kreuz, &b.KreuzGrau})
        f(*bild);
    for (auto& bild : b.IconBilder)
        f(bild);
}

// The icon made of its pictures.
QIcon IconAus(const std::array<QImage, 4>& bilder);

// Draws every picture. Needs a QGuiApplication (for fonts).
Bilder ErzeugeBilder();

// The pictures drawn once when the game is built and compiled into it, so
// that the game does not spend its start drawing them (tools/bilddaten).
// Linked only where it is needed: the game and the test comparing it with
// what ErzeugeBilder draws.
Bilder EingebauteBilder();

// Where AlleBilder takes the pictures from; by default ErzeugeBilder. Set
// before the first call of AlleBilder.
void SetzeBildquelle(Bilder (*quelle)());

// The pictures of this run, made at the first call.
const Bilder& AlleBilder();

// The pictures the scene is composed of, drawn at `skala` device pixels per
// scene pixel (above 1): the same drawing as the 1x pictures, with more
// pixels of detail. The flowers B[c] are drawn over their whole cell area;
// the scene cuts out the hexagon itself. The pictures of the dialogs and the
// icon are left null. Made on first need for each scale and kept while
// anyone holds them; call on the main thread only.
std::shared_ptr<const Bilder> FeineBilder(double skala);

// The application icon drawn at groesse x groesse pixels, transparent around
// the hexagon, as the window icon is drawn; the installed theme icons.
QImage IconBild(int groesse);

} // namespace fesko
