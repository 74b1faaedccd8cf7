// The main window `Mainform`: owns the game, its scene and its settings for
// the whole run, and holds the menu.
#pragma once

#include "net/verbindung.h"
#include "play/auswahlrahmen.h"
#include "play/spielablauf.h"
#include "rules/spielzustand.h"
#include "rules/zufall.h"
#include "shell/bilanz.h"
#include "shell/eingabe.h"
#include "shell/frage.h"
#include "shell/infobox.h"
#include "shell/klang.h"
#include "shell/maler.h"
#include "shell/nachspielfenster.h"
#include "shell/partieschreiber.h"
#include "shell/spielfeld.h"
#include "shell/spielmenue.h"
#include "shell/vorlieben.h"
#include "view/szene.h"

#include <QFuture>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QLockFile;
class QMenu;

namespace fesko {

class TAnalysefenster;
class TFOptionen;

class TNetzwerk;

// What start-up takes from the machine; tests replace it.
struct Startwerte {
    std::optional<std::uint64_t> seed; // default: the clock
    std::optional<QSize> bildschirm;   // default: the primary screen's size (Qt's pixels)
    // Device pixels per Qt pixel on that screen (the desktop's or
    // QT_SCALE_FACTOR's scale); default: the primary screen's.
    std::optional<qreal> pixelVerhaeltnis;
    std::optional<int> farbtiefe;    // default: the primary screen's depth
    std::optional<int> audioGeraete; // default: counted at start-up
    // The count made beside the start (main, shell/audiozaehlung.h); without
    // it and audioGeraete the window counts in its own process (tests and
    // benchmarks do; the game always passes this count).
    std::optional<QFuture<int>> audioZaehlung;
    bool optionenBeimStart = true; // the first showing opens the options dialog
    Klang* klang = nullptr;        // tests observe the sound requests; default: real audio
    Zeiten netz;                   // heartbeat and timeouts of a network duel
    // Where the choices kept between runs and the record of games are kept;
    // empty: nothing is kept (tests, benchmarks). The game passes the
    // user's files (Vorlieben::StandardDatei, Bilanz::StandardDatei).
    QString vorliebenDatei;
    QString bilanzDatei;
    // Where the running game is kept so that it can be continued after the
    // program ended (Partieschreiber::StandardDatei); empty: nowhere.
    QString partieDatei;
    // How deep the analysis window searches; default: AnalyseGrenzen.
    std::optional<Suchgrenzen> analyseGrenzen;
};

class TMainform : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainform(const Startwerte& werte = {});
    ~TMainform() override;

    // The machine meets the requirements: at least 800 x 600 pixels and 16
    // bits per pixel. The screen counts in the device's real pixels: a large
    // screen shown at 200 % has half as many of Qt's pixels, but the game is
    // drawn on the real ones.
    static bool SystemGenuegt(QSize bildschirm, int farbtiefe, qreal pixelVerhaeltnis = 1);
    static QString SystemMeldung();
    // The requirements check failed at start-up: the program ends without playing.
    bool StartAbgebrochen() const { return startAbgebrochen_; }

    Spielzustand& Zustand() { return zustand_; }
    Einstellungen& Werte() { return werte_; }
    Klangwerte& KlangWerte() { return klangwerte_; }
    Szene& Bild() { return szene_; }
    TSpielfeld* Spielfeld() const { return spielfeld_; }
    Spielablauf& Ablauf() { return *ablauf_; }
    Spielhilfen& Hilfen() { return hilfen_; }
    Auswahlrahmen& Rahmen() { return rahmen_; }

    // The menu, with the names the game's handlers use.
    TSpielmenue& Menue() { return *menue_; }

    // The options dialog, built when it is first needed.
    TFOptionen* FOptionen();
    bool OptionenGebaut() const { return optionen_ != nullptr; }
    TNetzwerk& Netz() { return *netz_; }
    Fragesteller& Frage() { return frage_; }
    // Brings the menu items that depend on the game up to date: the meadow's
    // number, take-back and redo greyed when there is nothing to do, and
    // whatever would change a running network duel greyed during it.
    void ZeigeSpielstand();
    TInfoBoxDlg& InfoBoxDlg() { return infoBoxDlg_; }
    // Takes the count of audio devices once it is made (see Startwerte);
    // until then the sound items are greyed. Waits for it when it is still
    // running, so that the menu never shows a state the count may change.
    void NimmAudiogeraete();
    // The record of games against the computer.
    Bilanz& Spielbilanz() { return bilanz_; }
    // The running game as a record, and its keeper on disk.
    const Partiemitschrift& Mitschrift() const { return *mitschrift_; }
    Partieschreiber& Schreiber() { return *schreiber_; }
    // "Spiel beenden" in the first options dialog asked the program to end.
    bool ProgrammEndeVerlangt() const { return programmEnde_; }

    // The game as a record in `datei` (replaced atomically); a failure is
    // reported in a box. True when it was written.
    bool SpeichereNach(const QString& datei);
    // Opens the record in `datei`, or the text `text` (from the clipboard),
    // at its last position. A record that cannot be read or played is
    // refused with a box that says why and where, and changes nothing.
    bool OeffneDatei(const QString& datei);
    bool OeffneText(const QByteArray& text, const QString& quelle);
    // The analysis window opened last, while it is open.
    TAnalysefenster* Analysefenster() const;

    // The replay window of the game as it stands (null while none is open).
    TNachspielfenster* NachspielFenster() const { return nachspiel_; }
    // Plays the game `p` on from its position `stand` in this window, against
    // the computer (`gegner` 0, at the strength set) or a second person (1),
    // with the history back to the start. The game counts as helped. False
    // during a duel or for a position no game can go on from.
    bool SpieleWeiter(const Partie& p, std::size_t stand, int gegner);
    // Asks against whom the game is played on, then plays it on; false when
    // the player cancels.
    bool FrageUndSpieleWeiter(const Partie& p, std::size_t stand);
    // Another instance keeps its unfinished game in the same place: this one
    // neither offers nor keeps a game there.
    bool ZweiteInstanz() const { return zweiteInstanz_; }

public slots:
    void NewGameClick();
    void SpeichernClick();
    void OeffnenClick();
    void KopierenClick();
    void EinfuegenClick();
    // Opens the replay of the game as it stands (a running, finished or opened game).
    void NachspielenClick();
    void DieseWieseClick();
    void WieseNrClick();
    void NetzwerkspielClick();
    void BeendenClick();
    // A quit signal from the system: the music stops and every event loop,
    // those of open dialogs included, returns, so the program ends as after
    // "&Beenden".
    void EndeDurchSignal();
    // `ersteAnzeige`: called when the main window is first on the screen (the
    // dialog's second button then ends the program).
    void FeldwahlClick(bool ersteAnzeige = false);
    void HilfeClick();
    void InfoClick();
    // Full screen and back (F11; Escape leaves it too), to the size it had.
    void Vollbild();
    void TippClick();
    void BilanzClick();
    // Opens the analysis of the game on the meadow in a window of its own.
    void AnalyseClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void ErzeugeMenue();
    // The window's first appearance: the offer to continue an unfinished
    // game or the word about a damaged one, then the options dialog.
    void ErsteAnzeige();
    // Offers the unfinished game found at the start; true when it is continued.
    bool BieteFortsetzungAn();
    // Runs a new game's set-up; bad settings are reported and change nothing.
    void StarteMit(const std::function<void()>& neuesSpiel);
    void PruefeSystem(QSize bildschirm, int farbtiefe, qreal pixelVerhaeltnis);

    Spielzustand zustand_;
    Einstellungen werte_;
    Klangwerte klangwerte_;
    Zufall zufall_;
    Szene szene_;
    Spielhilfen hilfen_;
    Auswahlrahmen rahmen_;
    TSpielfeld* spielfeld_ = nullptr;
    bool warMaximiert_ = false;
    std::unique_ptr<Klang> musik_;
    Klang* klang_ = nullptr; // the music, or what a test put in its place
    TFOptionen* optionen_ = nullptr;
    TSpielmenue* menue_ = nullptr; // a child of the window
    TInfoBoxDlg infoBoxDlg_;
    bool programmEnde_ = false;
    bool endeDurchSignal_ = false;
    MeldungsFrage frage_;
    // Whether the game on the meadow came from an opened record (a new game
    // ends that); declared before the game flow, which tells it.
    bool geoeffnet_ = false;
    std::unique_ptr<Spielbeobachter> herkunft_;
    std::unique_ptr<Spielablauf> ablauf_;
    std::unique_ptr<Eingabe> eingabe_;
    std::unique_ptr<Maler> maler_;
    std::unique_ptr<Partiemitschrift> mitschrift_;
    // Held while this window keeps its game in the file of the unfinished
    // game; declared before the keeper, so it is let go only after the last
    // write.
    std::unique_ptr<QLockFile> partieSperre_;
    bool zweiteInstanz_ = false;
    std::unique_ptr<Partieschreiber> schreiber_;
    QPointer<TNachspielfenster> nachspiel_;
    // The end of a game against the computer, counted in the record once
    // the game has come to rest.
    struct Zaehlung {
        int staerke;
        Bilanz::Ergebnis ergebnis;
    };
    std::optional<Zaehlung> zuZaehlen_;
    std::unique_ptr<Spielbeobachter> zaehler_;
    Unterbrochen unterbrochen_;                 // what the start found, until it is offered
    std::optional<QFuture<int>> audioZaehlung_; // while the count is not taken yet
    void SetzeAudiogeraete(int anzahl);
    Zeiten netzZeiten_;
    // Declared after the game flow: a running duel says goodbye before it goes.
    TNetzwerk* netz_ = nullptr;
    QString startVerzeichnis_;
    bool startAbgebrochen_ = false;
    bool optionenBeimStart_ = true;
    bool ersteOptionenGeplant_ = false;
    bool zentriert_ = false;
    Vorlieben vorlieben_;
    Bilanz bilanz_;
    QRect tippGezeigt_; // where the ring of the last tip was drawn
    std::optional<Suchgrenzen> analyseGrenzen_;
    QPointer<TAnalysefenster> analyse_;
};

} // namespace fesko
