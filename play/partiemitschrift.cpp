/*
 * Collects the game's events into one record; a take-back changes nothing in it, so the position
 * is read from the game flow only when a copy is handed out.
 */
#include "play/partiemitschrift.h"

namespace fesko {

Partie Partiemitschrift::Aktuell() const {
    Partie p = p_;
    p.einstellungen.Computerstaerke = e_.Computerstaerke;
    p.stand = ablauf_.Schrittzahl();
    p.mitHilfe = ablauf_.TippGenutzt();
    return p;
}

void Partiemitschrift::NeuesSpiel(std::uint64_t) {
    p_ = Partie{};
    p_.einstellungen = e_;
    p_.wiesenNummer = s_.WiesenNummer;
    if (datum_)
        p_.datum = datum_();
    p_.ergebnis = ErgebnisVon(s_, e_);
}

void Partiemitschrift::Schritt(fesko::Schritt schritt) {
    // A step after a take-back drops the steps that could have been redone,
    // as the history does.
    p_.schritte.resize(ablauf_.Schrittzahl() - 1);
    // The flow has already counted this step: with five steps kept and two taken back, a new move
    // makes the count 4, three steps stay and this becomes the fourth.
    p_.schritte.push_back(schritt);
    p_.ergebnis = ErgebnisVon(s_, e_);
}

void Partiemitschrift::Gezogen(std::uint64_t, const Zugergebnis& r, const Spieler&) {
    Schritt(Schritt::Zug(r.farbe));
}

void Partiemitschrift::Beantwortet(std::uint64_t, const Zugergebnis&, Antwort a) {
    Schritt(Schritt::AufFrage(a));
}

void Partiemitschrift::Geladen(std::uint64_t, const Partie& p) {
    p_ = p;
}

} // namespace fesko
