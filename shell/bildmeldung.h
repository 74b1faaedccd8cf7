// A message box on a screen that Qt cannot paint: on an X display of fewer
// than 16 bits per pixel Qt's windows stay black, which is exactly where the
// requirements message must be read. There the box is drawn into a picture
// and shown in a plain X window of the display's own kind.
#pragma once

#include <QPoint>

class QMessageBox;

namespace fesko {

// Whether Qt's windows can be painted on the primary screen.
bool BildschirmMalbar();

// Shows `box` modally as a picture whose frame's top-left corner lies at
// `ecke`, until its "OK" is clicked, a key is pressed or the window is closed.
// Returns false, showing nothing, where that is not possible (not on X, or a
// display of other than 8 bits per pixel); the caller then shows the box
// the usual way.
bool ZeigeAlsBild(QMessageBox& box, QPoint ecke);

} // namespace fesko
