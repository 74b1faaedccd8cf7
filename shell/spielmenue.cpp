#include "shell/spielmenue.h"

#include "shell/staerkenamen.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

namespace fesko {

namespace {

// The menu's texts are found in the catalogue under the main window, whose
// menu they have always been.
QString T(const char* text) {
    return QCoreApplication::translate("fesko::TMainform", text);
}

// The game's own key first, as it has always been, then the platform's
// standard keys for the same command.
QList<QKeySequence> MitStandard(QKeySequence eigene, QKeySequence::StandardKey standard) {
    QList<QKeySequence> tasten{eigene};
    for (const QKeySequence& k : QKeySequence::keyBindings(standard))
        if (!tasten.contains(k))
            tasten << k;
    return tasten;
}

} // namespace

TSpielmenue::TSpielmenue(QMainWindow& fenster, Spielstaerke staerke) : QObject(&fenster) {
    QMenuBar* leiste = fenster.menuBar();
    Spiel = leiste->addMenu(T(QT_TRANSLATE_NOOP("fesko::TMainform", "&Spiel")));
    NewGame = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "&Neues Spiel")));
    NewGame->setShortcuts(QKeySequence::New);
    DieseWiese = Spiel->addAction(QString());
    WieseNr = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Wiese N&r. … spielen")));
    Spiel->addSeparator();
    // A whole game as a record: a file to keep or send, or the clipboard.
    Speichern =
        Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Spiel &speichern unter …")));
    Speichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Oeffnen = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Spiel ö&ffnen …")));
    Oeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Kopieren = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Partie &kopieren")));
    Einfuegen = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Partie einf&ügen")));
    Nachspielen =
        Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "&Partie nachspielen …")));
    Analysieren =
        Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Partie &analysieren …")));
    Spiel->addSeparator();
    Netzwerkspiel = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Ne&tzwerkspiel …")));
    NetzwerkEnde =
        Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Netzwerkspiel be&enden")));
    Spiel->addSeparator();
    Zuruecknehmen = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Zug &zurücknehmen")));
    Zuruecknehmen->setShortcuts(MitStandard(Qt::CTRL | Qt::Key_Z, QKeySequence::Undo));
    Wiederholen = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Zug &wiederholen")));
    Wiederholen->setShortcuts(MitStandard(Qt::CTRL | Qt::Key_Y, QKeySequence::Redo));
    Tipp = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "T&ipp")));
    Tipp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Spiel->addSeparator();
    BilanzZeigen = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Bi&lanz …")));
    Spiel->addSeparator();
    Beenden = Spiel->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "&Beenden")));
    // Not every platform has a standard key to quit (Windows has none).
    Beenden->setShortcuts(MitStandard(Qt::CTRL | Qt::Key_Q, QKeySequence::Quit));

    Optionen = leiste->addMenu(T(QT_TRANSLATE_NOOP("fesko::TMainform", "&Optionen")));
    Feldwahl =
        Optionen->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Spiel&feldlayout wählen")));
    Optionen->addSeparator();
    TonAn = Optionen->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "&Ton an")));
    TonAn->setCheckable(true);
    TonAn->setChecked(true);
    SoundAuswahl = Optionen->addMenu(T(QT_TRANSLATE_NOOP("fesko::TMainform", "So&und an")));
    auto* gruppe = new QActionGroup(this);
    gruppe->setExclusive(true);
    KeinSound = SoundAuswahl->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "&Kein Sound")));
    MelodieNr1 = SoundAuswahl->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Sound Nr. &1")));
    MelodieNr2 = SoundAuswahl->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Sound Nr. &2")));
    for (QAction* a : {KeinSound, MelodieNr1, MelodieNr2}) {
        a->setCheckable(true);
        gruppe->addAction(a);
    }
    KeinSound->setChecked(true);

    // Beyond the greedy computer: stronger opponents, chosen for the run.
    Optionen->addSeparator();
    Computerstaerke =
        Optionen->addMenu(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Computer&stärke")));
    auto* staerken = new QActionGroup(this);
    // In the table's order, the gentlest first.
    for (const StaerkeEintrag& eintrag : Staerken) {
        const Spielstaerke st = eintrag.staerke;
        QAction* a = Computerstaerke->addAction(T(NamenVon(st).menue));
        Staerke[static_cast<std::size_t>(Nummer(st))] = a;
        a->setCheckable(true);
        staerken->addAction(a);
        connect(a, &QAction::triggered, this, [this, st] { emit StaerkeGewaehlt(st); });
    }
    SetzeStaerke(staerke);

    // Aids for the players, off until asked for; they last for the run.
    HilfenAn = Optionen->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "Spiel&hilfen")));
    HilfenAn->setCheckable(true);
    HilfenAn->setChecked(false);

    Hilfe = leiste->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "&Hilfe")));
    Hilfe->setShortcuts(QKeySequence::HelpContents);
    Info = leiste->addAction(T(QT_TRANSLATE_NOOP("fesko::TMainform", "&Info")));
}

void TSpielmenue::SetzeStaerke(Spielstaerke s) {
    Staerke[static_cast<std::size_t>(Nummer(s))]->setChecked(true);
}

void TSpielmenue::Zeige(const Stand& stand) {
    // The number stands in the menu, where a player finds it without anything
    // being added to the scene.
    DieseWiese->setText(
        T(QT_TRANSLATE_NOOP("fesko::TMainform", "&Diese Wiese neu beginnen (Nr. %1)"))
            .arg(stand.wiesenNummer));
    Analysieren->setEnabled(stand.kannAnalyse);
    Zuruecknehmen->setEnabled(!stand.duell && stand.kannZurueck);
    Wiederholen->setEnabled(!stand.duell && stand.kannVor);
    for (QAction* a : {DieseWiese, WieseNr, Feldwahl, Netzwerkspiel, Oeffnen, Einfuegen})
        a->setEnabled(!stand.duell);
    Computerstaerke->setEnabled(!stand.duell);
    NetzwerkEnde->setEnabled(stand.duell);
    Tipp->setEnabled(!stand.duell && stand.kannTipp);
    Nachspielen->setEnabled(!stand.duell && stand.kannNachspielen);
}

} // namespace fesko
