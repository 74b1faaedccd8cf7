// The sound output device: counted once at start-up, opened only when a
// sound is first needed, closed again when nothing has sounded for a while,
// and never opened when the computer has none.
// Nothing here needs Qt: the helper program that counts the devices for the
// game (shell/audiogeraete) links this alone.
#pragma once

#include <string>

namespace fesko {

// Number of audio output devices present. Starts SDL's audio subsystem only
// for the count and stops it again right away (unless the mixer is open), so
// no device-watching thread of SDL's stays behind; when no sound has been
// needed yet, SDL itself is unloaded again. Safe to call from another
// thread while the window is being built, as long as no sound is played
// meanwhile. The game asks the helper program for this count
// (shell/audiozaehlung.h) and counts in its own process only when the helper
// gives no answer.
int AnzahlAudiogeraete();

// Opens the mixer on the default device, starting SDL's audio subsystem
// first; later calls only report whether the mixer is open.
bool OeffneAudio();

// Whether the mixer is open now.
bool AudioGeoeffnet();

// Why the last SDL call failed, in SDL's words.
std::string AudioFehler();

// Whether SDL's audio subsystem runs now (with or without the mixer).
bool AudioSystemLaeuft();

// Closes the mixer and stops SDL's audio subsystem, so that no audio thread
// is left (when nothing sounds any more, at program end, between tests).
void SchliesseAudio();

} // namespace fesko
