// The analysis window: where was a game lost? The computer rates every move
// of a finished or opened game on a thread of its own while the window shows
// its progress and can stop it; then a picture shows both sides' share of
// the meadow over the game, and a list names the moves that lost most
// against the best colour. A move chosen from the list shows the position
// before it; the player may try it himself before the better colour is
// shown on the meadow.
#pragma once

#include "rules/analyse.h"
#include "rules/partie.h"
#include "shell/stellungsbild.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace fesko {

class TAnteilsbild;

// A position with the cells a colour would win lit up over it, their number
// above its slot and a ring round it, drawn over the picture, never into the
// scene. Where the window leaves less room than the scene needs, the
// picture is drawn smaller, the clicks on the palette following it.
class TAnalysebild : public TStellungsbild {
    Q_OBJECT
public:
    explicit TAnalysebild(const Einstellungen& e, QWidget* parent = nullptr);

    // Lights `zellen`, writes their number above palette slot `slot` and
    // rings the slot (nothing for an empty list and slot 0).
    void SetzeLicht(std::vector<int> zellen, int slot);
    const std::vector<int>& Licht() const { return licht_; }
    int LichtSlot() const { return lichtSlot_; }
    // Where scene point `szene` stands in the widget.
    QPointF ImBild(QPointF szene) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    // The scale and the top left corner of the scene in the widget: as the
    // game shows it, or smaller where the widget is smaller.
    double Faktor() const;
    QPointF Versatz() const;

    Einstellungen e_;
    std::vector<int> licht_;
    int lichtSlot_ = 0;
};

class TAnalysefenster : public QWidget {
    Q_OBJECT
public:
    // Starts the analysis of `p` with a search within `grenzen` at once.
    explicit TAnalysefenster(const Partie& p, const Suchgrenzen& grenzen = AnalyseGrenzen(),
                             QWidget* parent = nullptr);
    // Stops the analysis and waits for its thread to end.
    ~TAnalysefenster() override;

    QLabel* Status = nullptr;
    QProgressBar* Fortschritt = nullptr;
    QPushButton* Abbrechen = nullptr;
    TAnteilsbild* Verlauf = nullptr;
    QListWidget* Liste = nullptr; // the marked moves; each item's data is its index in zuege
    TAnalysebild* Bild = nullptr;
    QLabel* Frage = nullptr;   // "Was hättest du gezogen?"
    QLabel* Antwort = nullptr; // how the try compares, the move played and the best
    QPushButton* AntwortZeigen = nullptr;
    QPushButton* Schliessen = nullptr;

    // The analysis is still running.
    bool Laeuft() const { return laeuft_; }
    const Analyse& Ergebnis() const { return analyse_; }
    // The rated move shown (an index into Ergebnis().zuege), if any.
    std::optional<std::size_t> Gezeigt() const { return gezeigt_; }
    // The better colour is shown for the move shown.
    bool AntwortSichtbar() const { return antwortSichtbar_; }
    // A try is being valued on the worker thread.
    bool Prueft() const { return pruefung_.isRunning(); }

    // Shows the position before rated move `index` and asks for a try.
    void ZeigeZug(std::size_t index);
    // The player's try at the position shown: colour `farbe`.
    void Versuche(int farbe);
    // Shows the better colour without a try.
    void ZeigeAntwort();
    // Stops the analysis; the moves rated until then are kept.
    void Halt();
    // Waits at most `ms` for the worker thread to be idle; true when it is.
    bool FadenRuht(int ms) { return denker_.waitForDone(ms); }

signals:
    // The analysis ended, complete or stopped, and its result is shown.
    void Fertig();
    // A try has been valued and the answer is shown.
    void Geprueft();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Starte(const Suchgrenzen& grenzen);
    void NimmFortschritt(std::size_t fertig, std::size_t gesamt);
    void NimmErgebnis();
    void NimmWert();
    void ZeigeVergleich(int farbe, int wert);
    QString Zeile(const char* text, int farbe, int zellen, int wert) const;
    int ZellenVon(int farbe) const;
    int SlotVon(int farbe) const;

    Partie partie_;
    Nachspiel nachspiel_;
    Suchgrenzen grenzen_;
    Analyse analyse_;
    bool laeuft_ = false;
    std::optional<std::size_t> gezeigt_;
    bool antwortSichtbar_ = false;
    int versuch_ = 0; // the colour being valued

    // One thread for the analysis and the tries, each with a flag of its own
    // to stop it.
    QThreadPool denker_;
    std::shared_ptr<std::atomic<bool>> halt_;
    std::shared_ptr<std::atomic<bool>> pruefHalt_;
    QFutureWatcher<Analyse> waechter_;
    QFutureWatcher<int> pruefung_;
};

} // namespace fesko
