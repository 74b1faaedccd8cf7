/*
 * Arranges a duel between two computers and then runs it for the main window. The dialog either
 * offers a game or joins one; both ways end in Fertig, which stores connection, side, names and
 * rules in ergebnis_ and accepts. However the dialog ends, done stops the offer or join and either
 * hands the router's mapping on or drops it. TNetzwerk::Starte takes such a result, builds the
 * Duell and shows its questions and notices in boxes that do not block, so the answers come back
 * through signals. Beendet detaches the duel from the game flow before it reports the end.
 */
#include "shell/netzwerkspiel.h"

#include "net/namen.h"
#include "net/portfreigabe.h"
#include "rules/wiesen.h"
#include "shell/blumennamen.h"
#include "shell/namensfeld.h"
#include "shell/optionen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fesko {

namespace {

// Turns an int counter into an array index. A negative value would become a huge index, so callers
// pass 0 or more.
std::size_t I(int i) {
    return static_cast<std::size_t>(i);
}

// A name as the duel sends it: cut as the options keep it, never empty.
QString Spielername(const QString& eingabe, const QString& ersatz) {
    // Trimming comes first, so leading blanks use up none of the name's length and a name of
    // blanks alone becomes `ersatz`.
    const QString n = NameGekuerzt(eingabe.trimmed());
    return n.isEmpty() ? ersatz : n;
}

// The name offered in the dialog: the player's own from the options, or,
// while that is still the start value, one that tells the two sides apart.
QString Vorschlag(const std::string& name, const QString& ersatz) {
    return name == TFOptionen::Anfangswerte().Name2 ? ersatz : QString::fromStdString(name);
}

// A box of the duel. Its text holds names that came over the network or were
// typed by a player: shown as they are, never read as markup.
QMessageBox* Box(QMessageBox::Icon art, const QString& text, QMessageBox::StandardButtons knoepfe,
                 QWidget* eltern) {
    // The box lives on the heap under its parent; Zeige makes it delete itself once it is closed.
    auto* box = new QMessageBox(art, TNetzwerk::tr("Netzwerkspiel"), text, knoepfe, eltern);
    box->setTextFormat(Qt::PlainText);
    return box;
}

// The upper limit fits a quint16, which the casts of the field's value rely on. Ports below 1024
// are left out because systems commonly reserve them for privileged programs.
QSpinBox* Portfeld(QWidget* eltern) {
    auto* p = new QSpinBox(eltern);
    p->setRange(1024, 65535);
    p->setValue(StandardPort);
    return p;
}

} // namespace

// Builds both pages and fills them from `werte`, which is only read here and not kept. Nothing
// touches the network before one of the two buttons is clicked.
TNetzwerkDialog::TNetzwerkDialog(const Einstellungen& werte, const Zeiten& zeiten, QWidget* eltern)
    : QDialog(eltern), zeiten_(zeiten) {
    setObjectName(QStringLiteral("Netzwerkspiel"));
    setWindowTitle(tr("Netzwerkspiel"));
    auto* haupt = new QVBoxLayout(this);
    Seiten = new QTabWidget(this);
    haupt->addWidget(Seiten);

    // Offer: the game's settings as in the options dialog, the name, the port.
    auto* anbieten = new QWidget(Seiten);
    auto* form = new QFormLayout(anbieten);
    Wiese = new QComboBox(anbieten);
    // Meadow w takes letter w - 1, so w = 3 is shown as "U" with the cell count Blumenzellen[3].
    // The word has six letters, so WiesenZahl must not exceed 6.
    const char* buchstaben = "BLUMEN";
    for (int w = 1; w <= WiesenZahl; ++w)
        Wiese->addItem(tr("%1 (%2 Blumenfelder)")
                           .arg(QChar::fromLatin1(buchstaben[w - 1]))
                           .arg(Blumenzellen[I(w)]));
    // The list counts from 0 and the settings from 1; GewaehlteRegeln adds the 1 again.
    Wiese->setCurrentIndex(werte.Wiese - 1);
    form->addRow(tr("&Wiese:"), Wiese);

    auto* farben = new QWidget(anbieten);
    auto* farbZeile = new QHBoxLayout(farben);
    farbZeile->setContentsMargins(0, 0, 0, 0);
    // The flowers' names as the help's list of the eight flowers gives them.
    for (int c = 1; c <= FarbenGesamt; ++c) {
        Farbe[I(c)] = new QCheckBox(Farbname(c), farben);
        // Set before the connect below: the handler looks at every colour's box, and the later
        // ones do not exist yet while this loop runs.
        Farbe[I(c)]->setChecked(werte.BlumenAktiv[I(c)] == 1);
        farbZeile->addWidget(Farbe[I(c)]);
        // At least MindestFarben colours stay in play, as in the options dialog.
        connect(Farbe[I(c)], &QCheckBox::toggled, this, [this, c](bool an) {
            // toggled comes after the change, so the count already lacks a box just cleared. If it
            // falls below the minimum the box is ticked again; that calls this handler once more
            // with `an` true, which changes nothing.
            int zahl = 0;
            for (int k = 1; k <= FarbenGesamt; ++k)
                zahl += Farbe[I(k)]->isChecked() ? 1 : 0;
            if (!an && zahl < MindestFarben)
                Farbe[I(c)]->setChecked(true);
        });
    }
    form->addRow(tr("Blumenfarben:"), farben);

    auto* start = new QWidget(anbieten);
    auto* startZeile = new QHBoxLayout(start);
    startZeile->setContentsMargins(0, 0, 0, 0);
    const char* startNamen[] = {QT_TR_NOOP("Ecke"), QT_TR_NOOP("Mitte"), QT_TR_NOOP("Zufall")};
    // The button's index is the value sent as startPos: 0 Ecke, 1 Mitte, 2 Zufall. Sharing the
    // parent `start` makes the three exclude each other.
    for (int i = 0; i < 3; ++i) {
        Startposition[I(i)] = new QRadioButton(tr(startNamen[i]), start);
        startZeile->addWidget(Startposition[I(i)]);
    }
    // A stored value above 2 counts as 2, so a 7 would select Zufall instead of reading past the
    // array.
    Startposition[I(std::min<int>(werte.StartPos, 2))]->setChecked(true);
    form->addRow(tr("Startposition:"), start);

    Vorzeitig = new QCheckBox(tr("Vorzeitiges Spielende erlauben"), anbieten);
    Vorzeitig->setChecked(werte.VorzeitigErlaubt == 1);
    form->addRow(QString(), Vorzeitig);

    NameAnbieten = new TNamensEdit(anbieten);
    // setText does not emit textEdited, so the edit's capitals and length limit take effect only
    // once the player types; Spielername cuts the name at the click.
    NameAnbieten->setText(
        Vorschlag(werte.Gegner == 1 ? werte.Name1 : werte.Name2, tr("SPIELER 1")));
    form->addRow(tr("Dein &Name:"), NameAnbieten);
    PortAnbieten = Portfeld(anbieten);
    form->addRow(tr("&Port:"), PortAnbieten);
    Anbieten = new QPushButton(tr("Spiel &anbieten"), anbieten);
    form->addRow(QString(), Anbieten);
    auto* codeZeile = new QWidget(anbieten);
    auto* codeLayout = new QHBoxLayout(codeZeile);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    Code = new QLineEdit(codeZeile);
    Code->setReadOnly(true);
    Code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Code->setPlaceholderText(tr("(erscheint, sobald das Spiel angeboten wird)"));
    // The row's label names the row, not the field in it: a screen reader
    // gets the field's name here.
    Code->setAccessibleName(tr("Einladungscode"));
    codeLayout->addWidget(Code, 1);
    CodeKopieren = new QPushButton(tr("&Kopieren"), codeZeile);
    CodeKopieren->setEnabled(false);
    CodeKopieren->setAutoDefault(false);
    codeLayout->addWidget(CodeKopieren);
    form->addRow(tr("Einladungscode:"), codeZeile);
    StatusAnbieten = new QLabel(anbieten);
    StatusAnbieten->setTextFormat(Qt::PlainText);
    StatusAnbieten->setWordWrap(true);
    StatusAnbieten->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for the addresses, the notes and the refused callers without the
    // dialog growing.
    StatusAnbieten->setMinimumHeight(StatusAnbieten->fontMetrics().lineSpacing() * 12);
    StatusAnbieten->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(StatusAnbieten);
    RouterAnbieten = new QLabel(anbieten);
    RouterAnbieten->setObjectName(QStringLiteral("Router"));
    RouterAnbieten->setTextFormat(Qt::PlainText);
    RouterAnbieten->setWordWrap(true);
    RouterAnbieten->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for the router's sentence, wrapped, without the dialog growing.
    RouterAnbieten->setMinimumHeight(RouterAnbieten->fontMetrics().lineSpacing() * 3);
    RouterAnbieten->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(RouterAnbieten);
    Seiten->addTab(anbieten, tr("Spiel anbieten"));

    // Join: the invite code, the name; the host's computer and port only
    // where the code's addresses do not lead there.
    auto* beitreten = new QWidget(Seiten);
    auto* form2 = new QFormLayout(beitreten);
    CodeEingabe = new QLineEdit(beitreten);
    // Only limits what can be typed or pasted; whether it is a valid code is decided by
    // Einladung::Lies at the click.
    CodeEingabe->setMaxLength(Einladung::MaxZeichen * 2);
    CodeEingabe->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    form2->addRow(tr("&Einladungscode:"), CodeEingabe);
    // Not remembered: the code's own addresses come first next time.
    Rechner = new QLineEdit(beitreten);
    Rechner->setMaxLength(253); // the longest host name there is
    Rechner->setPlaceholderText(tr("(aus dem Code)"));
    form2->addRow(tr("&Rechner (nur falls nötig):"), Rechner);
    // Read only when Rechner is filled in; otherwise this number has no effect.
    PortBeitreten = Portfeld(beitreten);
    form2->addRow(tr("P&ort (mit Rechner):"), PortBeitreten);
    NameBeitreten = new TNamensEdit(beitreten);
    NameBeitreten->setText(Vorschlag(werte.Name2, tr("SPIELER 2")));
    form2->addRow(tr("Dein N&ame:"), NameBeitreten);
    Beitreten = new QPushButton(tr("&Beitreten"), beitreten);
    form2->addRow(QString(), Beitreten);
    StatusBeitreten = new QLabel(beitreten);
    // The reasons hold the host's name as it came over the network.
    StatusBeitreten->setTextFormat(Qt::PlainText);
    StatusBeitreten->setWordWrap(true);
    StatusBeitreten->setMinimumHeight(StatusBeitreten->fontMetrics().lineSpacing() * 4);
    StatusBeitreten->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form2->addRow(StatusBeitreten);
    Seiten->addTab(beitreten, tr("Beitreten"));

    Abbrechen = new QPushButton(tr("Abbrechen"), this);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(Abbrechen, QDialogButtonBox::RejectRole);
    haupt->addWidget(knoepfe);
    connect(Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(Anbieten, &QPushButton::clicked, this, &TNetzwerkDialog::AnbietenClick);
    connect(Beitreten, &QPushButton::clicked, this, &TNetzwerkDialog::BeitretenClick);
    connect(CodeKopieren, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(Code->text()); });
    // Otherwise Enter in one of the text fields could press a button and start an offer or a join
    // halfway through the typing.
    Anbieten->setAutoDefault(false);
    Beitreten->setAutoDefault(false);
    Abbrechen->setAutoDefault(false);
}

// Ends an offer or join still under way while the members are alive. After an earlier end both
// pointers are already empty, and only the fields are reset.
TNetzwerkDialog::~TNetzwerkDialog() {
    done(Rejected);
}

// Returns 0 as long as no offer is listening.
quint16 TNetzwerkDialog::AngebotenerPort() const {
    return anbieter_ && anbieter_->Lauscht() ? anbieter_->Port() : 0;
}

// Reads the rules off the offer page. The two names are not filled in here; Starte adds them on
// the host's side.
Spielregeln TNetzwerkDialog::GewaehlteRegeln() const {
    Spielregeln r;
    r.wiese = static_cast<std::uint8_t>(Wiese->currentIndex() + 1);
    // Colour c is bit c - 1: with colours 1, 3 and 4 ticked the value is 1 + 4 + 8 = 13.
    r.farben = 0;
    for (int c = 1; c <= FarbenGesamt; ++c)
        if (Farbe[I(c)]->isChecked())
            r.farben = static_cast<std::uint8_t>(r.farben | 1u << (c - 1));
    for (int i = 0; i < 3; ++i)
        if (Startposition[I(i)]->isChecked())
            r.startPos = static_cast<std::uint8_t>(i);
    r.vorzeitig = Vorzeitig->isChecked() ? 1 : 0;
    return r;
}

// Abbrechen is not in the list, so a waiting offer or a connecting join can still be given up.
void TNetzwerkDialog::SperreEingaben(bool gesperrt) {
    // While an offer waits or a join connects, the other way is closed.
    for (QWidget* w : {static_cast<QWidget*>(Wiese), static_cast<QWidget*>(Vorzeitig),
                       static_cast<QWidget*>(NameAnbieten), static_cast<QWidget*>(PortAnbieten),
                       static_cast<QWidget*>(Anbieten), static_cast<QWidget*>(CodeEingabe),
                       static_cast<QWidget*>(Rechner), static_cast<QWidget*>(PortBeitreten),
                       static_cast<QWidget*>(NameBeitreten), static_cast<QWidget*>(Beitreten)})
        w->setEnabled(!gesperrt);
    for (int c = 1; c <= FarbenGesamt; ++c)
        Farbe[I(c)]->setEnabled(!gesperrt);
    for (QRadioButton* r : Startposition)
        r->setEnabled(!gesperrt);
    // Only the tab bar is locked, not the whole tab widget: that would also disable the button
    // that copies the code.
    Seiten->tabBar()->setEnabled(!gesperrt);
}

void TNetzwerkDialog::AnbietenClick() {
    const QString name = Spielername(NameAnbieten->text(), tr("SPIELER 1"));
    // Written back so that the player sees the name as it is sent, trimmed and cut.
    NameAnbieten->setText(name);
    anbieter_ = std::make_unique<Anbieter>(name, zeiten_);
    const quint16 port = static_cast<quint16>(PortAnbieten->value());
    QString fehler;
    // On failure, such as a port already in use, the fields have not been locked yet, so the
    // player can change the port and click again.
    if (!anbieter_->Lausche(port, &fehler, Lauschadresse)) {
        anbieter_.reset();
        StatusAnbieten->setText(fehler);
        return;
    }
    SperreEingaben(true);
    // Kept as a member because the router's answer, which comes later, adds the outside address to
    // it and the code is then built anew.
    einladung_ = anbieter_->Einladen();
    ZeigeCode();
    CodeKopieren->setEnabled(true);
    const Einladung& einladung = einladung_;
    QStringList adressen;
    for (const QHostAddress& a : einladung.adressen)
        adressen << a.toString();
    const QString wohin =
        tr("Warte auf einen Mitspieler …\n\nSag ihm den Einladungscode (oder schick ihn ihm); "
           "er gilt nur für dieses Angebot. Nur wer ihn kennt, kann beitreten; alles im Spiel "
           "geht verschlüsselt über das Netz.\n\nDer Code nennt %1 und Port %2. Eine Firewall "
           "muss TCP-Port %2 durchlassen.")
            .arg(adressen.join(tr(" oder ")))
            .arg(port);
    StatusAnbieten->setText(wohin);
    Anbieter* a = anbieter_.get();
    // Each refusal builds the text again from `wohin`, so it does not grow: after three refusals
    // it says "3 Anrufer wurden abgewiesen" with the last reason only.
    connect(a, &Anbieter::Abgewiesen, this, [this, a, wohin](const QString& grund) {
        const int zahl = a->Abgewiesene();
        // The arg call with several strings replaces them all in one pass, so a "%1" inside the
        // reason is not taken for a placeholder.
        StatusAnbieten->setText(
            tr("%1\n\n%2 abgewiesen, zuletzt: %3")
                .arg(wohin, zahl == 1 ? tr("Ein Anrufer wurde") : tr("%1 Anrufer wurden").arg(zahl),
                     grund));
    });
    connect(anbieter_.get(), &Anbieter::Verbunden, this,
            [this, name](Verbindung* v, const QString& gast) { Fertig(v, 1, name, gast); });
    // Comes last because the offer does not depend on it: callers can already connect while the
    // router is being asked.
    FrageRouter(port);
}

// Asks the router to forward the port, unless the search for routers is switched off. Success puts
// the outside address into the code; failure only leaves advice in the label.
void TNetzwerkDialog::FrageRouter(quint16 port) {
    if (Portfreigabe::Suche().art == Routersuche::Art::Aus)
        return;
    // Shared because it may outlive the dialog: done passes it on with the result, and Starte
    // keeps it for the duel.
    freigabe_ = std::make_shared<Portfreigabe>();
    Portfreigabe* f = freigabe_.get();
    connect(f, &Portfreigabe::Geoeffnet, this, [this](const QHostAddress& a, quint16 aussen) {
        // arg fills the lowest number first, so the address goes to %1 although %2 stands earlier
        // in the sentence.
        RouterAnbieten->setText(tr("Dein Router leitet Port %2 seiner Adresse %1 an diesen "
                                   "Rechner weiter: Mitspieler von außen treten dort bei.")
                                    .arg(a.toString())
                                    .arg(aussen));
        // Players outside the home network join there: the code names it first.
        einladung_.aussen = a;
        einladung_.aussenPort = aussen;
        ZeigeCode();
        emit AussenAdresse(a, aussen);
    });
    connect(f, &Portfreigabe::KeinRouter, this, [this, port](const QString& grund) {
        RouterAnbieten->setText(tr("Kein Router hat den Port geöffnet: Leite TCP-Port %1 in deinem "
                                   "Router von Hand an diesen Rechner weiter, damit Mitspieler "
                                   "von außen beitreten können.")
                                    .arg(port));
        RouterAnbieten->setToolTip(grund);
    });
    // The handlers and this text are in place before Oeffne is called, so an answer that came at
    // once would be neither missed nor overwritten.
    RouterAnbieten->setText(
        tr("Frage den Router nach einer Weiterleitung für Port %1 …").arg(port));
    f->Oeffne(port);
}

// Runs when the offer starts and again when the router has opened the port; the text changes then,
// so the width is measured anew.
void TNetzwerkDialog::ZeigeCode() {
    Code->setText(einladung_.Code());
    // The whole code in view, from its start: it is read out to the other player.
    Code->setMinimumWidth(
        Code->fontMetrics().horizontalAdvance(Code->text() + QStringLiteral("MM")));
    // setText leaves the cursor at the end, which would scroll a long code away from its start.
    Code->setCursorPosition(0);
}

void TNetzwerkDialog::BeitretenClick() {
    QString fehler;
    const std::optional<Einladung> einladung = Einladung::Lies(CodeEingabe->text(), &fehler);
    // A code that cannot be read ends the attempt before anything is locked or created.
    if (!einladung) {
        StatusBeitreten->setText(fehler);
        return;
    }
    const QString rechner = Rechner->text().trimmed();
    const QString name = Spielername(NameBeitreten->text(), tr("SPIELER 2"));
    NameBeitreten->setText(name);
    beitritt_ = std::make_unique<Beitritt>(name, zeiten_);
    // The Beitritt is the sender here and must not be deleted in its own signal. It stays until
    // the next click replaces it or done disposes of it.
    connect(beitritt_.get(), &Beitritt::Fehlgeschlagen, this, [this](const QString& grund) {
        SperreEingaben(false);
        StatusBeitreten->setText(grund);
    });
    connect(beitritt_.get(), &Beitritt::Verbunden, this,
            [this, name](Verbindung* v, const QString& host) { Fertig(v, 2, name, host); });
    // Locked before Verbinde, so that a failure reported at once unlocks the fields again and not
    // the other way round.
    SperreEingaben(true);
    if (rechner.isEmpty()) {
        StatusBeitreten->setText(tr("Verbinde …"));
        beitritt_->Verbinde(*einladung);
    } else {
        StatusBeitreten->setText(tr("Verbinde mit %1 …").arg(rechner));
        // With a computer named by hand, its name and the port field replace the addresses in the
        // code; only the code's secret is still used.
        beitritt_->Verbinde({rechner}, static_cast<quint16>(PortBeitreten->value()),
                            einladung->geheimnis);
    }
}

// `lokal` is 1 for the host and 2 for the guest. The rules come from this dialog's offer page in
// both cases, but Starte uses them only for the host. ergebnis_ must be filled before accept,
// because done then adds the mapping to it.
void TNetzwerkDialog::Fertig(Verbindung* v, int lokal, const QString& name, const QString& gegner) {
    ergebnis_ = {v, lokal, name, gegner, GewaehlteRegeln()};
    accept();
}

void TNetzwerkDialog::done(int ergebnis) {
    // Listening ends with the dialog, however it closes. The offer or join
    // may be what called us, so it goes once control has returned.
    if (anbieter_) {
        anbieter_->HoereAuf();
        // release empties the pointer as well, so a second call of done, as from the destructor,
        // skips this part.
        anbieter_.release()->deleteLater();
    }
    if (beitritt_) {
        // After success the connection belongs to the coming duel, so the join is cancelled only
        // when the dialog ends without one.
        if (ergebnis != Accepted)
            beitritt_->Abbrechen();
        beitritt_.release()->deleteLater();
    }
    // The router's mapping goes with the offer, or with the duel it began.
    if (ergebnis == Accepted)
        ergebnis_.freigabe = std::move(freigabe_);
    // Empty already if the mapping was moved into the result; otherwise this gives up the dialog's
    // hold on it.
    freigabe_.reset();
    RouterAnbieten->clear();
    RouterAnbieten->setToolTip(QString());
    if (ergebnis != Accepted) {
        SperreEingaben(false);
        // The code was good for this offer alone.
        Code->clear();
        CodeKopieren->setEnabled(false);
    }
    // When the dialog is not on screen, as in the destructor after it was closed, only the result
    // is stored and no finished, accepted or rejected signal goes out.
    if (isVisible())
        QDialog::done(ergebnis);
    else
        setResult(ergebnis);
}

TNetzwerk::TNetzwerk(QWidget& fenster, Spielablauf& ablauf, Spielzustand& s, Einstellungen& e,
                     std::function<void()> beiStand)
    : QObject(&fenster), fenster_(fenster), ablauf_(ablauf), s_(s), e_(e),
      beiStand_(std::move(beiStand)) {}

// The game flow is detached first, because duell_ is destroyed right after this body and must not
// be reached through ablauf_ any more. ablauf_ therefore has to outlive this object.
TNetzwerk::~TNetzwerk() {
    if (duell_)
        ablauf_.SetzeDuell(nullptr, 0);
}

void TNetzwerk::Starte(const Duellbeginn& b) {
    Einstellungen& w = e_;
    if (b.lokal == 1) {
        // The host's settings become the duel's; the guest takes them over
        // the same way when they arrive (UebernimmRegeln in the duel).
        Spielregeln r = b.regeln;
        // The host is always player 1 and the guest player 2; the dialog left both names out of
        // the rules.
        r.name1 = b.name.toStdString();
        r.name2 = b.gegner.toStdString();
        UebernimmRegeln(r, w);
    }
    // Detaches a previous duel before the assignment below destroys it. That happens only after
    // the new Duell has been constructed, so for a moment both exist.
    if (duell_)
        ablauf_.SetzeDuell(nullptr, 0);
    freigabe_ = b.freigabe;
    Duellanzeige& anzeige = *this;
    duell_ = std::make_unique<Duell>(b.verbindung, b.lokal, b.gegner, ablauf_, s_, w, anzeige);
    duell_->Beginne();
    // Called without a check, so the constructor must have been given a function that can be
    // called.
    beiStand_();
}

// Only offers the other side a new game; without a running duel it does nothing.
void TNetzwerk::NeuesSpiel() {
    if (Laeuft())
        duell_->BieteRevancheAn();
}

void TNetzwerk::Verlasse() {
    if (Laeuft())
        duell_->Verlasse();
}

// open returns at once, unlike exec, so the duel goes on behind the box. As the box deletes itself
// on closing, a pointer kept to it must be one that then becomes null.
void TNetzwerk::Zeige(QMessageBox* box) {
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

// Shows the waiting dialog, or takes it down when `an` is false; `wer` matters only for showing.
void TNetzwerk::Warten(bool an, const QString& wer) {
    if (!an) {
        if (warten_) {
            // Disconnected first, so that taking the dialog down cannot be mistaken for the player
            // leaving the duel. deleteLater allows this to run inside one of the dialog's own
            // signals.
            warten_->disconnect(this);
            warten_->hide();
            warten_->deleteLater();
        }
        return;
    }
    auto* d = new QDialog(&fenster_);
    d->setObjectName(QStringLiteral("DuellWarten"));
    d->setWindowTitle(tr("Netzwerkspiel"));
    auto* l = new QVBoxLayout(d);
    auto* text = new QLabel(tr("Warte auf die Antwort von %1 …").arg(wer), d);
    text->setTextFormat(Qt::PlainText);
    l->addWidget(text);
    // Nobody has to wait for ever: the duel can be left from here, and the
    // game goes on at this computer as if the question had been closed.
    auto* aufgeben = new QPushButton(tr("Netzwerkspiel &beenden"), d);
    aufgeben->setObjectName(QStringLiteral("Aufgeben"));
    l->addWidget(aufgeben);
    connect(aufgeben, &QPushButton::clicked, d, &QDialog::reject);
    // The button, Esc and closing the dialog all arrive here as rejected, so each of them leaves
    // the duel.
    connect(d, &QDialog::rejected, this, [this] { Verlasse(); });
    // The board takes no input while the other side decides.
    d->setWindowModality(Qt::ApplicationModal);
    d->show();
    warten_ = d;
}

void TNetzwerk::RevancheAngeboten(const QString& wer) {
    QMessageBox* box =
        Box(QMessageBox::Question, tr("%1 bietet ein neues Spiel an.\n\nAnnehmen?").arg(wer),
            QMessageBox::NoButton, &fenster_);
    box->setObjectName(QStringLiteral("Revanche"));
    QAbstractButton* ja = box->addButton(tr("&Ja"), QMessageBox::YesRole);
    box->addButton(tr("&Nein"), QMessageBox::NoRole);
    // Anything but a click on "Ja" counts as no, including Esc. The duel may have gone while the
    // box was open, hence the check.
    connect(box, &QMessageBox::finished, this, [this, box, ja] {
        if (duell_)
            duell_->BeantworteRevanche(box->clickedButton() == ja);
    });
    angebot_ = box;
    Zeige(box);
}

void TNetzwerk::Hinweis(const QString& text) {
    // At most one notice is open: a new one replaces the old.
    if (hinweis_)
        hinweis_->close();
    QMessageBox* box = Box(QMessageBox::Information, text, QMessageBox::Ok, &fenster_);
    box->setObjectName(QStringLiteral("DuellHinweis"));
    hinweis_ = box;
    Zeige(box);
}

void TNetzwerk::NeuesSpielBegonnen() {
    if (hinweis_)
        hinweis_->close();
}

// Detaches the duel but does not destroy it: duell_ stays until Starte replaces it or this object
// goes. An empty `meldung` ends the duel without a box.
void TNetzwerk::Beendet(const QString& meldung) {
    ablauf_.SetzeDuell(nullptr, 0);
    freigabe_.reset();
    for (QMessageBox* box : {angebot_.data(), hinweis_.data()})
        if (box) {
            // Closing the rematch question emits finished, which would send an answer to a duel
            // that is over; disconnecting first prevents that.
            box->disconnect(this);
            box->close();
        }
    beiStand_();
    if (meldung.isEmpty())
        return;
    QMessageBox* box = Box(QMessageBox::Warning, meldung, QMessageBox::Ok, &fenster_);
    box->setObjectName(QStringLiteral("DuellEnde"));
    meldung_ = box;
    Zeige(box);
}

} // namespace fesko
