#include "shell/vorleser.h"

#include "play/fragetext.h"
#include "rules/ausgang.h"
#include "rules/palette.h"
#include "rules/wiesen.h"
#include "rules/zugfolge.h"
#include "rules/zugwirkung.h"
#include "shell/blumennamen.h"

#include <QCoreApplication>

namespace fesko {

namespace {

QString T(const char* text) {
    return QCoreApplication::translate("Vorlesen", text);
}

// "eine Blume", "14 Blumen".
QString Blumen(int n) {
    if (n == 1)
        return T(QT_TRANSLATE_NOOP("Vorlesen", "eine Blume"));
    return T(QT_TRANSLATE_NOOP("Vorlesen", "%1 Blumen")).arg(n);
}

QString Name(const Einstellungen& e, int spieler) {
    return QString::fromStdString(spieler == 1 ? e.Name1 : e.Name2);
}

// The ways a sentence names a player, as the closing lines of a game do:
// the person against the computer is "du", the computer is the computer,
// and players of a game of two or of a duel go by their names. Each way has
// its own sentence, so that every language can word it as it needs.
QString Satz(const Einstellungen& e, int spieler, const char* du, const char* computer,
             const char* benannt) {
    if (e.Gegner == 0)
        return T(spieler == 1 ? computer : du);
    return T(benannt).arg(Name(e, spieler));
}

} // namespace

void Vorleser::Sage(const QString& satz) {
    if (!satz.isEmpty())
        letzte_ = satz;
    if (beiAnsage_)
        beiAnsage_(satz);
}

void Vorleser::SageUeberblick() {
    Sage(Ueberblick());
}

int Vorleser::Knopfzahl() const {
    return e_.FarbZahl;
}

int Vorleser::KnopfFarbe(int slot) const {
    return slot >= 1 && slot <= Knopfzahl() ? SlotFarbe(e_, slot) : 0;
}

QString Vorleser::KnopfName(int slot) const {
    return BlumeUndFarbe(KnopfFarbe(slot));
}

bool Vorleser::KnopfFrei(int slot) const {
    const int farbe = KnopfFarbe(slot);
    return farbe != 0 && s_.SpielAus == 0 &&
           (ablauf_.NimmtEingabe(Geraet::Maus) || ablauf_.NimmtEingabe(Geraet::Tastatur)) &&
           FarbeErlaubt(s_, e_, farbe);
}

QString Vorleser::KnopfBeschreibung(int slot) const {
    const int farbe = KnopfFarbe(slot);
    if (!hilfen_.An() || farbe == 0 || s_.SpielAus != 0 || s_.FrageOffen != 0 ||
        !FarbeErlaubt(s_, e_, farbe))
        return {};
    return T(QT_TRANSLATE_NOOP("Vorlesen", "gewinnt %1"))
        .arg(Blumen(static_cast<int>(hilfen_.Gewinn(farbe).size())));
}

void Vorleser::Druecke(int slot) {
    const int farbe = KnopfFarbe(slot);
    if (farbe == 0)
        return;
    // The person to move chooses with the mouse or with the keys; a press
    // takes the way of the device he has, and the game decides as for a
    // click or a key.
    if (ablauf_.NimmtEingabe(Geraet::Maus))
        ablauf_.Waehle(Geraet::Maus, farbe);
    else if (ablauf_.NimmtEingabe(Geraet::Tastatur))
        ablauf_.Waehle(Geraet::Tastatur, farbe);
}

QString Vorleser::Punktestand(int spieler) const {
    // An early end raises the winner's count in the state; the panel, and
    // so the text, keeps the scores actually reached.
    int punkte = Punkte(spieler == 1 ? s_.Spieler1 : s_.Spieler2);
    if (s_.SpielAus != 0) {
        const Ausgang a = BestimmeAusgang(s_, e_);
        punkte = spieler == 1 ? a.punkte1 : a.punkte2;
    }
    return T(QT_TRANSLATE_NOOP("Vorlesen", "%1: %2")).arg(Name(e_, spieler), Blumen(punkte));
}

QString Vorleser::AmZugText() const {
    if (s_.SpielAus != 0)
        return T(QT_TRANSLATE_NOOP("Vorlesen", "Spiel aus, gewonnen hat %1"))
            .arg(Name(e_, BestimmeAusgang(s_, e_).sieger));
    return T(QT_TRANSLATE_NOOP("Vorlesen", "Am Zug: %1")).arg(Name(e_, s_.AmZug));
}

QString Vorleser::ZielText() const {
    return T(QT_TRANSLATE_NOOP("Vorlesen", "Zum Sieg: %1")).arg(Blumen(Siegschwelle(e_.Wiese)));
}

QString Vorleser::AmZugSatz() const {
    if (s_.SpielAus != 0)
        return T(QT_TRANSLATE_NOOP("Vorlesen", "Das Spiel ist aus."));
    return Satz(e_, s_.AmZug, QT_TRANSLATE_NOOP("Vorlesen", "Du bist am Zug."),
                QT_TRANSLATE_NOOP("Vorlesen", "Der Computer ist am Zug."),
                QT_TRANSLATE_NOOP("Vorlesen", "%1 ist am Zug."));
}

QString Vorleser::Stand() const {
    return T(QT_TRANSLATE_NOOP("Vorlesen", "%1, %2.")).arg(Punktestand(1), Punktestand(2));
}

QString Vorleser::Ueberblick() const {
    QStringList saetze{Stand(), ZielText() + QLatin1Char('.')};
    if (s_.SpielAus != 0) {
        saetze << EndeZeilen(BestimmeAusgang(s_, e_), e_);
        return saetze.join(QLatin1Char(' '));
    }
    saetze << AmZugSatz();
    if (s_.FrageOffen != 0) {
        saetze << QString::fromStdString(VorzeitigFrage(s_, e_)).simplified();
        return saetze.join(QLatin1Char(' '));
    }
    for (int slot = 1; slot <= Knopfzahl(); ++slot) {
        const int farbe = KnopfFarbe(slot);
        if (!FarbeErlaubt(s_, e_, farbe))
            continue;
        const Zugwirkung w = Wirkung(s_, e_, farbe);
        saetze << T(QT_TRANSLATE_NOOP("Vorlesen", "%1 gewinnt %2, danach dem Gegner höchstens %3."))
                      .arg(Blumenname(farbe), Blumen(w.gewinn), Blumen(w.gegnerHoechstens));
    }
    return saetze.join(QLatin1Char(' '));
}

void Vorleser::NeuesSpiel(std::uint64_t) {
    teile_.clear();
    mitAmZug_ = true;
    teile_ << T(QT_TRANSLATE_NOOP("Vorlesen", "Neues Spiel, Wiese Nr. %1."))
                  .arg(ablauf_.WiesenNummer());
}

void Vorleser::Gezogen(std::uint64_t, const Zugergebnis& r, const Spieler&) {
    if (r.spieler != 1 && r.spieler != 2)
        return;
    const QString blume = Blumenname(r.farbe);
    const QString gewonnen = Blumen(static_cast<int>(r.gewonnen.size()));
    const int eigene = r.punkte[static_cast<std::size_t>(r.spieler)];
    const int andere = r.punkte[static_cast<std::size_t>(3 - r.spieler)];
    // The mover's score first, then the other's.
    QString satz;
    if (e_.Gegner == 0)
        satz = T(r.spieler == 1 ? QT_TRANSLATE_NOOP("Vorlesen", "Computer nimmt %1: %2, %3 zu %4.")
                                : QT_TRANSLATE_NOOP("Vorlesen", "Du nimmst %1: %2, %3 zu %4."))
                   .arg(blume, gewonnen, QString::number(eigene), QString::number(andere));
    else
        satz = T(QT_TRANSLATE_NOOP("Vorlesen", "%1 nimmt %2: %3, %4 zu %5."))
                   .arg(Name(e_, r.spieler), blume, gewonnen, QString::number(eigene),
                        QString::number(andere));
    teile_ << satz;
}

void Vorleser::Beantwortet(std::uint64_t, const Zugergebnis& r, Antwort a) {
    if (a == Antwort::Ja && !r.aus && r.frageUeber == 0)
        teile_ << T(QT_TRANSLATE_NOOP("Vorlesen", "Es wird weitergespielt."));
}

void Vorleser::Wiederhergestellt(std::uint64_t, bool) {
    teile_.clear();
    mitAmZug_ = true;
    teile_ << T(QT_TRANSLATE_NOOP("Vorlesen", "Stellung zurückgeholt:")) << Stand();
}

void Vorleser::Geladen(std::uint64_t, const Partie&) {
    teile_.clear();
    mitAmZug_ = true;
    teile_ << T(QT_TRANSLATE_NOOP("Vorlesen", "Spiel geladen:")) << Stand();
}

void Vorleser::FrageGestellt(std::uint64_t, int, bool hier) {
    if (hier)
        teile_ << QString::fromStdString(VorzeitigFrage(s_, e_)).simplified();
    else
        teile_ << T(
            QT_TRANSLATE_NOOP("Vorlesen", "Die Gegenseite wird gefragt, ob das Spiel weitergeht."));
}

void Vorleser::SpielAus(std::uint64_t, int, Endgrund) {
    teile_ << T(QT_TRANSLATE_NOOP("Vorlesen", "Spielende."))
           << EndeZeilen(BestimmeAusgang(s_, e_), e_);
}

void Vorleser::ZustandGeaendert(Zustand) {
    // A new game or a position restored or loaded closes with whose turn it
    // is; after a move the sentence alone says enough.
    if (mitAmZug_)
        teile_ << AmZugSatz();
    mitAmZug_ = false;
    const QString satz = teile_.join(QLatin1Char(' '));
    teile_.clear();
    Sage(satz);
}

void Vorleser::Abgelehnt() {
    Sage(T(QT_TRANSLATE_NOOP("Vorlesen", "Diese Farbe ist gesperrt.")));
}

void Vorleser::Tipp(std::uint64_t, int farbe) {
    Sage(T(QT_TRANSLATE_NOOP("Vorlesen", "Tipp: %1.")).arg(BlumeUndFarbe(farbe)));
}

} // namespace fesko
