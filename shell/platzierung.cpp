#include "shell/platzierung.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace fesko {

namespace {

QMargins Rahmenbreiten(const QWidget* fenster) {
    const QWindow* w = fenster ? fenster->windowHandle() : nullptr;
    return w ? w->frameMargins() : QMargins();
}

// Watches one showing of a window: when it is first exposed its frame is
// known, and the window is moved where its frame is not at the wanted place.
class Nachfuehrung : public QObject {
public:
    Nachfuehrung(QWidget* fenster, QPoint ziel) : QObject(fenster), fenster_(fenster), ziel_(ziel) {
        setObjectName(QStringLiteral("fesko-nachfuehrung"));
        if (QWindow* w = fenster->windowHandle())
            w->installEventFilter(this);
        else
            fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show && objekt == fenster_) {
            fenster_->removeEventFilter(this);
            if (QWindow* w = fenster_->windowHandle())
                w->installEventFilter(this);
        } else if (ereignis->type() == QEvent::Expose && objekt == fenster_->windowHandle() &&
                   fenster_->windowHandle()->isExposed()) {
            objekt->removeEventFilter(this);
            if (AussenRahmen(fenster_).topLeft() != ziel_)
                fenster_->move(ziel_);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> fenster_;
    QPoint ziel_;
};

} // namespace

QPoint AufBildschirm(QPoint wunsch, QSize groesse, const QRect& bildschirm) {
    const int x =
        std::max(bildschirm.left(), std::min(wunsch.x(), bildschirm.right() + 1 - groesse.width()));
    const int y = std::max(bildschirm.top(),
                           std::min(wunsch.y(), bildschirm.bottom() + 1 - groesse.height()));
    return {x, y};
}

QRect AussenRahmen(const QWidget* fenster) {
    if (const QWindow* w = fenster->windowHandle())
        return w->frameGeometry();
    return fenster->frameGeometry();
}

void Platziere(QWidget* fenster, QPoint wunsch) {
    if (fenster->layout())
        fenster->layout()->activate();
    fenster->adjustSize();
    // The frame this window gets: its own when it has been on the screen
    // before, else that of the window it belongs to (the same window manager
    // draws both).
    QMargins rand = Rahmenbreiten(fenster);
    if (rand.isNull() && fenster->parentWidget())
        rand = Rahmenbreiten(fenster->parentWidget()->window());
    const QSize aussen = fenster->size().grownBy(rand);
    QScreen* screen = QGuiApplication::screenAt(wunsch);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect flaeche = screen ? screen->availableGeometry() : QRect(wunsch, aussen);
    const QPoint ziel = AufBildschirm(wunsch, aussen, flaeche);
    // Given as the position of the client area, the window system puts the
    // window there exactly, whether or not the window manager has told its
    // frame yet.
    fenster->setGeometry(QRect(ziel + QPoint(rand.left(), rand.top()), fenster->size()));
    for (QObject* alt : fenster->findChildren<QObject*>(QStringLiteral("fesko-nachfuehrung"),
                                                        Qt::FindDirectChildrenOnly))
        delete alt;
    new Nachfuehrung(fenster, ziel);
}

} // namespace fesko
