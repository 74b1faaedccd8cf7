#include "shell/maler.h"

namespace fesko {

void Maler::Effekt(const char* datei) {
    if (klang_.Geraet() && klang_.TonAn())
        klang_.Effekt(datei);
}

void Maler::Rahmen() {
    const bool sichtbar = rahmen_.GehoertSichtbar(ablauf_, e_);
    if (sichtbar != rahmen_.Sichtbar())
        rahmen_.SetzeSichtbar(sichtbar);
}

void Maler::NeuesSpiel(std::uint64_t stellung) {
    hilfen_.SetzeStellung(stellung);
    endeGemeldet_ = false;
    klang_.StopSound();
    szene_.ZeichneSpielstand();
    szene_.SpielfeldPaint();
    rahmen_.SetzeSlot(1);
    klang_.StartSound();
}

void Maler::Gezogen(std::uint64_t stellung, const Zugergebnis& r, const Spieler& wer) {
    hilfen_.SetzeStellung(stellung);
    szene_.ZeigeZug(r);
    if (wer.MitZugton())
        Effekt("ton1.wav");
    if (anzeige_ && wer.Markieren())
        anzeige_->Markiere(r);
    NachSchritt(r);
}

void Maler::Beantwortet(std::uint64_t stellung, const Zugergebnis& r, Antwort) {
    hilfen_.SetzeStellung(stellung);
    NachSchritt(r);
}

void Maler::NachSchritt(const Zugergebnis& r) {
    // A move that ends the game leaves the names as they were; a question
    // open names nobody new until it is answered.
    if (!r.aus && r.frageUeber == 0)
        szene_.SpielerWechsel();
}

void Maler::Wiederhergestellt(std::uint64_t stellung, bool warAus) {
    hilfen_.SetzeStellung(stellung);
    szene_.ZeichneSpielstand();
    szene_.SpielfeldPaint();
    rahmen_.SetzeSlot(1);
    // A game reopened plays its tune as after a new game; redo into the end
    // silences it.
    if (warAus && s_.SpielAus == 0)
        klang_.StartSound();
    else if (!warAus && s_.SpielAus != 0)
        klang_.StopSound();
}

void Maler::Geladen(std::uint64_t stellung, const Partie& p) {
    hilfen_.SetzeStellung(stellung);
    // A game that was over when it was loaded has had its end already, and
    // so has one whose end was counted before it was taken back and kept;
    // any other ends once, as a new one does.
    endeGemeldet_ = s_.SpielAus != 0 || p.gezaehlt;
    klang_.StopSound();
    szene_.ZeichneSpielstand();
    szene_.SpielfeldPaint();
    rahmen_.SetzeSlot(1);
    if (s_.SpielAus == 0)
        klang_.StartSound();
}

void Maler::SpielAus(std::uint64_t stellung, int sieger, Endgrund) {
    hilfen_.SetzeStellung(stellung);
    klang_.StopSound();
    szene_.ZeigeSpielende(sieger);
    if (!endeGemeldet_) {
        endeGemeldet_ = true;
        if (beiSpielende_)
            beiSpielende_(sieger);
    }
}

void Maler::ZustandGeaendert(Zustand) {
    Rahmen();
    if (anzeige_)
        anzeige_->HilfenNeu();
    if (beiStand_)
        beiStand_();
}

void Maler::Abgelehnt() {
    Effekt("ton2.wav");
}

void Maler::Tipp(std::uint64_t stellung, int farbe) {
    hilfen_.SetzeStellung(stellung);
    hilfen_.SetzeTipp(farbe);
    if (beiTipp_)
        beiTipp_();
}

} // namespace fesko
