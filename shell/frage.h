// The early-end question as a modal message box over the main window.
#pragma once

#include "play/fragesteller.h"

#include <QMessageBox>
#include <QPointer>

namespace fesko {

// A message box that tells "closed by its close box" apart from Escape: the
// close box counts as "&Ja", Escape as "&Nein".
class FrageBox : public QMessageBox {
    Q_OBJECT
public:
    explicit FrageBox(QWidget* eltern);
    QAbstractButton* Ja() const { return ja_; }
    QAbstractButton* Nein() const { return nein_; }
    bool Geschlossen() const { return geschlossen_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QAbstractButton* ja_;
    QAbstractButton* nein_;
    bool geschlossen_ = false;
};

class MeldungsFrage : public Fragesteller {
public:
    explicit MeldungsFrage(QWidget* hauptfenster) : hauptfenster_(hauptfenster) {}
    ~MeldungsFrage() override;
    // Opens the box, modal to the main window, with its top-left corner at
    // the main window + (250, 200); the answer comes when it is closed.
    void Frage(const std::string& text, std::function<void(Antwort)> antwort) override;
    void Schliesse() override;
    // The box while it is open, for the tests.
    FrageBox* Offen() const { return offen_; }

private:
    QWidget* hauptfenster_;
    QPointer<FrageBox> offen_;
};

} // namespace fesko
