/*
 * Condenses the free cells into single-coloured groups, so that a move becomes a few set
 * operations instead of a walk over the board. The constructor builds the fixed graph: groups
 * first, then their neighbours, which need every cell's group number. StellungAus expresses a game
 * state as sets of those group numbers, and Ziehe advances such a position without touching the
 * graph, so many positions can share one.
 */
#include "gruppen.h"

#include <algorithm>

namespace fesko {

Gruppengraph::Gruppengraph(const Spielzustand& s) {
    // -1 marks cells in no group, such as owned ones.
    gruppeVon_.fill(-1);
    // Flood every free cell not yet in a group through free cells of its colour.
    std::vector<std::uint16_t> stapel;
    stapel.reserve(ZellenZahl);
    // Entries g and g + 1 bound the cells of group g: groups of 3 and 2 cells give 0, 3, 5.
    zellenAnfang_.push_back(0);
    for (int k = 1; k <= ZellenZahl; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        if (s.Besitz[uk] != 0 || gruppeVon_[uk] >= 0)
            continue;
        const auto g = static_cast<std::int16_t>(farbe_.size());
        const std::uint8_t c = s.Blumen[uk];
        const std::size_t anfang = zellen_.size();
        gruppeVon_[uk] = g;
        stapel.assign(1, static_cast<std::uint16_t>(k));
        while (!stapel.empty()) {
            const std::uint16_t z = stapel.back();
            stapel.pop_back();
            zellen_.push_back(z);
            for (const std::uint16_t n : NachbarnVon(z)) {
                if (s.Besitz[n] == 0 && s.Blumen[n] == c && gruppeVon_[n] < 0) {
                    // Marked when pushed, not when popped, so no cell gets onto the stack twice.
                    gruppeVon_[n] = g;
                    stapel.push_back(n);
                }
            }
        }
        std::sort(zellen_.begin() + static_cast<std::ptrdiff_t>(anfang), zellen_.end());
        farbe_.push_back(c);
        groesse_.push_back(static_cast<std::uint16_t>(zellen_.size() - anfang));
        zellenAnfang_.push_back(static_cast<std::uint32_t>(zellen_.size()));
        if (c >= 1 && c <= FarbenGesamt)
            mitFarbe_[c].Setze(g);
    }

    // The neighbouring groups of each group, without repeats.
    nachbarAnfang_.push_back(0);
    std::vector<std::uint16_t> liste;
    for (int g = 0; g < Anzahl(); ++g) {
        liste.clear();
        for (const std::uint16_t z : Zellen(g))
            for (const std::uint16_t n : NachbarnVon(z)) {
                const int h = gruppeVon_[n];
                if (h >= 0 && h != g)
                    liste.push_back(static_cast<std::uint16_t>(h));
            }
        // std::unique drops only adjacent repeats, hence the sort.
        std::sort(liste.begin(), liste.end());
        liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
        nachbarn_.insert(nachbarn_.end(), liste.begin(), liste.end());
        nachbarAnfang_.push_back(static_cast<std::uint32_t>(nachbarn_.size()));
    }
}

Stellung StellungAus(const Gruppengraph& g, const Spielzustand& s) {
    Stellung st;
    for (int h = 0; h < g.Anzahl(); ++h)
        if (s.Besitz[g.Zellen(h).front()] == 0)
            st.frei.Setze(h);
    for (int p = 1; p <= 2; ++p) {
        const TSpielerFelder& sp = s.Spieler(p);
        auto& rand = st.rand[static_cast<std::size_t>(p)];
        // The territory list starts at index 1 and ends at the first 0.
        for (std::size_t i = 1; i <= ZellenZahl && sp.Feld[i] != 0; ++i)
            for (const std::uint16_t n : NachbarnVon(sp.Feld[i])) {
                const int h = g.GruppeVon(n);
                if (h >= 0)
                    rand.Setze(h);
            }
        st.anzahl[static_cast<std::size_t>(p)] = sp.Anzahl;
        st.farbe[static_cast<std::size_t>(p)] = sp.Farbe;
    }
    st.amZug = s.AmZug;
    return st;
}

int Ziehe(const Gruppengraph& g, Stellung& st, int c) {
    const auto p = static_cast<std::size_t>(st.amZug);
    const Gruppenmenge beute = st.Beute(g, st.amZug, c);
    int gewonnen = 0;
    auto& rand = st.rand[p];
    // Groups taken stay in `rand`, and neighbours are added even if already taken; only `frei`
    // tells which are still to be had.
    beute.FuerJede([&](int h) {
        gewonnen += g.Groesse(h);
        for (const std::uint16_t n : g.Nachbarn(h))
            rand.Setze(n);
    });
    st.frei.Ohne(beute);
    st.anzahl[p] += gewonnen;
    // Colour and turn change even when nothing was won; whether c is allowed is for the caller to
    // ensure.
    st.farbe[p] = c;
    st.amZug = 3 - st.amZug;
    return gewonnen;
}

} // namespace fesko
