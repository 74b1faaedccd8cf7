// fesko-audiogeraete: prints the number of audio output devices and ends.
// The game starts it to grey its sound items when there is no device: SDL2
// and the sound-server libraries it brings are loaded in this short-lived
// process instead of the game's, where some of them would stay for the whole
// run although a game begins with "Kein Sound".
#include "shell/audiogeraet.h"

#include <cstdio>

int main() {
    const int anzahl = fesko::AnzahlAudiogeraete();
    return std::printf("%d\n", anzahl) > 0 && std::fflush(stdout) == 0 ? 0 : 1;
}
