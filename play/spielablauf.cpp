#include "play/spielablauf.h"

#include "play/fragetext.h"
#include "rules/aufbau.h"
#include "rules/spiel.h"
#include "rules/suche.h"
#include "rules/wiesen.h"
#include "rules/wiesennummer.h"

#include <algorithm>

namespace fesko {

namespace {
bool WartetAufSpieler(Zustand z) {
    return z == Zustand::WartetAufZug || z == Zustand::ComputerDenkt ||
           z == Zustand::WartetAufGegenseite;
}
} // namespace

Spielablauf::Spielablauf(Spielzustand& s, Einstellungen& e, Zufall& z, Fragesteller& frage)
    : s_(s), e_(e), z_(z), frage_(frage),
      tippGrenzen_(std::make_shared<const Suchgrenzen>(GrenzenFuer(Spielstaerke::Meister))) {
    for (Spieler* p :
         std::initializer_list<Spieler*>{&computer_, &maus_, &tastatur_, &lokal_, &person_})
        p->Verbinde([this](Spieler& wer, int farbe) { Antwort(wer, farbe); },
                    [this](Spieler& wer, fesko::Antwort a) { AntwortAufFrage(wer, a, false); });
    // A tip is withdrawn whenever the game moves on, so one that arrives
    // belongs to the position on the screen.
    tippgeber_.Verbinde(
        [this](Spieler&, int farbe) {
            if (KannTipp() && FarbeErlaubt(s_, e_, farbe))
                Melde([&](Spielbeobachter& b) { b.Tipp(stellung_, farbe); });
        },
        [](Spieler&, fesko::Antwort) {});
}

Spielablauf::~Spielablauf() {
    // The listeners may be gone already: nobody hears of the end.
    beobachter_.clear();
    Anhalten();
}

void Spielablauf::Beobachte(Spielbeobachter& b) {
    beobachter_.push_back(&b);
}

void Spielablauf::Vergiss(Spielbeobachter& b) {
    beobachter_.erase(std::remove(beobachter_.begin(), beobachter_.end(), &b), beobachter_.end());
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
    StarteSpiel(s_, e_, nummer);
    gruppen_ = std::make_shared<const Gruppengraph>(s_);
    verlauf_.Beginne(s_);
    marken_.assign(1, 0);
    schritt_ = 0;
    tippGenutzt_ = false;
    ++stellung_;
    Setze();
    Melde([&](Spielbeobachter& b) { b.NeuesSpiel(stellung_); });
    Weiter(false);
}

void Spielablauf::Weiter(bool nachZug) {
    if (s_.SpielAus != 0) {
        zustand_ = Zustand::Aus;
        if (nachZug)
            Merke();
        Melde([&](Spielbeobachter& b) { b.ZustandGeaendert(zustand_); });
        return;
    }
    Spieler* p = spieler_[s_.AmZug];
    if (!p)
        return; // no game set up yet
    zustand_ = p->Wartet();
    // The history holds the positions at rest, where a person here is to
    // choose: against the computer a turn is the person's move with its answer.
    if (nachZug && zustand_ != Zustand::ComputerDenkt)
        Merke();
    // Asked first, so that the listeners find the person ready for input.
    p->Frage(Zugfrage{s_, e_, gruppen_, nullptr});
    Melde([&](Spielbeobachter& b) { b.ZustandGeaendert(zustand_); });
}

void Spielablauf::Merke() {
    marken_.resize(verlauf_.Position() + 1);
    marken_.push_back(schritt_);
    verlauf_.Neu(s_);
}

bool Spielablauf::HaeltRast(const Spielzustand& s, const Zugergebnis& r) const {
    if (r.frageUeber != 0)
        return false;
    if (s.SpielAus != 0)
        return true;
    const Spieler* p = spieler_[s.AmZug];
    return p && p->Wartet() != Zustand::ComputerDenkt;
}

Partiefehler Spielablauf::Lade(const Partie& p) {
    if (const Partiefehler f = PruefePartie(p); f != Partiefehler::Keiner)
        return f;
    const Nachspiel n = SpieleNach(p);
    ZieheFrageZurueck();
    e_ = p.einstellungen;
    Setze();
    // The history as the game would have kept it: the start and every
    // position at rest up to the last step, or up to the recorded position
    // when that lies inside a turn.
    std::vector<std::size_t> rast{0};
    for (std::size_t i = 1; i < n.zuege.size(); ++i)
        if (HaeltRast(n.zuege[i].stand, n.zuege[i].ergebnis))
            rast.push_back(i);
    const bool inRast = std::find(rast.begin(), rast.end(), p.stand) != rast.end();
    const std::size_t ende = inRast ? n.zuege.size() - 1 : p.stand;
    verlauf_.Beginne(n.zuege[0].stand);
    marken_.assign(1, 0);
    for (std::size_t i : rast)
        if (i > 0 && i <= ende) {
            marken_.push_back(i);
            verlauf_.Neu(n.zuege[i].stand);
        }
    while (marken_[verlauf_.Position()] > p.stand)
        verlauf_.Zurueck();
    schritt_ = p.stand;
    s_ = n.zuege[p.stand].stand;
    gruppen_ = std::make_shared<const Gruppengraph>(n.zuege[0].stand);
    tippGenutzt_ = p.mitHilfe;

    Partie geladen = p;
    geladen.schritte.resize(ende);
    geladen.ergebnis = ErgebnisVon(n.zuege[ende].stand, e_);
    ++stellung_;
    Melde([&](Spielbeobachter& b) { b.Geladen(stellung_, geladen); });
    const Zugergebnis& letzter = n.zuege[p.stand].ergebnis;
    if (p.stand > 0 && letzter.frageUeber != 0)
        Schluss(letzter); // the question is put again
    else
        Weiter(false);
    return Partiefehler::Keiner;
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
        Melde([](Spielbeobachter& b) { b.FrageZurueckgezogen(); });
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
    schritt_ = marken_[verlauf_.Position()];
    Wiederhergestellt(warAus);
}

void Spielablauf::Wiederholen() {
    if (!KannWiederholen())
        return;
    const bool warAus = s_.SpielAus != 0;
    ZieheFrageZurueck();
    s_ = verlauf_.Vor();
    schritt_ = marken_[verlauf_.Position()];
    Wiederhergestellt(warAus);
}

void Spielablauf::Wiederhergestellt(bool warAus) {
    ++stellung_;
    Melde([&](Spielbeobachter& b) { b.Wiederhergestellt(stellung_, warAus); });
    Weiter(false);
}

bool Spielablauf::NimmtEingabe(Geraet g) const {
    const Spieler* p = spieler_[s_.AmZug];
    return zustand_ == Zustand::WartetAufZug && p && p->NimmtEingabe(g);
}

void Spielablauf::Waehle(Geraet g, int farbe) {
    // Out of turn (the other side's or the computer's, while it thinks) a
    // choice does nothing at all.
    if (!NimmtEingabe(g))
        return;
    if (!FarbeErlaubt(s_, e_, farbe)) {
        Melde([](Spielbeobachter& b) { b.Abgelehnt(); });
        return;
    }
    spieler_[s_.AmZug]->Gewaehlt(farbe);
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
    Setze();
    // The side to move is asked again by whoever plays it now.
    if (zustand_ != Zustand::WartetAufAntwort)
        Weiter(false);
}

std::uint32_t Spielablauf::ZieheNummer() {
    return ZieheWiesenNummer(z_);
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
    ++schritt_;
    ++stellung_;
    Melde([&](Spielbeobachter& b) { b.Gezogen(stellung_, z.ergebnis, zieher); });
    Schluss(z.ergebnis);
}

void Spielablauf::Schluss(const Zugergebnis& r) {
    if (r.frageUeber != 0) {
        zustand_ = Zustand::WartetAufAntwort;
        Spieler& ueber = *spieler_[static_cast<std::size_t>(r.frageUeber)];
        const bool hier = !ueber.BeantwortetFrageSelbst();
        Melde([&](Spielbeobachter& b) {
            b.FrageGestellt(stellung_, r.frageUeber, hier);
            b.ZustandGeaendert(zustand_);
        });
        if (!hier) {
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
        Melde([&](Spielbeobachter& b) { b.SpielAus(stellung_, s_.Sieger, s_.Grund); });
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
    ++schritt_;
    ++stellung_;
    Melde([&](Spielbeobachter& b) { b.Beantwortet(stellung_, z.ergebnis, a); });
    Schluss(z.ergebnis);
}

} // namespace fesko
