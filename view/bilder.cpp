// Draws every picture of the game. The pictures are grouped by
// kind in bilder_blumen.cpp (cells and flowers), bilder_wiese.cpp (grass,
// hedges, layout previews) and bilder_tafel.cpp (start tiles, markers, digits,
// banner, cup, button pictures).
#include "bilder.h"

#include "bilder_intern.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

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

bool ImHexagonF(double u, double v) {
    const double px = 2 * u;
    const double py = 2 * v;
    return py >= 0 && py < 36 && 9 * px + 5 * py >= 90 && 9 * px - 5 * py >= -90 &&
           9 * px - 5 * py < 270 && 9 * px + 5 * py < 450;
}

int Mass(int n, double skala) {
    return skala == 1 ? n : static_cast<int>(std::ceil(n * skala));
}

double Geraeteskala(const QPainter& p) {
    const QTransform& t = p.worldTransform();
    return std::sqrt(std::abs(t.determinant()));
}

QImage GrasAusschnitt(const QImage& gras, int w, int h, int x0, int y0) {
    QImage bild(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bild.setPixel(x, y, GrasBei(gras, x0 + x, y0 + y));
    return bild;
}

} // namespace kunst

namespace {

// The start tiles carry the initial of who plays from there: the computer,
// the player against it, the keyboard's and the mouse's player, in the
// game's language.
struct Kachelschrift {
    QImage Bilder::*bild;
    const char* buchstabe;
};
const Kachelschrift Kachelschriften[] = {
    //: Start tile of the computer: the initial of "Computer"
    {&Bilder::CStart, QT_TRANSLATE_NOOP("Startkachel", "C")},
    //: Start tile of the player against the computer: the initial of "Spieler" (player)
    {&Bilder::SStart, QT_TRANSLATE_NOOP("Startkachel", "S")},
    //: Start tile of player 1 of two: the initial of "Tastatur" (keyboard)
    {&Bilder::LStart, QT_TRANSLATE_NOOP("Startkachel", "T")},
    //: Start tile of player 2 of two: the initial of "Maus" (mouse)
    {&Bilder::RStart, QT_TRANSLATE_NOOP("Startkachel", "M")},
};

QChar Startbuchstabe(const char* deutsch) {
    const QString text = QCoreApplication::translate("Startkachel", deutsch);
    return text.isEmpty() ? QLatin1Char(deutsch[0]) : text.at(0);
}

// Grass, hedges, tiles, markers, palette, digits, banner and cup at `skala`:
// every picture the scene is composed of but the flowers and their mask.
void ErzeugeSzenenbilder(Bilder& b, double skala) {
    using namespace kunst;
    b.Gras = ErzeugeGras(skala);
    b.HS = ErzeugeHecke(Oben | Unten, b.Gras, skala);
    b.HW = ErzeugeHecke(Links | Rechts, b.Gras, skala);
    const int ecken[5] = {0, Rechts | Unten, Links | Unten, Links | Oben, Rechts | Oben};
    const int gabeln[5] = {0, Oben | Unten | Rechts, Oben | Unten | Links, Links | Rechts | Unten,
                           Links | Rechts | Oben};
    const int enden[5] = {0, Links, Rechts, Oben, Unten};
    for (std::size_t i = 1; i <= 4; ++i) {
        b.HE[i] = ErzeugeHecke(ecken[i], b.Gras, skala);
        b.HM[i] = ErzeugeHecke(gabeln[i], b.Gras, skala);
        b.HA[i] = ErzeugeHecke(enden[i], b.Gras, skala);
    }
    b.HK1 = ErzeugeHecke(Oben | Rechts | Unten | Links, b.Gras, skala);

    for (const auto& [bild, buchstabe] : Kachelschriften)
        b.*bild = ErzeugeStartkachel(Startbuchstabe(buchstabe), skala);
    b.KGross = ErzeugeKugeln(skala);
    b.GBlume = ErzeugeGBlume(b.Gras, skala);
    b.Ziffern = ErzeugeZiffern(skala);
    b.GameOver = ErzeugeGameOver(b.Gras, skala);
    b.Pokal = ErzeugePokal(skala);
}

} // namespace

std::shared_ptr<const Bilder> FeineBilder(double skala) {
    // A window dragged to a new size asks for one scale after the other; the
    // last few are kept, so going back and forth draws nothing twice.
    static std::vector<std::pair<double, std::shared_ptr<const Bilder>>> zuletzt;
    for (const auto& [s, bilder] : zuletzt)
        if (s == skala)
            return bilder;
    auto b = std::make_shared<Bilder>();
    for (int c = 1; c <= 8; ++c)
        b->B[static_cast<std::size_t>(c)] = kunst::ErzeugeFeineBlume(c, skala);
    ErzeugeSzenenbilder(*b, skala);
    if (zuletzt.size() >= 4)
        zuletzt.erase(zuletzt.begin());
    zuletzt.emplace_back(skala, b);
    return b;
}

Bilder ErzeugeBilder() {
    using namespace kunst;
    Bilder b;
    b.Maske = ErzeugeMaske();
    for (int c = 1; c <= 8; ++c)
        b.B[static_cast<std::size_t>(c)] = ErzeugeBlume(c, b.Maske);

    ErzeugeSzenenbilder(b, 1);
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

namespace {

// The application icon at whatever size it is asked for: the sizes drawn
// beforehand as they are, any other drawn on first need and kept, so the
// icon is as sharp on a screen at 1.5x or 3x as at 1x.
class IconMaler : public QIconEngine {
public:
    explicit IconMaler(const std::array<QImage, 4>& bilder) {
        for (const QImage& bild : bilder)
            if (!bild.isNull()) {
                fertig_.emplace(bild.width(), QPixmap::fromImage(bild));
                groessen_.append(bild.size());
            }
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        const int g = std::max(1, std::min(groesse.width(), groesse.height()));
        auto ort = fertig_.find(g);
        if (ort == fertig_.end())
            ort = fertig_.emplace(g, QPixmap::fromImage(IconBild(g))).first;
        return ort->second;
    }
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand,
                         qreal skala) override {
        QPixmap bild = pixmap((QSizeF(groesse) * skala).toSize(), modus, zustand);
        bild.setDevicePixelRatio(skala);
        return bild;
    }
    void paint(QPainter* p, const QRect& r, QIcon::Mode modus, QIcon::State zustand) override {
        const qreal skala = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        p->drawPixmap(r, scaledPixmap(r.size(), modus, zustand, skala));
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        const int g = std::max(1, std::min(groesse.width(), groesse.height()));
        return {g, g};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return groessen_; }
    QIconEngine* clone() const override { return new IconMaler(*this); }

private:
    std::map<int, QPixmap> fertig_;
    QList<QSize> groessen_;
};

} // namespace

QIcon IconAus(const std::array<QImage, 4>& bilder) {
    return QIcon(new IconMaler(bilder));
}

namespace {

Bilder (*bildquelle)() = &ErzeugeBilder;

// The 1x start tiles were drawn with the German initials; where the game
// speaks another language and an initial differs, the tile is drawn anew.
void BeschrifteStartkacheln(Bilder& b) {
    for (const auto& [bild, buchstabe] : Kachelschriften) {
        const QChar c = Startbuchstabe(buchstabe);
        if (c != QLatin1Char(buchstabe[0]))
            b.*bild = kunst::ErzeugeStartkachel(c);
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
