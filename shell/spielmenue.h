// The main window's menu: the items of "&Spiel" and "&Optionen", "&Hilfe" and
// "&Info", under the names the handlers and the tests use. It knows no game:
// the window connects the items to what they do and tells the menu what the
// game allows now (Zeige).
#pragma once

#include "rules/staerke.h"

#include <QObject>

#include <array>
#include <cstdint>

class QAction;
class QMainWindow;
class QMenu;

namespace fesko {

class TSpielmenue : public QObject {
    Q_OBJECT
public:
    // Builds the menus in the menu bar of `fenster`, with `staerke` checked.
    TSpielmenue(QMainWindow& fenster, Spielstaerke staerke);

    QMenu* Spiel = nullptr;
    QAction* NewGame = nullptr;
    QAction* DieseWiese = nullptr;    // "&Diese Wiese neu beginnen (Nr. …)"
    QAction* WieseNr = nullptr;       // "Wiese N&r. … spielen"
    QAction* Speichern = nullptr;     // "Spiel &speichern unter …", Ctrl+S
    QAction* Oeffnen = nullptr;       // "Spiel ö&ffnen …", Ctrl+O
    QAction* Kopieren = nullptr;      // "Partie &kopieren", to the clipboard
    QAction* Einfuegen = nullptr;     // "Partie einf&ügen", from the clipboard
    QAction* Nachspielen = nullptr;   // "&Partie nachspielen …", the replay window
    QAction* Netzwerkspiel = nullptr; // "Ne&tzwerkspiel …"
    QAction* NetzwerkEnde = nullptr;  // "Netzwerkspiel be&enden", only during a duel
    QAction* Zuruecknehmen = nullptr; // "Zug &zurücknehmen", Ctrl+Z
    QAction* Wiederholen = nullptr;   // "Zug &wiederholen", Ctrl+Y
    QAction* Tipp = nullptr;          // "T&ipp", Ctrl+T
    QAction* BilanzZeigen = nullptr;  // "Bi&lanz …"
    QAction* Analysieren = nullptr;   // "Partie &analysieren …"
    QAction* Beenden = nullptr;
    QMenu* Optionen = nullptr;
    QAction* Feldwahl = nullptr;
    QAction* TonAn = nullptr;
    QMenu* SoundAuswahl = nullptr;
    QAction* KeinSound = nullptr;
    QAction* MelodieNr1 = nullptr;
    QAction* MelodieNr2 = nullptr;
    QMenu* Computerstaerke = nullptr;
    // By strength number (Nummer), in the menu in the order of Staerken.
    std::array<QAction*, Staerken.size()> Staerke{};
    QAction* HilfenAn = nullptr; // "Spiel&hilfen", a check item
    QAction* Hilfe = nullptr;
    QAction* Info = nullptr;

    // What the game allows now.
    struct Stand {
        std::uint32_t wiesenNummer = 0;
        bool duell = false;       // a network duel runs: nothing that would change it
        bool kannAnalyse = false; // a finished game, or an opened record with moves
        bool kannZurueck = false;
        bool kannVor = false;
        bool kannTipp = false;
        bool kannNachspielen = false; // the game has a step to step through
    };
    // The meadow's number in its item, and every item greyed that can do
    // nothing now.
    void Zeige(const Stand& stand);

    // The item of strength `s`, checked.
    void SetzeStaerke(Spielstaerke s);

signals:
    // The player chose a strength in the menu.
    void StaerkeGewaehlt(Spielstaerke s);
};

} // namespace fesko
