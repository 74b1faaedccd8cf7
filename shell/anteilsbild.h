// The course of a game as a picture: both sides' share of the meadow after
// every move, the line at half the meadow that wins, and the moves the
// analysis marked as mistakes as dots on the line of the player who made
// them. Drawn with QPainter at the widget's own pixels, so it stays sharp at
// any screen scale.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

namespace fesko {

class TAnteilsbild : public QWidget {
    Q_OBJECT
public:
    explicit TAnteilsbild(QWidget* parent = nullptr);

    // A mark on move `zug` (1-based, counted over both players) of player
    // `spieler`.
    struct Marke {
        int zug = 0;
        int spieler = 0;
    };

    // The shares (0..1) of player 1 and 2 at the start (index 0) and after
    // every move, and the names the legend gives the two lines.
    void SetzeVerlauf(std::vector<std::array<double, 2>> anteile, const QString& name1,
                      const QString& name2);
    void SetzeMarken(std::vector<Marke> marken);
    // The mark of move `zug` is drawn as the one shown (0: none).
    void SetzeAuswahl(int zug);

    int Auswahl() const { return auswahl_; }
    const std::vector<Marke>& Marken() const { return marken_; }

    // Where move `zug` and share `anteil` stand in the widget.
    QPointF Punkt(int zug, double anteil) const;

    QSize sizeHint() const override { return {520, 220}; }
    QSize minimumSizeHint() const override { return {300, 150}; }

signals:
    // A click on or next to the dot of a marked move.
    void MarkeGeklickt(int zug);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    QRectF Flaeche() const;
    double Oben() const;

    std::vector<std::array<double, 2>> anteile_;
    std::vector<Marke> marken_;
    QString namen_[2];
    int auswahl_ = 0;
};

} // namespace fesko
