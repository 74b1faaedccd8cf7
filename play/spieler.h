// The players of a game. Each is asked for a move and answers later, the
// same way whoever it is: a person by mouse or keyboard, the computer on a
// worker thread, the other side of a network duel.
#pragma once

#include "rules/gruppen.h"
#include "rules/spielzustand.h"
#include "rules/vorzeitig.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace fesko {

struct Suchgrenzen;

// The states of a game, as the game object knows them. While a player is
// asked, the game is in the state the player names.
enum class Zustand {
    WartetAufZug,        // a person here chooses a colour
    ComputerDenkt,       // the computer searches, off the window's thread
    WartetAufAntwort,    // the early-end question is open
    WartetAufGegenseite, // the other side of a duel chooses
    Aus,                 // the game is over
};

// The devices a person at this computer chooses with.
enum class Geraet { Maus, Tastatur };

// What a player is asked about: a copy of the position, the settings and the
// game's group graph (fixed for the whole game). Copies, so that a player
// may think about it on another thread while the game changes.
struct Zugfrage {
    Spielzustand s;
    Einstellungen e;
    std::shared_ptr<const Gruppengraph> gruppen;
    // For the computer: search within these limits instead of those of the
    // strength in `e` (the tip, for the person to move).
    std::shared_ptr<const Suchgrenzen> grenzen;
};

class Spieler {
public:
    virtual ~Spieler() = default;

    // Where the answers go; set by the game that seats the player.
    using Zugweg = std::function<void(Spieler&, int farbe)>;
    using Antwortweg = std::function<void(Spieler&, Antwort)>;
    void Verbinde(Zugweg zug, Antwortweg antwort) {
        zug_ = std::move(zug);
        antwort_ = std::move(antwort);
    }

    // The player is to move in `frage`; its colour comes later through the
    // way given to Verbinde. A question not answered yet is replaced.
    virtual void Frage(const Zugfrage& frage) = 0;
    // The question is withdrawn (new game, take-back, end): an answer still
    // on its way is dropped, and a search stops at once.
    virtual void ZieheZurueck() {}
    // The game's state while the player is asked.
    virtual Zustand Wartet() const = 0;

    // A person here who chooses with device `g`, now.
    virtual bool NimmtEingabe(Geraet g) const {
        (void)g;
        return false;
    }
    // The person's choice by mouse or keyboard, already checked against the rules.
    virtual void Gewaehlt(int farbe) { (void)farbe; }

    // Whether its moves play the accept sound, and whether the aids light up
    // the cells its moves take.
    virtual bool MitZugton() const { return true; }
    virtual bool Markieren() const { return false; }

    // A move of player `spieler` is about to be played here.
    virtual void Gezogen(int spieler, int farbe) {
        (void)spieler;
        (void)farbe;
    }

    // The early-end question about this player is answered on its own side
    // (the other computer of a duel), not here: it is put to the player,
    // whose answer comes through the way given to Verbinde.
    virtual bool BeantwortetFrageSelbst() const { return false; }
    virtual void StelleFrage(const std::string& text) { (void)text; }
    // The question about player `spieler` was answered here with `a`.
    virtual void FrageBeantwortet(int spieler, Antwort a) {
        (void)spieler;
        (void)a;
    }

protected:
    void Antworte(int farbe) {
        if (zug_)
            zug_(*this, farbe);
    }
    void BeantworteFrage(Antwort a) {
        if (antwort_)
            antwort_(*this, a);
    }

private:
    Zugweg zug_;
    Antwortweg antwort_;
};

// A person at this computer: asked, he answers with the colour he chooses
// by one of his devices.
class Mensch : public Spieler {
public:
    Mensch(std::initializer_list<Geraet> geraete) {
        for (Geraet g : geraete)
            (g == Geraet::Maus ? maus_ : tastatur_) = true;
    }
    void Frage(const Zugfrage&) override { gefragt_ = true; }
    void ZieheZurueck() override { gefragt_ = false; }
    Zustand Wartet() const override { return Zustand::WartetAufZug; }
    bool NimmtEingabe(Geraet g) const override {
        return gefragt_ && !gesperrt_ && (g == Geraet::Maus ? maus_ : tastatur_);
    }
    void Gewaehlt(int farbe) override {
        if (!gefragt_ || gesperrt_)
            return;
        gefragt_ = false;
        Antworte(farbe);
    }
    // While a duel agrees on a new game, the person chooses nothing.
    void Sperre(bool gesperrt) { gesperrt_ = gesperrt; }

private:
    bool maus_ = false;
    bool tastatur_ = false;
    bool gefragt_ = false;
    bool gesperrt_ = false;
};

} // namespace fesko
