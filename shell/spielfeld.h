// The paint box `Spielfeld`: shows the scene, draws the selection frame over
// it and passes mouse input to the game flow. At its first size and a device
// pixel ratio of 1 it shows the scene one to one; grown, it scales the scene
// to fit with its proportions kept, centred on a calm ground, and maps the
// mouse back to scene coordinates. Above one device pixel per scene pixel it
// shows the scene's fine picture, drawn at exactly that scale.
#pragma once

#include "play/auswahlrahmen.h"
#include "shell/eingabe.h"
#include "shell/maler.h"
#include "view/hilfen.h"
#include "view/szene.h"

#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace fesko {

class SpielfeldZugang;
class Vorleser;

class TSpielfeld : public QWidget, public Bildschirm, public Hilfenanzeige {
    Q_OBJECT
public:
    TSpielfeld(Szene& szene, Auswahlrahmen& rahmen, QWidget* parent = nullptr);
    ~TSpielfeld() override;

    // Where the scene lies in a paint box of `groesse` logical pixels at
    // `pixelVerhaeltnis` device pixels each: scaled by `faktor`, its top left
    // corner at `versatz` (on a whole device pixel, so the fine picture
    // reaches the screen pixel for pixel).
    struct Lage {
        double faktor = 1;
        QPointF versatz;
    };
    static Lage LageIn(QSize groesse, double pixelVerhaeltnis);
    // The ground around the scene when the paint box is not of the scene's
    // proportions: the dark green of the hedges that frame the meadow.
    static constexpr QRgb Randfarbe = qRgb(26, 62, 24);
    Lage AktuelleLage() const;
    // The scene point under a point of the paint box (outside the scene:
    // beyond its edges, where no click target lies).
    static QPoint SzenenPunkt(const Lage& lage, QPointF punkt);
    // The device pixels per scene pixel the scene is shown at.
    double Anzeigeskala() const;

    QSize sizeHint() const override { return {Szene::Breite, Szene::Hoehe}; }
    void SetzeEingabe(Eingabe* eingabe) { eingabe_ = eingabe; }

    // The player aids drawn over the scene while they are switched on.
    void SetzeHilfen(Spielhilfen* hilfen) { hilfen_ = hilfen; }
    void SchalteHilfen(bool an);
    // A move whose cells the aids light up has been played: they are shown
    // for half a second.
    void Markiere(const Zugergebnis& r) override;
    // The aids are drawn anew, and the pointer and the preview of the gain
    // are brought up to date where the pointer stands: a colour that became
    // blocked under it loses the hand at once, not only when the mouse next
    // moves.
    void HilfenNeu() override;

    // What a screen reader learns of the game (see shell/spielfeldzugang.h).
    // The announcer is the window's; null while the window is torn down.
    void SetzeVorleser(Vorleser* vorleser) { vorleser_ = vorleser; }
    Vorleser* Vorlesen() const { return vorleser_; }
    // The paint box's accessibility interface, while Qt has one.
    void SetzeZugang(SpielfeldZugang* zugang) { zugang_ = zugang; }
    // The game changed: the interface, if there is one, tells what changed
    // and announces `ansage`.
    void Vorlese(const QString& ansage);
    // A rectangle of the scene, in paint box coordinates.
    QRect AufFeld(const QRect& szene) const { return Bereich(szene); }

    void Zeige(const QRect& bereich) override;
    // The selection frame moved or was shown or hidden.
    void AuswahlGeaendert();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    Szene& szene_;
    Auswahlrahmen& rahmen_;
    Eingabe* eingabe_ = nullptr;
    Spielhilfen* hilfen_ = nullptr;
    Vorleser* vorleser_ = nullptr;
    SpielfeldZugang* zugang_ = nullptr;
    QTimer markenUhr_;
    QRect auswahlGezeichnet_;    // where the frame was last painted
    std::optional<QPoint> maus_; // the pointer over the playing area, as last seen
    QTimer feinUhr_;             // draws the fine picture once the size has settled
    // The pointer's shape and the preview of the gain for the pointer at p.
    void SetzeZeiger(QPoint p);
    // Brings the scene's fine picture to the scale the paint box needs: at
    // once when there is none yet, else once the size has stopped changing.
    void PasseFeinAn(bool sofort);
    // A rectangle of the scene, in paint box coordinates.
    QRect Bereich(const QRect& szene) const;
    // Repaints the preview of the gain where it was and where it is now.
    void Vorschau(bool geaendert);
    QRect vorschauGezeichnet_;
};

} // namespace fesko
