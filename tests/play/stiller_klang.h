// A sound that stays silent, for tests and benchmarks that drive whole
// windows and care neither about the effects nor about the music.
#pragma once

#include "shell/klang.h"

#include <string>

namespace fesko {

struct StillerKlang : Klang {
    bool TonAn() const override { return false; }
    void Effekt(const std::string&) override {}
    void StartSound() override {}
    void StopSound() override {}
};

} // namespace fesko
