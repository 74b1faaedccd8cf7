/*
 * Checks the numbering of the 1056 cells and the neighbour lists of a staggered board, where a
 * neighbour lies one or two rows away and never in the same row.
 */
#include "rules/brett.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace fesko;

namespace {
std::vector<int> Liste(int k) {
    const auto& n = NachbarnVon(k);
    return {n.begin(), n.end()};
}
bool SindNachbarn(int a, int b) {
    const auto& n = NachbarnVon(a);
    return std::find(n.begin(), n.end(), b) != n.end();
}
} // namespace

TEST(Brett, ReiheUndSpalte) {
    EXPECT_EQ(Reihe(1), 0);
    EXPECT_EQ(Spalte(24), 23);
    EXPECT_EQ(Reihe(25), 1);
    EXPECT_EQ(Spalte(25), 0);
    EXPECT_EQ(Reihe(1056), 43);
    for (int k = 1; k <= ZellenZahl; ++k)
        ASSERT_EQ(Zelle(Reihe(k), Spalte(k)), k);
}

// The order is upper left, two rows up, upper right, lower left, two rows down, lower right, with
// cells off the board left out. Cell 25 in row 1 has nothing to its left or two rows up, which
// leaves 1, 73 and 49.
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

TEST(Brett, NachbarschaftIstSymmetrischUndOhneUmbruch) {
    std::map<int, int> zahlNachAnzahl;
    for (int k = 1; k <= ZellenZahl; ++k) {
        const auto& n = NachbarnVon(k);
        ++zahlNachAnzahl[n.anzahl];
        for (int m : n) {
            ASSERT_GE(m, 1);
            ASSERT_LE(m, ZellenZahl);
            EXPECT_TRUE(SindNachbarn(m, k)) << k << " -> " << m;
            // Neighbours are at most one column apart: nothing wraps round a row.
            EXPECT_LE(std::abs(Spalte(m) - Spalte(k)), 1) << k << " -> " << m;
        }
    }
    // Six neighbours need rows 2 to 41 and 23 of the 24 columns, 40 * 23 = 920. The five counts
    // add up to 1056, so no other number of neighbours occurs.
    EXPECT_EQ(zahlNachAnzahl[6], 920);
    EXPECT_EQ(zahlNachAnzahl[5], 46);
    EXPECT_EQ(zahlNachAnzahl[4], 40);
    EXPECT_EQ(zahlNachAnzahl[3], 48);
    EXPECT_EQ(zahlNachAnzahl[2], 2);
    // Consecutive numbers, but at opposite ends of adjoining rows.
    EXPECT_FALSE(SindNachbarn(24, 25));
    EXPECT_FALSE(SindNachbarn(48, 49));
}
