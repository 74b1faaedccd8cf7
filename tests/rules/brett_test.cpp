#include "rules/brett.h"

#include <gtest/gtest.h>
#include <vector>

using namespace fesko;

namespace {
std::vector<int> Liste(int k) {
    const auto& n = NachbarnVon(k);
    return {n.begin(), n.end()};
}
} // namespace

TEST(Brett, NachbarnInFesterReihenfolge) {
    struct Fall {
        int k;
        std::vector<int> nachbarn;
    };
    const Fall faelle[] = {
        {1, {25, 49, 26}},
        {24, {48, 72}},
        {1033, {985, 1009}},
        {25, {1, 73, 49}},
        {48, {23, 24, 71, 96, 72}},
        {1056, {1031, 1008, 1032}},
        {512, {487, 464, 488, 535, 560, 536}},
        {49, {25, 1, 26, 73, 97, 74}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Liste(f.k), f.nachbarn) << "Zelle " << f.k;
}
