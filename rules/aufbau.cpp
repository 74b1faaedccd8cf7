/*
 * Prepares a meadow in stages, each reading what the one before left in Blumen, where 0 means
 * undecided and KeineBlume a cell that gets no flower. On a board cleared by LeereSpiel,
 * BaueWieseAuf marks hedges and start areas, copies the marks to Besitz and sows what is still 0.
 * Random draws all come from the one Zufall passed along, so changing the order of the steps
 * changes the meadow a given sequence produces.
 */
#include "aufbau.h"

#include "wiesen.h"

namespace fesko {

namespace {

std::uint8_t& Byte(Zellenbytes& a, int k) {
    return a[static_cast<std::size_t>(k)];
}
std::uint8_t Byte(const Zellenbytes& a, int k) {
    return a[static_cast<std::size_t>(k)];
}

void SetzeStartbereich(Spielzustand& s, TSpielerFelder& spieler, int zentrum) {
    const auto bereich = Startbereich(zentrum);
    for (int k : bereich)
        Byte(s.Blumen, k) = KeineBlume;
    // Feld is 1-based and the centre is left out, so entries 1 to 6 receive the six cells around
    // it, matching the Anzahl that Startfelder sets.
    for (std::size_t i = 1; i < bereich.size(); ++i)
        spieler.Feld[i] = static_cast<std::uint16_t>(bereich[i]);
}

// Draws until a centre fits what is already marked, so it returns only if such a centre exists.
int ZieheZentrum(const Spielzustand& s, Zufall& z) {
    int k = 0;
    do
        k = z.Random(1008) + 1;
    while (!StartfeldFrei(s, k));
    return k;
}

struct FesteZentren {
    int spieler1;
    int spieler2;
};

FesteZentren MittelZentren(int wiese) {
    switch (wiese) {
    case 2:
        return {558, 475};
    case 3:
        return {510, 523};
    case 4:
        return {419, 614};
    default:
        return {512, 521};
    }
}

// Disabled colours are drawn again; at least one must be enabled for the loop to end.
int ZieheFarbe(const Einstellungen& e, Zufall& z) {
    int c = 0;
    do
        c = z.Random(FarbenGesamt) + 1;
    while (e.BlumenAktiv[static_cast<std::size_t>(c)] != 1);
    return c;
}

} // namespace

void LeereSpiel(Spielzustand& s, const Einstellungen& e) {
    s.SpielAus = 0;
    s.VorzeitigFragen = e.VorzeitigErlaubt;
    s.FrageOffen = 0;
    s.Sieger = 0;
    s.Grund = Endgrund::Laeuft;
    s.Erreicht = {};
    s.Hoechstens = 0;
    s.Blumen.fill(0);
    s.Spieler1 = TSpielerFelder{};
    s.Spieler2 = s.Spieler1;
}

void MarkiereHecken(Spielzustand& s, int wiese) {
    for (int k : Heckenzellen(wiese))
        Byte(s.Blumen, k) = KeineBlume;
}

std::array<int, 7> Startbereich(int c) {
    // Centre 49 lies in row 2, an even one, and gives 49, 1, 25, 97, 73, 26, 74.
    if (GeradeReihe(c))
        return {c, c - 48, c - 24, c + 48, c + 24, c - 23, c + 25};
    return {c, c - 48, c - 24, c + 48, c + 24, c - 25, c + 23};
}

bool StartfeldFrei(const Spielzustand& s, int k) {
    // Keeps k - 48 and k + 48 within 1 to 1056 for the lookups below.
    if (k < 49 || k > 1008)
        return false;
    for (int n : {k, k - 48, k + 48, k - 24, k + 24})
        if (Byte(s.Blumen, n) == KeineBlume)
            return false;
    // The two neighbours still unchecked lie to the left in an odd row, where column 0 has none,
    // and to the right in an even row, where column 23 has none.
    if (!GeradeReihe(k))
        return Spalte(k) != 0 && Byte(s.Blumen, k - 25) != KeineBlume &&
               Byte(s.Blumen, k + 23) != KeineBlume;
    return Spalte(k) != Spalten - 1 && Byte(s.Blumen, k - 23) != KeineBlume &&
           Byte(s.Blumen, k + 25) != KeineBlume;
}

Startzentren Startfelder(Spielzustand& s, const Einstellungen& e, Zufall& z) {
    Startzentren c;
    switch (e.StartPos) {
    case 0:
        c = {49, 1008};
        break;
    case 1: {
        const auto m = MittelZentren(e.Wiese);
        c = {m.spieler1, m.spieler2};
        break;
    }
    default:
        // The first area is marked before the second is drawn, so the two never overlap.
        c.spieler1 = ZieheZentrum(s, z);
        for (int k : Startbereich(c.spieler1))
            Byte(s.Blumen, k) = KeineBlume;
        c.spieler2 = ZieheZentrum(s, z);
        break;
    }
    SetzeStartbereich(s, s.Spieler1, c.spieler1);
    SetzeStartbereich(s, s.Spieler2, c.spieler2);
    s.Spieler1.Anzahl = 6;
    s.Spieler2.Anzahl = 6;
    return c;
}

void BaueBesitzAuf(Spielzustand& s) {
    s.Besitz = s.Blumen;
}

void Saeen(Spielzustand& s, const Einstellungen& e, Zufall& z) {
    for (int k = 1; k <= ZellenZahl; ++k) {
        if (Byte(s.Blumen, k) != 0)
            continue;
        const int c = ZieheFarbe(e, z);
        Byte(s.Blumen, k) = static_cast<std::uint8_t>(c);
    }
}

void Eroeffnungsfarben(Spielzustand& s, const Einstellungen& e, Zufall& z) {
    s.Spieler1.Farbe = static_cast<std::uint16_t>(ZieheFarbe(e, z));
    int c = 0;
    // Ends only if a second colour is enabled.
    do
        c = ZieheFarbe(e, z);
    while (c == s.Spieler1.Farbe);
    s.Spieler2.Farbe = static_cast<std::uint16_t>(c);
}

Startzentren BaueWieseAuf(Spielzustand& s, const Einstellungen& e, Zufall& z) {
    PruefeEinstellungen(e);
    MarkiereHecken(s, e.Wiese);
    const Startzentren c = Startfelder(s, e, z);
    s.MarkerPos[1] = static_cast<std::uint16_t>(c.spieler1);
    s.MarkerPos[2] = static_cast<std::uint16_t>(c.spieler2);
    // Must come before sowing: afterwards no Blumen entry is 0, and the copy would leave no cell
    // free.
    BaueBesitzAuf(s);
    Saeen(s, e, z);
    Eroeffnungsfarben(s, e, z);
    return c;
}

} // namespace fesko
