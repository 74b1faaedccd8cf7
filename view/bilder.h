// All pictures of the game, drawn by our own code when the program starts.
// Sizes and roles are fixed: the scene composes the meadow, the panel and the
// end of the game from them. Every picture is RGB32, so the bitwise AND/XOR
// composition of the flowers works on plain pixel values.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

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
    QImage Haken, Kreuz, KreuzGrau; // 16 x 16 button pictures: check mark, red cross, grey cross
    QIcon Icon;                     // the application icon
};

// Draws every picture. Needs a QGuiApplication (for fonts).
Bilder ErzeugeBilder();

// The pictures of this run, drawn at the first call.
const Bilder& AlleBilder();

// The application icon drawn at groesse x groesse pixels, transparent around
// the hexagon; the window icon and the installed theme icons are made by it.
QImage IconBild(int groesse);

} // namespace fesko
