// The network duel in the game flow. The host plays player 1, the guest
// player 2; each side plays its own moves by mouse and keyboard, receives the
// other's as colours and checks every one with the same rules before it is
// played. The meadow follows from the host's settings and meadow number, never
// from a board sent over. Anything wrong ends the duel and leaves the game
// playable at this computer.
#pragma once

#include "net/verbindung.h"
#include "play/spielablauf.h"
#include "play/spieler.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace fesko {

// What the duel shows the player; the shell implements it with windows.
class Duellanzeige {
public:
    virtual ~Duellanzeige() = default;
    // While the other side answers the early-end question: a wait that takes no input.
    virtual void Warten(bool an, const QString& wer) = 0;
    // The other side offers a new game; the answer goes to Duell::BeantworteRevanche.
    virtual void RevancheAngeboten(const QString& wer) = 0;
    // A note that needs no answer (an offer made or refused).
    virtual void Hinweis(const QString& text) = 0;
    // A new game of the duel has been set up.
    virtual void NeuesSpielBegonnen() {}
    // The duel is over, with the reason for the player (empty when he ended
    // it himself); the duel object may be deleted once control has returned
    // to the event loop.
    virtual void Beendet(const QString& meldung) = 0;
};

class Duell : public QObject, public Spieler {
    Q_OBJECT
public:
    // `v`: the greeted connection, held (the duel takes it over); `lokal`:
    // 1 for the host, 2 for the guest; `gegner`: the other player's name.
    Duell(Verbindung* v, int lokal, const QString& gegner, Spielablauf& ablauf, Spielzustand& s,
          Einstellungen& e, Duellanzeige& anzeige, QObject* eltern = nullptr);
    ~Duell() override;

    // Takes the other side's seat in the game and, on the host, starts the
    // first game with the game-shaping settings `e` (names included); the
    // guest waits for them.
    void Beginne();

    bool Laeuft() const { return laeuft_; }
    const QString& Gegner() const { return gegner_; }
    int LokalerSpieler() const { return lokal_; }

    // "Neues Spiel" during the duel: offers a new game to the other side.
    void BieteRevancheAn();
    // The answer to the other side's offer.
    void BeantworteRevanche(bool ja);
    // Ends the duel from this side: the other side is told goodbye.
    void Verlasse();

    // Spieler: the other side, whose moves and answers arrive as messages.
    void Frage(const Zugfrage&) override {}
    Zustand Wartet() const override { return Zustand::WartetAufGegenseite; }
    void Gezogen(int spieler, int farbe) override;
    bool BeantwortetFrageSelbst() const override { return laeuft_; }
    void StelleFrage(const std::string& text) override;
    void FrageBeantwortet(int spieler, Antwort a) override;

private:
    void Empfange(const Nachricht& n);
    void Zug(int farbe);
    void NeuesSpiel(const Spielregeln& r);
    // The host starts a new game and tells the guest its rules.
    void StarteNeu();
    void Ende(const QString& meldung);
    void Verstoss(const QString& was);
    // While a new game is being agreed, the person here chooses nothing.
    void Sperre();
    void WartenVorbei();

    QPointer<Verbindung> v_;
    int lokal_;
    QString gegner_;
    Spielablauf& ablauf_;
    Spielzustand& s_;
    Einstellungen& e_;
    Duellanzeige& anzeige_;
    bool laeuft_ = true;
    bool spielBegonnen_ = false; // the first game of the duel has been set up
    bool erwarteRegeln_ = false; // guest: the next game's rules are due
    bool angebotGesendet_ = false;
    bool angebotErhalten_ = false;
    bool wartetAufAntwort_ = false; // the other side answers the question about its player
};

} // namespace fesko
