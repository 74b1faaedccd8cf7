// Who answers the early-end question at this computer. The question is put
// and the turn waits; the answer arrives later as an event.
#pragma once

#include "rules/vorzeitig.h"

#include <functional>
#include <string>

namespace fesko {

class Fragesteller {
public:
    virtual ~Fragesteller() = default;
    // Shows the question; `antwort` is called once with the answer, now or later.
    virtual void Frage(const std::string& text, std::function<void(Antwort)> antwort) = 0;
    // The game no longer waits for the answer (a new game replaced it): an
    // open question goes away unanswered.
    virtual void Schliesse() {}
};

} // namespace fesko
