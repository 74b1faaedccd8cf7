// "Wiese Nr. … spielen": asks which meadow to play. A text that is not a
// meadow number is refused with a message, and the dialog stays open with
// the text as typed, so nothing changes until a valid number comes or the
// player cancels.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QLineEdit;
class QPushButton;

namespace fesko {

class TWiesenDialog : public QDialog {
    Q_OBJECT
public:
    // `aktuell` is the number of the meadow being played; it stands in the
    // field, selected, so that typing replaces it.
    explicit TWiesenDialog(std::uint32_t aktuell, QWidget* eltern = nullptr);

    // The number accepted, once the dialog was closed with "&Spielen".
    std::optional<std::uint32_t> Nummer() const { return nummer_; }

    // The message for a refused text.
    static QString Fehlertext(const QString& eingabe);

    QLineEdit* Eingabe = nullptr;
    QPushButton* Spielen = nullptr;
    QPushButton* Abbrechen = nullptr;

public slots:
    void accept() override;

private:
    std::optional<std::uint32_t> nummer_;
};

} // namespace fesko
