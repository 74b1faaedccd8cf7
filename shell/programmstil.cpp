/*
 * Draws the two things in which the program's look departs from Qt's style, and hands everything
 * else on to QProxyStyle.
 */
#include "programmstil.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

namespace fesko {

QIcon Programmstil::standardIcon(StandardPixmap bild, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (bild != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(bild, option, widget);
    QPixmap pfeil(16, 16);
    // A new pixmap has undefined contents, so it is cleared before drawing.
    pfeil.fill(Qt::transparent);
    QPainter p(&pfeil);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5));
    // Two chevrons side by side: the first runs from (4,4) over (7.5,8) to (4,12), the second 5
    // further right.
    for (const int x : {4, 9})
        p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 3.5, 8), QPointF(x, 12)}));
    return QIcon(pfeil);
}

void Programmstil::drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                               const QWidget* widget) const {
    // The base style draws first, or it would cover the frame.
    QProxyStyle::drawControl(element, option, maler, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus) ||
        !(option->state & State_KeyboardFocusChange))
        return;
    maler->save();
    maler->setRenderHint(QPainter::Antialiasing, false);
    maler->setBrush(Qt::NoBrush);
    maler->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    // On an 80 pixel wide button the frame covers columns 3 to 76, leaving 3 free on either side.
    maler->drawRect(option->rect.adjusted(3, 3, -4, -4));
    maler->restore();
}

} // namespace fesko
