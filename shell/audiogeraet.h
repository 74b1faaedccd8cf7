// The sound output device: counted once at start-up, opened only when a
// sound is first needed, and never when the computer has none.
#pragma once

namespace fesko {

// Number of audio output devices present at start-up. Starts SDL's audio
// subsystem for it (without opening any device).
int AnzahlAudiogeraete();

// Opens the mixer on the default device, once; later calls only report
// whether that worked. Returns whether the mixer is open.
bool OeffneAudio();

// Whether the mixer is open now.
bool AudioGeoeffnet();

// Closes the mixer again (at program end, and between tests).
void SchliesseAudio();

} // namespace fesko
