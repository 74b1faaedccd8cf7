// The replay window: a finished, running or opened game stepped through one
// step at a time, each position drawn as the game showed it when it was
// played. It shows a copy of the game taken when it was opened; the game in
// the main window goes on untouched. From the position shown the game can be
// played on in the main window (the window asks against whom).
#pragma once

#include "rules/partie.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace fesko {

class TStellungsbild;

class TNachspielfenster : public QDialog {
    Q_OBJECT
public:
    // Plays the game `p` on from position `stand` (the first `stand` steps of
    // `p`); true when it was taken over, and the replay then closes.
    using Weiterspielen = std::function<bool(const Partie& p, std::size_t stand)>;

    // Replays `p`, standing first on its recorded position.
    TNachspielfenster(const Partie& p, Weiterspielen weiter, QWidget* eltern = nullptr);

    std::size_t Position() const { return wiedergabe_.Position(); }
    // The number of steps after the start (the last position's number).
    std::size_t Schritte() const { return wiedergabe_.Anzahl() - 1; }
    const Partie& Spiel() const { return p_; }

    TStellungsbild* Bild = nullptr;
    QLabel* Schritt = nullptr; // "Zug 12 von 57"
    QPushButton* Erste = nullptr;
    QPushButton* Zurueck = nullptr;
    QPushButton* Vor = nullptr;
    QPushButton* Letzte = nullptr;
    QPushButton* Weiter = nullptr; // "Von hier weiterspielen"
    QPushButton* Schliessen = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // Home, Left, Right and End; false for any other key.
    bool Taste(int taste);
    void Zeige();
    void WeiterClick();

    Partie p_;
    Wiedergabe wiedergabe_;
    Weiterspielen weiter_;
};

} // namespace fesko
