// The application's style: Qt's own with two additions, the picture of the
// menu bar's overflow button and a focus frame on push buttons.
#pragma once

#include <QProxyStyle>

namespace fesko {

class Programmstil : public QProxyStyle {
public:
    // Qt reads the overflow button's picture from a file of its resources,
    // which loads and asks every image-format plugin at start-up; the game's
    // menu bar never overflows unless the desktop's font is very large, and
    // then this drawn chevron serves as well.
    QIcon standardIcon(StandardPixmap bild, const QStyleOption* option,
                       const QWidget* widget) const override;

    // Qt's own style draws a focused default button exactly like the default
    // button without the focus, so a player on the keyboard cannot see that
    // Enter and Space act on it. Once the keyboard has moved the focus in a
    // window, the focused button gets a dotted frame inside its edge; with
    // the mouse alone the buttons look as before.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget = nullptr) const override;
};

} // namespace fesko
