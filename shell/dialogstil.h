// The common look of the game's dialogs: the silver face, the small sans font
// and pictures drawn over their background colour.
#pragma once

#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QPalette>
#include <QPixmap>

namespace fesko {

// Silver (192, 192, 192) for the face of dialogs, group boxes and buttons,
// white for edits, black text.
QPalette SilberPalette();

// DejaVu Sans at the given pixel size. Full hinting rounds every advance to
// whole pixels, so a blank is 3 and a digit 6 pixels wide at size 10, and lines
// laid out with blanks keep their columns.
QFont DialogSchrift(int pixel, bool fett = false);

// The picture with every pixel of the colour of its bottom-left pixel made
// transparent: pictures are drawn on a plain ground that must not show.
QPixmap Durchsichtig(const QImage& bild);

// A group box in the manner of the platform's: the caption sits in the top
// edge of an etched frame, so the controls inside keep the positions they
// were laid out for.
class TGruppe : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

} // namespace fesko
