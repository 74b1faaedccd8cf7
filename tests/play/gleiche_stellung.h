// Two positions of a game alike in everything the players see on the meadow
// and everything the rules decide the next move with.
#pragma once

#include "rules/spielzustand.h"

#include <gtest/gtest.h>

namespace fesko::test {

inline void ErwarteGleicheStellung(const Spielzustand& a, const Spielzustand& b) {
    EXPECT_EQ(a.Blumen, b.Blumen);
    EXPECT_EQ(a.Besitz, b.Besitz);
    EXPECT_EQ(a.Spieler1, b.Spieler1);
    EXPECT_EQ(a.Spieler2, b.Spieler2);
    EXPECT_EQ(a.AmZug, b.AmZug);
    EXPECT_EQ(a.SpielAus, b.SpielAus);
    EXPECT_EQ(a.VorzeitigFragen, b.VorzeitigFragen);
    EXPECT_EQ(a.FrageOffen, b.FrageOffen);
}

} // namespace fesko::test
