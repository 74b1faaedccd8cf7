// The figures a match reports about the score over its board pairs.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

namespace fesko::match {

// The 95 % Wilson interval of a mean score `p` over `n` board pairs. A pair's
// score lies between 0 and 1, so its variance is at most p (1 - p): the
// interval is never narrower than the truth, and it keeps a width when every
// pair scores the same (where the pairs' own spread would be zero).
inline std::pair<double, double> Wilson(double p, double n) {
    constexpr double z = 1.96;
    const double nenner = 1 + z * z / n;
    const double mitte = (p + z * z / (2 * n)) / nenner;
    const double halb = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / nenner;
    return {std::max(0.0, mitte - halb), std::min(1.0, mitte + halb)};
}

} // namespace fesko::match
