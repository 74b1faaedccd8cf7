/*
 * Provides the shared look of the dialogs: a silver palette, a font of fixed pixel size, pictures
 * with a cleared background, and a group box that paints its own etched frame.
 */
#include "dialogstil.h"

#include <QFontMetrics>
#include <QPainter>

namespace fesko {

QPalette SilberPalette() {
    const QColor silber(192, 192, 192);
    QPalette palette(Qt::black, silber, Qt::white, QColor(128, 128, 128), QColor(160, 160, 160),
                     Qt::black, Qt::white, Qt::white, silber);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Base, silber);
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    return palette;
}

QFont DialogSchrift(int pixel, bool fett) {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    schrift.setHintingPreference(QFont::PreferFullHinting);
    schrift.setStyleHint(QFont::SansSerif);
    return schrift;
}

QPixmap Durchsichtig(const QImage& bild) {
    if (bild.isNull())
        return QPixmap();
    // The bottom-left pixel sets the background colour. Alpha is forced to opaque on both sides,
    // so only red, green and blue are compared; pixels of that colour inside the motif turn clear
    // as well.
    const QRgb grund = bild.pixel(0, bild.height() - 1) | 0xff000000u;
    QImage klar = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < klar.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(klar.scanLine(y));
        for (int x = 0; x < klar.width(); ++x)
            if ((zeile[x] | 0xff000000u) == grund)
                zeile[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(klar);
}

void TGruppe::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QFontMetrics masse(font());
    const int oben = masse.height() / 2;
    // The frame starts at half the title's height. The 2 leaves room for the pen and the white
    // copy shifted by one: at width 100 the grey line ends at x = 98, the white at 99.
    const QRect rahmen(0, oben, width() - 2, height() - oben - 2);
    maler.setPen(QColor(128, 128, 128));
    maler.drawRect(rahmen);
    maler.setPen(Qt::white);
    maler.drawRect(rahmen.translated(1, 1));
    if (title().isEmpty())
        return;
    // Filled with the window colour first, so the frame does not run through the title.
    const QRect feld(8, 0, masse.horizontalAdvance(title()) + 4, masse.height());
    maler.fillRect(feld, palette().brush(QPalette::Window));
    maler.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    maler.drawText(feld, Qt::AlignCenter, title());
}

} // namespace fesko
