// The off-screen scene `Kopie` (772 x 510) in which everything the game shows
// is composed before it is copied to the screen.
#pragma once

#include "rules/spielzustand.h"
#include "rules/zugfolge.h"
#include "view/bilder.h"
#include "view/feinbild.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <array>
#include <memory>
#include <string>

namespace fesko {

// Where the scene reaches the screen. The main window's paint box implements
// it; tests record the calls.
class Bildschirm {
public:
    virtual ~Bildschirm() = default;
    // Copy `bereich` of the scene to the screen now.
    virtual void Zeige(const QRect& bereich) = 0;
};

class Szene {
public:
    static constexpr int Breite = 772;
    static constexpr int Hoehe = 510;

    Szene(const Spielzustand& s, const Einstellungen& e, const Bilder& b = AlleBilder());

    void SetzeBildschirm(Bildschirm* bildschirm) { bildschirm_ = bildschirm; }
    const QImage& Kopie() const { return kopie_; }

    // The scene drawn a second time at `skala` device pixels per scene pixel
    // (Feinbild), for a fine screen or a grown window: drawn at once from the
    // game state and from then on along with every drawing step of `Kopie`.
    // At 1 or below there is none and `Kopie` alone is shown.
    void SetzeFeinskala(double skala);
    // The fine picture, or null.
    const Feinbild* Fein() const { return fein_.get(); }

    // Top left of the 20 x 18 area of cell k.
    static QPoint ZellenPosition(int k);
    // Top left of the 41 x 45 start tile of the start area with centre cell
    // `zentrum`, and of the 12 x 12 colour marker on it.
    static QPoint Kachelposition(int zentrum);
    static QPoint Markerposition(int zentrum);

    // The flower of colour c on cell k: the mask ANDed, the flower XORed.
    void ZeichneBlume(int k, int c);

    // Grass, hedge frame, panel dividers, the layout's hedges, the palette of
    // the colours in play. Scene only.
    void ShowBackground();

    // A move as its result tells it: every cell it recoloured in its order,
    // the mover's colour marker, both scores as they stood after the growth,
    // and the finished scene to the screen.
    void ZeigeZug(const Zugergebnis& r);
    // Parts of it: a marker on the start tile of centre cell `zentrum`, the
    // scores (index 1 and 2; without them, the state's).
    void ZeichneMarker(int spieler, int farbe, int zentrum);
    void ZeigeErgebnis(const std::array<int, 3>& punkte);
    void ZeigeErgebnis();
    // The whole scene to the screen.
    void SpielfeldPaint();

    // A freshly set-up meadow (before the opening moves): both start tiles
    // by `Gegner`, then every flower in the order it was sown.
    void ZeichneAufbau();
    void Startkachel(int spieler, int zentrum);

    // Both names, the player to move in red; the name strip to the screen.
    void SpielerWechsel();

    // The GAME OVER banner and the cup on the winner's side, into the scene and
    // onto the screen.
    void ZeigeSpielende(int sieger);

    // The whole scene drawn from the game state alone, the same picture that
    // the new game and the moves built step by step: background, start
    // tiles, every flower, the markers, the scores reached, the names as the
    // last completed turn lettered them, and banner and cup once the game is
    // over. Scene only; nothing reaches the screen.
    void ZeichneSpielstand();

    // Where the selection frame `TAuswahl` (42 x 40 at y 449) stands when it
    // marks slot `slot` (1..`FarbZahl`), in scene coordinates. The frame is
    // drawn over the scene as it reaches the screen, never into it.
    QRect AuswahlRechteck(int slot) const;

    // The three characters a score shows: its first three digits, with
    // leading zeros ("007", 1024 as "102"); below 0 as "000".
    static std::string Anzeigetext(int punkte);
    // Left x of a name `breite` pixels wide on the 154 px name surface:
    // centred with the fraction dropped, 0 when it does not fit.
    static int NamenX(int breite);
    // The font the names are lettered in (DejaVu Sans bold, not antialiased).
    const QFont& NamenSchrift() const { return namenSchrift_; }

private:
    void ZeichneBild(const QImage& bild, QPoint pos);
    void KopiereRechteck(const QImage& quelle, const QRect& bereich, QPoint ziel);
    // Draws `bild` leaving out the pixels of its transparent colour: the colour
    // of its bottom left pixel, or the one given.
    static void ZeichneTransparent(QImage& ziel, const QImage& bild, QPoint pos);
    static void ZeichneTransparent(QImage& ziel, const QImage& bild, QPoint pos, QRgb durchsichtig);
    // Letters one name centred on the blank name surface.
    void LetterName(const std::string& name, const QColor& farbe);
    // Both names into the scene, player `amZug`'s in red.
    void LetterNamen(int amZug);
    void ZeichneSpielende(int sieger);
    // The three digits of player `spieler`'s score.
    void ZeichneZiffern(QPainter& p, int spieler, int punkte);

    const Spielzustand& s_;
    const Einstellungen& e_;
    const Bilder& b_;
    QImage kopie_;
    std::unique_ptr<Feinbild> fein_;
    QImage spielernamen_;
    QFont namenSchrift_;
    Bildschirm* bildschirm_ = nullptr;
};

} // namespace fesko
