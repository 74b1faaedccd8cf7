// Fesko: start-up of the application and its main window.
#include "shell/audiogeraet.h"
#include "shell/datenordner.h"
#include "shell/hauptfenster.h"
#include "view/bilder.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    fesko::WechsleInDatenordner(QStringLiteral(FESKO_DATENORDNER));
    QApplication::setApplicationName(QStringLiteral("Fesko"));
    QApplication::setWindowIcon(fesko::AlleBilder().Icon);
    int ergebnis = 0;
    {
        // The window owns the music; it must be gone before the device closes.
        fesko::TMainform fenster;
        if (!fenster.StartAbgebrochen()) {
            fenster.show();
            ergebnis = QApplication::exec();
        }
    }
    fesko::SchliesseAudio();
    return ergebnis;
}
