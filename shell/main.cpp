// Fesko: start-up of the application and its main window.
#include "shell/audiogeraet.h"
#include "shell/datenordner.h"
#include "shell/hauptfenster.h"
#include "shell/signale.h"
#include "view/bilder.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Counting the audio devices wakes the sound system, which takes a while
    // (a sound server is asked); it runs beside Qt's own start.
    std::future<int> audioGeraete = fesko::ZaehleAudiogeraeteNebenher();
    // The pictures were drawn when the game was built.
    fesko::SetzeBildquelle(&fesko::EingebauteBilder);
    QApplication app(argc, argv);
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
    QApplication::setApplicationName(QStringLiteral("Fesko"));
    QApplication::setWindowIcon(fesko::AlleBilder().Icon);
    int ergebnis = 0;
    {
        // The window owns the music; it must be gone before the device closes.
        fesko::Startwerte werte;
        werte.audioGeraete = audioGeraete.get();
        fesko::TMainform fenster(werte);
        offen = &fenster;
        if (!fenster.StartAbgebrochen()) {
            fenster.show();
            ergebnis = QApplication::exec();
        }
        offen = nullptr;
    }
    fesko::SchliesseAudio();
    return ergebnis;
}
