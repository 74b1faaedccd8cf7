/*
 * Draws, reads and applies meadow numbers; a set-up gets its own generator seeded with the number,
 * so earlier draws cannot influence it.
 */
#include "wiesennummer.h"

namespace fesko {

std::uint32_t ZieheWiesenNummer(Zufall& z) {
    // Random gives 0 to 999 999 998, which the minimum of 1 shifts to 1 to 999 999 999.
    return WiesenNummerMin +
           static_cast<std::uint32_t>(z.Random(static_cast<int>(WiesenNummerMax)));
}

std::optional<std::uint32_t> LiesWiesenNummer(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos)
        return std::nullopt;
    text = text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
    // Ten digits could overflow the range check below; no valid number has them.
    if (text.size() > 9)
        return std::nullopt;
    std::uint32_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
    }
    // With at most nine digits only zero, such as "000", can fail here.
    if (n < WiesenNummerMin || n > WiesenNummerMax)
        return std::nullopt;
    return n;
}

Startzentren BaueWieseAuf(Spielzustand& s, const Einstellungen& e, std::uint32_t nummer) {
    Zufall z(nummer);
    const Startzentren c = BaueWieseAuf(s, e, z);
    s.WiesenNummer = nummer;
    return c;
}

} // namespace fesko
