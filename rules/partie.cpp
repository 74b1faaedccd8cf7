/*
 * Rebuilds a game by applying its recorded steps to a fresh start position, then compares the
 * outcome with the record. SpieleNach appends one position per step, each computed from the last
 * in the list, and stops at the first step that breaks a rule. PruefePartie runs it first and
 * looks at stand and result only if every step went through. Wiedergabe takes over the finished
 * list.
 */
#include "partie.h"

#include "ausgang.h"
#include "spiel.h"
#include "wiesen.h"
#include "wiesennummer.h"

namespace fesko {

Partieergebnis ErgebnisVon(const Spielzustand& s, const Einstellungen& e) {
    const Ausgang a = BestimmeAusgang(s, e);
    return {a.grund, a.sieger, a.punkte1, a.punkte2};
}

Nachspiel SpieleNach(const Partie& p) {
    Nachspiel n;
    if (p.wiesenNummer < WiesenNummerMin || p.wiesenNummer > WiesenNummerMax) {
        n.fehler = Partiefehler::UngueltigeEinstellungen;
        return n;
    }
    if (p.beginnt < 0 || p.beginnt > 2) {
        n.fehler = Partiefehler::UngueltigeEinstellungen;
        return n;
    }
    Zug start;
    try {
        StarteSpiel(start.stand, p.einstellungen, p.wiesenNummer);
    } catch (const UngueltigeEinstellungen&) {
        n.fehler = Partiefehler::UngueltigeEinstellungen;
        return n;
    }
    // Must precede the first step, which is played from this position; 0 keeps the AmZug that
    // StarteSpiel left.
    if (p.beginnt != 0)
        start.stand.AmZug = static_cast<std::uint8_t>(p.beginnt);
    start.ergebnis.punkte = {0, Punkte(start.stand.Spieler1), Punkte(start.stand.Spieler2)};
    start.ergebnis.amZug = start.stand.AmZug;
    n.zuege.reserve(p.schritte.size() + 1);
    n.zuege.push_back(std::move(start));
    const Einstellungen& e = p.einstellungen;
    for (std::size_t i = 0; i < p.schritte.size(); ++i) {
        const Spielzustand& s = n.zuege.back().stand;
        const Schritt& x = p.schritte[i];
        Partiefehler f = Partiefehler::Keiner;
        // The ended game is tested first, so even an answer after the end gives NachSpielende.
        if (s.SpielAus != 0)
            f = Partiefehler::NachSpielende;
        else if (x.IstAntwort() && s.FrageOffen == 0)
            f = Partiefehler::KeineFrage;
        else if (!x.IstAntwort() && s.FrageOffen != 0)
            f = Partiefehler::FrageOffen;
        else if (!x.IstAntwort() && !FarbeErlaubt(s, e, x.farbe))
            f = Partiefehler::VerboteneFarbe;
        if (f != Partiefehler::Keiner) {
            n.fehler = f;
            n.schritt = i;
            return n;
        }
        n.zuege.push_back(x.IstAntwort() ? Beantworte(s, e, x.antwort) : Ziehe(s, e, x.farbe));
    }
    return n;
}

Partiefehler PruefePartie(const Partie& p, std::size_t* schritt) {
    const Nachspiel n = SpieleNach(p);
    if (n.fehler != Partiefehler::Keiner) {
        // Refused settings also report step 0, so the error code must be read first.
        if (schritt)
            *schritt = n.schritt;
        return n.fehler;
    }
    // Three steps give positions 0 to 3, so stand 3 is still valid.
    if (p.stand > p.schritte.size())
        return Partiefehler::FalscherStand;
    if (ErgebnisVon(n.zuege.back().stand, p.einstellungen) != p.ergebnis)
        return Partiefehler::FalschesErgebnis;
    return Partiefehler::Keiner;
}

Wiedergabe::Wiedergabe(Nachspiel n, std::size_t stand) : zuege_(std::move(n.zuege)) {
    // A record refused before its start still leaves one (empty) position to stand on.
    if (zuege_.empty())
        zuege_.emplace_back();
    // Needs the filled list: on an empty one Gehe's size() - 1 would wrap around.
    Gehe(stand);
}

} // namespace fesko
