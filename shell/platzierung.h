// Placing dialogs and message boxes at an explicit screen position while
// keeping them fully on the screen, whatever the window manager's timing.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace fesko {

// The top-left corner nearest to `wunsch` at which a window of `groesse`
// lies inside `bildschirm` (top-left wins when it is larger than the screen).
QPoint AufBildschirm(QPoint wunsch, QSize groesse, const QRect& bildschirm);

// The outer rectangle of a top-level window on the screen, its frame
// included, as the window system reports it now.
QRect AussenRahmen(const QWidget* fenster);

// Places `fenster` (before or while it is shown) so that its frame's top-left
// corner is at `wunsch`, kept inside the available area of the screen there.
// Before a window is first shown the window manager's frame around it is not
// known: the frame of its parent window stands in for it, and once the
// window is on the screen its real frame is checked and the window moved
// where it is off.
void Platziere(QWidget* fenster, QPoint wunsch);

} // namespace fesko
