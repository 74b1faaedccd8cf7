#include "play/duell.h"

#include "rules/zugfolge.h"

#include <QEventLoop>
#include <QTimer>

namespace fesko {

namespace {

// Messages that may wait while a turn is played here; an honest other side
// sends at most an offer and an answer to one.
constexpr std::size_t MaxAufgeschoben = 4;

} // namespace

Duell::Duell(Verbindung* v, int lokal, const QString& gegner, Spielablauf& ablauf, Spielzustand& s,
             Einstellungen& e, Fragesteller& lokaleFrage, Duellanzeige& anzeige, QObject* eltern)
    : QObject(eltern), v_(v), lokal_(lokal), gegner_(gegner), ablauf_(ablauf), s_(s), e_(e),
      lokaleFrage_(lokaleFrage), anzeige_(anzeige) {
    v->setParent(this);
    connect(v, &Verbindung::Empfangen, this, &Duell::Empfange);
    connect(v, &Verbindung::Getrennt, this, [this](Trennung, const QString& grund) {
        Ende(QStringLiteral("Die Verbindung zu %1 wurde getrennt.\n\n%2").arg(gegner_, grund));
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
    if (lokal_ == 1)
        StarteNeu();
    if (v_)
        v_->Halte(false);
}

bool Duell::EingabeGesperrt() const {
    return erwarteRegeln_ || angebotGesendet_ || angebotErhalten_ || imZug_;
}

void Duell::LokalerZug(int farbe) {
    if (!laeuft_)
        return;
    v_->Sende(Nachricht::Zug(farbe));
    imZug_ = true;
    v_->Halte(true);
}

void Duell::ZugGespielt() {
    imZug_ = false;
    if (!laeuft_)
        return;
    v_->Halte(false);
    // What came in during the turn and had to wait.
    std::vector<Nachricht> spaeter;
    spaeter.swap(aufgeschoben_);
    for (const Nachricht& n : spaeter)
        if (laeuft_)
            Empfange(n);
}

Antwort Duell::Frage(const std::string& text) {
    if (!laeuft_)
        return lokaleFrage_.Frage(text);
    if (s_.AmZug == lokal_) {
        // The question concerns the player at this computer: he answers, the
        // other side is told.
        const Antwort a = lokaleFrage_.Frage(text);
        if (laeuft_)
            v_->Sende(Nachricht::Frageantwort(a));
        return a;
    }
    antwort_.reset();
    QEventLoop schleife;
    wartet_ = &schleife;
    v_->Halte(false);
    anzeige_.Warten(true, gegner_);
    schleife.exec();
    wartet_ = nullptr;
    anzeige_.Warten(false, gegner_);
    if (laeuft_)
        v_->Halte(true);
    // The connection ended before the answer came: the game goes on here as
    // if the question box had been closed.
    return antwort_.value_or(Antwort::Geschlossen);
}

void Duell::Empfange(const Nachricht& n) {
    if (!laeuft_)
        return;
    // During the wait for an answer only the answer belongs to the turn; an
    // offer sent before the other side saw our move waits for the turn's end.
    if (imZug_ && (n.art == Art::RevancheAngebot || n.art == Art::RevancheAntwort)) {
        if (aufgeschoben_.size() >= MaxAufgeschoben)
            Verstoss(QStringLiteral("zu viele Angebote"));
        else
            aufgeschoben_.push_back(n);
        return;
    }
    switch (n.art) {
    case Art::Regeln:
        if (lokal_ != 2 || !erwarteRegeln_ || imZug_)
            Verstoss(QStringLiteral("Spielregeln zur falschen Zeit"));
        else
            NeuesSpiel(n.regeln);
        break;
    case Art::Zug:
        Zug(n.farbe);
        break;
    case Art::Antwort:
        if (!wartet_ || antwort_)
            Verstoss(QStringLiteral("eine Antwort, nach der nicht gefragt war"));
        else {
            antwort_ = n.antwort;
            v_->Halte(true);
            wartet_->quit();
        }
        break;
    case Art::RevancheAngebot:
        if (angebotErhalten_)
            Verstoss(QStringLiteral("ein zweites Angebot"));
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
        break;
    case Art::RevancheAntwort:
        if (!angebotGesendet_) {
            Verstoss(QStringLiteral("eine Antwort auf ein Angebot, das es nicht gab"));
            break;
        }
        angebotGesendet_ = false;
        if (!n.ja)
            anzeige_.Hinweis(QStringLiteral("%1 möchte jetzt kein neues Spiel.").arg(gegner_));
        else if (lokal_ == 1)
            StarteNeu();
        else
            erwarteRegeln_ = true; // the host answers yes with the rules themselves
        break;
    default:
        Verstoss(QStringLiteral("eine Nachricht zur falschen Zeit"));
        break;
    }
}

void Duell::Zug(int farbe) {
    if (!spielBegonnen_)
        return Verstoss(QStringLiteral("einen Zug vor dem Spielbeginn"));
    if (imZug_)
        return Verstoss(QStringLiteral("einen Zug, während hier noch ein Zug lief"));
    if (s_.SpielAus != 0)
        return Verstoss(QStringLiteral("einen Zug nach dem Spielende"));
    if (s_.AmZug == lokal_)
        return Verstoss(QStringLiteral("einen Zug außer der Reihe"));
    if (!FarbeErlaubt(s_, e_, farbe))
        return Verstoss(QStringLiteral("einen unerlaubten Zug (Farbe %1)").arg(farbe));
    imZug_ = true;
    v_->Halte(true);
    anzeige_.VorFremdemZug();
    ablauf_.FremderZug(farbe);
    anzeige_.NachFremdemZug();
    ZugGespielt();
}

void Duell::NeuesSpiel(const Spielregeln& r) {
    UebernimmRegeln(r, e_);
    spielBegonnen_ = true;
    erwarteRegeln_ = false;
    angebotGesendet_ = false;
    angebotErhalten_ = false;
    ablauf_.NeueWiese(r.nummer);
    anzeige_.NeuesSpielBegonnen();
}

void Duell::StarteNeu() {
    const Spielregeln r = RegelnAus(e_, ablauf_.ZieheNummer());
    v_->Sende(Nachricht::Regeln(r));
    NeuesSpiel(r);
}

void Duell::BieteRevancheAn() {
    if (!laeuft_ || imZug_)
        return;
    if (angebotErhalten_) {
        BeantworteRevanche(true);
        return;
    }
    if (angebotGesendet_ || erwarteRegeln_)
        return;
    angebotGesendet_ = true;
    v_->Sende(Nachricht::Revanche());
    anzeige_.Hinweis(QStringLiteral("%1 ist ein neues Spiel angeboten. Es beginnt, sobald %1 "
                                    "zusagt.")
                         .arg(gegner_));
}

void Duell::BeantworteRevanche(bool ja) {
    if (!laeuft_ || !angebotErhalten_)
        return;
    if (imZug_) {
        // A turn is still being played here; the answer follows it.
        QTimer::singleShot(10, this, [this, ja] { BeantworteRevanche(ja); });
        return;
    }
    angebotErhalten_ = false;
    if (lokal_ == 1 && ja) {
        StarteNeu();
        return;
    }
    v_->Sende(Nachricht::Revancheantwort(ja));
    if (ja)
        erwarteRegeln_ = true;
}

void Duell::Verlasse() {
    // The player ends the duel himself: no message for him.
    Ende(QString());
}

void Duell::Verstoss(const QString& was) {
    Ende(QStringLiteral("%1 hat %2 geschickt. Das Netzwerkspiel ist beendet; das Spiel geht an "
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
    if (wartet_)
        wartet_->quit();
    anzeige_.Beendet(meldung);
}

} // namespace fesko
