// The game's one pseudo-random generator. The game seeds it once per run from
// the clock; tests, tools and benchmarks pass their own seed.
#pragma once

#include <cstdint>
#include <random>

namespace fesko {

class Zufall {
public:
    explicit Zufall(std::uint64_t seed) : seed_(seed), gen_(seed) {}
    static Zufall AusUhr();

    // A uniform integer from 0 to n - 1 (n >= 1), without modulo bias.
    int Random(int n);

    std::uint64_t Seed() const { return seed_; }

private:
    std::uint64_t seed_;
    std::mt19937_64 gen_;
};

} // namespace fesko
