// The meadow's grid: 1056 flat-topped hexagonal cells, 24 to a row in 44 rows.
// Cell numbers are 1-based; rows and columns are 0-based.
#pragma once

#include <array>
#include <cstdint>

namespace fesko {

inline constexpr int Spalten = 24;
inline constexpr int Reihen = 44;
inline constexpr int ZellenZahl = Spalten * Reihen; // 1056

constexpr int Reihe(int k) {
    return (k - 1) / Spalten;
}
constexpr int Spalte(int k) {
    return (k - 1) % Spalten;
}
constexpr int Zelle(int reihe, int spalte) {
    return Spalten * reihe + spalte + 1;
}
constexpr bool GeradeReihe(int k) {
    return Reihe(k) % 2 == 0;
}

// The existing neighbours of a cell in their fixed order: upper left, up,
// upper right, lower left, down, lower right. The order decides in which
// order cells join a territory, so every walk over the board uses it.
struct Nachbarn {
    std::array<std::uint16_t, 6> zelle{};
    int anzahl = 0;

    const std::uint16_t* begin() const { return zelle.data(); }
    const std::uint16_t* end() const { return zelle.data() + anzahl; }
};

constexpr Nachbarn BerechneNachbarn(int k) {
    Nachbarn n;
    const bool gerade = GeradeReihe(k);
    const int spalte = Spalte(k);
    const bool ungeradeRand = !gerade && spalte == 0;        // odd row, column 0
    const bool geradeRand = gerade && spalte == Spalten - 1; // even row, column 23
    auto dazu = [&n](int z) {
        n.zelle[static_cast<std::size_t>(n.anzahl++)] = static_cast<std::uint16_t>(z);
    };
    if (k > 25 && !ungeradeRand)
        dazu(k + (gerade ? -24 : -25));
    if (k > 48)
        dazu(k - 48);
    if (k > 24 && !geradeRand)
        dazu(k + (gerade ? -23 : -24));
    if (k < 1033 && !ungeradeRand)
        dazu(k + (gerade ? 24 : 23));
    if (k < 1009)
        dazu(k + 48);
    if (k < 1032 && !geradeRand)
        dazu(k + (gerade ? 25 : 24));
    return n;
}

namespace detail {
constexpr std::array<Nachbarn, ZellenZahl + 1> BaueNachbarTabelle() {
    std::array<Nachbarn, ZellenZahl + 1> t{};
    for (int k = 1; k <= ZellenZahl; ++k)
        t[static_cast<std::size_t>(k)] = BerechneNachbarn(k);
    return t;
}
inline constexpr std::array<Nachbarn, ZellenZahl + 1> NachbarTabelle = BaueNachbarTabelle();
} // namespace detail

// Neighbours of cell k (1..1056), looked up in a table built at compile time.
inline const Nachbarn& NachbarnVon(int k) {
    return detail::NachbarTabelle[static_cast<std::size_t>(k)];
}

} // namespace fesko
