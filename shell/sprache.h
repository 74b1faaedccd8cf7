// The interface's language for Qt's own texts: the context menus of text
// fields and of the help window, the buttons of standard boxes, the
// command-line help. The game speaks German, so Qt's German catalogue is
// loaded; without Debian's qt6-translations-l10n those texts stay English.
#pragma once

#include <QString>

class QTranslator;

namespace fesko {

// The folder of Qt's catalogues on this machine.
QString QtUebersetzungsordner();

// Loads Qt's catalogue of the game's language into `uebersetzer` from
// `ordner` and installs it in the running application; false when there is
// none (the texts then stay English, nothing else changes).
bool LadeQtUebersetzung(QTranslator& uebersetzer, const QString& ordner = QtUebersetzungsordner());

} // namespace fesko
