#include "shell/frage.h"

#include "shell/platzierung.h"

#include <QCloseEvent>
#include <QPushButton>

namespace fesko {

FrageBox::FrageBox(QWidget* eltern) : QMessageBox(eltern) {
    setWindowTitle(tr("Information"));
    setIcon(QMessageBox::Information);
    // The text carries player names, which may look like markup ("<B>"); it
    // is shown exactly as written, line breaks included.
    setTextFormat(Qt::PlainText);
    ja_ = addButton(tr("&Ja"), QMessageBox::YesRole);
    nein_ = addButton(tr("&Nein"), QMessageBox::NoRole);
    setDefaultButton(static_cast<QPushButton*>(ja_));
    setEscapeButton(nein_);
}

void FrageBox::closeEvent(QCloseEvent* ereignis) {
    // QMessageBox would treat the close box like the Escape button.
    geschlossen_ = true;
    ereignis->accept();
    done(0);
}

MeldungsFrage::~MeldungsFrage() {
    Schliesse();
}

void MeldungsFrage::Frage(const std::string& text, std::function<void(Antwort)> antwort) {
    Schliesse();
    auto* box = new FrageBox(hauptfenster_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setText(QString::fromStdString(text));
    Platziere(box, AussenRahmen(hauptfenster_).topLeft() + QPoint(250, 200));
    // The answer arrives as an event; the turn waits for it in the game's
    // state, not in a loop of its own.
    QObject::connect(box, &QDialog::finished, box, [this, box, antwort = std::move(antwort)] {
        if (box->property("zurueckgezogen").toBool())
            return;
        box->setProperty("zurueckgezogen", true); // answered once
        if (offen_ == box)
            offen_ = nullptr;
        if (box->Geschlossen())
            return antwort(Antwort::Geschlossen);
        // No button at all: the box was left because the program is ending;
        // the answer that changes nothing is "&Nein".
        antwort(box->clickedButton() == box->Ja() ? Antwort::Ja : Antwort::Nein);
    });
    offen_ = box;
    box->open();
}

void MeldungsFrage::Schliesse() {
    if (!offen_)
        return;
    offen_->setProperty("zurueckgezogen", true);
    offen_->close();
    offen_ = nullptr;
}

} // namespace fesko
