// The game flow plays the recorded games exactly as the game did when they
// were recorded: the same pictures on the screen in the same steps, the same
// sounds, questions, moves and states.
#include "aufnahme.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace fesko;

TEST(Aufnahmen, SpieleGleichenDenAufgenommenen) {
    std::ifstream datei(FESKO_AUFNAHMEN);
    ASSERT_TRUE(datei) << FESKO_AUFNAHMEN;
    std::vector<std::string> erwartet;
    for (std::string zeile; std::getline(datei, zeile);)
        erwartet.push_back(zeile);
    const auto spiele = test::Aufnahmespiele();
    ASSERT_EQ(erwartet.size(), spiele.size());
    int fragen = 0;
    for (std::size_t i = 0; i < spiele.size(); ++i) {
        // The games were recorded when a new game's set-up drew from a
        // generator seeded with `seed`; meadow number `seed` is that meadow.
        const std::string zeile =
            test::SpieleAufnahme(spiele[i], [](Spielablauf& ablauf, std::uint64_t seed) {
                ablauf.NeueWiese(static_cast<std::uint32_t>(seed));
            });
        EXPECT_EQ(zeile, erwartet[i]) << "game " << i;
        fragen += zeile.find("questions 0 ") == std::string::npos ? 1 : 0;
    }
    // The recordings only prove something if they reach the question.
    EXPECT_GT(fragen, 20);
}
