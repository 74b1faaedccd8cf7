#include "audiogeraet.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace fesko {

namespace {

// The music is rendered by FluidSynth inside SDL_mixer's audio thread;
// 44.1 kHz keeps the flute and the glockenspiel clear, a buffer of 2048
// frames (46 ms) keeps the thread's wake-ups rare.
constexpr int Abtastrate = 44100;
constexpr int Puffer = 2048;

bool StarteAudioSystem() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0)
        return true;
    // The program handles SIGINT and SIGTERM itself (shell/signale.h);
    // SDL's own handlers would only turn them into quit events nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void StoppeAudioSystem() {
    // SDL counts the starts of a subsystem; stop it as often as it runs.
    while (SDL_WasInit(SDL_INIT_AUDIO) != 0)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

int AnzahlAudiogeraete() {
    const bool liefSchon = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (!liefSchon && !StarteAudioSystem())
        return 0;
    // SDL answers -1 when the driver cannot list its devices although it can
    // open the default one (some servers work like that); that counts as one
    // device. The dummy driver used by the tests and on machines without a
    // sound card reports exactly one device, so the real code runs there.
    int anzahl = SDL_GetNumAudioDevices(0);
    anzahl = anzahl < 0 ? 1 : anzahl;
    // A running subsystem keeps a thread that watches for devices coming and
    // going (ALSA's wakes up ten times a second), for nothing while the game
    // is silent; it starts again with the first sound.
    if (!liefSchon && !AudioGeoeffnet())
        StoppeAudioSystem();
    return anzahl;
}

bool OeffneAudio() {
    if (AudioGeoeffnet())
        return true;
    if (!StarteAudioSystem())
        return false;
    if (Mix_OpenAudio(Abtastrate, AUDIO_S16SYS, 2, Puffer) != 0)
        return false;
    // The music plays at three quarters of full volume: FluidSynth's voices
    // add up, and the tunes are background music under the effect sounds.
    Mix_VolumeMusic(96);
    return true;
}

bool AudioGeoeffnet() {
    int frequenz = 0;
    Uint16 format = 0;
    int kanaele = 0;
    return Mix_QuerySpec(&frequenz, &format, &kanaele) != 0;
}

bool AudioSystemLaeuft() {
    return SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

std::string AudioFehler() {
    return SDL_GetError();
}

void SchliesseAudio() {
    while (AudioGeoeffnet())
        Mix_CloseAudio();
    StoppeAudioSystem();
}

} // namespace fesko
