// The interface's language. The game's own texts are written in German; a
// player whose locale asks for English gets them from the English catalogue
// built into the program. Qt's own texts (the context menus of text fields
// and of the help window, the buttons of standard boxes, the command-line
// help) follow the same choice: for German Qt's German catalogue is loaded
// (without Debian's qt6-translations-l10n those texts stay English), for
// English Qt speaks English already.
#pragma once

#include <QString>

class QTranslator;

namespace fesko {

enum class Sprache { Deutsch, Englisch };

// The variables that choose the language, as the environment holds them
// (empty when unset).
struct Sprachumgebung {
    QString language;   // LANGUAGE, a colon-separated list of languages
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
};

// The running process's variables.
Sprachumgebung UmgebungDesProzesses();

// The language a player with this environment gets, chosen as gettext does:
// the messages locale is LC_ALL, else LC_MESSAGES, else LANG; under the C or
// POSIX locale (or none) the game stays German and LANGUAGE is not looked at;
// otherwise the first entry of LANGUAGE that names a language the game has
// decides, else the locale's own language. English for English, German for
// German and every language the game does not have.
Sprache WaehleSprache(const Sprachumgebung& umgebung);

// The folder of Qt's catalogues on this machine.
QString QtUebersetzungsordner();

// Loads Qt's catalogue of `sprache` into `uebersetzer` from `ordner` and
// installs it in the running application; false when there is none to load
// (for English, whose texts Qt has already, or when the catalogue is missing:
// Qt's texts then stay English, nothing else changes).
bool LadeQtUebersetzung(QTranslator& uebersetzer, const QString& ordner = QtUebersetzungsordner(),
                        Sprache sprache = Sprache::Deutsch);

// Makes `sprache` the game's language: installs the game's catalogue for it
// in `spiel` (none for German, the texts' own language) and Qt's in `qt`.
// Needs the application object; the translators must outlive their use.
void SetzeSprache(Sprache sprache, QTranslator& spiel, QTranslator& qt,
                  const QString& qtOrdner = QtUebersetzungsordner());

// The language last set with SetzeSprache; German before.
Sprache AktiveSprache();

} // namespace fesko
