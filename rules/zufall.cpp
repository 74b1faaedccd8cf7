/*
 * Draws uniform integers by rejecting the uneven top end of the 64-bit range.
 */
#include "zufall.h"

#include <chrono>
#include <limits>

namespace fesko {

Zufall Zufall::AusUhr() {
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return Zufall(static_cast<std::uint64_t>(jetzt));
}

int Zufall::Random(int n) {
    const auto bereich = static_cast<std::uint64_t>(n);
    // The largest multiple of n that fits: for n = 10 the top remainder is 5, so the highest
    // values are redrawn.
    const std::uint64_t grenze = std::numeric_limits<std::uint64_t>::max() -
                                 std::numeric_limits<std::uint64_t>::max() % bereich;
    std::uint64_t x = gen_();
    while (x >= grenze)
        x = gen_();
    return static_cast<int>(x % bereich);
}

} // namespace fesko
