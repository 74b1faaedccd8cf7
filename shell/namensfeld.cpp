#include "namensfeld.h"

#include "net/namen.h"

#include <QFocusEvent>

namespace fesko {

TNamensEdit::TNamensEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &TNamensEdit::Bearbeitet);
}

void TNamensEdit::Bearbeitet(const QString& text) {
    // Typing and pasting leave the cursor right behind the new text, so when
    // the name grows too long the characters just before the cursor are the
    // ones that came in last and are dropped.
    const qsizetype cursor = cursorPosition();
    QString links = Grossbuchstaben(QStringView(text).first(cursor));
    const QString rechts = Grossbuchstaben(QStringView(text).sliced(cursor));
    while (!links.isEmpty() && Graphemzahl(QString(links + rechts)) > NamenEingabeLaenge)
        links = OhneLetztesGraphem(links);
    const QString neu = links + rechts;
    if (neu != text) {
        setText(neu);
        setCursorPosition(static_cast<int>(links.size()));
    }
}

void TNamensEdit::focusOutEvent(QFocusEvent* ereignis) {
    QLineEdit::focusOutEvent(ereignis);
    const Qt::FocusReason grund = ereignis->reason();
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
        emit Verlassen();
}

} // namespace fesko
