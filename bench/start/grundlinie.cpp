// The floor of any start with Qt Widgets: the smallest program that shows a
// window like the game's (a menu bar, a central picture of 790 x 590 pixels
// in several colours) and nothing else. start_bench compares it with the game
// and with the peer, so that one sees how much of the start is the toolkit's:
//
//   start_bench 15 ./start_grundlinie -- /usr/games/sgt-flood
//
// Built as start_grundlinie_bibliotheken it links, and so loads at start, the
// libraries the game links besides Qt Widgets, and does nothing with them:
//
//   start_bench 15 ./fesko -- ./start_grundlinie_bibliotheken
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#ifdef FESKO_WIE_DAS_SPIEL_GELINKT
#include <QTcpSocket>
#include <SDL_mixer.h>
#endif

namespace {

class Bildflaeche : public QWidget {
public:
    Bildflaeche() {
        setFixedSize(bild_.size());
        QPainter p(&bild_);
        for (int i = 0; i < 30; ++i)
            p.fillRect(i * 27, 0, 27, bild_.height(), QColor::fromHsv(i * 12, 200, 200));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, bild_);
    }

private:
    QImage bild_{790, 590, QImage::Format_RGB32};
};

} // namespace

int main(int argc, char** argv) {
#ifdef FESKO_WIE_DAS_SPIEL_GELINKT
    // One reference into each library keeps the linker from dropping it.
    const void* volatile bezug[] = {&QTcpSocket::staticMetaObject,
                                    reinterpret_cast<const void*>(&Mix_Linked_Version)};
    (void)bezug;
#endif
    QApplication app(argc, argv);
    QMainWindow fenster;
    QMenu* spiel = fenster.menuBar()->addMenu(QStringLiteral("&Spiel"));
    spiel->addAction(QStringLiteral("&Neues Spiel"));
    fenster.menuBar()->addMenu(QStringLiteral("&Optionen"));
    fenster.menuBar()->addMenu(QStringLiteral("&Hilfe"));
    fenster.setCentralWidget(new Bildflaeche);
    fenster.show();
    return QApplication::exec();
}
