// The aids that show the land and the gain: the outline runs along exactly
// the sides of a player's cells that do not face another of his cells, and
// the preview of a colour shows the cells the rules' move would win.
#include "rules/brett.h"
#include "rules/computer.h"
#include "rules/spiel.h"
#include "rules/zugfolge.h"
#include "view/hilfen.h"
#include "view/palette.h"
#include "view/szene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <utility>
#include <vector>

namespace fesko {
namespace {

using Kanten = std::set<std::pair<int, int>>; // (cell, side)

Kanten Als(const std::vector<Randkante>& v) {
    Kanten k;
    for (const Randkante& r : v)
        k.insert({r.zelle, r.seite});
    return k;
}

Kanten AlleSeiten(std::initializer_list<int> zellen) {
    Kanten k;
    for (const int z : zellen)
        for (int s = 0; s < 6; ++s)
            k.insert({z, s});
    return k;
}

// Cell 500 lies in an even row in the middle of the meadow; its neighbours
// by side (top, upper right, lower right, bottom, lower left, upper left).
constexpr int Mitte = 500;
constexpr std::array<int, 6> Nachbar{Mitte - 48, Mitte - 23, Mitte + 25,
                                     Mitte + 48, Mitte + 24, Mitte - 24};

TEST(Umriss, KantenJeGebiet) {
    // The neighbour table and the pictures agree on the six directions.
    for (const int n : Nachbar)
        ASSERT_NE(std::count(NachbarnVon(Mitte).begin(), NachbarnVon(Mitte).end(), n), 0) << n;

    struct Fall {
        const char* was;
        std::vector<std::pair<int, int>> besitz; // (cell, owner)
        int spieler;
        Kanten kanten;
    };
    std::vector<Fall> faelle = {
        {"nothing owned", {}, 1, {}},
        {"a single cell", {{Mitte, 1}}, 1, AlleSeiten({Mitte})},
        {"the other player's cell beside it",
         {{Mitte, 1}, {Nachbar[0], 2}},
         1,
         AlleSeiten({Mitte})},
        {"the same, seen by the other player",
         {{Mitte, 1}, {Nachbar[0], 2}},
         2,
         AlleSeiten({Nachbar[0]})},
        {"a corner cell of the meadow", {{1, 2}}, 2, AlleSeiten({1})},
    };
    // Two cells side by side, in each of the six directions: the sides they
    // share are no outline, on both cells.
    for (int seite = 0; seite < 6; ++seite) {
        Kanten k = AlleSeiten({Mitte, Nachbar[static_cast<std::size_t>(seite)]});
        k.erase({Mitte, seite});
        k.erase({Nachbar[static_cast<std::size_t>(seite)], (seite + 3) % 6});
        faelle.push_back(
            {"two neighbours", {{Mitte, 1}, {Nachbar[static_cast<std::size_t>(seite)], 1}}, 1, k});
    }
    // A ring around a free cell: the hole is outlined from the inside.
    {
        Kanten k;
        std::vector<std::pair<int, int>> ring;
        for (int seite = 0; seite < 6; ++seite) {
            const int n = Nachbar[static_cast<std::size_t>(seite)];
            ring.push_back({n, 1});
            for (int s = 0; s < 6; ++s)
                k.insert({n, s});
        }
        // Each ring cell touches the two ring cells next to it.
        for (int seite = 0; seite < 6; ++seite) {
            const int n = Nachbar[static_cast<std::size_t>(seite)];
            const int rechts = Nachbar[static_cast<std::size_t>((seite + 1) % 6)];
            const int links = Nachbar[static_cast<std::size_t>((seite + 5) % 6)];
            for (const int m : {rechts, links})
                for (int s = 0; s < 6; ++s) {
                    const QPoint d = Szene::ZellenPosition(m) - Szene::ZellenPosition(n);
                    const std::array<QPoint, 6> richtung{
                        {{0, -18}, {15, -9}, {15, 9}, {0, 18}, {-15, 9}, {-15, -9}}};
                    if (d == richtung[static_cast<std::size_t>(s)])
                        k.erase({n, s});
                }
        }
        EXPECT_EQ(k.size(), 24u) << "36 sides, 12 shared";
        faelle.push_back({"a ring around a free cell", ring, 1, k});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Spielzustand s;
        Einstellungen e;
        for (const auto& [zelle, wer] : f.besitz) {
            TSpielerFelder& sp = s.Spieler(wer);
            sp.Feld[static_cast<std::size_t>(++sp.Anzahl)] = static_cast<std::uint16_t>(zelle);
            s.Besitz[static_cast<std::size_t>(zelle)] = static_cast<std::uint8_t>(wer);
        }
        const Spielhilfen hilfen(s, e);
        EXPECT_EQ(Als(hilfen.Umriss(f.spieler)), f.kanten);
    }
}

// The cells a colour would win, counted independently: the free cells of
// that colour joined to the mover's territory (his list) through cells of
// that colour.
std::set<int> Erwartet(const Spielzustand& s, int farbe) {
    std::set<int> gewonnen;
    std::deque<int> offen;
    const TSpielerFelder& sp = s.Spieler(s.AmZug);
    for (int i = 1; i <= static_cast<int>(sp.Anzahl); ++i)
        offen.push_back(sp.Feld[static_cast<std::size_t>(i)]);
    while (!offen.empty()) {
        const int k = offen.front();
        offen.pop_front();
        for (const std::uint16_t n : NachbarnVon(k))
            if (s.Besitz[n] == 0 && s.Blumen[n] == farbe && gewonnen.insert(n).second)
                offen.push_back(n);
    }
    return gewonnen;
}

// Along games on several meadows: for every colour, allowed ones show the
// cells the move would win and their number, forbidden ones nothing; the
// preview follows the pointer's slot before the frame's, and a game over
// shows none.
TEST(Gewinn, JedeFarbeZeigtWasDerZugGewinnt) {
    int geprueft = 0;
    for (std::uint32_t wiese = 1; wiese <= 6; ++wiese) {
        Spielzustand s;
        Einstellungen e;
        e.Wiese = static_cast<std::uint8_t>(wiese);
        StarteSpiel(s, e, 1000 + wiese);
        const Spielhilfen hilfen(s, e);
        for (int zug = 0; zug < 40 && s.SpielAus == 0; ++zug) {
            for (int farbe = 1; farbe <= FarbenGesamt; ++farbe) {
                const auto gewinn = hilfen.Gewinn(farbe);
                if (!FarbeErlaubt(s, e, farbe)) {
                    EXPECT_TRUE(gewinn.empty()) << "forbidden colour " << farbe;
                    continue;
                }
                const std::set<int> zellen(gewinn.begin(), gewinn.end());
                EXPECT_EQ(zellen, Erwartet(s, farbe)) << "colour " << farbe;
                EXPECT_EQ(zellen.size(), gewinn.size()) << "each cell once";
                // The number shown is the rules' count of the move.
                const Zug z = ZieheOhneFrage(s, e, farbe);
                EXPECT_EQ(static_cast<int>(gewinn.size()),
                          z.stand.Spieler(s.AmZug).Anzahl - s.Spieler(s.AmZug).Anzahl)
                    << "colour " << farbe;
                ++geprueft;
            }
            // Play the colour that wins most, so that the territories grow.
            s = ZieheOhneFrage(s, e, GierigeFarbe(s, e, s.Spieler(s.AmZug))).stand;
        }
    }
    EXPECT_GT(geprueft, 500);
}

TEST(Gewinn, VorschauFolgtZeigerUndRahmen) {
    Spielzustand s;
    Einstellungen e;
    StarteSpiel(s, e, 77u);
    Spielhilfen hilfen(s, e);
    int frei = 0;
    int gesperrt = 0;
    for (int k = 1; k <= e.FarbZahl; ++k)
        (FarbeErlaubt(s, e, SlotFarbe(e, k)) ? frei : gesperrt) = k;
    ASSERT_NE(frei, 0);
    ASSERT_NE(gesperrt, 0);
    struct Fall {
        const char* was;
        int maus, rahmen;
        int farbe;
    } faelle[] = {
        {"nothing", 0, 0, 0},
        {"the frame's slot", 0, frei, SlotFarbe(e, frei)},
        {"the pointer's slot before the frame's", frei, gesperrt, SlotFarbe(e, frei)},
        {"a forbidden colour under the pointer", gesperrt, frei, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        hilfen.SetzeMausSlot(f.maus);
        hilfen.SetzeRahmenSlot(f.rahmen);
        EXPECT_EQ(hilfen.VorschauFarbe(), f.farbe);
        EXPECT_EQ(hilfen.VorschauBereich().isEmpty(), f.farbe == 0);
    }
    // The pointer over the palette: the slot under it.
    const int x = SlotLinks(e, frei) + 20;
    EXPECT_EQ(hilfen.SlotBei(x, 470), frei);
    EXPECT_EQ(hilfen.SlotBei(x, 400), 0) << "above the palette";
    hilfen.SetzeMausSlot(frei);
    s.SpielAus = 1;
    EXPECT_EQ(hilfen.VorschauFarbe(), 0) << "the game is over";
}

} // namespace
} // namespace fesko
