/*
 * Steps through a recorded game on a board picture, by buttons or keys. The constructor turns the
 * copied game into a list of positions once, and wiedergabe_ keeps the place in it; each click or
 * key moves that place and then calls Zeige, which refreshes board, counter and buttons from it.
 * Keys reach Taste by two routes: the event filter on the child widgets and the dialog's own
 * keyPressEvent. WeiterClick offers the position shown to the caller's function, and the window
 * closes only if that accepts it.
 */
#include "shell/nachspielfenster.h"

#include "shell/stellungsbild.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace fesko {

TNachspielfenster::TNachspielfenster(const Partie& p, Weiterspielen weiter, QWidget* eltern)
    : QDialog(eltern), p_(p), wiedergabe_(SpieleNach(p), p.stand), weiter_(std::move(weiter)) {
    setObjectName(QStringLiteral("Nachspiel"));
    setWindowTitle(tr("Partie nachspielen"));
    // The window deletes itself when it closes, so it has to be created with new, and a plain
    // pointer to it is dead after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    Bild = new TStellungsbild(p.einstellungen, this);
    Bild->setObjectName(QStringLiteral("Stellungsbild"));
    Bild->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Schritt = new QLabel(this);
    Schritt->setObjectName(QStringLiteral("Schritt"));
    // Measured with the placeholders still in the text, each as wide as two characters, plus 40
    // pixels to spare, so the buttons beside it stay put as the numbers grow.
    Schritt->setMinimumWidth(Schritt->fontMetrics().horizontalAdvance(tr("Zug %1 von %2")) + 40);

    const auto knopf = [this](const QString& text, QStyle::StandardPixmap bild, const char* name) {
        auto* k = new QPushButton(style()->standardIcon(bild), text, this);
        k->setObjectName(QLatin1String(name));
        // Push buttons in a QDialog are auto-default, so Enter would press one of them; all six
        // have this switched off.
        k->setAutoDefault(false);
        return k;
    };
    Erste = knopf(tr("Anfang"), QStyle::SP_MediaSkipBackward, "Erste");
    Zurueck = knopf(tr("Zurück"), QStyle::SP_MediaSeekBackward, "Zurueck");
    Vor = knopf(tr("Vor"), QStyle::SP_MediaSeekForward, "Vor");
    Letzte = knopf(tr("Schluss"), QStyle::SP_MediaSkipForward, "Letzte");
    Weiter = new QPushButton(tr("&Von hier weiterspielen …"), this);
    Weiter->setObjectName(QStringLiteral("Weiterspielen"));
    Weiter->setAutoDefault(false);
    Schliessen = new QPushButton(tr("Schließen"), this);
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    Schliessen->setAutoDefault(false);
    Erste->setToolTip(tr("Zum Anfang (Pos1)"));
    Zurueck->setToolTip(tr("Einen Zug zurück (Pfeil links)"));
    Vor->setToolTip(tr("Einen Zug vor (Pfeil rechts)"));
    Letzte->setToolTip(tr("Zum letzten Zug (Ende)"));
    Schliessen->setToolTip(tr("Schließen (Esc)"));

    // Ties a button to one of the stepping methods; Zeige has to follow each step, since nothing
    // else refreshes the window.
    const auto klick = [this](QPushButton* k, void (Wiedergabe::*schritt)()) {
        connect(k, &QPushButton::clicked, this, [this, schritt] {
            (wiedergabe_.*schritt)();
            Zeige();
        });
    };
    klick(Erste, &Wiedergabe::Erste);
    klick(Zurueck, &Wiedergabe::Zurueck);
    klick(Vor, &Wiedergabe::Vor);
    klick(Letzte, &Wiedergabe::Letzte);
    connect(Weiter, &QPushButton::clicked, this, &TNachspielfenster::WeiterClick);
    connect(Schliessen, &QPushButton::clicked, this, &QDialog::reject);

    auto* schritte = new QHBoxLayout;
    schritte->addWidget(Erste);
    schritte->addWidget(Zurueck);
    schritte->addWidget(Schritt, 0, Qt::AlignCenter);
    schritte->addWidget(Vor);
    schritte->addWidget(Letzte);
    schritte->addStretch();
    schritte->addWidget(Weiter);
    schritte->addWidget(Schliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Bild, 1);
    spalte->addLayout(schritte);
    Schritt->setAlignment(Qt::AlignCenter);
    // The keys step whatever has the focus: a button would take an arrow to
    // move the focus to its neighbour instead.
    for (QWidget* w :
         {static_cast<QWidget*>(Erste), static_cast<QWidget*>(Zurueck), static_cast<QWidget*>(Vor),
          static_cast<QWidget*>(Letzte), static_cast<QWidget*>(Weiter),
          static_cast<QWidget*>(Schliessen), static_cast<QWidget*>(Bild)})
        w->installEventFilter(this);
    Zeige();
}

// Returns true for its four keys even where the step changes nothing, so that the key is used up
// and does not move the focus.
bool TNachspielfenster::Taste(int taste) {
    switch (taste) {
    case Qt::Key_Home:
        wiedergabe_.Erste();
        break;
    case Qt::Key_Left:
        wiedergabe_.Zurueck();
        break;
    case Qt::Key_Right:
        wiedergabe_.Vor();
        break;
    case Qt::Key_End:
        wiedergabe_.Letzte();
        break;
    default:
        return false;
    }
    Zeige();
    return true;
}

bool TNachspielfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        // Arrows on the number pad carry KeypadModifier. With Shift, Ctrl or Alt held the key goes
        // on to the widget as usual.
        if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier)
            if (Taste(k->key()))
                return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Catches the keys that arrive at the dialog itself. The others go on to QDialog, which closes the
// window on Esc.
void TNachspielfenster::keyPressEvent(QKeyEvent* ereignis) {
    const auto m = ereignis->modifiers();
    if ((m == Qt::NoModifier || m == Qt::KeypadModifier) && Taste(ereignis->key()))
        return;
    QDialog::keyPressEvent(ereignis);
}

void TNachspielfenster::Zeige() {
    const Zug& z = wiedergabe_.Aktuell();
    Bild->Zeige(z.stand);
    // With 58 positions Schritte() is 57, so the last one reads "Zug 57 von 57".
    Schritt->setText(tr("Zug %1 von %2").arg(wiedergabe_.Position()).arg(Schritte()));
    Erste->setEnabled(wiedergabe_.KannZurueck());
    Zurueck->setEnabled(wiedergabe_.KannZurueck());
    Vor->setEnabled(wiedergabe_.KannVor());
    Letzte->setEnabled(wiedergabe_.KannVor());
    // A finished game has nothing left to play.
    Weiter->setEnabled(z.stand.SpielAus == 0);
}

void TNachspielfenster::WeiterClick() {
    // Without a function, or when it returns false, the replay stays open. It gets a reference to
    // p_, which goes with the window, so it must copy what it wants to keep.
    if (weiter_ && weiter_(p_, wiedergabe_.Position()))
        close();
}

} // namespace fesko
