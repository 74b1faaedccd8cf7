// Player names are text typed by a person: any script, umlauts, emoji. Their
// length is counted in user-perceived characters (grapheme clusters), never in
// UTF-16 units or code points, so a name is never cut inside a character. The
// options, the duel's dialog and the duel's messages all measure and cut
// names here (QtCore only), so that a name is the same everywhere.
#pragma once

#include <QString>
#include <QStringView>
#include <string>

namespace fesko {

// The name edits accept this many characters; a stored name keeps this many.
inline constexpr int NamenEingabeLaenge = 12;
inline constexpr int NamenSpeicherLaenge = 10;
// A name takes at most this many bytes in UTF-8, so that it fits the duel's
// one-byte length. Ten characters fit easily, even ten joined emoji (the
// longest common ones take 25 bytes); only a character piled high with
// combining marks could reach it, and the cut then takes fewer characters.
inline constexpr int NamenMaxBytes = 255;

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

// The name as it is kept and sent: its first NamenSpeicherLaenge characters,
// fewer when they would take more than NamenMaxBytes bytes in UTF-8.
QString NameGekuerzt(QStringView text);

// The same in UTF-8, as the settings keep it.
std::string NameFuerEinstellung(QStringView text);

// A stored name (UTF-8) as text for the screen.
QString NameAusEinstellung(const std::string& name);

} // namespace fesko
