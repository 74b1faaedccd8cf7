// The text of a game record: written and read again it gives the same game
// for every setting and any name, and the reader refuses every damaged,
// truncated, oversized, illegal or future record with its reason and line,
// and gives back nothing of it.
#include "aufzeichnung.h"
#include "fuzz/partie_rundreise.h"
#include "rules/partiedatei.h"
#include "rules/wiesennummer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace fesko;
using fesko::test::Aufzeichnung;
using fesko::test::MeistGierig;
using fesko::test::Spiele;

namespace {

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string zeile; std::getline(in, zeile);)
        z.push_back(zeile);
    return z;
}

std::string Text(const std::vector<std::string>& zeilen) {
    std::string t;
    for (const std::string& z : zeilen)
        t += z + "\n";
    return t;
}

// The index of the first line beginning with `anfang`.
std::size_t Zeile(const std::vector<std::string>& zeilen, const std::string& anfang) {
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].starts_with(anfang))
            return i;
    ADD_FAILURE() << "no line " << anfang;
    return 0;
}

// A finished game of two persons on meadow 2 with one question, answered "Ja".
const Aufzeichnung& Beispiel() {
    static const Aufzeichnung a = [] {
        Einstellungen e;
        e.Gegner = 1;
        e.VorzeitigErlaubt = 1;
        e.Name1 = "ÄNNE";
        e.Name2 = "BÖRJE";
        return Spiele(
            e, 3, 10000, [&e](const Spielzustand& s, Zufall& z) { return MeistGierig(s, e, z); },
            Antwort::Ja, 3);
    }();
    return a;
}

void ErwarteGleich(const fesko::Partie& p, const std::string& name) {
    ASSERT_EQ(PartieSchreibbar(p), Partiefehler::Keiner) << name;
    const std::string text = SchreibePartie(p);
    const GelesenePartie g = LiesPartie(text);
    ASSERT_EQ(g.fehler, Partiefehler::Keiner) << name << ", line " << g.zeile << "\n" << text;
    EXPECT_TRUE(g.partie == p) << name;
}

} // namespace

// Every layout, start position, colour set, opponent, early-end setting and
// strength, names and dates of any script, games finished, cut short, with
// the question open and taken back: the text gives back the same game.
TEST(Partiedatei, SchreibenUndLesenGibtDieselbePartie) {
    const std::string namen[] = {
        "COMPUTER", "ÄRGER",      "🌼BLUME🌻", "A\\B\\\\x41", " LEER ",
        "#1 # 2",   "TAB\tX\r\n", "",        "名前",        "👩‍👩‍👧\x7F"};
    const Antwort antworten[] = {Antwort::Ja, Antwort::Nein, Antwort::Geschlossen};
    int mitFrage = 0;
    for (int i = 0; i < 24; ++i) {
        Einstellungen e;
        e.Wiese = static_cast<std::uint8_t>(1 + i % 6);
        e.StartPos = static_cast<std::uint8_t>(i % 3);
        e.Gegner = static_cast<std::uint8_t>(i % 2);
        e.VorzeitigErlaubt = static_cast<std::uint8_t>(i / 2 % 2 == 0 ? 1 : 0);
        e.Computerstaerke = static_cast<Spielstaerke>(i % 5);
        const int farben = 5 + i / 6;
        e.BlumenAktiv.fill(0);
        for (int k = 0; k < farben; ++k)
            e.BlumenAktiv[static_cast<std::size_t>(1 + (k + i) % FarbenGesamt)] = 1;
        e.FarbZahl = static_cast<std::uint8_t>(farben);
        e.Name1 = namen[i % 10];
        e.Name2 = namen[(i + 3) % 10];
        const std::uint32_t nummer =
            i == 0 ? WiesenNummerMax : static_cast<std::uint32_t>(1 + i * 37'000'017);
        // Whole games, and games cut off at any step (also with the question open).
        const int schritte = i % 3 == 0 ? 7 * i : 10000;
        Aufzeichnung a = Spiele(
            e, nummer, schritte,
            [&e](const Spielzustand& s, Zufall& z) { return MeistGierig(s, e, z); },
            antworten[i % 3], static_cast<std::uint64_t>(i));
        a.partie.datum = i % 4 == 0 ? "" : "24. Dezember 2026, 18:00 Uhr \\ ✓ ";
        // Some turns taken back: the record stands before its end.
        if (i % 4 == 1)
            a.partie.stand = a.partie.schritte.size() / 2;
        for (const Schritt& x : a.partie.schritte)
            mitFrage += x.IstAntwort() ? 1 : 0;
        ErwarteGleich(a.partie, "case " + std::to_string(i));
    }
    EXPECT_GT(mitFrage, 0) << "no game of the table asked the question";
}

// What editors and other systems do to a text is taken: line ends of two
// characters, a byte order mark, blank and comment lines, blanks and tabs
// around the values. The game stays the same.
TEST(Partiedatei, LiestVeraenderteSchreibweise) {
    const fesko::Partie& p = Beispiel().partie;
    auto zeilen = Zeilen(SchreibePartie(p));
    std::string windows;
    for (const std::string& z : zeilen)
        windows += z + "\r\n";
    const std::size_t wiese = Zeile(zeilen, "wiese ");
    zeilen[wiese] = "\twiese   " + zeilen[wiese].substr(6) + "\t # the layout";
    zeilen.insert(zeilen.begin() + static_cast<long>(wiese), {"", "   ", "# a comment", "  #"});
    zeilen.push_back("");
    zeilen.push_back("# after the end");
    for (const std::string& text : {windows, "\xEF\xBB\xBF" + SchreibePartie(p), Text(zeilen),
                                    SchreibePartie(p).substr(0, SchreibePartie(p).size() - 1)}) {
        const GelesenePartie g = LiesPartie(text);
        EXPECT_EQ(g.fehler, Partiefehler::Keiner) << "line " << g.zeile;
        EXPECT_TRUE(g.partie == p);
    }
}

// Damaged records: each is refused with its reason at its line (1-based),
// and nothing of it is given back.
TEST(Partiedatei, SchlechteAufzeichnungen) {
    const Aufzeichnung& a = Beispiel();
    const std::vector<std::string> gut = Zeilen(SchreibePartie(a.partie));
    const auto nr = [&gut](const std::string& anfang) {
        return static_cast<int>(Zeile(gut, anfang)) + 1;
    };
    const int antwort = nr("antwort ");
    const int ersterZug = nr("zug ");
    const Spielzustand& start = a.staende[0];
    const std::string fremde = std::to_string(start.Spieler(3 - start.AmZug).Farbe);
    const auto ersetze = [](const std::string& anfang, const std::string& neu) {
        return [anfang, neu](std::vector<std::string>& z) { z[Zeile(z, anfang)] = neu; };
    };
    const auto schritte = [&a](int mehr) {
        return "schritte " + std::to_string(static_cast<int>(a.partie.schritte.size()) + mehr);
    };
    using Aenderung = std::function<void(std::vector<std::string>&)>;
    struct Fall {
        const char* name;
        Aenderung aendere;
        Partiefehler fehler;
        int zeile;
    } faelle[] = {
        // The text as a whole.
        {"empty", [](auto& z) { z.clear(); }, Partiefehler::Abgeschnitten, 1},
        {"other format", ersetze("FESKO", "FESKO-SPIEL 1"), Partiefehler::FremdesFormat, 1},
        {"no format", ersetze("FESKO", "wiese 1"), Partiefehler::FremdesFormat, 1},
        {"newer version", ersetze("FESKO", "FESKO-PARTIE 3"), Partiefehler::NeuereVersion, 1},
        {"far newer version", ersetze("FESKO", "FESKO-PARTIE 999999999"),
         Partiefehler::NeuereVersion, 1},
        {"version 0", ersetze("FESKO", "FESKO-PARTIE 0"), Partiefehler::UngueltigerWert, 1},
        {"version missing", ersetze("FESKO", "FESKO-PARTIE"), Partiefehler::UngueltigerWert, 1},
        {"other meadows", ersetze("aufbau", "aufbau 2"), Partiefehler::AndererAufbau, 2},
        {"not UTF-8", ersetze("name2", "name2 B\xC3\x28RJE"), Partiefehler::UngueltigeZeichen,
         nr("name2")},
        {"overlong UTF-8", ersetze("name2", "name2 \xC0\xAF"), Partiefehler::UngueltigeZeichen,
         nr("name2")},
        {"surrogate", ersetze("name2", "name2 \xED\xA0\x80"), Partiefehler::UngueltigeZeichen,
         nr("name2")},
        {"NUL", ersetze("datum", std::string("datum 2026\0", 11)), Partiefehler::UngueltigeZeichen,
         nr("datum")},
        {"lone carriage return", ersetze("datum", "datum 20\r26"), Partiefehler::UngueltigeZeichen,
         nr("datum")},
        {"line too long", ersetze("datum", "datum " + std::string(PartieMaxZeile, 'x')),
         Partiefehler::ZuGross, nr("datum")},
        {"name too long", ersetze("name1", "name1 " + std::string(PartieMaxText + 1, 'A')),
         Partiefehler::ZuGross, nr("name1")},
        // The lines of version 2: not in a record of version 1, each in its
        // place and with its own values.
        {"help in version 1",
         [&](auto& z) { z.insert(z.begin() + nr("schritte") - 1, "hilfe ja"); },
         Partiefehler::UnerwarteteZeile, nr("schritte")},
        {"who began 3",
         [&](auto& z) {
             z[0] = "FESKO-PARTIE 2";
             z.insert(z.begin() + nr("schritte") - 1, "beginnt 3");
         },
         Partiefehler::UngueltigerWert, nr("schritte")},
        {"help maybe",
         [&](auto& z) {
             z[0] = "FESKO-PARTIE 2";
             z.insert(z.begin() + nr("schritte") - 1, "hilfe vielleicht");
         },
         Partiefehler::UngueltigerWert, nr("schritte")},
        {"counted before help",
         [&](auto& z) {
             z[0] = "FESKO-PARTIE 2";
             z.insert(z.begin() + nr("schritte") - 1, {"gezaehlt ja", "hilfe ja"});
         },
         Partiefehler::UnerwarteteZeile, nr("schritte") + 1},
        // Truncated and overlong.
        {"cut in the steps", [&](auto& z) { z.resize(static_cast<std::size_t>(ersterZug + 3)); },
         Partiefehler::Abgeschnitten, ersterZug + 4},
        {"no end", [](auto& z) { z.pop_back(); }, Partiefehler::Abgeschnitten,
         static_cast<int>(gut.size())},
        {"fewer steps than counted", ersetze("schritte", schritte(1)),
         Partiefehler::UnerwarteteZeile, nr("stand")},
        {"more steps than counted", ersetze("schritte", schritte(-1)),
         Partiefehler::UnerwarteteZeile, nr("stand") - 1},
        {"too many steps", ersetze("schritte", "schritte 10001"), Partiefehler::ZuGross,
         nr("schritte")},
        {"count of ten digits", ersetze("schritte", "schritte 4294967297"), Partiefehler::ZuGross,
         nr("schritte")},
        {"text after the end", [](auto& z) { z.push_back("zug 3"); }, Partiefehler::Ueberhang,
         static_cast<int>(gut.size()) + 1},
        // Malformed lines and values.
        {"unknown line", [](auto& z) { z.insert(z.begin() + 3, "farbe 3"); },
         Partiefehler::UnerwarteteZeile, 4},
        {"lines swapped", [&](auto& z) { std::swap(z[2], z[3]); }, Partiefehler::UnerwarteteZeile,
         3},
        {"layout 7", ersetze("wiese", "wiese 7"), Partiefehler::UngueltigerWert, nr("wiese")},
        {"layout x", ersetze("wiese", "wiese x"), Partiefehler::UngueltigerWert, nr("wiese")},
        {"two layouts", ersetze("wiese", "wiese 1 2"), Partiefehler::UngueltigerWert, nr("wiese")},
        {"start", ersetze("start", "start oben"), Partiefehler::UngueltigerWert, nr("start")},
        {"opponent", ersetze("gegner", "gegner katze"), Partiefehler::UngueltigerWert,
         nr("gegner")},
        {"four colours", ersetze("farben", "farben 1 2 3 4"), Partiefehler::UngueltigeEinstellungen,
         nr("farben")},
        {"colour twice", ersetze("farben", "farben 1 1 2 3 4 5"), Partiefehler::UngueltigerWert,
         nr("farben")},
        {"colour 9", ersetze("farben", "farben 1 2 3 4 5 9"), Partiefehler::UngueltigerWert,
         nr("farben")},
        {"early end", ersetze("vorzeitig", "vorzeitig vielleicht"), Partiefehler::UngueltigerWert,
         nr("vorzeitig")},
        {"strength", ersetze("staerke", "staerke 3"), Partiefehler::UngueltigerWert, nr("staerke")},
        {"meadow number 0", ersetze("wiesennummer", "wiesennummer 0"),
         Partiefehler::UngueltigerWert, nr("wiesennummer")},
        {"meadow number too large", ersetze("wiesennummer", "wiesennummer 1000000000"),
         Partiefehler::UngueltigerWert, nr("wiesennummer")},
        {"negative meadow number", ersetze("wiesennummer", "wiesennummer -5"),
         Partiefehler::UngueltigerWert, nr("wiesennummer")},
        {"unknown escape", ersetze("name1", "name1 A\\qB"), Partiefehler::UngueltigerWert,
         nr("name1")},
        {"escape cut off", ersetze("name1", "name1 AB\\x4"), Partiefehler::UngueltigerWert,
         nr("name1")},
        {"escape of a letter", ersetze("name1", "name1 \\x41"), Partiefehler::UngueltigerWert,
         nr("name1")},
        {"name after a tab", ersetze("name1", "name1\tANNE"), Partiefehler::UngueltigerWert,
         nr("name1")},
        {"colour 0", ersetze("zug", "zug 0"), Partiefehler::UngueltigerWert, ersterZug},
        {"colour 12", ersetze("zug", "zug 12"), Partiefehler::UngueltigerWert, ersterZug},
        {"answer vielleicht", ersetze("antwort", "antwort vielleicht"),
         Partiefehler::UngueltigerWert, antwort},
        {"score missing", ersetze("punkte", "punkte 12"), Partiefehler::UngueltigerWert,
         nr("punkte")},
        {"something after the end's keyword", ersetze("ende", "ende 1"),
         Partiefehler::UngueltigerWert, nr("ende")},
        // Steps the rules refuse.
        {"opponent's colour", ersetze("zug", "zug " + fremde), Partiefehler::VerboteneFarbe,
         ersterZug},
        {"answer without a question",
         [&](auto& z) {
             z[Zeile(z, "schritte")] = schritte(1);
             z.insert(z.begin() + ersterZug, "antwort ja");
         },
         Partiefehler::KeineFrage, ersterZug + 1},
        {"move while the question is open",
         [&](auto& z) {
             z[Zeile(z, "schritte")] = schritte(-1);
             z.erase(z.begin() + antwort - 1);
         },
         Partiefehler::FrageOffen, antwort},
        {"move after the end",
         [&](auto& z) {
             z[Zeile(z, "schritte")] = schritte(1);
             z.insert(z.begin() + nr("stand") - 1, "zug 1");
         },
         Partiefehler::NachSpielende, nr("stand")},
        // A result the moves do not lead to.
        {"position beyond the end",
         ersetze("stand", "stand " + std::to_string(a.partie.schritte.size() + 1)),
         Partiefehler::FalscherStand, nr("stand")},
        {"other winner",
         ersetze("sieger", "sieger " + std::to_string(3 - a.partie.ergebnis.sieger)),
         Partiefehler::FalschesErgebnis, nr("ausgang")},
        {"still running", ersetze("ausgang", "ausgang laeuft"), Partiefehler::FalschesErgebnis,
         nr("ausgang")},
        {"other scores", ersetze("punkte", "punkte 1 2"), Partiefehler::FalschesErgebnis,
         nr("ausgang")},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> z = gut;
        f.aendere(z);
        const GelesenePartie g = LiesPartie(Text(z));
        EXPECT_EQ(g.fehler, f.fehler) << f.name;
        EXPECT_EQ(g.zeile, f.zeile) << f.name;
        EXPECT_TRUE(g.partie == fesko::Partie{}) << f.name;
    }
    // Over the size bound the text is not read at all.
    std::string gross = Text(gut);
    gross.resize(PartieMaxBytes + 1, '#');
    EXPECT_EQ(LiesPartie(gross).fehler, Partiefehler::ZuGross);
    EXPECT_EQ(LiesPartie(gross).zeile, 0);
}

// A record cut off anywhere, as a full disk or a lost connection leaves it,
// is refused: only the last line break may be missing.
TEST(Partiedatei, JederAbgeschnitteneTextWirdAbgelehnt) {
    const std::string text = SchreibePartie(Beispiel().partie);
    for (std::size_t n = 0; n + 1 < text.size(); ++n)
        ASSERT_NE(LiesPartie(text.substr(0, n)).fehler, Partiefehler::Keiner) << n << " bytes";
}

// The fuzzer's seed records: the round trip holds for each, the good ones
// are read and the damaged ones refused.
TEST(Partiedatei, Saatkorpus) {
    int gute = 0;
    int schlechte = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(FESKO_PARTIE_KORPUS)) {
        std::ifstream in(eintrag.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string name = eintrag.path().filename().string();
        EXPECT_TRUE(fuzz::RundreiseHaelt(text)) << name;
        const bool gelesen = LiesPartie(text).fehler == Partiefehler::Keiner;
        if (name.starts_with("gut"))
            EXPECT_TRUE(gelesen) << name;
        else
            EXPECT_FALSE(gelesen) << name;
        ++(name.starts_with("gut") ? gute : schlechte);
    }
    EXPECT_GT(gute, 0);
    EXPECT_GT(schlechte, 0);
}

// Who began, help and an end already counted come back from the text; a
// record without any of them is written as version 1, as before, so older
// games still open it. The same steps with the other player beginning give
// the same positions when that player is named as the one who began.
TEST(Partiedatei, BeginnerHilfeUndZaehlungKommenZurueck) {
    const fesko::Partie& zweiPersonen = Beispiel().partie;
    EXPECT_TRUE(SchreibePartie(zweiPersonen).starts_with("FESKO-PARTIE 1\n"));
    // Played on against the computer: player 1 keeps having begun.
    fesko::Partie gegenComputer = zweiPersonen;
    gegenComputer.einstellungen.Gegner = 0;
    gegenComputer.beginnt = 1;
    const Nachspiel a = SpieleNach(zweiPersonen);
    const Nachspiel b = SpieleNach(gegenComputer);
    ASSERT_EQ(b.fehler, Partiefehler::Keiner);
    ASSERT_EQ(a.zuege.size(), b.zuege.size());
    for (std::size_t i = 0; i < a.zuege.size(); ++i) {
        EXPECT_EQ(a.zuege[i].stand.Besitz, b.zuege[i].stand.Besitz) << i;
        EXPECT_EQ(a.zuege[i].stand.AmZug, b.zuege[i].stand.AmZug) << i;
    }
    EXPECT_EQ(PruefePartie(gegenComputer), Partiefehler::Keiner);
    // Without the line the same steps are another game, which is refused.
    fesko::Partie ohne = gegenComputer;
    ohne.beginnt = 0;
    EXPECT_NE(PruefePartie(ohne), Partiefehler::Keiner);

    struct Fall {
        int beginnt;
        bool hilfe, gezaehlt;
    } faelle[] = {{1, false, false}, {0, true, false}, {0, false, true}, {1, true, true}};
    for (const Fall& f : faelle) {
        fesko::Partie p = gegenComputer;
        p.beginnt = f.beginnt;
        if (f.beginnt == 0)
            p = zweiPersonen;
        p.mitHilfe = f.hilfe;
        p.gezaehlt = f.gezaehlt;
        const std::string name =
            std::to_string(f.beginnt) + (f.hilfe ? " help" : "") + (f.gezaehlt ? " counted" : "");
        ErwarteGleich(p, name);
        const std::string text = SchreibePartie(p);
        EXPECT_TRUE(text.starts_with("FESKO-PARTIE 2\n")) << name;
        EXPECT_EQ(text.find("hilfe ja\n") != std::string::npos, f.hilfe) << name;
        EXPECT_EQ(text.find("gezaehlt ja\n") != std::string::npos, f.gezaehlt) << name;
    }
}
