// The game plays the recorded games exactly as it did when they were
// recorded: the same moves, sounds, tunes, questions, answers and end, and
// the same final picture.
#include "aufnahme.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace fesko;

namespace {

// The transcripts of the file, one per game, each opening with its "# " line.
std::vector<std::string> Mitschriften(std::istream& datei) {
    std::vector<std::string> spiele;
    for (std::string zeile; std::getline(datei, zeile);) {
        if (zeile.rfind("# ", 0) == 0)
            spiele.emplace_back();
        if (!spiele.empty() && !zeile.empty())
            spiele.back() += zeile + "\n";
    }
    return spiele;
}

// The first line in which two transcripts differ, both versions.
std::string ErsterUnterschied(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string zx, zy;
    for (int n = 1;; ++n) {
        const bool ex = static_cast<bool>(std::getline(x, zx));
        const bool ey = static_cast<bool>(std::getline(y, zy));
        if (!ex && !ey)
            return "none";
        if (!ex || !ey || zx != zy)
            return "line " + std::to_string(n) + ": recorded \"" + (ex ? zx : "<end>") +
                   "\", now \"" + (ey ? zy : "<end>") + "\"";
    }
}

} // namespace

TEST(Aufnahmen, SpieleGleichenDenAufgenommenen) {
    std::ifstream datei(FESKO_MITSCHRIFTEN);
    ASSERT_TRUE(datei) << FESKO_MITSCHRIFTEN;
    const std::vector<std::string> erwartet = Mitschriften(datei);
    const auto spiele = test::Aufnahmespiele();
    ASSERT_EQ(erwartet.size(), spiele.size());
    int fragen = 0;
    for (std::size_t i = 0; i < spiele.size(); ++i) {
        // The games were recorded when a new game's set-up drew from a
        // generator seeded with `seed`; meadow number `seed` is that meadow.
        const std::string text =
            test::SpieleAufnahme(spiele[i], [](Spielablauf& ablauf, std::uint64_t seed) {
                ablauf.NeueWiese(static_cast<std::uint32_t>(seed));
            });
        EXPECT_EQ(text, erwartet[i])
            << "game " << i << ", " << ErsterUnterschied(erwartet[i], text);
        fragen += text.find("\nquestion: ") != std::string::npos ? 1 : 0;
    }
    // The recordings only prove something if they reach the question.
    EXPECT_GT(fragen, 20);
}
