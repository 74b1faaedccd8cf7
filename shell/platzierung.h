// Placing dialogs and message boxes at an explicit screen position while
// keeping them fully on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace fesko {

// The top-left corner nearest to `wunsch` at which a window of `groesse`
// lies inside `bildschirm` (top-left wins when it is larger than the screen).
QPoint AufBildschirm(QPoint wunsch, QSize groesse, const QRect& bildschirm);

// Moves `fenster` (before it is shown) so that its frame's top-left corner
// is at `wunsch`, kept inside the available area of the screen there.
void Platziere(QWidget* fenster, QPoint wunsch);

} // namespace fesko
