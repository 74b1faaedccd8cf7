// The message reader is the first thing untrusted bytes reach: everything it
// accepts must be a valid message, whatever the chunking, and everything else
// must stop it with a reason.
#include "net/nachricht.h"

#include <gtest/gtest.h>

#include <random>

namespace fesko {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives rules that are valid but awkward to carry. Colour n is bit n-1 of `farben`, so the mask
// has gaps and still holds six colours; `name1` has the full ten characters in 21 bytes (nine of
// two bytes, one of three), next to a name of a single byte.
Spielregeln BeispielRegeln() {
    Spielregeln r;
    r.wiese = 4;
    r.startPos = 2;
    r.farben = 0b1101'1011; // colours 1, 2, 4, 5, 7, 8
    r.vorzeitig = 1;
    r.nummer = 999'999'999;
    r.name1 = "ÄÖÜÄÖÜÄÖÜ€"; // ten characters of more than one byte
    r.name2 = "B";
    return r;
}

// Serves both as input and as the expected result, so a new kind of message added here is covered
// by the round trip and by the random test. Zug(1) and Zug(8) are the two ends of the valid range.
std::vector<Nachricht> AlleArten() {
    return {Nachricht::Hallo("ANNA"),
            Nachricht::Hallo("X", 7, "Anderes"),
            Nachricht::Regeln(BeispielRegeln()),
            Nachricht::Zug(1),
            Nachricht::Zug(8),
            Nachricht::Frageantwort(Antwort::Ja),
            Nachricht::Frageantwort(Antwort::Nein),
            Nachricht::Frageantwort(Antwort::Geschlossen),
            Nachricht::Revanche(),
            Nachricht::Revancheantwort(true),
            Nachricht::Revancheantwort(false),
            Nachricht::Herzschlag(),
            Nachricht::Tschuess(),
            Nachricht::Aufnahme(),
            Nachricht::Besetztmeldung()};
}

// Feeds the bytes in pieces of `stueck` bytes and collects what comes out.
std::vector<Nachricht> LiesAlles(Leser& l, const Bytes& b, std::size_t stueck) {
    std::vector<Nachricht> aus;
    // `stueck` must not be 0, or the loop would never advance over non-empty input.
    for (std::size_t i = 0; i < b.size(); i += stueck) {
        // The result is ignored on purpose of the loop: feeding goes on after the reader has
        // stopped, so the tests also see what it does with bytes that arrive later.
        l.Fuettere(b.data() + i, std::min(stueck, b.size() - i));
        // Emptied after each piece, because messages left waiting count towards Leser::MaxWartend.
        while (auto n = l.Naechste())
            aus.push_back(*n);
    }
    return aus;
}

TEST(Nachricht, JedeArtKommtInJederStueckelungUnveraendertAn) {
    Bytes strom;
    for (const Nachricht& n : AlleArten()) {
        const Bytes b = Schreibe(n);
        ASSERT_FALSE(b.empty()) << static_cast<int>(n.art);
        // The 2 is the length in front of the body; MaxNachricht limits the body alone.
        ASSERT_LE(b.size(), 2 + MaxNachricht);
        strom.insert(strom.end(), b.begin(), b.end());
    }
    // Pieces of one byte split even the two length bytes; the last size hands over the whole
    // stream in one call, so that several messages become ready together.
    for (std::size_t stueck :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, strom.size()}) {
        Leser l;
        EXPECT_EQ(LiesAlles(l, strom, stueck), AlleArten()) << "Stücke zu " << stueck;
        EXPECT_FALSE(l.Kaputt()) << l.Fehler();
    }
}

// The factory functions build a message from bad values without complaint; Schreibe is what
// refuses, by returning no bytes. The values lie just outside the limits: colours 0 and 9 around 1
// to 8, a name of no characters and one of eleven, and a set of four colours.
TEST(Nachricht, UngueltigeNachrichtenWerdenNichtGeschrieben) {
    Spielregeln vierFarben = BeispielRegeln();
    vierFarben.farben = 0b1111;
    for (const Nachricht& n : {Nachricht::Zug(0), Nachricht::Zug(9), Nachricht::Hallo(""),
                               Nachricht::Hallo("ELF ZEICHEN"), Nachricht::Regeln(vierFarben)})
        EXPECT_TRUE(Schreibe(n).empty()) << static_cast<int>(n.art);
}

struct Kaputtes {
    const char* was;
    Bytes bytes;
    const char* grund; // part of the reason
};

TEST(Nachricht, KaputteEingabeHaeltDenLeserMitGrundAn) {
    Bytes regelnOhneFarben = Schreibe(Nachricht::Regeln(BeispielRegeln()));
    // Skips the two length bytes and the first three bytes of the body, the kind among them. If
    // the layout of the rules message changes, this index must follow.
    regelnOhneFarben[2 + 3] = 0b1111; // only four colours
    Bytes halloMitSteuerzeichen = Schreibe(Nachricht::Hallo("AB"));
    // Replacing a byte rather than adding one keeps the announced length right, so the refusal
    // must come from the content.
    halloMitSteuerzeichen.back() = '\n';
    // The bytes are the length, high byte first, then the kind, then its fields. {0, 2, 3, 9}
    // announces two bytes: kind 3, a Zug, with colour 9. Where something is appended, as in {0, 3,
    // 3, 1, 1}, the length includes it, so the reader has to notice that the body goes on after
    // its last field.
    const std::vector<Kaputtes> faelle = {
        {"leer", {0, 0}, "leere"},
        {"zu lang",
         {static_cast<std::uint8_t>((MaxNachricht + 1) >> 8),
          static_cast<std::uint8_t>(MaxNachricht + 1)},
         "zu lang"},
        {"viel zu lang", {0xff, 0xff}, "zu lang"},
        {"unbekannte Art 0", {0, 1, 0}, "unbekannte"},
        {"unbekannte Art 99", {0, 1, 99}, "unbekannte"},
        {"Zug ohne Farbe", {0, 1, 3}, "fehlerhafte"},
        {"Zug mit Farbe 0", {0, 2, 3, 0}, "fehlerhafte"},
        {"Zug mit Farbe 9", {0, 2, 3, 9}, "fehlerhafte"},
        {"Zug mit Anhang", {0, 3, 3, 1, 1}, "fehlerhafte"},
        {"Antwort 3", {0, 2, 4, 3}, "fehlerhafte"},
        {"Revancheantwort 2", {0, 2, 6, 2}, "fehlerhafte"},
        {"Herzschlag mit Anhang", {0, 2, 7, 0}, "fehlerhafte"},
        {"Besetztmeldung mit Anhang", {0, 2, 10, 0}, "fehlerhafte"},
        {"unbekannte Art 11", {0, 1, 11}, "unbekannte"},
        {"Name länger als die Nachricht", {0, 6, 1, 0, 0, 1, 5, 'A'}, "fehlerhafte"},
        {"überlanges UTF-8", {0, 6, 1, 0, 0, 1, 2, 0xc0, 0x80}, "fehlerhafte"},
        {"Ersatzzeichen-Hälfte", {0, 7, 1, 0, 0, 1, 3, 0xed, 0xa0, 0x80}, "fehlerhafte"},
        {"leerer Name", {0, 5, 1, 0, 0, 1, 0}, "fehlerhafte"},
        {"Steuerzeichen im Namen", halloMitSteuerzeichen, "fehlerhafte"},
        {"vier Farben", regelnOhneFarben, "fehlerhafte"},
    };
    for (const Kaputtes& f : faelle) {
        // A reader that has stopped stays stopped, so each case needs a fresh one.
        Leser l;
        Bytes b = f.bytes;
        // A good message behind the bad one must not come out either.
        const Bytes zug = Schreibe(Nachricht::Zug(2));
        b.insert(b.end(), zug.begin(), zug.end());
        EXPECT_TRUE(LiesAlles(l, b, 1).empty()) << f.was;
        EXPECT_TRUE(l.Kaputt()) << f.was;
        EXPECT_NE(l.Fehler().find(f.grund), std::string::npos) << f.was << ": " << l.Fehler();
    }
}

TEST(Nachricht, ZuLangeNachrichtWirdAmKopfErkanntOhneAufIhrenKoerperZuWarten) {
    Leser l;
    // Announces 0x4000 = 16384 bytes and brings none of them; the refusal has to come from the
    // very call that completes the length.
    const Bytes kopf{0x40, 0x00};
    EXPECT_FALSE(l.Fuettere(kopf.data(), kopf.size()));
    EXPECT_TRUE(l.Kaputt());
}

TEST(Nachricht, WerZuVieleNachrichtenAufEinmalSchicktWirdAbgewiesen) {
    Leser l;
    const Bytes herz = Schreibe(Nachricht::Herzschlag());
    // Nothing calls Naechste here, so the messages pile up: number MaxWartend is still accepted,
    // the one after it is not.
    for (std::size_t i = 0; i < Leser::MaxWartend; ++i)
        ASSERT_TRUE(l.Fuettere(herz.data(), herz.size()));
    EXPECT_FALSE(l.Fuettere(herz.data(), herz.size()));
    EXPECT_NE(l.Fehler().find("zu viele"), std::string::npos);
}

// Names are counted in user-perceived characters, as the options count them.
TEST(Nachricht, Namen) {
    struct Fall {
        std::string name;
        bool gut;
    };
    const auto mal = [](int n, const std::string& s) {
        std::string r;
        for (int i = 0; i < n; ++i)
            r += s;
        return r;
    };
    // One visible character made of seven code points: four emoji of 4 bytes and three joiners of
    // 3 bytes, 25 bytes in all.
    const std::string familie = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    // Two limits show here. Ten characters pass even at 250 bytes, but one character of 261 bytes
    // fails, so bytes are limited as well. Among the byte strings, c2 85 is well-formed UTF-8 for
    // a control character, e2 82 breaks off early, f4 90 80 80 would lie beyond U+10FFFF, and e0
    // 80 80 is an overlong form.
    const std::vector<Fall> faelle = {
        {"A", true},
        {"SPIELER 2", true},
        {"ÄÖÜßÄÖÜßÄÖ", true},
        {"", false},
        {"ABCDEFGHIJK", false},
        {"TAB\tX", false},
        {"\x7f", false},
        {"\xc2\x85", false},
        {"\xff", false},
        {"\xe2\x82", false},
        {"\xf4\x90\x80\x80", false},
        {"\xe0\x80\x80", false},
        {"A" + mal(5, "\U0001F600"), true},
        {mal(10, "e\u0301"), true}, // 20 code points, 10 characters
        {mal(11, "e\u0301"), false},
        {mal(10, familie), true}, // 250 bytes
        {mal(11, familie), false},
        {"山田太郎花子一二三四", true},
        {"山田太郎花子一二三四五", false},
        {"שלום עולם", true},
        {"محمد عبد الله", false},          // 13 characters
        {"e" + mal(130, "\u0301"), false}, // one character of 261 bytes
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(NameGueltig(f.name), f.gut) << f.name;
}

TEST(Nachricht, RegelnTragenDieSpielgestaltendenEinstellungen) {
    Einstellungen host;
    host.Wiese = 5;
    host.StartPos = 1;
    // Entries 1, 2, 4, 5, 7 and 8 are set, six in number, which has to agree with `FarbZahl`
    // below.
    host.BlumenAktiv = {0, 1, 1, 0, 1, 1, 0, 1, 1};
    host.FarbZahl = 6;
    host.VorzeitigErlaubt = 1;
    host.Gegner = 0;
    host.Name1 = "HOST";
    host.Name2 = "GAST";
    const Spielregeln r = RegelnAus(host, 4711);
    EXPECT_TRUE(RegelnGueltig(r));

    Einstellungen gast;
    gast.Computerstaerke = Spielstaerke::Meister;
    UebernimmRegeln(r, gast);
    // Comparing whole settings also catches a field that UebernimmRegeln changes without need. A
    // field that `host` leaves at its default proves nothing about being carried over.
    Einstellungen erwartet = host;
    erwartet.Gegner = 1;                              // a second person, on the other computer
    erwartet.Computerstaerke = Spielstaerke::Meister; // the guest's own computer strength stays his
    EXPECT_EQ(gast, erwartet);
}

// Random and mutated input, a fixed number of rounds from a fixed seed: the
// reader must neither crash nor accept anything invalid, and must come to the
// same result whatever the chunking.
TEST(Nachricht, ZufallsUndMutierteEingabe) {
    std::mt19937 zufall(20261217);
    // Gives 0 to n - 1. `n` must be at least 1, since 0 - 1 would wrap round to the largest size.
    auto zahl = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall);
    };
    const std::vector<Nachricht> arten = AlleArten();
    // Three quarters of the rounds write 1 to 6 messages, 3.5 on average: 15000 * 3.5 = 52500,
    // well above the 10000 asked for at the end.
    int angenommen = 0;
    for (int runde = 0; runde < 20000; ++runde) {
        Bytes b;
        // Every fourth round is pure noise of 0 to 299 bytes; the others start from valid messages
        // and get 0 to 3 changes, which reaches deeper into the reader than noise does.
        if (runde % 4 == 0) {
            b.resize(zahl(300));
            for (auto& x : b)
                x = static_cast<std::uint8_t>(zahl(256));
        } else {
            for (std::size_t i = zahl(6) + 1; i > 0; --i) {
                const Bytes n = Schreibe(arten[zahl(arten.size())]);
                b.insert(b.end(), n.begin(), n.end());
            }
            for (std::size_t i = zahl(4); i > 0; --i) {
                const std::size_t wo = zahl(b.size());
                switch (zahl(4)) {
                case 0:
                    b[wo] = static_cast<std::uint8_t>(zahl(256));
                    break;
                case 1:
                    b[wo] ^= static_cast<std::uint8_t>(1u << zahl(8));
                    break;
                case 2:
                    // An inserted or deleted byte shifts what follows, so that later lengths are
                    // read from the wrong place.
                    b.insert(b.begin() + static_cast<std::ptrdiff_t>(wo),
                             static_cast<std::uint8_t>(zahl(256)));
                    break;
                default:
                    b.erase(b.begin() + static_cast<std::ptrdiff_t>(wo));
                    break;
                }
                // Deleting can use up the last byte, and zahl(b.size()) needs at least one to
                // choose from.
                if (b.empty())
                    break;
            }
        }
        Leser ganz;
        // The whole input in one call is the yardstick for the run in pieces of 1 to 5 bytes
        // below.
        const std::vector<Nachricht> aus = LiesAlles(ganz, b, std::max<std::size_t>(b.size(), 1));
        Leser stueckweise;
        ASSERT_EQ(LiesAlles(stueckweise, b, zahl(5) + 1), aus) << "Runde " << runde;
        ASSERT_EQ(stueckweise.Fehler(), ganz.Fehler()) << "Runde " << runde;
        for (const Nachricht& n : aus) {
            // Schreibe returns nothing for an invalid message, which makes it the check that the
            // reader let none through. Reading the bytes back then has to give the same message.
            const Bytes wieder = Schreibe(n);
            ASSERT_FALSE(wieder.empty()) << "Runde " << runde;
            Leser l;
            ASSERT_EQ(LiesAlles(l, wieder, wieder.size()), std::vector<Nachricht>{n});
        }
        angenommen += static_cast<int>(aus.size());
    }
    // The mutations leave many messages whole; a reader that accepted nothing would pass the rest.
    EXPECT_GT(angenommen, 10000);
}

} // namespace
} // namespace fesko
