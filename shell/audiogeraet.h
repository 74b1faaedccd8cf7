// The sound output device: counted once at start-up, opened only when a
// sound is first needed, closed again when nothing has sounded for a while,
// and never opened when the computer has none.
#pragma once

#include <string>

namespace fesko {

// Number of audio output devices present. Starts SDL's audio subsystem only
// for the count and stops it again right away (unless the mixer is open), so
// no device-watching thread of SDL's stays behind. Safe to call from another
// thread while the window is being built, as long as no sound is played
// meanwhile (shell/audiozaehlung.h).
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
