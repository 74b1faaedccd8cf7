// SDL2 and SDL2_mixer, loaded when they are first needed instead of with the
// program: SDL2_mixer brings FluidSynth and some forty further libraries,
// which would cost every start time and memory although a game begins
// without sound. Only the types come from their headers; every function is
// looked up in the loaded library.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace fesko {

struct SdlFunktionen {
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_WasInit) WasInit = nullptr;
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_GetNumAudioDevices) GetNumAudioDevices = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&::SDL_TLSCleanup) TLSCleanup = nullptr;
    decltype(&::SDL_Quit) Quit = nullptr;
};

struct MixerFunktionen {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&::Mix_SetSoundFonts) SetSoundFonts = nullptr;
    decltype(&::Mix_LoadMUS_RW) LoadMUS_RW = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_HookMusicFinished) HookMusicFinished = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&::Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
};

// SDL2, loaded at the first call; null when it cannot be loaded (then there
// is no sound). Safe to call from several threads.
const SdlFunktionen* Sdl();

// SDL2 loaded for one short use, apart from Sdl(): fills `f` and returns the
// library's handle for EntladeSdl, or null when it cannot be loaded. When
// nothing else has loaded SDL2, unloading it takes it out of memory again
// together with the libraries it brought (but those marked to stay).
void* LadeSdlFuerEinmal(SdlFunktionen& f);
void EntladeSdl(void* bibliothek);

// SDL2_mixer (and SDL2), loaded at the first call; null when either cannot
// be loaded.
const MixerFunktionen* Mixer();

// SDL2 and SDL2_mixer if they were loaded already, else null; load nothing.
const SdlFunktionen* SdlFallsGeladen();
const MixerFunktionen* MixerFallsGeladen();

} // namespace fesko
