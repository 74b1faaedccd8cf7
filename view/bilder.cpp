// Draws every picture of the game. The pictures are grouped by
// kind in bilder_blumen.cpp (cells and flowers), bilder_wiese.cpp (grass,
// hedges, layout previews) and bilder_tafel.cpp (start tiles, markers, digits,
// banner, cup, button pictures).
#include "bilder.h"

#include "bilder_intern.h"

#include <QCoreApplication>
#include <QPixmap>
#include <utility>

namespace fesko {

namespace kunst {

QImage Flaeche(int w, int h, QColor farbe) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

QFont Schrift(int pixel, bool fett) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixel);
    f.setBold(fett);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

bool ImHexagon(int x, int y) {
    // Corners (5,0), (15,0), (20,9), (15,18), (5,18), (0,9), tested at the
    // pixel centre in doubled coordinates so the arithmetic stays exact.
    const int px = 2 * x + 1;
    const int py = 2 * y + 1;
    return py >= 0 && py < 36 && 9 * px + 5 * py >= 90 && 9 * px - 5 * py >= -90 &&
           9 * px - 5 * py < 270 && 9 * px + 5 * py < 450;
}

QImage GrasAusschnitt(const QImage& gras, int w, int h, int x0, int y0) {
    QImage bild(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bild.setPixel(x, y, GrasBei(gras, x0 + x, y0 + y));
    return bild;
}

} // namespace kunst

Bilder ErzeugeBilder() {
    using namespace kunst;
    Bilder b;
    b.Maske = ErzeugeMaske();
    for (int c = 1; c <= 8; ++c)
        b.B[static_cast<std::size_t>(c)] = ErzeugeBlume(c, b.Maske);
    b.Gras = ErzeugeGras();

    b.HS = ErzeugeHecke(Oben | Unten, b.Gras);
    b.HW = ErzeugeHecke(Links | Rechts, b.Gras);
    const int ecken[5] = {0, Rechts | Unten, Links | Unten, Links | Oben, Rechts | Oben};
    const int gabeln[5] = {0, Oben | Unten | Rechts, Oben | Unten | Links, Links | Rechts | Unten,
                           Links | Rechts | Oben};
    const int enden[5] = {0, Links, Rechts, Oben, Unten};
    for (std::size_t i = 1; i <= 4; ++i) {
        b.HE[i] = ErzeugeHecke(ecken[i], b.Gras);
        b.HM[i] = ErzeugeHecke(gabeln[i], b.Gras);
        b.HA[i] = ErzeugeHecke(enden[i], b.Gras);
    }
    b.HK1 = ErzeugeHecke(Oben | Rechts | Unten | Links, b.Gras);

    b.CStart = ErzeugeStartkachel(QLatin1Char('C'));
    b.SStart = ErzeugeStartkachel(QLatin1Char('S'));
    b.LStart = ErzeugeStartkachel(QLatin1Char('T'));
    b.RStart = ErzeugeStartkachel(QLatin1Char('M'));
    b.KGross = ErzeugeKugeln();
    b.GBlume = ErzeugeGBlume(b.Gras);
    b.Ziffern = ErzeugeZiffern();
    b.GameOver = ErzeugeGameOver(b.Gras);
    b.Pokal = ErzeugePokal();
    b.Vorschau = ErzeugeVorschau(b.Gras);
    b.Haken = ErzeugeHaken();
    b.Kreuz = ErzeugeKreuz(false);
    b.KreuzGrau = ErzeugeKreuz(true);
    const int groessen[4] = {16, 32, 48, 64};
    for (std::size_t i = 0; i < b.IconBilder.size(); ++i)
        b.IconBilder[i] = ErzeugeIconBild(groessen[i]);
    b.Icon = IconAus(b.IconBilder);
    return b;
}

QIcon IconAus(const std::array<QImage, 4>& bilder) {
    QIcon icon;
    for (const QImage& bild : bilder)
        icon.addPixmap(QPixmap::fromImage(bild));
    return icon;
}

namespace {

Bilder (*bildquelle)() = &ErzeugeBilder;

// The start tiles carry the initial of who plays from there: the computer,
// the player against it, the keyboard's and the mouse's player. Where the
// game speaks another language and the initial differs, the tile is drawn
// anew with it.
void BeschrifteStartkacheln(Bilder& b) {
    const std::pair<QImage*, const char*> kacheln[] = {
        //: Start tile of the computer: the initial of "Computer"
        {&b.CStart, QT_TRANSLATE_NOOP("Startkachel", "C")},
        //: Start tile of the player against the computer: the initial of "Spieler" (player)
        {&b.SStart, QT_TRANSLATE_NOOP("Startkachel", "S")},
        //: Start tile of player 1 of two: the initial of "Tastatur" (keyboard)
        {&b.LStart, QT_TRANSLATE_NOOP("Startkachel", "T")},
        //: Start tile of player 2 of two: the initial of "Maus" (mouse)
        {&b.RStart, QT_TRANSLATE_NOOP("Startkachel", "M")},
    };
    for (const auto& [bild, buchstabe] : kacheln) {
        const QString text = QCoreApplication::translate("Startkachel", buchstabe);
        if (!text.isEmpty() && text != QLatin1String(buchstabe))
            *bild = kunst::ErzeugeStartkachel(text.at(0));
    }
}

} // namespace

void SetzeBildquelle(Bilder (*quelle)()) {
    bildquelle = quelle;
}

const Bilder& AlleBilder() {
    static const Bilder bilder = [] {
        Bilder b = bildquelle();
        BeschrifteStartkacheln(b);
        return b;
    }();
    return bilder;
}

} // namespace fesko
