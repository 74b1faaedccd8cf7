/*
 * Loads SDL2 and its mixer at run time and hands out tables of their functions, so the program
 * also starts where they are not installed. Sdl and Mixer load on the first call and publish a
 * table only when every function in it was found; otherwise they return null. The FallsGeladen
 * functions only look at what is published and never start a load. LadeSdlFuerEinmal works apart
 * from these shared tables and fills one that its caller owns.
 */
#include "sdlbibliothek.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace fesko {

namespace {

// Looks every function up; false when one is missing.
template <class... Zeiger>
bool Hole(void* bibliothek, std::pair<Zeiger*, const char*>... funktionen) {
    // The search goes on after a miss, so every pointer is set, the missing ones to null.
    bool alle = true;
    (
        [&] {
            *funktionen.first = reinterpret_cast<Zeiger>(dlsym(bibliothek, funktionen.second));
            alle = alle && *funktionen.first != nullptr;
        }(),
        ...);
    return alle;
}

// Pairs a table member with its exported name, so the member must be spelled like the function
// without its prefix: Quit becomes "SDL_Quit".
#define FESKO_SDL(f, name)                                                                         \
    std::pair {                                                                                    \
        &(f).name, "SDL_" #name                                                                    \
    }
#define FESKO_MIX(f, name)                                                                         \
    std::pair {                                                                                    \
        &(f).name, "Mix_" #name                                                                    \
    }

// The flag lets one thread load while others wait; the atomic pointer can be read without passing
// the flag.
std::once_flag sdlEinmal;
std::atomic<const SdlFunktionen*> sdl{nullptr};

std::once_flag mixerEinmal;
std::atomic<const MixerFunktionen*> mixer{nullptr};

} // namespace

namespace {

constexpr const char* SdlDatei = "libSDL2-2.0.so.0";

bool HoleSdl(void* b, SdlFunktionen& f) {
    return Hole(b, FESKO_SDL(f, InitSubSystem), FESKO_SDL(f, QuitSubSystem), FESKO_SDL(f, WasInit),
                FESKO_SDL(f, SetHint), FESKO_SDL(f, GetNumAudioDevices), FESKO_SDL(f, GetError),
                FESKO_SDL(f, RWFromConstMem), FESKO_SDL(f, TLSCleanup), FESKO_SDL(f, Quit));
}

} // namespace

// A failed attempt also uses up the flag, so later calls return null without trying again.
const SdlFunktionen* Sdl() {
    std::call_once(sdlEinmal, [] {
        // The libraries stay loaded until the end of the run.
        void* b = dlopen(SdlDatei, RTLD_NOW | RTLD_GLOBAL);
        if (!b)
            return;
        static SdlFunktionen f;
        if (HoleSdl(b, f))
            sdl = &f;
    });
    return sdl;
}

// The caller passes the returned handle to EntladeSdl when done, and must not call through f after
// that. When null is returned, f may be partly filled and must not be used.
void* LadeSdlFuerEinmal(SdlFunktionen& f) {
    void* b = dlopen(SdlDatei, RTLD_NOW | RTLD_LOCAL);
    if (b && !HoleSdl(b, f)) {
        dlclose(b);
        return nullptr;
    }
    return b;
}

void EntladeSdl(void* bibliothek) {
    if (bibliothek)
        dlclose(bibliothek);
}

const MixerFunktionen* Mixer() {
    std::call_once(mixerEinmal, [] {
        // The mixer is built on SDL, so without a complete SDL table it is not tried.
        if (!Sdl())
            return;
        void* b = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
        if (!b)
            return;
        // Static, because the published pointer must stay valid after this function returns.
        static MixerFunktionen f;
        if (Hole(b, FESKO_MIX(f, OpenAudio), FESKO_MIX(f, CloseAudio), FESKO_MIX(f, QuerySpec),
                 FESKO_MIX(f, VolumeMusic), FESKO_MIX(f, SetSoundFonts), FESKO_MIX(f, LoadMUS_RW),
                 FESKO_MIX(f, FreeMusic), FESKO_MIX(f, HookMusicFinished), FESKO_MIX(f, PlayMusic),
                 FESKO_MIX(f, PauseMusic), FESKO_MIX(f, ResumeMusic), FESKO_MIX(f, HaltMusic),
                 FESKO_MIX(f, PlayingMusic), FESKO_MIX(f, LoadWAV_RW), FESKO_MIX(f, FreeChunk),
                 FESKO_MIX(f, PlayChannelTimed), FESKO_MIX(f, HaltChannel), FESKO_MIX(f, Playing)))
            mixer = &f;
    });
    return mixer;
}

const SdlFunktionen* SdlFallsGeladen() {
    return sdl;
}

const MixerFunktionen* MixerFallsGeladen() {
    return mixer;
}

} // namespace fesko
