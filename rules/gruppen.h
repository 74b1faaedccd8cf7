// The group graph that the computer players search on.
//
// A free cell never changes its colour: only owned cells are recoloured. So
// the connected groups of free cells of one colour stay the same for the
// whole game, and a move takes exactly the free groups of the chosen colour
// that touch the mover's territory, each of them whole. Two groups of the same
// colour never touch (they would be one group), so a move never chains from
// one group of its colour into another. The graph of these groups is built
// once; a position on it is then a handful of bit sets.
#pragma once

#include "spielzustand.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace fesko {

// A set of groups, one bit each. A meadow has at most 1042 flower cells, so
// 17 words always suffice.
struct Gruppenmenge {
    static constexpr int Worte = 17;
    std::array<std::uint64_t, Worte> w{};

    void Setze(int g) { w[static_cast<std::size_t>(g >> 6)] |= std::uint64_t{1} << (g & 63); }
    bool Hat(int g) const { return (w[static_cast<std::size_t>(g >> 6)] >> (g & 63)) & 1U; }
    bool Leer() const {
        std::uint64_t o = 0;
        for (auto x : w)
            o |= x;
        return o == 0;
    }
    Gruppenmenge& operator&=(const Gruppenmenge& b) {
        for (int i = 0; i < Worte; ++i)
            w[static_cast<std::size_t>(i)] &= b.w[static_cast<std::size_t>(i)];
        return *this;
    }
    Gruppenmenge& operator|=(const Gruppenmenge& b) {
        for (int i = 0; i < Worte; ++i)
            w[static_cast<std::size_t>(i)] |= b.w[static_cast<std::size_t>(i)];
        return *this;
    }
    // Removes every group of b.
    Gruppenmenge& Ohne(const Gruppenmenge& b) {
        for (int i = 0; i < Worte; ++i)
            w[static_cast<std::size_t>(i)] &= ~b.w[static_cast<std::size_t>(i)];
        return *this;
    }
    friend Gruppenmenge operator&(Gruppenmenge a, const Gruppenmenge& b) { return a &= b; }
    friend Gruppenmenge operator|(Gruppenmenge a, const Gruppenmenge& b) { return a |= b; }
    bool operator==(const Gruppenmenge&) const = default;

    // Calls f(g) for every group in the set, in increasing order.
    template <class F> void FuerJede(F&& f) const {
        for (int i = 0; i < Worte; ++i) {
            std::uint64_t x = w[static_cast<std::size_t>(i)];
            while (x != 0) {
                f(i * 64 + std::countr_zero(x));
                x &= x - 1;
            }
        }
    }
};

// The groups of the free cells of a board, and who touches which.
class Gruppengraph {
public:
    // The groups of the cells that are free in `s` (Besitz 0), by colour.
    explicit Gruppengraph(const Spielzustand& s);

    int Anzahl() const { return static_cast<int>(farbe_.size()); }
    int Farbe(int g) const { return farbe_[static_cast<std::size_t>(g)]; }
    int Groesse(int g) const { return groesse_[static_cast<std::size_t>(g)]; }
    // The groups that touch group g, each once.
    std::span<const std::uint16_t> Nachbarn(int g) const {
        const auto a = nachbarAnfang_[static_cast<std::size_t>(g)];
        const auto b = nachbarAnfang_[static_cast<std::size_t>(g) + 1];
        return {nachbarn_.data() + a, b - a};
    }
    // The cells of group g, in increasing cell order.
    std::span<const std::uint16_t> Zellen(int g) const {
        const auto a = zellenAnfang_[static_cast<std::size_t>(g)];
        const auto b = zellenAnfang_[static_cast<std::size_t>(g) + 1];
        return {zellen_.data() + a, b - a};
    }
    // The group of cell k, or -1 when k was not free when the graph was built.
    int GruppeVon(int k) const { return gruppeVon_[static_cast<std::size_t>(k)]; }
    // All groups of colour c (1..8).
    const Gruppenmenge& MitFarbe(int c) const { return mitFarbe_[static_cast<std::size_t>(c)]; }

private:
    std::vector<std::uint8_t> farbe_;
    std::vector<std::uint16_t> groesse_;
    std::vector<std::uint32_t> nachbarAnfang_;
    std::vector<std::uint16_t> nachbarn_;
    std::vector<std::uint32_t> zellenAnfang_;
    std::vector<std::uint16_t> zellen_;
    std::array<std::int16_t, ZellenZahl + 1> gruppeVon_{};
    std::array<Gruppenmenge, FarbenGesamt + 1> mitFarbe_{};
};

// A position of a game on its group graph. Index 1 and 2 are the players.
struct Stellung {
    Gruppenmenge frei;                  // groups nobody owns yet
    std::array<Gruppenmenge, 3> rand{}; // groups touching a player's territory (owned ones too)
    std::array<int, 3> anzahl{};        // the players' `Anzahl` (six start cells included)
    std::array<int, 3> farbe{};         // the players' current colours
    int amZug = 1;

    // The free groups that player p would take with colour c.
    Gruppenmenge Beute(const Gruppengraph& g, int p, int c) const {
        Gruppenmenge m = rand[static_cast<std::size_t>(p)] & frei;
        return m &= g.MitFarbe(c);
    }
    // True when player p has no free group left next to his territory: he can
    // never gain another cell.
    bool Blockiert(int p) const { return (rand[static_cast<std::size_t>(p)] & frei).Leer(); }
};

// The position of `s` on graph g: a group is free when its cells are, and a
// player touches every group next to a cell of his list.
Stellung StellungAus(const Gruppengraph& g, const Spielzustand& s);

// Player `st.amZug` plays colour c: he takes every free group of colour c
// that touches his territory, his colour becomes c and the turn passes.
// Returns the number of cells won.
int Ziehe(const Gruppengraph& g, Stellung& st, int c);

} // namespace fesko
