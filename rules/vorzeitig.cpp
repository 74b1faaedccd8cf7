#include "vorzeitig.h"

#include "wiesen.h"

namespace fesko {

namespace {

// Declares the player who is not `AmZug` the winner: his count is raised above
// the threshold so that the game end puts the cup on his side. The winner,
// the reason and the scores reached before the raise are recorded;
// `erreichbar` is the count the examined player could still have reached.
void BeendeFuerGegner(Spielzustand& s, int schwelle, Endgrund grund, int erreichbar) {
    s.Sieger = static_cast<std::uint8_t>(3 - s.AmZug);
    s.Grund = grund;
    s.Erreicht = {0, static_cast<std::int16_t>(Punkte(s.Spieler1)),
                  static_cast<std::int16_t>(Punkte(s.Spieler2))};
    s.Hoechstens = static_cast<std::int16_t>(erreichbar - 6);
    TSpielerFelder& anderer = s.AmZug == 1 ? s.Spieler2 : s.Spieler1;
    anderer.Anzahl = static_cast<std::uint16_t>(schwelle + 10);
    s.SpielAus = 1;
}

} // namespace

int Erreichbar(TSpielerFelder spieler, Zellenbytes besitz) {
    for (std::size_t i = 1; i <= ZellenZahl && spieler.Feld[i] != 0; ++i) {
        for (const std::uint16_t n : NachbarnVon(spieler.Feld[i])) {
            if (besitz[n] == 0 && spieler.Anzahl < ZellenZahl) {
                besitz[n] = 1;
                ++spieler.Anzahl;
                spieler.Feld[spieler.Anzahl] = n;
            }
        }
    }
    return spieler.Anzahl;
}

Vorzeitig VorzeitigesEnde(Spielzustand& s, const Einstellungen& e, std::optional<Antwort> antwort) {
    const int schwelle = Siegschwelle(e.Wiese);
    // The flood works on copies of the record and of `Besitz`.
    const int erreichbar = Erreichbar(s.Spieler(s.AmZug), s.Besitz);
    bool nein = false;

    if (s.VorzeitigFragen == 1 && schwelle > erreichbar) {
        if (!antwort)
            return Vorzeitig::Frage;
        if (*antwort == Antwort::Nein)
            nein = true;
        else
            s.VorzeitigFragen = 0;
    }

    // A player whose territory has no free neighbour left can never gain a
    // cell; that is why the game ended, whatever the answer was.
    const bool eingeschlossen = s.Spieler(s.AmZug).Anzahl == erreichbar;
    if (!nein && !eingeschlossen)
        return Vorzeitig::Weiter;
    BeendeFuerGegner(s, schwelle, eingeschlossen ? Endgrund::Eingeschlossen : Endgrund::Abgebrochen,
                     erreichbar);
    return Vorzeitig::Beendet;
}

} // namespace fesko
