// Fesko: start-up of the application and its main window.
#include "shell/hauptfenster.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fesko"));
    fesko::TMainform fenster;
    if (fenster.StartAbgebrochen())
        return 0;
    fenster.show();
    return QApplication::exec();
}
