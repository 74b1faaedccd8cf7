/*
 * Builds the hedge cells of the meadow layouts from short runs of rows and columns, and checks the
 * settings a game starts from. The hedge lists are made together on the first valid request and
 * shared by later lookups. PruefeWiese runs before a table is indexed, so a layout outside 1 to 6
 * ends in an exception instead of a read past the array. PruefeEinstellungen reports only the
 * first bad setting it meets.
 */
#include "wiesen.h"

#include <algorithm>

namespace fesko {

namespace {

struct Strecke {
    int reihe;
    int von; // first column
    int bis; // last column, inclusive
};

void Dazu(std::vector<int>& zellen, int reihe, int von, int bis) {
    for (int s = von; s <= bis; ++s)
        zellen.push_back(Zelle(reihe, s));
}

// Column `gerade` in even rows and `ungerade` in odd rows, rows von..bis.
void Zickzack(std::vector<int>& zellen, int von, int bis, int gerade, int ungerade) {
    for (int r = von; r <= bis; ++r) {
        const int s = r % 2 == 0 ? gerade : ungerade;
        zellen.push_back(Zelle(r, s));
    }
}

void Senkrecht(std::vector<int>& zellen, int spalte, int von, int bis) {
    for (int r = von; r <= bis; ++r)
        zellen.push_back(Zelle(r, spalte));
}

// The number of distinct cells built here must agree with Blumenzellen and SiegschwelleTabelle,
// which are written out by hand. For layout 4 the column gives 24 cells and the rows 28, less 3
// shared, so 49; 1056 - 49 - 14 start cells = 993 flowers, and the larger half is 497. Layout 1
// has no hedges and takes the default branch.
std::vector<int> BaueHecken(int wiese) {
    std::vector<int> z;
    switch (wiese) {
    case 2: // one horizontal hedge across the middle
        Dazu(z, 20, 6, 16);
        Dazu(z, 21, 6, 17);
        Dazu(z, 22, 6, 16);
        break;
    case 3: // two vertical hedges, from the top and from the bottom
        Zickzack(z, 0, 20, 6, 7);
        Senkrecht(z, 16, 22, 43);
        break;
    case 4: // a cross
        Senkrecht(z, 11, 10, 33);
        Dazu(z, 20, 7, 15);
        Dazu(z, 21, 7, 16);
        Dazu(z, 22, 7, 15);
        break;
    case 5: // four stubs from the edges
        Zickzack(z, 0, 9, 11, 12);
        Zickzack(z, 34, 43, 11, 12);
        for (int r = 21; r <= 23; ++r)
            Dazu(z, r, 0, 3);
        Dazu(z, 21, 20, 23);
        Dazu(z, 22, 19, 23);
        Dazu(z, 23, 20, 23);
        break;
    case 6: // two brackets facing each other
        for (int r : {9, 10, 11, 33, 34, 35}) {
            Dazu(z, r, 4, 7);
            Dazu(z, r, 16, 19);
        }
        Senkrecht(z, 4, 12, 32);
        Senkrecht(z, 19, 12, 32);
        break;
    default:
        break;
    }
    // Sorting has to come first: std::unique removes only adjacent duplicates, and IstHecke
    // searches the list by bisection.
    std::sort(z.begin(), z.end());
    z.erase(std::unique(z.begin(), z.end()), z.end()); // the cross shares three cells
    return z;
}

void PruefeWiese(int wiese) {
    if (wiese < 1 || wiese > WiesenZahl)
        throw UngueltigeEinstellungen(Einstellungsfehler::Wiese, wiese);
}

const char* Name(Einstellungsfehler f) {
    switch (f) {
    case Einstellungsfehler::Wiese:
        return "layout";
    case Einstellungsfehler::Startposition:
        return "start position";
    case Einstellungsfehler::Gegner:
        return "opponent";
    case Einstellungsfehler::Blumenfarbe:
        return "colour flag of colour";
    case Einstellungsfehler::ZuWenigeFarben:
        return "too few colours";
    case Einstellungsfehler::FarbzahlFalsch:
        return "colour count / colours in play";
    case Einstellungsfehler::FarbzahlBereich:
        return "colour count";
    case Einstellungsfehler::Computerstaerke:
        return "computer strength";
    }
    return "?";
}

} // namespace

const std::vector<int>& Heckenzellen(int wiese) {
    PruefeWiese(wiese);
    // Built once, by the first call that passes the check; the returned references stay valid
    // because the table is never changed afterwards. Entry 0 stays empty so that layouts index it
    // directly.
    static const std::array<std::vector<int>, WiesenZahl + 1> tabelle = [] {
        std::array<std::vector<int>, WiesenZahl + 1> t;
        for (int w = 1; w <= WiesenZahl; ++w)
            t[static_cast<std::size_t>(w)] = BaueHecken(w);
        return t;
    }();
    return tabelle[static_cast<std::size_t>(wiese)];
}

bool IstHecke(int wiese, int k) {
    const auto& z = Heckenzellen(wiese);
    return std::binary_search(z.begin(), z.end(), k);
}

int Siegschwelle(int wiese) {
    PruefeWiese(wiese);
    return SiegschwelleTabelle[static_cast<std::size_t>(wiese)];
}

// Only a flag of exactly 1 counts, so a flag of 2 is left out here and has to be refused
// separately.
int AktiveFarben(const Einstellungen& e) {
    int n = 0;
    for (int c = 1; c <= FarbenGesamt; ++c)
        n += e.BlumenAktiv[static_cast<std::size_t>(c)] == 1 ? 1 : 0;
    return n;
}

// The text is put together from the parameters, since the base class is initialised before the
// members. Only FarbzahlFalsch shows the second value: 6 and 5 give "colour count / colours in
// play 6 / 5".
UngueltigeEinstellungen::UngueltigeEinstellungen(Einstellungsfehler fehler, int wert,
                                                 int zweiterWert)
    : std::invalid_argument(
          std::string("invalid settings: ") + Name(fehler) + " " + std::to_string(wert) +
          (fehler == Einstellungsfehler::FarbzahlFalsch ? " / " + std::to_string(zweiterWert)
                                                        : std::string())),
      fehler_(fehler), wert_(wert), zweiterWert_(zweiterWert) {}

void PruefeEinstellungen(const Einstellungen& e) {
    PruefeWiese(e.Wiese);
    if (e.StartPos > 2)
        throw UngueltigeEinstellungen(Einstellungsfehler::Startposition, e.StartPos);
    if (e.Gegner > 1)
        throw UngueltigeEinstellungen(Einstellungsfehler::Gegner, e.Gegner);
    for (int c = 1; c <= FarbenGesamt; ++c)
        if (e.BlumenAktiv[static_cast<std::size_t>(c)] > 1)
            throw UngueltigeEinstellungen(Einstellungsfehler::Blumenfarbe, c);
    // Counted after the flags are known to be 0 or 1, so the total is reliable for both
    // comparisons below.
    const int aktiv = AktiveFarben(e);
    if (aktiv < MindestFarben)
        throw UngueltigeEinstellungen(Einstellungsfehler::ZuWenigeFarben, aktiv);
    if (e.FarbZahl != aktiv)
        throw UngueltigeEinstellungen(Einstellungsfehler::FarbzahlFalsch, e.FarbZahl, aktiv);
    // An enum variable can hold a number that names no strength, so the value is converted to its
    // number and looked up again.
    if (!StaerkeAusNummer(Nummer(e.Computerstaerke)))
        throw UngueltigeEinstellungen(Einstellungsfehler::Computerstaerke,
                                      Nummer(e.Computerstaerke));
}

} // namespace fesko
