// Player names are text typed by a person: any script, umlauts, emoji. Their
// length is counted in user-perceived characters (grapheme clusters), never in
// UTF-16 units, so a name is never cut inside a character. Only QtCore is used
// here, so the drawing code can measure and cut names the same way.
#pragma once

#include <QString>
#include <QStringView>
#include <string>

namespace fesko {

// The name edits accept this many characters; a stored name keeps this many.
inline constexpr int NamenEingabeLaenge = 12;
inline constexpr int NamenSpeicherLaenge = 10;

// Number of user-perceived characters in `text`.
int Graphemzahl(QStringView text);

// The first `n` user-perceived characters of `text` (all of it if shorter).
QString ErsteGrapheme(QStringView text, int n);

// `text` without its last user-perceived character.
QString OhneLetztesGraphem(QStringView text);

// Capitals letter by letter. Each code point is mapped on its own, so the text
// keeps its length and a cursor position stays valid: "ß" stays "ß" rather than
// becoming "SS", and letters without a capital are left as they are.
QString Grossbuchstaben(QStringView text);

// The name as the settings keep it: its first ten characters, in UTF-8.
std::string NameFuerEinstellung(QStringView text);

// A stored name (UTF-8) as text for the screen.
QString NameAusEinstellung(const std::string& name);

} // namespace fesko
