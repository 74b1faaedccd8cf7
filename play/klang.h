// How the game asks for sounds. The shell plays them for real; tests record the calls.
#pragma once

#include <string>

namespace fesko {

class Klang {
public:
    virtual ~Klang() = default;
    // Whether the player wants effect sounds (the menu item "&Ton an").
    virtual bool TonAn() const = 0;
    // Plays a wave file by bare name ("ton1.wav", "ton2.wav"), asynchronously.
    virtual void Effekt(const std::string& datei) = 0;
    // Starts the selected tune from its beginning (nothing when none is selected).
    virtual void StartSound() = 0;
    // Silences the tune; failures are swallowed.
    virtual void StopSound() = 0;
};

} // namespace fesko
