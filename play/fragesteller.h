// Who answers the early-end question when a turn comes to it.
#pragma once

#include "rules/vorzeitig.h"

#include <string>

namespace fesko {

class Fragesteller {
public:
    virtual ~Fragesteller() = default;
    virtual Antwort Frage(const std::string& text) = 0;
};

} // namespace fesko
