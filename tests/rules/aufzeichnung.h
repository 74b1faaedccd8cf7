// Recorded games for the tests of the record, its text and the analysis: a
// game played through the turn sequence the way the window plays it, every
// step written down as it is played, with every position on the way.
#pragma once

#include "rules/computer.h"
#include "rules/partie.h"
#include "rules/spiel.h"
#include "rules/zufall.h"
#include "rules/zugfolge.h"

#include <functional>
#include <vector>

namespace fesko::test {

// Two positions are the same game state: every field alike.
inline bool Gleich(const Spielzustand& a, const Spielzustand& b) {
    return a.Blumen == b.Blumen && a.Besitz == b.Besitz && a.Spieler1 == b.Spieler1 &&
           a.Spieler2 == b.Spieler2 && a.AmZug == b.AmZug && a.SpielAus == b.SpielAus &&
           a.VorzeitigFragen == b.VorzeitigFragen && a.FrageOffen == b.FrageOffen &&
           a.MarkerPos == b.MarkerPos && a.WiesenNummer == b.WiesenNummer;
}

struct Aufzeichnung {
    fesko::Partie partie;
    std::vector<Spielzustand> staende; // the start and the position after each step
};

// Plays meadow `nummer` with settings `e` for at most `schritte` steps:
// `waehle` picks each colour, `antwort` answers every question. The record
// stands at its last step.
inline Aufzeichnung Spiele(const Einstellungen& e, std::uint32_t nummer, int schritte,
                           const std::function<int(const Spielzustand&, Zufall&)>& waehle,
                           Antwort antwort = Antwort::Ja, std::uint64_t seed = 1) {
    Aufzeichnung a;
    a.partie.einstellungen = e;
    a.partie.wiesenNummer = nummer;
    a.partie.datum = "2026-12-24 18:00";
    Spielzustand s;
    StarteSpiel(s, e, nummer);
    a.staende.push_back(s);
    Zufall z(seed);
    for (int i = 0; i < schritte && s.SpielAus == 0; ++i) {
        if (s.FrageOffen != 0) {
            a.partie.schritte.push_back(Schritt::AufFrage(antwort));
            s = Beantworte(s, e, antwort).stand;
        } else {
            const int c = waehle(s, z);
            a.partie.schritte.push_back(Schritt::Zug(c));
            s = Ziehe(s, e, c).stand;
        }
        a.staende.push_back(s);
    }
    a.partie.stand = a.partie.schritte.size();
    a.partie.ergebnis = ErgebnisVon(s, e);
    return a;
}

// The greedy colour two times in three, otherwise a random allowed one: games
// of a realistic length with moves of every kind.
inline int MeistGierig(const Spielzustand& s, const Einstellungen& e, Zufall& z) {
    if (z.Random(3) != 0)
        return GierigeFarbe(s, e, s.Spieler(s.AmZug));
    std::array<int, FarbenGesamt> farben{};
    const int n = ErlaubteFarben(e, s.Spieler1.Farbe, s.Spieler2.Farbe, farben);
    return farben[static_cast<std::size_t>(z.Random(n))];
}

} // namespace fesko::test
