/*
 * Paints drawing steps given in scene coordinates into one 32-bit picture at device resolution.
 * Where a step names a 1x picture, that picture's address leads, through a map filled in the
 * constructor, to its finer counterpart; flowers and names do without the map. One rounding rule
 * turns scene edges into device pixels, and target areas are clipped to the picture before its
 * rows are written directly. Steps paint over what earlier ones left, so the order of calls
 * decides what lies on top.
 */
#include "feinbild.h"

#include "bilder_intern.h"
#include "rules/brett.h"
#include "view/szene.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fesko {

namespace {

// The first device pixel whose centre lies at or right of scene x `x`.
int ErstesPixel(double x, double skala) {
    // Pixel X has its centre at X + 0.5, so the smallest X with X + 0.5 >= x * skala is wanted. At
    // scale 1.5, x = 3 gives ceil(4.5 - 0.5) = 4.
    return static_cast<int>(std::ceil(x * skala - 0.5));
}

// The pictures of `b` in the order JedesBild gives them.
std::vector<const QImage*> Liste(const Bilder& b) {
    // Holds addresses, not copies, so `b` must outlive the list.
    std::vector<const QImage*> liste;
    JedesBild(b, [&liste](const QImage& bild) { liste.push_back(&bild); });
    return liste;
}

} // namespace

// Pairs both sets by position in the list, which relies on JedesBild visiting them in the same
// order. The keys are addresses: `einfach` must stay where it is while this object is used, and a
// copied QImage would not be found. Null fine pictures get no entry, so Fein answers nullptr for
// them. The extra template slot lets cell numbers from 1 serve directly as indices.
Feinbild::Feinbild(double skala, const Bilder& einfach)
    : skala_(skala), fein_(FeineBilder(skala)),
      bild_(kunst::Mass(Szene::Breite, skala), kunst::Mass(Szene::Hoehe, skala),
            QImage::Format_RGB32),
      schablonen_(static_cast<std::size_t>(ZellenZahl + 1)) {
    bild_.fill(Qt::black);
    const auto a = Liste(einfach);
    const auto f = Liste(*fein_);
    for (std::size_t i = 0; i < a.size() && i < f.size(); ++i)
        if (!f[i]->isNull())
            zuordnung_[a[i]] = f[i];
}

QRect Feinbild::Geraetebereich(const QRect& r, double skala) {
    const int x0 = ErstesPixel(r.x(), skala);
    const int y0 = ErstesPixel(r.y(), skala);
    // The end is the first pixel of the scene column or row after `r`, less one because QRect's
    // corners are inclusive. At scale 1.5, x = 3 with width 1 covers pixels 4 to 5, and the
    // neighbour at x = 4 starts at 6.
    return QRect(QPoint(x0, y0), QPoint(ErstesPixel(r.x() + r.width(), skala) - 1,
                                        ErstesPixel(r.y() + r.height(), skala) - 1));
}

const QImage* Feinbild::Fein(const QImage& einfach) const {
    const auto ort = zuordnung_.find(&einfach);
    return ort == zuordnung_.end() ? nullptr : ort->second;
}

void Feinbild::Kopiere(const QImage& einfach, const QRect& quelle, QPoint ziel) {
    const QRect bereich = Geraetebereich(QRect(ziel, quelle.size())).intersected(bild_.rect());
    const QImage* fein = Fein(einfach);
    if (!fein) {
        // A picture with no finer drawing: scaled smoothly, never left out.
        QPainter p(&bild_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(bereich, einfach, quelle);
        return;
    }
    // Device pixel X shows pixel X - dx of the fine picture: a plain shift,
    // no resampling, so the fine picture's pixels reach the screen as drawn.
    const int dx = ErstesPixel(ziel.x() - quelle.x(), skala_);
    const int dy = ErstesPixel(ziel.y() - quelle.y(), skala_);
    // Columns whose source lies inside the picture are copied as a block;
    // a device pixel beyond its edge repeats the edge.
    const int innenLinks = std::max(bereich.left(), dx);
    // With dx = 10, a fine width of 30 and an area from 8 to 41, columns 10 to 39 go as a block; 8
    // and 9 repeat source column 0, 40 and 41 repeat column 29. If no column lies inside, left
    // exceeds right and the block is skipped.
    const int innenRechts = std::min(bereich.right(), dx + fein->width() - 1);
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(bild_.scanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(
            fein->constScanLine(std::clamp(y - dy, 0, fein->height() - 1)));
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            if (x == innenLinks && innenLinks <= innenRechts) {
                std::copy(q + (innenLinks - dx), q + (innenRechts - dx) + 1, z + innenLinks);
                // The loop's own increment then moves on to the first column after the block.
                x = innenRechts;
                continue;
            }
            z[x] = q[std::clamp(x - dx, 0, fein->width() - 1)];
        }
    }
}

namespace {

// Puts the device pixels of `fein`, the fine drawing of a picture placed at
// scene point `ziel`, into `bild` within `bereich`, wherever `nimm(x, y,
// farbe)` takes the pixel; device pixels beyond its edge repeat the edge.
template <typename Nimm>
void Ueberdecke(QImage& bild, const QImage& fein, const QRect& bereich, QPoint ziel, double skala,
                Nimm nimm) {
    const int dx = ErstesPixel(ziel.x(), skala);
    const int dy = ErstesPixel(ziel.y(), skala);
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(
            fein.constScanLine(std::clamp(y - dy, 0, fein.height() - 1)));
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb farbe = q[std::clamp(x - dx, 0, fein.width() - 1)];
            if (nimm(x, y, farbe))
                z[x] = farbe;
        }
    }
}

} // namespace

void Feinbild::Transparent(const QImage& einfach, QPoint ziel, QRgb durchsichtig) {
    const QImage* fein = Fein(einfach);
    if (!fein)
        return;
    // Alpha is forced to opaque on both sides of the comparison, so only red, green and blue
    // decide, and they must match exactly.
    const QRgb weg = durchsichtig | 0xff000000u;
    Ueberdecke(bild_, *fein, Geraetebereich(QRect(ziel, einfach.size())).intersected(bild_.rect()),
               ziel, skala_, [weg](int, int, QRgb farbe) { return (farbe | 0xff000000u) != weg; });
}

void Feinbild::Startkachel(const QImage& einfach, QPoint ziel) {
    const QImage* fein = Fein(einfach);
    if (!fein)
        return;
    // Each device pixel's centre is taken back to scene units relative to the tile: at scale 2
    // with `ziel.x()` = 10, pixel 21 tests 21.5 / 2 - 10 = 0.75.
    Ueberdecke(bild_, *fein, Geraetebereich(QRect(ziel, einfach.size())).intersected(bild_.rect()),
               ziel, skala_, [this, ziel](int x, int y, QRgb) {
                   return kunst::ImStartfeld((x + 0.5) / skala_ - ziel.x(),
                                             (y + 0.5) / skala_ - ziel.y());
               });
}

// Builds a cell's runs on first request and keeps them, which holds because they depend only on
// the cell and the fixed scale. `k` is not checked here; Blume does that first. The returned
// reference stays valid since the vector keeps its size after construction.
const Feinbild::Schablone& Feinbild::SchabloneVon(int k) {
    Schablone& s = schablonen_[static_cast<std::size_t>(k)];
    if (s.fertig)
        return s;
    s.fertig = true;
    const QPoint pos = Szene::ZellenPosition(k);
    const QRect bereich = Geraetebereich(QRect(pos, QSize(20, 18))).intersected(bild_.rect());
    // The bevel is one scene pixel wide, in whole device pixels, as on the
    // 1x flowers: lit along the upper edges, shaded along the lower ones.
    const double b = std::max(1L, std::lround(skala_)) / skala_;
    auto innen = [](double u, double v) { return kunst::ImHexagonF(u, v); };
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        const double v = (y + 0.5) / skala_ - pos.y();
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const double u = (x + 0.5) / skala_ - pos.x();
            std::uint8_t art = 0;
            if (innen(u, v)) {
                // A pixel belongs to the bevel if a step of `b` up, down or sideways leaves the
                // hexagon. Side edges count as lit in the upper half of the 18 high cell and as
                // shaded below; the lit test comes first and wins where both apply.
                const bool seite = !innen(u - b, v) || !innen(u + b, v);
                if (!innen(u, v - b) || (seite && v < 9))
                    art = 1;
                else if (!innen(u, v + b) || seite)
                    art = 2;
                else
                    art = 3;
            }
            if (art == 0)
                continue;
            // Pixels come row by row from left to right, so only the last run can grow. Three
            // equal pixels from 4 on end as x0 = 4, x1 = 7.
            if (!s.laeufe.empty() && s.laeufe.back().y == y && s.laeufe.back().x1 == x &&
                s.laeufe.back().art == art)
                ++s.laeufe.back().x1;
            else
                s.laeufe.push_back({y, x, x + 1, art});
        }
    }
    return s;
}

void Feinbild::Blume(int k, int c) {
    if (k < 1 || k > ZellenZahl || c < 1 || c > FarbenGesamt)
        return;
    const QImage& blume = fein_->B[static_cast<std::size_t>(c)];
    const QPoint pos = Szene::ZellenPosition(k);
    const int dx = ErstesPixel(pos.x(), skala_);
    const int dy = ErstesPixel(pos.y(), skala_);
    // The runs were clipped to the picture when built, so writing them needs no further bounds
    // check.
    for (const Lauf& l : SchabloneVon(k).laeufe) {
        auto* z = reinterpret_cast<QRgb*>(bild_.scanLine(l.y));
        if (l.art != 3) {
            std::fill(z + l.x0, z + l.x1, l.art == 1 ? qRgb(52, 106, 46) : qRgb(14, 42, 16));
            continue;
        }
        const auto* q = reinterpret_cast<const QRgb*>(
            blume.constScanLine(std::clamp(l.y - dy, 0, blume.height() - 1)));
        if (l.x0 - dx >= 0 && l.x1 - dx <= blume.width())
            std::copy(q + (l.x0 - dx), q + (l.x1 - dx), z + l.x0);
        else
            for (int x = l.x0; x < l.x1; ++x)
                z[x] = q[std::clamp(x - dx, 0, blume.width() - 1)];
    }
}

void Feinbild::Name(const QString& text, const QFont& schrift, const QColor& farbe,
                    const QRect& flaeche, int links) {
    const QRect bereich = Geraetebereich(flaeche);
    // The layer has the unclipped size, so a surface partly outside the picture keeps its text in
    // place; only the copy below is clipped.
    QImage ebene(bereich.size(), QImage::Format_RGB32);
    ebene.fill(Qt::black);
    if (!text.isEmpty()) {
        QFont fein = schrift;
        fein.setPixelSize(std::max(1, static_cast<int>(std::lround(schrift.pixelSize() * skala_))));
        QPainter p(&ebene);
        p.setFont(fein);
        p.setPen(farbe);
        p.setLayoutDirection(Qt::LeftToRight);
        // Keeps the fraction: at scale 1.5, surface x = 3 and `links` = 2 give 7.5 - 4 = 3.5.
        const double x = (flaeche.x() + links) * skala_ - bereich.x();
        // The text box is four times as wide as the layer, leaving the layer's edge to cut a long
        // name.
        p.drawText(QRectF(x, 0, ebene.width() * 4.0, ebene.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextForceLeftToRight,
                   text);
    }
    const QRect ziel = bereich.intersected(bild_.rect());
    for (int y = ziel.top(); y <= ziel.bottom(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(bild_.scanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(ebene.constScanLine(y - bereich.y()));
        for (int x = ziel.left(); x <= ziel.right(); ++x) {
            const QRgb f = q[x - bereich.x()];
            // The mask ignores alpha, as black in this format still carries an opaque alpha byte.
            // An empty name leaves the layer black and so changes nothing.
            if ((f & 0x00ffffffu) != 0)
                z[x] = f;
        }
    }
}

} // namespace fesko
