// The scene drawn a second time, finer: at `Skala` device pixels per scene
// pixel, for a screen with a device pixel ratio above 1 and for a window
// grown beyond its first size.
//
// Why a second picture beside the 1x scene rather than one picture drawn at
// whatever scale: the 1x scene stays exactly as it is, the truth for clicks,
// for the aids and for every test and recorded game that compares its
// pixels. The fine picture follows each drawing step of the scene with the
// same pictures drawn at the finer scale (FeineBilder), so at 2x a flower
// has four times the pixels of detail rather than four copies of each.
//
// Scene pixel (x, y) covers the device pixels whose centres lie in
// [x s, (x + 1) s) x [y s, (y + 1) s). Areas that meet in the scene meet in
// the fine picture as well, without a gap or an overlap, at any scale: the
// cells' hexagons are cut out by that rule too, not by a scaled mask.
#pragma once

#include "view/bilder.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace fesko {

class Feinbild {
public:
    // `einfach` are the 1x pictures the scene draws with; each drawing step
    // names one of them and is done here with its finer counterpart.
    Feinbild(double skala, const Bilder& einfach);

    double Skala() const { return skala_; }
    // The picture, Skala times the scene's size (rounded up).
    const QImage& Bild() const { return bild_; }

    // The device pixels that scene rectangle `r` covers.
    static QRect Geraetebereich(const QRect& r, double skala);
    QRect Geraetebereich(const QRect& r) const { return Geraetebereich(r, skala_); }

    void Fuelle(QColor farbe) { bild_.fill(farbe); }
    // Part `quelle` of the 1x picture `einfach`, its corner at scene point `ziel`.
    void Kopiere(const QImage& einfach, const QRect& quelle, QPoint ziel);
    // The whole of `einfach` without the pixels of colour `durchsichtig`.
    void Transparent(const QImage& einfach, QPoint ziel, QRgb durchsichtig);
    // A start tile: exactly over the seven cells of its start area.
    void Startkachel(const QImage& einfach, QPoint ziel);
    // The flower of colour c on cell k, with the bevel along its hexagon.
    void Blume(int k, int c);
    // A name in the 1x name font `schrift`, in `farbe`, on a name surface
    // `flaeche` of the scene: from x `links` of the surface on, cut at its
    // edges; black stands for the surface's transparent ground.
    void Name(const QString& text, const QFont& schrift, const QColor& farbe, const QRect& flaeche,
              int links);

private:
    // A cell's device pixels as runs along its rows: the lit edge (1), the
    // shaded edge (2) and the inside (3), where the flower shows.
    struct Lauf {
        int y, x0, x1; // x1 exclusive
        std::uint8_t art;
    };
    struct Schablone {
        bool fertig = false;
        std::vector<Lauf> laeufe;
    };
    const Schablone& SchabloneVon(int k);
    const QImage* Fein(const QImage& einfach) const;

    double skala_;
    std::shared_ptr<const Bilder> fein_;
    std::unordered_map<const QImage*, const QImage*> zuordnung_;
    QImage bild_;
    std::vector<Schablone> schablonen_;
};

} // namespace fesko
