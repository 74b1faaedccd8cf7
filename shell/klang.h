// How the painter asks for sounds. The music plays them for real; tests record the calls.
#pragma once

#include <cstdint>
#include <string>

namespace fesko {

// The sound settings of the run. They belong to the program around the game:
// the game itself neither reads nor sends them.
struct Klangwerte {
    std::uint8_t Melodie = 0;     // 0 none, 1 or 2
    std::uint8_t SoundGeraet = 0; // 1 if a wave output device exists
};

class Klang {
public:
    virtual ~Klang() = default;
    // Whether the player wants effect sounds (the menu item "&Ton an").
    virtual bool TonAn() const = 0;
    // Whether there is a device to play effects on.
    virtual bool Geraet() const { return true; }
    // Plays a wave file by bare name ("ton1.wav", "ton2.wav"), asynchronously.
    virtual void Effekt(const std::string& datei) = 0;
    // Starts the selected tune from its beginning (nothing when none is selected).
    virtual void StartSound() = 0;
    // Silences the tune; failures are swallowed.
    virtual void StopSound() = 0;
};

} // namespace fesko
