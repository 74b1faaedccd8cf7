#include "audiogeraet.h"

#include "sdlbibliothek.h"

namespace fesko {

namespace {

// The music is rendered by FluidSynth inside SDL_mixer's audio thread;
// 44.1 kHz keeps the flute and the glockenspiel clear, a buffer of 2048
// frames (46 ms) keeps the thread's wake-ups rare.
constexpr int Abtastrate = 44100;
constexpr int Puffer = 2048;

bool StarteAudioSystem(const SdlFunktionen& sdl) {
    if (sdl.WasInit(SDL_INIT_AUDIO) != 0)
        return true;
    // The program handles SIGINT and SIGTERM itself (shell/signale.h);
    // SDL's own handlers would only turn them into quit events nobody reads.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return sdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void StoppeAudioSystem(const SdlFunktionen& sdl) {
    // SDL counts the starts of a subsystem; stop it as often as it runs.
    while (sdl.WasInit(SDL_INIT_AUDIO) != 0)
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

int AnzahlAudiogeraete() {
    // When no sound has been needed yet, SDL is loaded for the count only and
    // unloaded again afterwards: with it go the sound-server and audio
    // libraries it brings, a few megabytes that a game with "Kein Sound"
    // never needs.
    const bool warGeladen = SdlFallsGeladen() != nullptr;
    void* nurZumZaehlen = nullptr;
    SdlFunktionen eigene;
    const SdlFunktionen* sdl = nullptr;
    if (warGeladen) {
        sdl = Sdl();
    } else {
        nurZumZaehlen = LadeSdlFuerEinmal(eigene);
        if (nurZumZaehlen)
            sdl = &eigene;
    }
    if (!sdl)
        return 0;
    const bool liefSchon = sdl->WasInit(SDL_INIT_AUDIO) != 0;
    int anzahl = 0;
    if (liefSchon || StarteAudioSystem(*sdl)) {
        // SDL answers -1 when the driver cannot list its devices although it
        // can open the default one (some servers work like that); that counts
        // as one device. The dummy driver used by the tests and on machines
        // without a sound card reports exactly one device, so the real code
        // runs there.
        anzahl = sdl->GetNumAudioDevices(0);
        anzahl = anzahl < 0 ? 1 : anzahl;
        // A running subsystem keeps a thread that watches for devices coming
        // and going; it starts again with the first sound.
        if (!liefSchon && !AudioGeoeffnet())
            StoppeAudioSystem(*sdl);
    }
    if (nurZumZaehlen) {
        // Nothing of SDL's may stay behind: its hints and the like go with
        // SDL_Quit, its per-thread block (the text of the last error) it
        // frees only for threads it started itself. SDL stays as it is when
        // it was running before or a sound has loaded it meanwhile.
        if (!liefSchon && SdlFallsGeladen() == nullptr)
            sdl->Quit();
        sdl->TLSCleanup();
        EntladeSdl(nurZumZaehlen);
    }
    return anzahl;
}

bool OeffneAudio() {
    if (AudioGeoeffnet())
        return true;
    const MixerFunktionen* mixer = Mixer();
    if (!mixer || !StarteAudioSystem(*Sdl()))
        return false;
    if (mixer->OpenAudio(Abtastrate, AUDIO_S16SYS, 2, Puffer) != 0)
        return false;
    // The music plays at three quarters of full volume: FluidSynth's voices
    // add up, and the tunes are background music under the effect sounds.
    mixer->VolumeMusic(96);
    return true;
}

bool AudioGeoeffnet() {
    const MixerFunktionen* mixer = MixerFallsGeladen();
    int frequenz = 0;
    Uint16 format = 0;
    int kanaele = 0;
    return mixer && mixer->QuerySpec(&frequenz, &format, &kanaele) != 0;
}

bool AudioSystemLaeuft() {
    const SdlFunktionen* sdl = SdlFallsGeladen();
    return sdl && sdl->WasInit(SDL_INIT_AUDIO) != 0;
}

std::string AudioFehler() {
    const SdlFunktionen* sdl = SdlFallsGeladen();
    return sdl ? sdl->GetError() : "SDL2 oder SDL2_mixer nicht ladbar";
}

void SchliesseAudio() {
    const MixerFunktionen* mixer = MixerFallsGeladen();
    while (mixer && AudioGeoeffnet())
        mixer->CloseAudio();
    if (const SdlFunktionen* sdl = SdlFallsGeladen())
        StoppeAudioSystem(*sdl);
}

} // namespace fesko
