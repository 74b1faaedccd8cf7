#include "shell/frage.h"

#include "shell/platzierung.h"

#include <QCloseEvent>
#include <QPushButton>

namespace fesko {

FrageBox::FrageBox(QWidget* eltern) : QMessageBox(eltern) {
    setWindowTitle(QStringLiteral("Information"));
    setIcon(QMessageBox::Information);
    // The text carries player names, which may look like markup ("<B>"); it
    // is shown exactly as written, line breaks included.
    setTextFormat(Qt::PlainText);
    ja_ = addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    nein_ = addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    setDefaultButton(static_cast<QPushButton*>(ja_));
    setEscapeButton(nein_);
}

void FrageBox::closeEvent(QCloseEvent* ereignis) {
    // QMessageBox would treat the close box like the Escape button.
    geschlossen_ = true;
    ereignis->accept();
    done(0);
}

Antwort MeldungsFrage::Frage(const std::string& text) {
    FrageBox box(hauptfenster_);
    box.setText(QString::fromStdString(text));
    Platziere(&box, AussenRahmen(hauptfenster_).topLeft() + QPoint(250, 200));
    box.exec();
    if (box.Geschlossen())
        return Antwort::Geschlossen;
    // No button at all: the box was left because the program is ending; the
    // answer that changes nothing is "&Nein".
    return box.clickedButton() == box.Ja() ? Antwort::Ja : Antwort::Nein;
}

} // namespace fesko
