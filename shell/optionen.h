// The options dialog: meadow layout, flower colours, start position, opponent,
// player names and the early end. It is made once at start-up and lives for
// the whole run; every showing reloads its controls from the settings, so only
// "Übernehmen" changes them.
#pragma once

#include "rules/spielzustand.h"
#include "rules/wiesen.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace fesko {

class TNamensEdit;

class TFOptionen : public QDialog {
    Q_OBJECT
public:
    // Results with which the dialog closes.
    static constexpr int ErgebnisOK = 1;
    static constexpr int ErgebnisZurueck = 2;
    static constexpr int ErgebnisBeenden = 3;

    // Sets the settings to their start values (the dialog's creation handler).
    explicit TFOptionen(Einstellungen& einstellungen, QWidget* parent = nullptr);

    // The settings a run starts with: the rules' start values
    // (Einstellungen{}), the start names in the game's language.
    static Einstellungen Anfangswerte();
    // What creating the dialog sets in the settings: every value back to
    // Anfangswerte, but the computer's strength, which is chosen in the menu.
    // The main window applies it at start-up and builds the dialog itself
    // only when it is first shown (without setting these values a second
    // time, which would undo what a duel or the menu set since).
    static void Grundwerte(Einstellungen& einstellungen);
    enum class OhneGrundwerte { Ja };
    TFOptionen(Einstellungen& einstellungen, QWidget* parent, OhneGrundwerte);

    // Shows the dialog modally below and right of the main window whose outer
    // top-left corner is at `links`, `oben` and returns how it was closed:
    // ErgebnisOK after the settings were stored, ErgebnisBeenden when the
    // player chose to end the program (first showing only), else ErgebnisZurueck.
    int Zeige(int links, int oben);

    // From now on the second button reads "Zum Spiel zurück" and only closes
    // the dialog (result ErgebnisZurueck) instead of ending the program.
    void SchalteAufZurueck();

    // The result of the second button and of Escape: 3 at first, 2 later.
    int AbbruchErgebnis() const { return abbruchErgebnis_; }

    // The main window's outer top-left corner; the dialog is placed relative to it.
    int DialogLinks = 0;
    int DialogOben = 0;

    // Number of colour boxes checked while the dialog is open.
    int FarbZaehler = 8;

    // The controls, by name.
    QGroupBox* BeetAuswahl = nullptr;
    QWidget* BeetImage = nullptr;
    QWidget* ShapeAuswahl = nullptr;
    // The layouts as radio buttons over their previews, for the keyboard and
    // the screen reader (index 1..6).
    std::array<QRadioButton*, WiesenZahl + 1> WiesenKnopf{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Blumenfarben = nullptr;
    std::array<QLabel*, FarbenGesamt + 1> BImage{}; // index 1..8
    std::array<QCheckBox*, FarbenGesamt + 1> BC{};  // index 1..8
    QGroupBox* Startposition = nullptr;
    std::array<QRadioButton*, 3> StartpositionItems{}; // "Ecke", "Mitte", "Zufall"
    QGroupBox* RGegner = nullptr;
    std::array<QRadioButton*, 2> RGegnerItems{}; // "Computer", "Mensch"
    QGroupBox* GroupBox1 = nullptr;
    QLabel* LSpieler1 = nullptr;
    QLabel* LSpieler2 = nullptr;
    TNamensEdit* ESpieler1 = nullptr;
    TNamensEdit* ESpieler2 = nullptr;
    QCheckBox* CVorzeitig = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* AbbruchButton = nullptr;

    // The item chosen in a radio group, 0-based.
    int StartpositionIndex() const;
    int RGegnerIndex() const;

    // The layout the frame stands on, 1..6.
    int GewaehlteWiese() const;

    // The texts under the previews: flower cells and letters of the six layouts.
    static QString Label1Text();
    static QString Label2Text();

signals:
    // "Spiel beenden" was chosen at the first showing: the program must end.
    // The dialog itself only closes with ErgebnisBeenden; the main window
    // decides how to quit (a queued QCoreApplication::quit, say).
    void ProgrammEndeVerlangt();

protected:
    void showEvent(QShowEvent* ereignis) override;

public slots:
    // Escape and closing the window act like the second button.
    void reject() override;

private:
    void FormCreate();
    void FormShow();
    void BeetImageMouseDown(int x);
    // Makes `wiese` the chosen layout and puts the frame on its preview.
    void WaehleWiese(int wiese);
    void BCClick(int i, bool an);
    void RGegnerClick(int index);
    void ESpieler1Exit();
    void ESpieler2Exit();
    void OKButtonClick();
    void AbbruchButtonClick();

    void Aufbauen();

    Einstellungen& einstellungen_;
    QButtonGroup* startGruppe_ = nullptr;
    QButtonGroup* gegnerGruppe_ = nullptr;
    int abbruchErgebnis_ = ErgebnisBeenden;
    // While the boxes are loaded from the settings their handler does nothing.
    bool laedtFarben_ = false;
    int gewaehlteWiese_ = 1;
};

} // namespace fesko
