// fesko-icons <outdir>: writes the application icon for the desktop's icon
// theme, one PNG per usual size, as <outdir>/<n>x<n>/apps/fesko.png.
#include "view/bilder.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Only pictures are drawn: no window system is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fesko-icons <outdir>\n");
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString ordner = ziel + QStringLiteral("/%1x%1/apps").arg(s);
        const QString datei = ordner + QStringLiteral("/fesko.png");
        if (!QDir().mkpath(ordner) || !fesko::IconBild(s).save(datei)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
