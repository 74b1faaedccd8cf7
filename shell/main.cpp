// Fesko: start-up of the application and its main window.
#include "shell/audiogeraet.h"
#include "shell/audiozaehlung.h"
#include "shell/befehlszeile.h"
#include "shell/datenordner.h"
#include "shell/hauptfenster.h"
#include "shell/programmstil.h"
#include "shell/signale.h"
#include "shell/sprache.h"
#include "view/bilder.h"

#include <QApplication>
#include <QTranslator>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <thread>

int main(int argc, char** argv) {
    // The names place the kept choices in ~/.config/Fesko and the record in
    // ~/.local/share/Fesko/Fesko (Qt's settings and standard paths).
    QCoreApplication::setOrganizationName(QStringLiteral("Fesko"));
    QCoreApplication::setApplicationName(QStringLiteral("Fesko"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FESKO_VERSION));
    // `fesko --help` and `fesko --version` answer without opening a window.
    fesko::BeantworteAuskunft(argc, argv);
    // The game's few threads allocate little; sharing the main heap spares
    // each of them a heap of its own, most of a page or more left unused in
    // every one.
    mallopt(M_ARENA_MAX, 1);
    // Counting the audio devices wakes the sound system, which takes a while
    // (a sound server is asked); it runs on a thread of its own beside Qt's
    // own start.
    const fesko::Audiozaehlung audioZaehlung;
    // Qt reads the font configuration when the window is first built, a good
    // part of the window's start; read beforehand on a thread of its own, it
    // is ready by then.
    std::thread schriften([] { FcInit(); });
    // The pictures were drawn when the game was built.
    fesko::SetzeBildquelle(&fesko::EingebauteBilder);
    QApplication app(argc, argv);
    // The language follows the player's locale: English for English, else German.
    QTranslator spielTexte;
    QTranslator qtTexte;
    fesko::SetzeSprache(fesko::WaehleSprache(fesko::UmgebungDesProzesses()), spielTexte, qtTexte);
    fesko::PruefeArgumente();
    // Wayland desktops match the window to its launcher and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(FESKO_ID));
    QApplication::setStyle(new fesko::Programmstil);
    fesko::WechsleInDatenordner(QStringLiteral(FESKO_DATENORDNER));
    // SIGINT, SIGTERM and SIGHUP end the program the way "&Beenden" does.
    fesko::Signalwaechter waechter;
    fesko::TMainform* offen = nullptr;
    QObject::connect(&waechter, &fesko::Signalwaechter::Empfangen, [&offen] {
        if (offen)
            offen->EndeDurchSignal();
        else
            fesko::VerlasseAlleSchleifen();
    });
    QApplication::setWindowIcon(fesko::AlleBilder().Icon);
    int ergebnis = 0;
    {
        // The window owns the music; it must be gone before the device closes.
        fesko::Startwerte werte;
        werte.audioZaehlung = audioZaehlung.Ergebnis();
        werte.vorliebenDatei = fesko::Vorlieben::StandardDatei();
        werte.bilanzDatei = fesko::Bilanz::StandardDatei();
        werte.partieDatei = fesko::Partieschreiber::StandardDatei();
        fesko::TMainform fenster(werte);
        schriften.join();
        offen = &fenster;
        if (!fenster.StartAbgebrochen()) {
            fenster.show();
            ergebnis = QApplication::exec();
        }
        offen = nullptr;
    }
    // A quit during the first moments can come before the count is done.
    audioZaehlung.Ergebnis().waitForFinished();
    fesko::SchliesseAudio();
    return ergebnis;
}
