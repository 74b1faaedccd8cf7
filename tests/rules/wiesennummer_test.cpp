// Meadow numbers: the same number with the same settings gives the same
// meadow, and only whole numbers from 1 to 999 999 999 are read.
#include "rules/spiel.h"
#include "rules/wiesen.h"
#include "rules/wiesennummer.h"

#include <gtest/gtest.h>

using namespace fesko;

TEST(WiesenNummer, LiestNurGanzeZahlenImBereich) {
    struct Fall {
        const char* text;
        // Blanks around the digits and leading zeros are accepted, so "  42 " and "0042" both give
        // 42. A sign, a point, a letter or a blank between digits makes the whole text unreadable.
        // The number of twenty nines is larger than even 64 bits can hold, so a reader that wraps
        // around on overflow would fail here.
        std::optional<std::uint32_t> nummer;
    } faelle[] = {
        {"1", 1},
        {"  42 ", 42},
        {"0042", 42},
        {"999999999", 999'999'999},
        {"0", std::nullopt},
        {"1000000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"12a", std::nullopt},
        {"4 2", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(LiesWiesenNummer(f.text), f.nummer) << '"' << f.text << '"';
}

TEST(WiesenNummer, GleicheNummerGleicheWiese) {
    for (int wiese = 1; wiese <= WiesenZahl; ++wiese)
        for (int start = 0; start <= 2; ++start) {
            Einstellungen e;
            e.Wiese = static_cast<std::uint8_t>(wiese);
            e.StartPos = static_cast<std::uint8_t>(start);
            // Index 0 stands for no colour. The ones at 1, 3, 4, 5, 7 and 8 make six, which
            // FarbZahl on the next line has to match.
            e.BlumenAktiv = {0, 1, 0, 1, 1, 1, 0, 1, 1};
            e.FarbZahl = 6;
            Spielzustand a;
            Spielzustand b;
            Spielzustand c;
            StarteSpiel(a, e, 123456789u);
            // Whatever the board held before, the number alone decides.
            Zufall anders(99);
            // This first start fills b with another meadow, so that the second start must replace
            // everything left over from it.
            StarteSpiel(b, e, anders);
            StarteSpiel(b, e, 123456789u);
            // The number differs by one only, so a start that ignored the last digit would show
            // up.
            StarteSpiel(c, e, 123456790u);
            EXPECT_EQ(a.WiesenNummer, 123456789u);
            EXPECT_EQ(a.Blumen, b.Blumen) << wiese << "/" << start;
            EXPECT_EQ(a.Besitz, b.Besitz);
            EXPECT_EQ(a.Spieler1, b.Spieler1);
            EXPECT_EQ(a.Spieler2, b.Spieler2);
            EXPECT_EQ(a.MarkerPos, b.MarkerPos);
            EXPECT_NE(a.Blumen, c.Blumen) << wiese << "/" << start;
        }
}

TEST(WiesenNummer, NeueSpieleZiehenVerschiedeneNummernImBereich) {
    Zufall z(5);
    // No number in range is 0, so the first draw passes the comparison below. Only neighbours in
    // the sequence are compared; a repeat further back would not be noticed.
    std::uint32_t vorige = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t n = ZieheWiesenNummer(z);
        EXPECT_GE(n, WiesenNummerMin);
        EXPECT_LE(n, WiesenNummerMax);
        EXPECT_NE(n, vorige);
        vorige = n;
    }
}
