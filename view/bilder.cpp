// Placeholder pictures of the right sizes; the real artwork replaces this file.
#include "bilder.h"

#include <QPainter>

namespace fesko {

namespace {
QImage Flaeche(int w, int h, QColor farbe) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}
} // namespace

Bilder ErzeugeBilder() {
    Bilder b;
    b.Maske = Flaeche(20, 18, Qt::white);
    {
        QPainter p(&b.Maske);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QPointF ecken[] = {{5, 0}, {15, 0}, {20, 9}, {15, 18}, {5, 18}, {0, 9}};
        p.drawPolygon(ecken, 6);
    }
    const QColor farben[9] = {Qt::black,          QColor(255, 240, 170), QColor(60, 90, 220),
                              QColor(250, 150, 40), QColor(180, 140, 230), QColor(220, 40, 160),
                              QColor(40, 200, 200), QColor(150, 230, 100), QColor(220, 30, 30)};
    for (int c = 1; c <= 8; ++c) {
        QImage bild = Flaeche(20, 18, farben[c]);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 20; ++x)
                if (b.Maske.pixel(x, y) == qRgb(255, 255, 255))
                    bild.setPixel(x, y, qRgb(0, 0, 0));
        b.B[static_cast<std::size_t>(c)] = bild;
    }
    b.Gras = Flaeche(100, 100, QColor(70, 140, 50));
    b.HS = b.HW = b.HK1 = Flaeche(24, 20, QColor(20, 80, 20));
    for (int i = 1; i <= 4; ++i)
        b.HE[static_cast<std::size_t>(i)] = b.HM[static_cast<std::size_t>(i)] =
            b.HA[static_cast<std::size_t>(i)] = b.HS;
    b.CStart = b.SStart = b.LStart = b.RStart = Flaeche(41, 45, QColor(120, 80, 40));
    b.KGross = Flaeche(96, 24, Qt::gray);
    b.GBlume = Flaeche(272, 34, QColor(70, 140, 50));
    b.Ziffern = Flaeche(140, 19, QColor(128, 128, 0));
    b.GameOver = Flaeche(360, 40, QColor(70, 140, 50));
    b.Pokal = Flaeche(36, 34, Qt::black);
    b.Vorschau = Flaeche(398, 50, QColor(70, 140, 50));
    b.Haken = b.Kreuz = b.KreuzGrau = Flaeche(16, 16, Qt::gray);
    b.Icon = QIcon(QPixmap::fromImage(b.CStart));
    return b;
}

const Bilder& AlleBilder() {
    static const Bilder bilder = ErzeugeBilder();
    return bilder;
}

} // namespace fesko
