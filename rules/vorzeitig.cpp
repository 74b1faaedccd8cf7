#include "vorzeitig.h"

#include "wiesen.h"

namespace fesko {

namespace {

// Declares the player who is not `AmZug` the winner: his count is raised above
// the threshold so that the game end puts the cup on his side.
void BeendeFuerGegner(Spielzustand& s, int schwelle) {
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

std::string VorzeitigText(const Spielzustand& s, const Einstellungen& e) {
    std::string anfang;
    if (s.AmZug == 2)
        anfang = e.Gegner == 0 ? "Der Computer steht " : e.Name1 + " steht ";
    else
        anfang = e.Gegner == 0 ? "Du stehst " : e.Name2 + " steht ";
    return anfang + " bereits als Sieger fest.\n\nTrotzdem weiterspielen ?";
}

bool VorzeitigesEnde(Spielzustand& s, const Einstellungen& e, TSpielerFelder spieler,
                     Zellenbytes besitz, Fragesteller* frage) {
    const int schwelle = Siegschwelle(e.Wiese);
    const int erreichbar = Erreichbar(spieler, besitz);
    bool beendet = false;

    if (s.VorzeitigFragen == 1 && schwelle > erreichbar) {
        const Antwort a = frage ? frage->Frage(VorzeitigText(s, e)) : Antwort::Ja;
        if (a == Antwort::Nein) {
            BeendeFuerGegner(s, schwelle);
            beendet = true;
        } else {
            s.VorzeitigFragen = 0;
        }
    }

    // A player whose territory has no free neighbour left can never gain a cell.
    if (s.Spieler(s.AmZug).Anzahl == erreichbar) {
        BeendeFuerGegner(s, schwelle);
        beendet = true;
    }
    return beendet;
}

} // namespace fesko
