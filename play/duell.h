// The network duel in the game flow. The host plays player 1, the guest
// player 2; each side plays its own moves by mouse and keyboard, receives the
// other's as colours and checks every one with the same rules before it is
// played. The meadow follows from the host's settings and meadow number, never
// from a board sent over. Anything wrong ends the duel and leaves the game
// playable at this computer.
#pragma once

#include "net/verbindung.h"
#include "play/gegenseite.h"
#include "play/spielablauf.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class QEventLoop;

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
    // Around a move of the other side, as around a local input.
    virtual void VorFremdemZug() {}
    virtual void NachFremdemZug() {}
    // The duel is over, with the reason for the player (empty when he ended
    // it himself); the duel object may be deleted once control has returned
    // to the event loop.
    virtual void Beendet(const QString& meldung) = 0;
};

class Duell : public QObject, public Gegenseite {
    Q_OBJECT
public:
    // `v`: the greeted connection, held (the duel takes it over); `lokal`:
    // 1 for the host, 2 for the guest; `gegner`: the other player's name.
    Duell(Verbindung* v, int lokal, const QString& gegner, Spielablauf& ablauf, Spielzustand& s,
          Einstellungen& e, Fragesteller& lokaleFrage, Duellanzeige& anzeige,
          QObject* eltern = nullptr);
    ~Duell() override;

    // The host starts the first game with the game-shaping settings `e`
    // (names included); the guest waits for them.
    void Beginne();

    bool Laeuft() const { return laeuft_; }
    const QString& Gegner() const { return gegner_; }

    // "Neues Spiel" during the duel: offers a new game to the other side.
    void BieteRevancheAn();
    // The answer to the other side's offer.
    void BeantworteRevanche(bool ja);
    // Ends the duel from this side: the other side is told goodbye.
    void Verlasse();

    // Gegenseite
    int LokalerSpieler() const override { return lokal_; }
    bool EingabeGesperrt() const override;
    void LokalerZug(int farbe) override;
    void ZugGespielt() override;
    Antwort Frage(const std::string& text) override;

private:
    void Empfange(const Nachricht& n);
    void Zug(int farbe);
    void NeuesSpiel(const Spielregeln& r);
    // The host starts a new game and tells the guest its rules.
    void StarteNeu();
    void Ende(const QString& meldung);
    void Verstoss(const QString& was);

    QPointer<Verbindung> v_;
    int lokal_;
    QString gegner_;
    Spielablauf& ablauf_;
    Spielzustand& s_;
    Einstellungen& e_;
    Fragesteller& lokaleFrage_;
    Duellanzeige& anzeige_;
    bool laeuft_ = true;
    bool spielBegonnen_ = false; // the first game of the duel has been set up
    bool erwarteRegeln_ = false; // guest: the next game's rules are due
    bool angebotGesendet_ = false;
    bool angebotErhalten_ = false;
    bool imZug_ = false;           // a turn is being played here
    QEventLoop* wartet_ = nullptr; // waiting for the other side's answer
    std::optional<Antwort> antwort_;
    std::vector<Nachricht> aufgeschoben_; // offers that came during a turn
};

} // namespace fesko
