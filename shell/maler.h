// The painter: the one listener that turns what the game tells into what the
// player sees and hears. A move is drawn as it happened (the cells it
// recoloured, the marker, the scores); anything else, a new game or a
// position taken back, is drawn whole from the state. It plays the effects
// and the tunes, keeps the selection frame and the aids in step with the
// game, and tells the window when its menus and the record must follow.
#pragma once

#include "play/auswahlrahmen.h"
#include "play/spielablauf.h"
#include "play/spielbeobachter.h"
#include "shell/klang.h"
#include "view/hilfen.h"
#include "view/szene.h"

#include <functional>

namespace fesko {

// What the painter asks of the paint box besides the scene: the aids drawn
// over it. The main window's paint box implements it; tests may leave it out.
class Hilfenanzeige {
public:
    virtual ~Hilfenanzeige() = default;
    // The cells of the computer's move light up for a moment.
    virtual void Markiere(const Zugergebnis& r) = 0;
    // Whatever the aids draw may have changed (blocked colours, the end
    // lines, a mark or a tip gone stale): they are drawn anew, and the
    // pointer is brought up to date where it stands.
    virtual void HilfenNeu() = 0;
};

class Maler : public Spielbeobachter {
public:
    Maler(const Spielablauf& ablauf, const Spielzustand& s, const Einstellungen& e, Szene& szene,
          Auswahlrahmen& rahmen, Spielhilfen& hilfen, Klang& klang)
        : ablauf_(ablauf), s_(s), e_(e), szene_(szene), rahmen_(rahmen), hilfen_(hilfen),
          klang_(klang) {}

    void SetzeAnzeige(Hilfenanzeige* anzeige) { anzeige_ = anzeige; }
    // After every change of the game, once it is at rest: the window brings
    // its menus up to date.
    void BeiStand(std::function<void()> f) { beiStand_ = std::move(f); }
    // Once per game when it ends, with the winner; not again when a game
    // taken back and played on ends a second time.
    void BeiSpielende(std::function<void(int sieger)> f) { beiSpielende_ = std::move(f); }
    // A tip arrived and its ring is drawn.
    void BeiTipp(std::function<void()> f) { beiTipp_ = std::move(f); }

    void NeuesSpiel(std::uint64_t stellung) override;
    void Gezogen(std::uint64_t stellung, const Zugergebnis& r, const Spieler& wer) override;
    void Beantwortet(std::uint64_t stellung, const Zugergebnis& r, Antwort a) override;
    void Wiederhergestellt(std::uint64_t stellung, bool warAus) override;
    void Geladen(std::uint64_t stellung, const Partie& p) override;
    void SpielAus(std::uint64_t stellung, int sieger, Endgrund grund) override;
    void ZustandGeaendert(Zustand z) override;
    void Abgelehnt() override;
    void Tipp(std::uint64_t stellung, int farbe) override;

private:
    // An effect sound, when there is a device and the player wants them.
    void Effekt(const char* datei);
    // After a step of a turn that neither ended the game nor put a question:
    // the names, the player to move in red.
    void NachSchritt(const Zugergebnis& r);
    void Rahmen();

    const Spielablauf& ablauf_;
    const Spielzustand& s_;
    const Einstellungen& e_;
    Szene& szene_;
    Auswahlrahmen& rahmen_;
    Spielhilfen& hilfen_;
    Klang& klang_;
    Hilfenanzeige* anzeige_ = nullptr;
    std::function<void()> beiStand_;
    std::function<void(int)> beiSpielende_;
    std::function<void()> beiTipp_;
    bool endeGemeldet_ = false;
};

} // namespace fesko
