// Small helpers for driving real dialogs in the tests: answering a modal
// dialog from inside its own event loop, and typing text character by
// character the way a keyboard or an input method delivers it.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace fesko::test {

// Runs `antwort` with the modal widget as soon as one is open and has the
// keyboard focus. Polls, so it
// works however long the dialog takes to come up; after five seconds it gives
// up and closes the modal widget, so a failing test ends instead of hanging.
inline void WennModal(std::function<void(QWidget*)> antwort) {
    auto uhr = std::make_shared<QElapsedTimer>();
    uhr->start();
    auto pruefe = std::make_shared<std::function<void()>>();
    *pruefe = [antwort, uhr, pruefe] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && QApplication::activeWindow() == modal) {
            antwort(modal);
            *pruefe = nullptr; // breaks the cycle
            return;
        }
        if (uhr->elapsed() > 5000) {
            *pruefe = nullptr;
            if (modal)
                modal->close();
            return;
        }
        QTimer::singleShot(10, [pruefe] {
            if (*pruefe)
                (*pruefe)();
        });
    };
    QTimer::singleShot(0, [pruefe] { (*pruefe)(); });
}

// Delivers `text` to `ziel` one user-perceived character at a time, the way
// the desktop does: a character that a keyboard layout produces comes as a
// key press carrying it, anything else (an emoji, say) as the committed text
// of an input method.
inline void Tippe(QWidget* ziel, const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype anfang = 0;
    qsizetype ende = 0;
    while ((ende = finder.toNextBoundary()) != -1) {
        const QString zeichen = text.mid(anfang, ende - anfang);
        anfang = ende;
        if (zeichen.at(0).isPrint()) {
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, zeichen);
            QApplication::sendEvent(ziel, &druck);
            QApplication::sendEvent(ziel, &los);
        } else {
            QInputMethodEvent eingabe;
            eingabe.setCommitString(zeichen);
            QApplication::sendEvent(ziel, &eingabe);
        }
    }
}

} // namespace fesko::test
