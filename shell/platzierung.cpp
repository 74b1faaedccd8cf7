#include "shell/platzierung.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace fesko {

QPoint AufBildschirm(QPoint wunsch, QSize groesse, const QRect& bildschirm) {
    const int x =
        std::max(bildschirm.left(), std::min(wunsch.x(), bildschirm.right() + 1 - groesse.width()));
    const int y = std::max(bildschirm.top(),
                           std::min(wunsch.y(), bildschirm.bottom() + 1 - groesse.height()));
    return {x, y};
}

void Platziere(QWidget* fenster, QPoint wunsch) {
    if (fenster->layout())
        fenster->layout()->activate();
    fenster->adjustSize();
    QScreen* screen = QGuiApplication::screenAt(wunsch);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect flaeche = screen ? screen->availableGeometry() : QRect(wunsch, fenster->size());
    fenster->move(AufBildschirm(wunsch, fenster->size(), flaeche));
}

} // namespace fesko
