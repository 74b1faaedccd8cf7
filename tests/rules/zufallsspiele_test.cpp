/*
 * Plays games move by move and compares the state before and after each one. WaehleFarbe picks a
 * colour, Ziehe returns a new state with its result, and Beantworte completes the move if a
 * question came up; only then does the new state replace the old one. Pruefe checks the start
 * position and each position reached, matching both players' cell lists against the ownership of
 * the board. It returns its findings as text, so that a failure can be reported together with the
 * seed, layout, start position and move.
 */
#include "fixture.h"
// Whole games with greedy, random and mixed players over many seeds, layouts,
// start positions and colour sets. After every move the state must still be
// consistent; every game must end.
#include "rules/computer.h"
#include "rules/spiel.h"
#include "rules/spielende.h"
#include "rules/vorzeitig.h"
#include "rules/wiesen.h"
#include "rules/zug.h"
#include "rules/zugfolge.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace fesko;
using fesko::test::I;

namespace {

enum class Art { Gierig, Zufaellig, Gemischt };

// In a mixed game player 1 is greedy and player 2 random.
int WaehleFarbe(Spielzustand& s, const Einstellungen& e, Zufall& z, Art art) {
    const bool gierig = art == Art::Gierig || (art == Art::Gemischt && s.AmZug == 1);
    if (gierig)
        return GierigeFarbe(s, e, s.Spieler(s.AmZug));
    int c = 0;
    // Draws until a colour is allowed, so it ends only if there is one. The test runs Pruefe on
    // each position first, which reports a running game without an allowed colour.
    do
        c = z.Random(FarbenGesamt) + 1;
    while (!FarbeErlaubt(s, e, c));
    return c;
}

// Checks everything that must hold between moves; returns a description of
// the first fault, or an empty string.
std::string Pruefe(const Spielzustand& s, const Einstellungen& e) {
    std::ostringstream f;
    // Shared by both players, so a cell found in both lists is reported just like one listed twice
    // by the same player.
    std::set<int> gesehen;
    for (int p = 1; p <= 2; ++p) {
        const TSpielerFelder& sp = s.Spieler(p);
        int eigene = 0;
        // An early end raises the winner's count above his list; the list
        // itself stays as it was.
        int laenge = 0;
        // The length is read from the list itself, up to the first 0. Entries start at index 1,
        // and the bound stops a full list from being read past its end.
        while (laenge < ZellenZahl && sp.Feld[I(laenge + 1)] != 0)
            ++laenge;
        if (s.SpielAus == 0 && laenge != sp.Anzahl)
            f << "Spieler " << p << ": Liste " << laenge << ", Anzahl " << sp.Anzahl << "; ";
        // Runs over the whole array, not just the list, so that an entry left behind the first 0
        // is found.
        for (int i = 1; i <= ZellenZahl; ++i) {
            const int k = sp.Feld[I(i)];
            if (i > laenge) {
                if (k != 0)
                    f << "Spieler " << p << ": Eintrag " << i << " hinter Anzahl ist " << k;
                continue;
            }
            // The range check comes first, because the branches after it use k as an index into
            // Besitz. The first six entries are the start cells, which hold KeineBlume; from the
            // seventh on the cell must carry the player's number.
            if (k < 1 || k > ZellenZahl || !gesehen.insert(k).second)
                f << "Spieler " << p << ": Zelle " << k << " doppelt oder ungueltig; ";
            else if (i <= 6 && s.Besitz[I(k)] != KeineBlume)
                f << "Startzelle " << k << " nicht 100; ";
            else if (i > 6 && s.Besitz[I(k)] != p)
                f << "Zelle " << k << " in Liste von " << p << " aber Besitz "
                  << int(s.Besitz[I(k)]) << "; ";
        }
        for (int k = 1; k <= ZellenZahl; ++k)
            eigene += s.Besitz[I(k)] == p ? 1 : 0;
        // Start cells do not carry the player's number, so a list of 10 cells needs exactly 4
        // owned ones. This also finds owned cells that are missing from the list.
        if (eigene != laenge - 6)
            f << "Spieler " << p << ": Besitz zaehlt " << eigene << ", Anzahl " << sp.Anzahl;
        if (laenge - 6 > Blumenzellen[e.Wiese])
            f << "Punkte ueber Blumenzahl; ";
    }
    if (s.Spieler1.Farbe == s.Spieler2.Farbe)
        f << "gleiche Farben; ";
    if (s.SpielAus == 0) {
        bool legal = false;
        for (int c = 1; c <= FarbenGesamt; ++c)
            legal = legal || FarbeErlaubt(s, e, c);
        if (!legal)
            f << "keine erlaubte Farbe; ";
    }
    return f.str();
}

} // namespace

TEST(Zufallsspiele, InvariantenNachJedemZug) {
    const std::array<std::uint8_t, 9> farbsaetze[] = {
        {0, 1, 1, 1, 1, 1, 1, 1, 1},
        {0, 1, 0, 1, 1, 0, 1, 1, 0},
        {0, 0, 1, 1, 1, 1, 1, 1, 0},
    };
    int spiele = 0;
    for (std::uint64_t seed = 1; seed <= 2; ++seed)
        for (int w = 1; w <= WiesenZahl; ++w)
            for (int pos = 0; pos <= 2; ++pos)
                for (const auto& farben : farbsaetze)
                    for (Art art : {Art::Gierig, Art::Zufaellig, Art::Gemischt}) {
                        Einstellungen e;
                        e.Wiese = static_cast<std::uint8_t>(w);
                        e.StartPos = static_cast<std::uint8_t>(pos);
                        e.BlumenAktiv = farben;
                        // Counted from the set just stored, so it must follow that line; the three
                        // sets have 8, 5 and 6 colours.
                        e.FarbZahl = static_cast<std::uint8_t>(AktiveFarben(e));
                        e.Gegner = static_cast<std::uint8_t>(seed % 2);
                        e.VorzeitigErlaubt = art == Art::Gemischt ? 1 : 0;
                        // Seed 2, layout 3 and start 1 give 2031. Each combination of these three
                        // has its own number, while the colour sets and kinds of player share it.
                        Zufall z(seed * 1000 + static_cast<std::uint64_t>(w * 10 + pos));
                        Spielzustand s;
                        StarteSpiel(s, e, z);
                        ASSERT_EQ(Pruefe(s, e), "");
                        int zuege = 0;
                        while (s.SpielAus == 0) {
                            // Turns a game that never ends into a failure instead of a hanging
                            // test.
                            ASSERT_LT(++zuege, 3000) << "Spiel endet nicht";
                            const Spielzustand vorher = s;
                            const int c = WaehleFarbe(s, e, z, art);
                            ASSERT_TRUE(FarbeErlaubt(s, e, c));
                            // A simulated move leaves no trace.
                            ASSERT_EQ(s.Blumen, vorher.Blumen);
                            ASSERT_EQ(s.Besitz, vorher.Besitz);
                            // Kept from before the move, since the new state may already name the
                            // other player.
                            const int p = s.AmZug;
                            Zug zug = Ziehe(s, e, c);
                            // The question gets a random answer.
                            if (zug.ergebnis.frageUeber != 0)
                                zug = Beantworte(zug.stand, e, static_cast<Antwort>(z.Random(3)));
                            ASSERT_EQ(zug.stand.FrageOffen, 0);
                            s = zug.stand;
                            // No territory shrinks: the old list is a prefix of the new one.
                            const auto& alt = vorher.Spieler(p);
                            const auto& neu = s.Spieler(p);
                            // The game was still running before the move, so the old count is the
                            // true length of the old list. With 9 cells, entries 1 to 9 must be
                            // unchanged and in the same order.
                            ASSERT_TRUE(std::equal(alt.Feld.begin() + 1,
                                                   alt.Feld.begin() + 1 + alt.Anzahl,
                                                   neu.Feld.begin() + 1));
                            // The whole territory takes the chosen colour, except for the six
                            // start cells. A finished game is left out, because its raised count
                            // could lead past the end of the list.
                            for (int i = 7; i <= neu.Anzahl && s.SpielAus == 0; ++i)
                                ASSERT_EQ(s.Blumen[neu.Feld[I(i)]], c);
                            const std::string fehler = Pruefe(s, e);
                            ASSERT_EQ(fehler, "") << "Seed " << seed << " Wiese " << w << " Start "
                                                  << pos << " Zug " << zuege;
                        }
                        ++spiele;
                    }
    // Seeds, layouts, start positions, colour sets and kinds of player make 324 games. The 6 is
    // written out, so a change in the number of layouts shows up here.
    EXPECT_EQ(spiele, 2 * 6 * 3 * 3 * 3);
}
