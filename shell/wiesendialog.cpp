/*
 * Builds the form in the constructor and checks the typed text only on confirming. The button
 * box's accepted signal leads to accept(), which either stores the parsed number and closes, or
 * shows Fehlertext and hands the field back.
 */
#include "shell/wiesendialog.h"

#include "rules/wiesennummer.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace fesko {

TWiesenDialog::TWiesenDialog(std::uint32_t aktuell, QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("WiesenDialog"));
    setWindowTitle(tr("Wiese Nr. … spielen"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("&Nummer der Wiese (1 bis %1):").arg(WiesenNummerMax));
    Eingabe = new QLineEdit(QString::number(aktuell));
    Eingabe->setObjectName(QStringLiteral("Eingabe"));
    // Longer than the ten digits a std::uint32_t can need, so a number with one digit too many
    // reaches accept() whole instead of being cut to a different one.
    Eingabe->setMaxLength(20);
    Eingabe->selectAll();
    text->setBuddy(Eingabe);
    auto* knoepfe = new QDialogButtonBox;
    Spielen = knoepfe->addButton(tr("&Spielen"), QDialogButtonBox::AcceptRole);
    Abbrechen = knoepfe->addButton(tr("&Abbrechen"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TWiesenDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &TWiesenDialog::reject);
    layout->addWidget(text);
    layout->addWidget(Eingabe);
    layout->addWidget(knoepfe);
    // Only now that the buttons belong to the dialog does it keep "Spielen"
    // as its default: set before, a Tab through "Abbrechen" would leave that
    // one as the default, and Enter in the edit would cancel.
    Spielen->setDefault(true);
    setFixedSize(sizeHint());
}

QString TWiesenDialog::Fehlertext(const QString& eingabe) {
    // Both values go into one arg() call: chained calls would also replace a typed "%2" with the
    // maximum.
    return tr("„%1“ ist keine Wiesennummer.\n\nBitte eine ganze Zahl von 1 bis %2 "
              "eingeben.")
        .arg(eingabe, QString::number(WiesenNummerMax));
}

void TWiesenDialog::accept() {
    const auto n = LiesWiesenNummer(Eingabe->text().toStdString());
    if (!n) {
        QMessageBox box(QMessageBox::Critical, tr("Fehler"), Fehlertext(Eingabe->text()),
                        QMessageBox::Ok, this);
        // The message quotes typed text; with automatic detection, "<b>5</b>" would appear as a
        // bold 5.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        Eingabe->setFocus();
        Eingabe->selectAll();
        return;
    }
    // Set before closing, because QDialog::accept() emits accepted() and its receivers may read
    // Nummer().
    nummer_ = n;
    QDialog::accept();
}

} // namespace fesko
