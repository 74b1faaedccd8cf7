#include "play/spielablauf.h"

#include "play/fragetext.h"
#include "rules/aufbau.h"
#include "rules/spiel.h"
#include "rules/spielende.h"
#include "rules/suche.h"
#include "rules/wiesen.h"
#include "rules/wiesennummer.h"
#include "view/palette.h"

namespace fesko {

namespace {
// Width of a palette slot's click zone, and the distance the mouse mapping
// counts slots by.
constexpr int SlotBreite = 40;
constexpr int SlotAbstand = 45;

bool WartetAufSpieler(Zustand z) {
    return z == Zustand::WartetAufZug || z == Zustand::ComputerDenkt ||
           z == Zustand::WartetAufGegenseite;
}
} // namespace

Spielablauf::Spielablauf(Spielzustand& s, Einstellungen& e, Zufall& z, Szene& szene, Klang& klang,
                         Fragesteller& frage)
    : s_(s), e_(e), z_(z), szene_(szene), klang_(klang), frage_(frage),
      tippGrenzen_(std::make_shared<const Suchgrenzen>(GrenzenFuer(Spielstaerke::Meister))) {
    for (Spieler* p :
         std::initializer_list<Spieler*>{&computer_, &maus_, &tastatur_, &lokal_, &person_})
        p->Verbinde([this](Spieler& wer, int farbe) { Antwort(wer, farbe); },
                    [this](Spieler& wer, fesko::Antwort a) { AntwortAufFrage(wer, a, false); });
    // A tip is withdrawn whenever the game moves on, so one that arrives
    // belongs to the position on the screen.
    tippgeber_.Verbinde(
        [this](Spieler&, int farbe) {
            if (beiTipp_ && KannTipp() && FarbeErlaubt(s_, e_, farbe))
                beiTipp_(farbe);
        },
        [](Spieler&, fesko::Antwort) {});
}

Spielablauf::~Spielablauf() {
    Anhalten();
}

void Spielablauf::NewGameClick() {
    PruefeEinstellungen(e_);
    NeueWiese(ZieheWiesenNummer(z_));
}

void Spielablauf::DieseWieseNeu() {
    NeueWiese(s_.WiesenNummer);
}

void Spielablauf::Setze() {
    if (fern_) {
        spieler_[static_cast<std::size_t>(lokalNr_)] = &lokal_;
        spieler_[static_cast<std::size_t>(3 - lokalNr_)] = fern_;
    } else if (e_.Gegner == 1) {
        // Two people at one computer: player 1 by keyboard, player 2 by mouse.
        spieler_ = {nullptr, &tastatur_, &maus_};
    } else {
        spieler_ = {nullptr, &computer_, &person_};
    }
}

void Spielablauf::NeueWiese(std::uint32_t nummer) {
    PruefeEinstellungen(e_);
    ZieheFrageZurueck();
    klang_.StopSound();
    LeereSpiel(s_, e_);
    szene_.ShowBackground();

    // The meadow: background again, hedge cells, start areas and tiles,
    // ownership, the flowers as they were sown, opening colours.
    szene_.ShowBackground();
    BaueWieseAuf(s_, e_, nummer);
    szene_.ZeichneAufbau();
    szene_.SpielfeldPaint();

    for (const Zugergebnis& r : Eroeffnungszuege(s_, e_))
        szene_.ZeigeZug(r);
    gruppen_ = std::make_shared<const Gruppengraph>(s_);

    szene_.ZeigeErgebnis();
    szene_.SpielerWechsel();
    szene_.SetzeAuswahlSichtbar(szene_.AuswahlGehoertSichtbar());
    klang_.StartSound();
    verlauf_.Beginne(s_);
    tippGenutzt_ = false;
    endeGemeldet_ = false;
    Setze();
    Weiter(false);
}

void Spielablauf::Geaendert() {
    if (beiAenderung_)
        beiAenderung_();
}

void Spielablauf::Weiter(bool nachZug) {
    if (s_.SpielAus != 0) {
        zustand_ = Zustand::Aus;
        if (nachZug)
            verlauf_.Neu(s_);
        Geaendert();
        return;
    }
    Spieler* p = spieler_[s_.AmZug];
    if (!p)
        return; // no game set up yet
    zustand_ = p->Wartet();
    // The history holds the positions at rest, where a person here is to
    // choose: against the computer a turn is the person's move with its answer.
    if (nachZug && zustand_ != Zustand::ComputerDenkt)
        verlauf_.Neu(s_);
    Geaendert();
    p->Frage(Zugfrage{s_, e_, gruppen_, nullptr});
}

void Spielablauf::ZieheFrageZurueck() {
    tippgeber_.ZieheZurueck();
    for (Spieler* p : spieler_)
        if (p)
            p->ZieheZurueck();
    // The early-end question still open goes unanswered: its box closes.
    if (zustand_ == Zustand::WartetAufAntwort) {
        ++frageNr_;
        frage_.Schliesse();
    }
}

void Spielablauf::Anhalten() {
    ZieheFrageZurueck();
    computer_.ZieheZurueck();
}

void Spielablauf::SetzeTippGrenzen(const Suchgrenzen& grenzen) {
    tippGrenzen_ = std::make_shared<const Suchgrenzen>(grenzen);
}

bool Spielablauf::KannTipp() const {
    // Only a person here waits in this state: not the computer, not the
    // other side of a duel.
    return !fern_ && zustand_ == Zustand::WartetAufZug && s_.SpielAus == 0;
}

void Spielablauf::Tipp() {
    if (!KannTipp())
        return;
    tippGenutzt_ = true;
    Zugfrage frage{s_, e_, gruppen_, tippGrenzen_};
    tippgeber_.Frage(frage);
}

bool Spielablauf::KannZuruecknehmen() const {
    if (zustand_ == Zustand::WartetAufAntwort)
        return false;
    return verlauf_.KannZurueck() || zustand_ == Zustand::ComputerDenkt;
}

bool Spielablauf::KannWiederholen() const {
    return (zustand_ == Zustand::WartetAufZug || zustand_ == Zustand::Aus) && verlauf_.KannVor();
}

void Spielablauf::Zuruecknehmen() {
    if (!KannZuruecknehmen())
        return;
    const bool warAus = s_.SpielAus != 0;
    // While the computer thinks, the person's move is the one taken back: the
    // history's last position is the one before it.
    const bool denkt = zustand_ == Zustand::ComputerDenkt;
    ZieheFrageZurueck();
    s_ = denkt ? verlauf_.Aktuell() : verlauf_.Zurueck();
    ZeigeStand(warAus);
}

void Spielablauf::Wiederholen() {
    if (!KannWiederholen())
        return;
    const bool warAus = s_.SpielAus != 0;
    ZieheFrageZurueck();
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
    Weiter(false);
}

void Spielablauf::Effekt(const char* datei) {
    if (klang_.Geraet() && klang_.TonAn())
        klang_.Effekt(datei);
}

bool Spielablauf::NimmtEingabe(Geraet g) const {
    const Spieler* p = spieler_[s_.AmZug];
    return zustand_ == Zustand::WartetAufZug && p && p->NimmtEingabe(g);
}

void Spielablauf::SpielfeldMouseDown(bool linkeTaste, int x, int y) {
    // Out of turn (the other side's or the computer's, while it thinks) a
    // click does nothing at all.
    if (s_.SpielAus != 0 || !linkeTaste || !NimmtEingabe(Geraet::Maus) || y <= 450 || y >= 490)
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
    spieler_[s_.AmZug]->Gewaehlt(farbe);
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
    if (e_.Gegner != 1)
        return;
    Tastenwahl(taste);
}

void Spielablauf::TasteGegenComputer(Taste taste, int slot) {
    if (e_.Gegner != 0 || fern_ || s_.SpielAus != 0 || !NimmtEingabe(Geraet::Tastatur))
        return;
    if (slot > e_.FarbZahl)
        return; // no such slot: like a click beside the palette
    if (!szene_.TastaturGegenComputer()) {
        // The frame appears with the first key and stays for the run; a
        // person who plays by mouse never sees it.
        szene_.SetzeTastaturGegenComputer(true);
        szene_.SetzeAuswahlSichtbar(szene_.AuswahlGehoertSichtbar());
    }
    if (slot > 0) {
        szene_.SetzeAuswahlSlot(slot);
        taste = Taste::Waehlen;
    }
    Tastenwahl(taste);
}

void Spielablauf::Tastenwahl(Taste taste) {
    if (s_.SpielAus != 0 || !NimmtEingabe(Geraet::Tastatur))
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
        szene_.SetzeAuswahlSichtbar(false);
        spieler_[s_.AmZug]->Gewaehlt(farbe);
        break;
    }
    case Taste::Andere:
        break;
    }
}

void Spielablauf::SetzeDuell(Spieler* fern, int lokal) {
    // The side to move is asked again below; a question open stays open.
    for (Spieler* p : spieler_)
        if (p)
            p->ZieheZurueck();
    fern_ = fern;
    lokalNr_ = fern ? lokal : 0;
    lokal_.Sperre(false);
    if (fern)
        fern->Verbinde([this](Spieler& wer, int farbe) { Antwort(wer, farbe); },
                       [this](Spieler& wer, fesko::Antwort a) { AntwortAufFrage(wer, a, false); });
    szene_.SetzeTastaturSpieler(fern ? lokal : 1);
    szene_.SetzeAuswahlSichtbar(szene_.AuswahlGehoertSichtbar());
    Setze();
    // The side to move is asked again by whoever plays it now.
    if (zustand_ != Zustand::WartetAufAntwort)
        Weiter(false);
}

std::uint32_t Spielablauf::ZieheNummer() {
    return ZieheWiesenNummer(z_);
}

void Spielablauf::WarteAufComputer() {
    if (zustand_ == Zustand::ComputerDenkt)
        computer_.WarteAufAntwort();
}

void Spielablauf::Antwort(Spieler& wer, int farbe) {
    // Only the player asked, only while the game waits for him, only a
    // colour the rules allow; anything else is a late or a false answer.
    if (!WartetAufSpieler(zustand_) || spieler_[s_.AmZug] != &wer || !FarbeErlaubt(s_, e_, farbe))
        return;
    SpieleZug(farbe);
}

void Spielablauf::SpieleZug(int farbe) {
    const int p = s_.AmZug;
    Spieler& zieher = *spieler_[static_cast<std::size_t>(p)];
    tippgeber_.ZieheZurueck();
    // Whoever must hear of the move hears of it before it is played: the
    // other side of a duel may ask the question that follows over there.
    for (Spieler* q : {spieler_[1], spieler_[2]})
        q->Gezogen(p, farbe);
    const Zug z = Ziehe(s_, e_, farbe);
    s_ = z.stand;
    szene_.ZeigeZug(z.ergebnis);
    if (zieher.MitZugton())
        Effekt("ton1.wav");
    if (beiZug_)
        beiZug_(z.ergebnis, zieher);
    Schluss(z.ergebnis);
}

void Spielablauf::Schluss(const Zugergebnis& r) {
    if (r.frageUeber != 0) {
        zustand_ = Zustand::WartetAufAntwort;
        Geaendert();
        Spieler& ueber = *spieler_[static_cast<std::size_t>(r.frageUeber)];
        if (ueber.BeantwortetFrageSelbst()) {
            ueber.StelleFrage(VorzeitigFrage(s_, e_));
            return;
        }
        const int nr = ++frageNr_;
        frage_.Frage(VorzeitigFrage(s_, e_), [this, nr](fesko::Antwort a) {
            if (nr == frageNr_ && zustand_ == Zustand::WartetAufAntwort)
                AntwortAufFrage(*spieler_[s_.AmZug], a, true);
        });
        return;
    }
    if (r.aus)
        Spielende(r.sieger);
    else
        szene_.SpielerWechsel();
    Weiter(true);
}

void Spielablauf::AntwortAufFrage(Spieler& wer, fesko::Antwort a, bool hier) {
    // The question is about player `AmZug`; from elsewhere only his side answers.
    if (zustand_ != Zustand::WartetAufAntwort || spieler_[s_.AmZug] != &wer)
        return;
    if (hier)
        for (Spieler* q : {spieler_[1], spieler_[2]})
            q->FrageBeantwortet(s_.AmZug, a);
    const Zug z = Beantworte(s_, e_, a);
    s_ = z.stand;
    Schluss(z.ergebnis);
}

void Spielablauf::Spielende(int sieger) {
    klang_.StopSound();
    szene_.ZeigeSpielende(sieger);
    szene_.SetzeAuswahlSichtbar(false);
    if (!endeGemeldet_) {
        endeGemeldet_ = true;
        if (beiSpielende_)
            beiSpielende_(sieger);
    }
}

} // namespace fesko
