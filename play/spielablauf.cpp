#include "play/spielablauf.h"

#include "rules/aufbau.h"
#include "rules/computer.h"
#include "rules/spiel.h"
#include "rules/spielende.h"
#include "rules/suche.h"
#include "rules/wiesen.h"
#include "rules/wiesennummer.h"
#include "rules/zug.h"
#include "view/palette.h"

namespace fesko {

namespace {
// Width of a palette slot's click zone, and the distance the mouse mapping
// counts slots by.
constexpr int SlotBreite = 40;
constexpr int SlotAbstand = 45;
} // namespace

Spielablauf::Spielablauf(Spielzustand& s, Einstellungen& e, Zufall& z, Szene& szene, Klang& klang,
                         Fragesteller& frage)
    : s_(s), e_(e), z_(z), szene_(szene), klang_(klang), frage_(frage) {}

void Spielablauf::NewGameClick() {
    PruefeEinstellungen(e_);
    NeueWiese(ZieheWiesenNummer(z_));
}

void Spielablauf::DieseWieseNeu() {
    NeueWiese(s_.WiesenNummer);
}

void Spielablauf::NeueWiese(std::uint32_t nummer) {
    PruefeEinstellungen(e_);
    klang_.StopSound();
    LeereSpiel(s_, e_);
    szene_.ShowBackground();

    // The meadow: background again, hedge cells, start areas and tiles,
    // ownership, the flowers drawn as they are sown, opening colours.
    szene_.ShowBackground();
    BaueWieseAuf(s_, e_, nummer);
    szene_.ZeichneAufbau();
    szene_.SpielfeldPaint();

    for (const Zugergebnis& r : Eroeffnungszuege(s_, e_))
        szene_.ZeigeZug(r);
    gruppen_ = std::make_unique<Gruppengraph>(s_);

    szene_.ZeigeErgebnis();
    szene_.SpielerWechsel();
    szene_.SetzeAuswahlSichtbar(szene_.AuswahlGehoertSichtbar());
    klang_.StartSound();
    verlauf_.Beginne(s_);
    Geaendert();
}

void Spielablauf::Geaendert() {
    if (beiAenderung_)
        beiAenderung_();
}

void Spielablauf::Zuruecknehmen() {
    if (!verlauf_.KannZurueck())
        return;
    const bool warAus = s_.SpielAus != 0;
    s_ = verlauf_.Zurueck();
    ZeigeStand(warAus);
}

void Spielablauf::Wiederholen() {
    if (!verlauf_.KannVor())
        return;
    const bool warAus = s_.SpielAus != 0;
    s_ = verlauf_.Vor();
    ZeigeStand(warAus);
}

void Spielablauf::ZeigeStand(bool warAus) {
    szene_.ZeichneSpielstand();
    szene_.SpielfeldPaint();
    szene_.SetzeAuswahlSichtbar(szene_.AuswahlGehoertSichtbar());
    if (warAus && s_.SpielAus == 0)
        klang_.StartSound();
    else if (!warAus && s_.SpielAus != 0)
        klang_.StopSound();
    Geaendert();
}

void Spielablauf::Effekt(const char* datei) {
    if (klang_.Geraet() && klang_.TonAn())
        klang_.Effekt(datei);
}

void Spielablauf::SpielfeldMouseDown(bool linkeTaste, int x, int y) {
    if (s_.SpielAus != 0 || !linkeTaste || !LokalAmZug(2) || y <= 450 || y >= 490)
        return;
    const int links = Palette(e_.FarbZahl).Links;
    if (x <= links || x >= links + SlotAbstand * e_.FarbZahl - 5)
        return;
    const int d = x - links;
    const bool imSlot = d % SlotAbstand < SlotBreite;
    const int farbe = imSlot ? SlotFarbe(e_, d / SlotAbstand + 1) : 0;
    if (!FarbeErlaubt(s_, e_, farbe)) {
        Effekt("ton2.wav"); // a gap, or a colour one of the players holds
        return;
    }
    Zugfolge(gegenseite_ ? gegenseite_->LokalerSpieler() : 2, farbe, false);
}

bool Spielablauf::ZeigtHand(int x, int y) const {
    if (s_.SpielAus != 0 || y <= 448 || y >= 490)
        return false;
    for (int k = 1; k <= e_.FarbZahl; ++k) {
        const int xk = SlotLinks(e_, k);
        if (x >= xk && x <= xk + SlotBreite)
            return true;
    }
    return false;
}

void Spielablauf::FormKeyDown(Taste taste) {
    if (e_.Gegner != 1 || s_.SpielAus != 0 || !LokalAmZug(1))
        return;
    const int letzter = e_.FarbZahl;
    const int slot = szene_.AuswahlSlot();
    switch (taste) {
    case Taste::Links:
        szene_.SetzeAuswahlSlot(slot > 1 ? slot - 1 : letzter);
        break;
    case Taste::Rechts:
        szene_.SetzeAuswahlSlot(slot < letzter ? slot + 1 : 1);
        break;
    case Taste::Waehlen: {
        const int farbe = SlotFarbe(e_, slot);
        if (!FarbeErlaubt(s_, e_, farbe)) {
            Effekt("ton2.wav"); // the frame stays where it is
            return;
        }
        Zugfolge(gegenseite_ ? gegenseite_->LokalerSpieler() : 1, farbe, true);
        break;
    }
    case Taste::Andere:
        break;
    }
}

bool Spielablauf::LokalAmZug(int spieler) const {
    if (!gegenseite_)
        return s_.AmZug == spieler;
    return s_.AmZug == gegenseite_->LokalerSpieler() && !gegenseite_->EingabeGesperrt();
}

void Spielablauf::SetzeGegenseite(Gegenseite* g) {
    gegenseite_ = g;
    szene_.SetzeTastaturSpieler(g ? g->LokalerSpieler() : 1);
    szene_.SetzeAuswahlSichtbar(szene_.AuswahlGehoertSichtbar());
}

void Spielablauf::FremderZug(int farbe) {
    if (!gegenseite_)
        return;
    SpieleZug(farbe, *gegenseite_);
    verlauf_.Neu(s_);
    Geaendert();
}

std::uint32_t Spielablauf::ZieheNummer() {
    return ZieheWiesenNummer(z_);
}

void Spielablauf::Spielende() {
    if (!SpielIstAus(s_, e_))
        return;
    s_.SpielAus = 1;
    Spielende(Sieger(s_, e_));
}

void Spielablauf::Zugfolge(int spieler, int farbe, bool perTastatur) {
    if (perTastatur)
        szene_.SetzeAuswahlSichtbar(false);
    if (Gegenseite* g = gegenseite_) {
        // The other side hears of the move before it is played here: an
        // early-end question that follows may be asked over there. The duel
        // may end during the turn; its object lives on until the next one.
        g->LokalerZug(farbe);
        SpieleZug(farbe, *g);
        g->ZugGespielt();
        verlauf_.Neu(s_);
        Geaendert();
        return;
    }
    (void)spieler;
    const bool weiter = SpieleZug(farbe, frage_);
    if (!perTastatur && e_.Gegner == 0 && weiter && s_.AmZug == 1) {
        // The computer answers at once, inside the same event. It reads the
        // state and names its colour; the turn plays it.
        SpieleZug(ComputerFarbe(*gruppen_, s_, e_), frage_);
    }
    verlauf_.Neu(s_);
    Geaendert();
}

bool Spielablauf::SpieleZug(int farbe, Fragesteller& frage) {
    const int spieler = s_.AmZug;
    Zug z = Ziehe(s_, e_, farbe);
    s_ = z.stand;
    szene_.ZeigeZug(z.ergebnis);
    // The computer's move plays no sound.
    if (e_.Gegner != 0 || spieler != 1)
        Effekt("ton1.wav");
    while (z.ergebnis.frageUeber != 0) {
        z = Beantworte(s_, e_, frage.Frage(z.ergebnis.frage));
        s_ = z.stand;
    }
    if (z.ergebnis.aus)
        Spielende(z.ergebnis.sieger);
    else
        szene_.SpielerWechsel();
    return !z.ergebnis.aus;
}

void Spielablauf::Spielende(int sieger) {
    klang_.StopSound();
    szene_.ZeigeSpielende(sieger);
    szene_.SetzeAuswahlSichtbar(false);
}

} // namespace fesko
