// The record of games against the computer, per strength: won, won with a
// tip, lost. It is kept between runs in a small JSON file in the user's data
// folder and shown in the dialog "Bilanz".
#pragma once

#include "rules/staerke.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QPushButton;

namespace fesko {

struct Bilanzzeile {
    int gewonnen = 0;
    int mitHilfe = 0; // won after asking for a tip
    int verloren = 0;
    bool operator==(const Bilanzzeile&) const = default;
};

// The strengths in the order the record shows them, with their numbers
// (Einstellungen::Computerstaerke) and names.
struct BilanzStaerke {
    int nummer;
    const char* schluessel; // in the file
    const char* name;       // in the dialog, for translation
};
extern const std::array<BilanzStaerke, Staerken.size()> BilanzStaerken;

class Bilanz {
public:
    enum class Ergebnis { Gewonnen, MitHilfe, Verloren };

    // Reads the record from `datei`; a missing file is an empty record. A
    // file that cannot be read, is damaged or was written by a newer version
    // is reported in one line on the terminal and left as it is: the record
    // starts empty and is not written in this run unless the player resets
    // it. An empty `datei` keeps nothing (tests, benchmarks).
    explicit Bilanz(QString datei = {});

    // The file in the user's data folder.
    static QString StandardDatei();

    Bilanzzeile Zeile(int staerke) const;
    // Counts a finished game and writes the record.
    void Zaehle(int staerke, Ergebnis e);
    // Empties the record and writes it, over a damaged file too.
    void Zuruecksetzen();
    // Whether the file is left alone (it was damaged or newer).
    bool Gesperrt() const { return gesperrt_; }

private:
    void Lies();
    void Schreibe();

    QString datei_;
    std::array<Bilanzzeile, 5> zeilen_{}; // by strength number
    bool gesperrt_ = false;
    bool fehlerGemeldet_ = false;
};

// The dialog "Bilanz": a row per strength, a close button and a button that
// resets the record. Closing is the default, so Enter and Escape both leave
// the record as it is; resetting asks first, naming what would be lost.
class TBilanzDialog : public QDialog {
    Q_OBJECT
public:
    TBilanzDialog(Bilanz& bilanz, QWidget* eltern = nullptr);
    // The number shown for strength `staerke` in column `spalte` (0 won, 1
    // won with help, 2 lost).
    QString Zahl(int staerke, int spalte) const;
    // The question asked before the record is reset: what it holds now.
    QString Rueckfrage() const;

    QPushButton* Schliessen = nullptr;
    QPushButton* Zuruecksetzen = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ZuruecksetzenClick();
    void Zeige();
    Bilanz& bilanz_;
    std::array<std::array<QLabel*, 3>, 5> zahlen_{};
};

} // namespace fesko
