// Names are counted and cut in user-perceived characters and put into
// capitals one code point at a time, so no cut or capital breaks a character.
#include "net/namen.h"

#include <gtest/gtest.h>

namespace fesko {
namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(Namen, CountsUserPerceivedCharacters) {
    const struct {
        const char* text;
        int zahl;
    } faelle[] = {
        {"", 0},
        {"ANNA", 4},
        {"ÄÖÜß", 4},
        {"e\u0301", 1},            // e and a combining accent
        {"👍", 1},                  // outside the 16-bit plane
        {"👍🏽", 1},           // with a skin tone
        {"👨‍👩‍👧", 1}, // joined by zero-width joiners
        {"🇩🇪🇫🇷", 2},               // two flags of two letters each
        {"سَلَام", 4},               // Arabic letters with vowel signs
        {"\r\n", 1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Graphemzahl(U(f.text)), f.zahl) << f.text;
}

TEST(Namen, CutsOnlyBetweenCharacters) {
    const struct {
        const char* text;
        int n;
        const char* erwartet;
    } faelle[] = {
        {"COMPUTER", 10, "COMPUTER"},
        {"ABCDEFGHIJKL", 10, "ABCDEFGHIJ"},
        {"ABCDEFGHI👨‍👩‍👧X", 10, "ABCDEFGHI👨‍👩‍👧"},
        {"ABCDEFGHI🇩🇪", 10, "ABCDEFGHI🇩🇪"},
        {"ABCDEFGHIe\u0301X", 10, "ABCDEFGHIe\u0301"},
        {"AB", 0, ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ErsteGrapheme(U(f.text), f.n), U(f.erwartet)) << f.text;
        // A stored name keeps ten characters, the same cut.
        if (f.n == NamenSpeicherLaenge) {
            EXPECT_EQ(NameFuerEinstellung(U(f.text)), f.erwartet) << f.text;
        }
    }
    EXPECT_EQ(OhneLetztesGraphem(U("AB👨‍👩‍👧")), U("AB"));
    EXPECT_EQ(OhneLetztesGraphem(U("e\u0301")), U(""));
    EXPECT_EQ(OhneLetztesGraphem(U("")), U(""));
}

TEST(Namen, CapitalsKeepTheLengthOfTheText) {
    const struct {
        const char* text;
        const char* erwartet;
    } faelle[] = {
        {"anna", "ANNA"},           {"jürgen", "JÜRGEN"},
        {"straße", "STRAßE"}, // no capital of the same length: kept
        {"ǆemal", "ǄEMAL"},         {"ÿœ", "ŸŒ"},
        {"spieler 1", "SPIELER 1"}, {"𐐨𐐩", "𐐀𐐁"}, // Deseret, outside the 16-bit plane
        {"שלום 👍", "שלום 👍"},                     // no case at all
        {"e\u0301", "E\u0301"},
    };
    for (const auto& f : faelle) {
        const QString gross = Grossbuchstaben(U(f.text));
        EXPECT_EQ(gross, U(f.erwartet)) << f.text;
        EXPECT_EQ(gross.size(), U(f.text).size()) << f.text;
    }
}

// A kept name also fits the duel's one-byte length: ten joined emoji of 25
// bytes each stay whole, a character piled with 130 accents (261 bytes) goes.
TEST(Namen, KeptNamesFitTheirBytes) {
    const QString familie = U("👨‍👩‍👧‍👦");
    EXPECT_EQ(NameGekuerzt(familie.repeated(11)), familie.repeated(10));
    const QString turm = U("e") + U("\u0301").repeated(130);
    EXPECT_EQ(NameGekuerzt(U("AB") + turm), U("AB"));
    EXPECT_LE(NameFuerEinstellung(U("AB") + turm).size(), static_cast<std::size_t>(NamenMaxBytes));
}

TEST(Namen, StoredNamesAreUtf8) {
    EXPECT_EQ(NameFuerEinstellung(U("JÜRGEN ÖÄÜß")), "JÜRGEN ÖÄÜ");
    EXPECT_EQ(NameAusEinstellung("JÜRGEN 👍"), U("JÜRGEN 👍"));
    EXPECT_EQ(NameAusEinstellung(NameFuerEinstellung(U("ANNA"))), U("ANNA"));
}

} // namespace
} // namespace fesko
