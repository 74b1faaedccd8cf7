#include "play/duell.h"

#include "rules/zugfolge.h"

namespace fesko {

Duell::Duell(Verbindung* v, int lokal, const QString& gegner, Spielablauf& ablauf, Spielzustand& s,
             Einstellungen& e, Duellanzeige& anzeige, QObject* eltern)
    : QObject(eltern), v_(v), lokal_(lokal), gegner_(gegner), ablauf_(ablauf), s_(s), e_(e),
      anzeige_(anzeige) {
    v->setParent(this);
    connect(v, &Verbindung::Empfangen, this, &Duell::Empfange);
    connect(v, &Verbindung::Getrennt, this, [this](Trennung, const QString& grund) {
        Ende(tr("Die Verbindung zu %1 wurde getrennt.\n\n%2").arg(gegner_, grund));
    });
    // The guest plays nothing before the host's rules have come.
    erwarteRegeln_ = lokal_ == 2;
}

Duell::~Duell() {
    // Going quietly: whatever the connection reports now is no longer shown.
    laeuft_ = false;
    if (v_) {
        disconnect(v_, nullptr, this, nullptr);
        v_->Trenne();
    }
}

void Duell::Beginne() {
    ablauf_.SetzeDuell(this, lokal_);
    Sperre();
    if (lokal_ == 1)
        StarteNeu();
    // The dialog handed the connection over held, so that nothing that came
    // meanwhile was lost; from here on every message is taken as it comes.
    if (v_)
        v_->Halte(false);
}

void Duell::Sperre() {
    ablauf_.Lokal().Sperre(erwarteRegeln_ || angebotGesendet_ || angebotErhalten_);
}

void Duell::Gezogen(int spieler, int farbe) {
    // The local player's move goes over before it is played here: an
    // early-end question that follows may be asked over there.
    if (laeuft_ && spieler == lokal_)
        v_->Sende(Nachricht::Zug(farbe));
}

void Duell::StelleFrage(const std::string&) {
    // The question concerns the player over there: he answers, and the game
    // here waits for his answer as an event.
    wartetAufAntwort_ = true;
    anzeige_.Warten(true, gegner_);
}

void Duell::FrageBeantwortet(int spieler, Antwort a) {
    // The player here answered the question about himself; the other side is told.
    if (laeuft_ && spieler == lokal_)
        v_->Sende(Nachricht::Frageantwort(a));
}

void Duell::WartenVorbei() {
    if (!wartetAufAntwort_)
        return;
    wartetAufAntwort_ = false;
    anzeige_.Warten(false, gegner_);
}

void Duell::Empfange(const Nachricht& n) {
    if (!laeuft_)
        return;
    switch (n.art) {
    case Art::Regeln:
        // The host says yes to the guest's offer with the rules themselves.
        if (lokal_ != 2 || !(erwarteRegeln_ || angebotGesendet_))
            Verstoss(tr("Spielregeln zur falschen Zeit"));
        else
            NeuesSpiel(n.regeln);
        break;
    case Art::Zug:
        Zug(n.farbe);
        break;
    case Art::Antwort:
        if (!wartetAufAntwort_) {
            Verstoss(tr("eine Antwort, nach der nicht gefragt war"));
        } else {
            WartenVorbei();
            BeantworteFrage(n.antwort);
        }
        break;
    case Art::RevancheAngebot:
        if (angebotErhalten_)
            Verstoss(tr("ein zweites Angebot"));
        else if (angebotGesendet_) {
            // Both offered at once: that is agreement.
            angebotGesendet_ = false;
            if (lokal_ == 1)
                StarteNeu();
            else
                erwarteRegeln_ = true;
        } else if (!erwarteRegeln_) {
            angebotErhalten_ = true;
            anzeige_.RevancheAngeboten(gegner_);
        }
        Sperre();
        break;
    case Art::RevancheAntwort:
        if (!angebotGesendet_) {
            Verstoss(tr("eine Antwort auf ein Angebot, das es nicht gab"));
            break;
        }
        angebotGesendet_ = false;
        if (!n.ja)
            anzeige_.Hinweis(tr("%1 möchte jetzt kein neues Spiel.").arg(gegner_));
        else if (lokal_ == 1)
            StarteNeu();
        else
            erwarteRegeln_ = true; // the host answers yes with the rules themselves
        Sperre();
        break;
    default:
        Verstoss(tr("eine Nachricht zur falschen Zeit"));
        break;
    }
}

void Duell::Zug(int farbe) {
    if (!spielBegonnen_)
        return Verstoss(tr("einen Zug vor dem Spielbeginn"));
    if (ablauf_.Stand() == Zustand::WartetAufAntwort)
        return Verstoss(tr("einen Zug, während hier noch ein Zug lief"));
    if (s_.SpielAus != 0)
        return Verstoss(tr("einen Zug nach dem Spielende"));
    if (s_.AmZug == lokal_)
        return Verstoss(tr("einen Zug außer der Reihe"));
    if (!FarbeErlaubt(s_, e_, farbe))
        return Verstoss(tr("einen unerlaubten Zug (Farbe %1)").arg(farbe));
    Antworte(farbe);
}

void Duell::NeuesSpiel(const Spielregeln& r) {
    UebernimmRegeln(r, e_);
    spielBegonnen_ = true;
    erwarteRegeln_ = false;
    angebotGesendet_ = false;
    angebotErhalten_ = false;
    WartenVorbei();
    Sperre();
    ablauf_.NeueWiese(r.nummer);
    anzeige_.NeuesSpielBegonnen();
}

void Duell::StarteNeu() {
    const Spielregeln r = RegelnAus(e_, ablauf_.ZieheNummer());
    v_->Sende(Nachricht::Regeln(r));
    NeuesSpiel(r);
}

void Duell::BieteRevancheAn() {
    if (!laeuft_)
        return;
    if (angebotErhalten_) {
        BeantworteRevanche(true);
        return;
    }
    if (angebotGesendet_ || erwarteRegeln_)
        return;
    angebotGesendet_ = true;
    Sperre();
    v_->Sende(Nachricht::Revanche());
    anzeige_.Hinweis(tr("%1 ist ein neues Spiel angeboten. Es beginnt, sobald %1 "
                        "zusagt.")
                         .arg(gegner_));
}

void Duell::BeantworteRevanche(bool ja) {
    if (!laeuft_ || !angebotErhalten_)
        return;
    angebotErhalten_ = false;
    Sperre();
    if (lokal_ == 1 && ja) {
        StarteNeu();
        return;
    }
    v_->Sende(Nachricht::Revancheantwort(ja));
    if (ja) {
        erwarteRegeln_ = true;
        Sperre();
    }
}

void Duell::Verlasse() {
    // The player ends the duel himself: no message for him.
    Ende(QString());
}

void Duell::Verstoss(const QString& was) {
    Ende(tr("%1 hat %2 geschickt. Das Netzwerkspiel ist beendet; das Spiel geht an "
            "diesem Rechner weiter.")
             .arg(gegner_, was));
}

void Duell::Ende(const QString& meldung) {
    if (!laeuft_)
        return;
    laeuft_ = false;
    // The other side learns that the duel is over; after a fault of its own
    // it is told goodbye as well.
    if (v_)
        v_->Trenne();
    ablauf_.Lokal().Sperre(false);
    // The connection ended before the answer came: the game goes on here as
    // if the question had been closed.
    if (wartetAufAntwort_) {
        WartenVorbei();
        BeantworteFrage(Antwort::Geschlossen);
    }
    anzeige_.Beendet(meldung);
}

} // namespace fesko
