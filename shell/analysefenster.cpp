/*
 * Shows a played game in a window and lets a person retry its mistakes. The constructor replays
 * the game, draws the course of the shares and starts the analysis on a pool thread; NimmErgebnis
 * takes the result back on the window's thread and fills the list and the marks. Selecting a row
 * leads to ZeigeZug, which sets the position that Versuche, ZeigeVergleich and ZeigeAntwort then
 * work on. A try whose value is not yet known is searched in the background and comes back through
 * NimmWert. Stop flags shared with the searches both end them and mark their results as stale.
 */
#include "shell/analysefenster.h"

#include "rules/palette.h"
#include "rules/suche.h"
#include "rules/wiesen.h"
#include "rules/zugfolge.h"
#include "shell/anteilsbild.h"
#include "shell/spielfeld.h"
#include "view/hilfen.h"
#include "view/palette.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace fesko {

namespace {

// The flowers' colours in the words the options dialog and the help use.
constexpr const char* Farbnamen[] = {QT_TRANSLATE_NOOP("fesko::TFOptionen", "Weiß"),
                                     QT_TRANSLATE_NOOP("fesko::TFOptionen", "Blau"),
                                     QT_TRANSLATE_NOOP("fesko::TFOptionen", "Orange"),
                                     QT_TRANSLATE_NOOP("fesko::TFOptionen", "Lila"),
                                     QT_TRANSLATE_NOOP("fesko::TFOptionen", "Magenta"),
                                     QT_TRANSLATE_NOOP("fesko::TFOptionen", "Türkis"),
                                     QT_TRANSLATE_NOOP("fesko::TFOptionen", "Hellgrün"),
                                     QT_TRANSLATE_NOOP("fesko::TFOptionen", "Rot")};

// Colours count from 1 and the table from 0, so colour 1 reads entry 0, "Weiß". A number outside
// the range gives an empty string instead of a read past the table. The context given to
// translate() has to match the one in the table's QT_TRANSLATE_NOOP, or the words stay
// untranslated.
QString Farbname(int farbe) {
    if (farbe < 1 || farbe > FarbenGesamt)
        return QString();
    return QCoreApplication::translate("fesko::TFOptionen",
                                       Farbnamen[static_cast<std::size_t>(farbe - 1)]);
}

QString Name(const Einstellungen& e, int spieler) {
    return QString::fromStdString(spieler == 1 ? e.Name1 : e.Name2);
}

// A value beyond this decides the game within the search's reach; one
// beyond the other leaves only one side able to reach the winning score.
constexpr int Entschieden = Gewinnwert / 2;
constexpr int SoGutWie = Aussichtslos / 2;

// The lead a value stands for, as a player reads it: a signed number of
// cells, or the game won or lost, or as good as that.
QString Vorsprung(int wert) {
    // The stronger claim is tested before the weaker one, so a value that passes both bars reads
    // as won and not merely as good as won. The same holds for the losing side.
    if (wert >= Entschieden)
        return TAnalysefenster::tr("gewonnen");
    if (wert <= -Entschieden)
        return TAnalysefenster::tr("verloren");
    if (wert >= SoGutWie)
        return TAnalysefenster::tr("so gut wie gewonnen");
    if (wert <= -SoGutWie)
        return TAnalysefenster::tr("so gut wie verloren");
    if (wert > 0)
        return QStringLiteral("+%1").arg(wert);
    // The format supplies a real minus sign, so the value is negated first: -7 becomes "−7" and
    // not a sign followed by a hyphen.
    if (wert < 0)
        return QStringLiteral("\u2212%1").arg(-wert);
    return QStringLiteral("0");
}

// What the better colour gains over the move played: the difference in
// cells, or what it changes about the game's outcome.
QString Vorteil(const Zugbewertung& z) {
    // Each test asks whether a bar lies between the move played and the best one. With 12 for the
    // best colour and a played value at or below -Entschieden, the second test answers "verliert
    // nicht". When no bar is crossed, the loss in cells is shown.
    if (z.wertBeste >= Entschieden && z.wertGespielt < Entschieden)
        return TAnalysefenster::tr("gewinnt");
    if (z.wertGespielt <= -Entschieden && z.wertBeste > -Entschieden)
        return TAnalysefenster::tr("verliert nicht");
    if (z.wertBeste >= SoGutWie && z.wertGespielt < SoGutWie)
        return TAnalysefenster::tr("so gut wie gewonnen");
    if (z.wertGespielt <= -SoGutWie && z.wertBeste > -SoGutWie)
        return TAnalysefenster::tr("hält das Spiel offen");
    return QStringLiteral("+%1").arg(z.verlust);
}

// At most this many marked moves of each player are listed.
constexpr std::size_t HoechstensJeSpieler = 10;

} // namespace

TAnalysebild::TAnalysebild(const Einstellungen& e, QWidget* parent)
    : TStellungsbild(e, parent), e_(e) {}

// An empty list with slot 0 takes the preview away, which is how ZeigeZug resets the picture. The
// base class is told the slot too, because it draws the ring at full size.
void TAnalysebild::SetzeLicht(std::vector<int> zellen, int slot) {
    licht_ = std::move(zellen);
    lichtSlot_ = slot;
    MarkiereSlot(slot);
    update();
}

// The smaller ratio wins so that the whole scene fits: half the width and 0.8 of the height give
// 0.5. Below 1 this class draws and maps clicks itself; from 1 on the base class does both.
double TAnalysebild::Faktor() const {
    return std::min(double(width()) / Szene::Breite, double(height()) / Szene::Hoehe);
}

// Centres the scaled scene on whole units. In the direction that set the factor nothing is left
// over, and rounding may put the difference a hair below zero, which floor() would turn into -1;
// max() holds it at 0.
QPointF TAnalysebild::Versatz() const {
    const double f = Faktor();
    return {std::max(0.0, std::floor((width() - Szene::Breite * f) / 2)),
            std::max(0.0, std::floor((height() - Szene::Hoehe * f) / 2))};
}

// Has to choose between the two layouts exactly as paintEvent does, or the returned point would
// miss what is drawn there.
QPointF TAnalysebild::ImBild(QPointF szene) const {
    if (Faktor() < 1)
        return Versatz() + szene * Faktor();
    const auto lage = TSpielfeld::LageIn(size(), devicePixelRatioF());
    return lage.versatz + szene * lage.faktor;
}

void TAnalysebild::paintEvent(QPaintEvent* ereignis) {
    const double faktor = Faktor();
    QPointF versatz;
    if (faktor >= 1) {
        // As the game shows it, its ring included.
        TStellungsbild::paintEvent(ereignis);
        const auto lage = TSpielfeld::LageIn(size(), devicePixelRatioF());
        versatz = lage.versatz;
        if (licht_.empty() && lichtSlot_ == 0)
            return;
    }
    // Opened after the base class has finished its own painting, since a widget takes one active
    // painter at a time. What follows is drawn on top of the picture.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (faktor < 1) {
        versatz = Versatz();
        // The scaled picture covers just the centred part, so the whole widget gets the border
        // colour first.
        p.fillRect(rect(), QColor(TSpielfeld::Randfarbe));
        p.drawImage(QRectF(versatz, QSizeF(Szene::Breite, Szene::Hoehe) * faktor), Bild());
    }
    // The offset is in widget units and must come before the scaling, which would otherwise shrink
    // or stretch it. After both calls the drawing below uses scene coordinates in either layout.
    p.translate(versatz);
    const double skala =
        faktor < 1 ? faktor : TSpielfeld::LageIn(size(), devicePixelRatioF()).faktor;
    p.scale(skala, skala);
    // The cells lightened with a light green rim and their number in a dark
    // box above the slot, as the game's aids preview a colour's gain.
    for (const int k : licht_) {
        // `o` is the upper left corner of the box around the cell; the hexagon spans 20 by 18
        // scene units in it, with flat edges at top and bottom.
        const QPointF o = Szene::ZellenPosition(k);
        const QPointF ecken[6] = {o + QPointF(5, 0),   o + QPointF(15, 0), o + QPointF(20, 9),
                                  o + QPointF(15, 18), o + QPointF(5, 18), o + QPointF(0, 9)};
        p.setPen(QPen(QColor(170, 255, 140), 1.8));
        p.setBrush(QColor(255, 255, 220, 150));
        p.drawPolygon(ecken, 6);
    }
    if (lichtSlot_ > 0) {
        if (faktor < 1) {
            // The ring the picture draws at full size.
            p.setPen(QPen(QColor(255, 255, 255), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(
                QRectF(SlotLinks(e_, lichtSlot_) - 1, 449, 42, 40).adjusted(-2, -2, 2, 2));
        }
        // The inset of half a unit keeps the outline, one unit wide, inside the area.
        const QRectF r =
            QRectF(Spielhilfen::GewinnBereich(e_, lichtSlot_)).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(QColor(236, 210, 120), 1));
        p.setBrush(QColor(24, 40, 12, 225));
        p.drawRoundedRect(r, 5, 5);
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setPixelSize(12);
        schrift.setBold(true);
        p.setFont(schrift);
        p.setPen(QColor(255, 250, 206));
        // The number is the count of the lit cells, so it cannot disagree with the picture; a
        // colour that wins nothing shows "+0".
        p.drawText(r, Qt::AlignCenter, QStringLiteral("+%1").arg(licht_.size()));
    }
}

void TAnalysebild::mousePressEvent(QMouseEvent* ereignis) {
    const double faktor = Faktor();
    if (faktor >= 1) {
        TStellungsbild::mousePressEvent(ereignis);
        return;
    }
    if (ereignis->button() != Qt::LeftButton)
        return;
    // Undoes the painting's steps in reverse: with an offset of 10 and a factor of 0.5, a click at
    // x = 110 lands on scene x = 200. floor() matters left of or above the scene, where a cast
    // alone would turn -0.3 into 0 and so into a point of the picture.
    const QPointF punkt = (ereignis->position() - Versatz()) / faktor;
    const Palettenklick klick = KlickAufPalette(e_, static_cast<int>(std::floor(punkt.x())),
                                                static_cast<int>(std::floor(punkt.y())));
    if (klick.aufLeiste && klick.slot > 0)
        emit FarbeGeklickt(SlotFarbe(e_, klick.slot));
}

TAnalysefenster::TAnalysefenster(const Partie& p, const Suchgrenzen& grenzen, QWidget* parent)
    : QWidget(parent, Qt::Window), partie_(p), nachspiel_(SpieleNach(p)), grenzen_(grenzen) {
    setObjectName(QStringLiteral("Analysefenster"));
    // Closing deletes the window, so it must be created with new, and a pointer kept elsewhere has
    // to notice its end.
    setAttribute(Qt::WA_DeleteOnClose);
    const Einstellungen& e = partie_.einstellungen;
    setWindowTitle(tr("Partieanalyse: %1 gegen %2").arg(Name(e, 1), Name(e, 2)));

    Status = new QLabel(this);
    Status->setTextFormat(Qt::PlainText);
    Fortschritt = new QProgressBar(this);
    Fortschritt->setAccessibleName(tr("Fortschritt der Analyse"));
    Fortschritt->setFormat(tr("%v von %m Zügen"));
    Abbrechen = new QPushButton(tr("&Abbrechen"), this);
    Abbrechen->setAccessibleName(tr("Analyse abbrechen"));
    auto* oben = new QHBoxLayout;
    oben->addWidget(Status, 1);
    oben->addWidget(Fortschritt, 1);
    oben->addWidget(Abbrechen);

    Verlauf = new TAnteilsbild(this);
    Liste = new QListWidget(this);
    Liste->setAccessibleName(tr("Fehler, der größte zuerst"));
    Liste->setMinimumWidth(240);
    auto* listenTitel = new QLabel(tr("&Fehler, der größte zuerst:"), this);
    listenTitel->setBuddy(Liste);

    Bild = new TAnalysebild(e, this);
    Bild->setAccessibleName(tr("Stellung vor dem Zug"));
    Frage = new QLabel(this);
    // Player names are put into this text; as plain text, a name with angle brackets appears as
    // typed and is not read as markup.
    Frage->setTextFormat(Qt::PlainText);
    Frage->setWordWrap(true);
    Antwort = new QLabel(this);
    Antwort->setTextFormat(Qt::PlainText);
    Antwort->setWordWrap(true);
    Antwort->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AntwortZeigen = new QPushButton(tr("Antwort &zeigen"), this);
    AntwortZeigen->setAccessibleName(tr("Antwort zeigen"));
    AntwortZeigen->setEnabled(false);
    Schliessen = new QPushButton(tr("&Schließen"), this);
    Schliessen->setAccessibleName(tr("Analyse schließen"));

    auto* links = new QVBoxLayout;
    links->addWidget(Verlauf, 3);
    links->addWidget(listenTitel);
    links->addWidget(Liste, 2);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Bild, 1);
    rechts->addWidget(Frage);
    rechts->addWidget(Antwort);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(AntwortZeigen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Schliessen);
    rechts->addLayout(knoepfe);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links, 4);
    mitte->addLayout(rechts, 5);
    auto* alles = new QVBoxLayout(this);
    alles->addLayout(oben);
    alles->addLayout(mitte, 1);
    setTabOrder(Abbrechen, Liste);
    setTabOrder(Liste, AntwortZeigen);
    setTabOrder(AntwortZeigen, Schliessen);

    connect(Abbrechen, &QPushButton::clicked, this, &TAnalysefenster::Halt);
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(AntwortZeigen, &QPushButton::clicked, this, &TAnalysefenster::ZeigeAntwort);
    // A row of -1 means that no row is current, as when the list is cleared. The entry carries the
    // move's index in the analysis, because the rows are sorted by loss and not by move.
    connect(Liste, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0)
            ZeigeZug(Liste->item(zeile)->data(Qt::UserRole).toULongLong());
    });
    // Marks count moves from 1 and the entries store indices from 0, so mark 5 selects the entry
    // that holds 4. Changing the row then shows the move through the connection above.
    connect(Verlauf, &TAnteilsbild::MarkeGeklickt, this, [this](int zug) {
        for (int i = 0; i < Liste->count(); ++i)
            if (Liste->item(i)->data(Qt::UserRole).toULongLong() + 1 ==
                static_cast<qulonglong>(zug))
                Liste->setCurrentRow(i);
    });
    connect(Bild, &TStellungsbild::FarbeGeklickt, this, &TAnalysefenster::Versuche);
    // The palette's slots by their digits, as in the game; Escape closes.
    for (int slot = 1; slot <= FarbenGesamt; ++slot)
        for (const auto ziffernblock : {Qt::NoModifier, Qt::KeypadModifier}) {
            // A digit on the number pad arrives with KeypadModifier and would not match the plain
            // shortcut, hence two per slot. Qt's digit keys follow one another, so Key_0 + 3 is
            // Key_3.
            auto* taste = new QShortcut(
                QKeySequence(QKeyCombination(ziffernblock, static_cast<Qt::Key>(Qt::Key_0 + slot))),
                this);
            // Shortcuts exist for the full number of colours, but this game's palette may have
            // fewer slots; digits beyond them do nothing.
            connect(taste, &QShortcut::activated, this, [this, slot] {
                if (slot <= partie_.einstellungen.FarbZahl)
                    Versuche(SlotFarbe(partie_.einstellungen, slot));
            });
        }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    // The shares are known from the moves alone: the picture shows them at
    // once, the marks follow with the analysis.
    std::vector<std::array<double, 2>> anteile;
    const int blumen = Blumenzellen[e.Wiese];
    // The casts keep the division from being done in integers: 300 of 1000 cells must give 0.3 and
    // not 0.
    const auto anteil = [&](const Spielzustand& s) {
        const Partieergebnis r = ErgebnisVon(s, e);
        return std::array<double, 2>{static_cast<double>(r.punkte1) / blumen,
                                     static_cast<double>(r.punkte2) / blumen};
    };
    // The first point is the starting position and zuege[i + 1] the one after step i. Answers to
    // the early-end question win no cells and are left out, so the points keep step with the move
    // numbers: move, move, answer, move give four points, the start and one for each move. The
    // first bound also ends the loop when the replay holds fewer positions than the steps call
    // for.
    if (!nachspiel_.zuege.empty()) {
        anteile.push_back(anteil(nachspiel_.zuege.front().stand));
        for (std::size_t i = 0; i + 1 < nachspiel_.zuege.size() && i < partie_.schritte.size(); ++i)
            if (!partie_.schritte[i].IstAntwort())
                anteile.push_back(anteil(nachspiel_.zuege[i + 1].stand));
    }
    Verlauf->SetzeVerlauf(std::move(anteile), Name(e, 1), Name(e, 2));
    Frage->setText(tr("Wähle einen Fehler aus der Liste: Die Stellung vor dem Zug erscheint."));
    // Until then the picture shows where the game ended.
    if (!nachspiel_.zuege.empty())
        Bild->Zeige(nachspiel_.zuege.back().stand);

    // With a single thread the searches run one after another: a new try waits until the one it
    // replaces has stopped.
    denker_.setMaxThreadCount(1);
    // Both watchers are connected before a future is set, so that a search which ends quickly is
    // still reported. Starte comes last in the constructor because it writes to the widgets
    // created above.
    connect(&waechter_, &QFutureWatcher<Analyse>::finished, this, &TAnalysefenster::NimmErgebnis);
    connect(&pruefung_, &QFutureWatcher<int>::finished, this, &TAnalysefenster::NimmWert);
    resize(1000, 640);
    Starte(grenzen);
}

TAnalysefenster::~TAnalysefenster() {
    // Both searches read only their own copies; stopped, they end within
    // the move under way, and nothing may outlive the window.
    halt_->store(true);
    if (pruefHalt_)
        pruefHalt_->store(true);
    // The progress callback uses `this` on the pool thread, so the wait has to be over before the
    // members are destroyed. It would last for the rest of the analysis if the flags were not set
    // first.
    denker_.waitForDone();
}

void TAnalysefenster::Starte(const Suchgrenzen& grenzen) {
    // The window and the task each hold a pointer to the flag, which therefore lives as long as
    // either needs it.
    halt_ = std::make_shared<std::atomic<bool>>(false);
    std::size_t zuege = 0;
    for (const Schritt& x : partie_.schritte)
        zuege += x.IstAntwort() ? 0 : 1;
    // The range counts moves without answers. NimmErgebnis reads this maximum again to say how
    // many moves there were when the analysis was broken off.
    Fortschritt->setRange(0, static_cast<int>(zuege));
    Fortschritt->setValue(0);
    Status->setText(tr("Der Computer bewertet jeden Zug …"));
    laeuft_ = true;
    // Progress is posted to the window's thread; once the window is gone,
    // Qt drops what is still on its way.
    waechter_.setFuture(QtConcurrent::run(&denker_, [this, p = partie_, grenzen, halt = halt_] {
        return Analysiere(p, grenzen, halt.get(), [this](std::size_t fertig, std::size_t gesamt) {
            QMetaObject::invokeMethod(
                this, [this, fertig, gesamt] { NimmFortschritt(fertig, gesamt); },
                Qt::QueuedConnection);
        });
    }));
}

void TAnalysefenster::NimmFortschritt(std::size_t fertig, std::size_t gesamt) {
    // A progress message still queued when the result is taken must not overwrite the final
    // status.
    if (!laeuft_)
        return;
    // `fertig` counts finished moves, so the text names the next one: 4 of 10 done reads "Zug 5
    // von 10". At 10 of 10 min() keeps it from naming an eleventh.
    Fortschritt->setValue(static_cast<int>(fertig));
    Status->setText(
        tr("Der Computer bewertet Zug %1 von %2 …").arg(std::min(fertig + 1, gesamt)).arg(gesamt));
}

void TAnalysefenster::Halt() {
    if (!laeuft_)
        return;
    // This is a request and does not wait. `laeuft_` stays true until NimmErgebnis arrives with
    // the moves valued so far, which are listed like those of a full analysis.
    halt_->store(true);
    Abbrechen->setEnabled(false);
    Status->setText(tr("Die Analyse wird abgebrochen …"));
}

void TAnalysefenster::closeEvent(QCloseEvent* ereignis) {
    // Asking the analysis to stop already here shortens the wait in the destructor.
    Halt();
    QWidget::closeEvent(ereignis);
}

void TAnalysefenster::NimmErgebnis() {
    analyse_ = waechter_.result();
    laeuft_ = false;
    Abbrechen->setEnabled(false);
    const Einstellungen& e = partie_.einstellungen;
    // The signal goes out on this path too, so a listener hears the end whether or not the game
    // could be analysed.
    if (analyse_.fehler != Partiefehler::Keiner) {
        Status->setText(tr("Dieses Spiel lässt sich nicht analysieren."));
        emit Fertig();
        return;
    }
    Fortschritt->setValue(static_cast<int>(analyse_.zuege.size()));
    if (analyse_.abgebrochen)
        Status->setText(tr("Abgebrochen: %1 von %2 Zügen bewertet.")
                            .arg(analyse_.zuege.size())
                            .arg(Fortschritt->maximum()));
    else
        Status->setText(tr("Alle Züge bewertet: %1.").arg(analyse_.zuege.size()));

    // The player's own mistakes first when he played against the computer
    // (he is the second player); between two persons all by their loss.
    std::vector<std::size_t> reihe;
    const auto nimm = [&](int spieler) {
        for (const std::size_t i : GroessteVerluste(analyse_, HoechstensJeSpieler * 2, spieler))
            if (IstPatzer(analyse_.zuege[i]))
                reihe.push_back(i);
    };
    // Each group is cut at its end, where the smaller losses stand. If player 2 has 14 mistakes
    // and player 1 has 3, the 14 become 10 and the 3 follow, 13 rows in all; the second cut counts
    // from `danach` so that it leaves the first group whole. Between two persons the limit of 20
    // is shared, and one of them may fill more than half of it.
    if (e.Gegner == 0) {
        nimm(2);
        const std::size_t eigene = reihe.size();
        if (eigene > HoechstensJeSpieler)
            reihe.resize(HoechstensJeSpieler);
        const std::size_t danach = reihe.size();
        nimm(1);
        if (reihe.size() > danach + HoechstensJeSpieler)
            reihe.resize(danach + HoechstensJeSpieler);
    } else {
        nimm(0);
        if (reihe.size() > 2 * HoechstensJeSpieler)
            reihe.resize(2 * HoechstensJeSpieler);
    }

    std::vector<TAnteilsbild::Marke> marken;
    Liste->clear();
    for (const std::size_t i : reihe) {
        const Zugbewertung& z = analyse_.zuege[i];
        auto* eintrag = new QListWidgetItem(
            tr("Zug %1, %2: %3, besser %4 (%5)")
                .arg(i + 1)
                .arg(Name(e, z.spieler), Farbname(z.gespielt), Farbname(z.beste), Vorteil(z)));
        eintrag->setData(Qt::UserRole, static_cast<qulonglong>(i));
        Liste->addItem(eintrag);
        marken.push_back({static_cast<int>(i) + 1, z.spieler});
    }
    Verlauf->SetzeMarken(std::move(marken));
    if (reihe.empty()) {
        Frage->setText(
            analyse_.abgebrochen
                ? tr("Unter den bewerteten Zügen hat keiner %1 oder mehr gegen die beste Farbe "
                     "verloren.")
                      .arg(Patzerschwelle)
                : tr("Kein Zug hat %1 oder mehr gegen die beste Farbe verloren.")
                      .arg(Patzerschwelle));
    } else {
        // The largest mistake stands ready to be tried.
        Liste->setCurrentRow(0);
        // Making the first row current has already run ZeigeZug through currentRowChanged. The
        // focus lets the arrow keys step through the mistakes.
        Liste->setFocus();
    }
    emit Fertig();
}

// Searches the slots for the colour, the reverse of SlotFarbe. A colour without a slot gives 0,
// for which the picture draws neither ring nor box.
int TAnalysefenster::SlotVon(int farbe) const {
    for (int k = 1; k <= partie_.einstellungen.FarbZahl; ++k)
        if (SlotFarbe(partie_.einstellungen, k) == farbe)
            return k;
    return 0;
}

int TAnalysefenster::ZellenVon(int farbe) const {
    if (!gezeigt_)
        return 0;
    // The move's index and its step differ once a question has been answered: in move, answer,
    // move the second move has index 1 but step 2. The replay is indexed by step, so the way leads
    // through `schritt`.
    const Spielzustand& vorher = nachspiel_.zuege[analyse_.zuege[*gezeigt_].schritt].stand;
    // Ziehe works on its own copy, so counting leaves the replayed position as it is. It does not
    // check the colour; Versuche has done so before this is reached.
    return static_cast<int>(Ziehe(vorher, partie_.einstellungen, farbe).ergebnis.gewonnen.size());
}

void TAnalysefenster::ZeigeZug(std::size_t index) {
    // Also covers the time before the result is there, when the list of valued moves is empty.
    if (index >= analyse_.zuege.size())
        return;
    const Zugbewertung& z = analyse_.zuege[index];
    // The flag does two things: it ends a search for the move shown before, and it makes NimmWert
    // drop a value that was already on its way.
    if (pruefHalt_)
        pruefHalt_->store(true);
    gezeigt_ = index;
    antwortSichtbar_ = false;
    versuch_ = 0;
    Bild->Zeige(nachspiel_.zuege[z.schritt].stand);
    Bild->SetzeLicht({}, 0);
    Verlauf->SetzeAuswahl(static_cast<int>(index) + 1);
    Frage->setText(tr("Zug %1, %2 am Zug. Was hättest du gezogen? Klicke eine Blume der Palette an "
                      "oder drücke ihre Ziffer.")
                       .arg(index + 1)
                       .arg(Name(partie_.einstellungen, z.spieler)));
    Antwort->clear();
    AntwortZeigen->setEnabled(true);
}

// Takes a colour from the palette or a digit and leads to a comparison, at once or after a search.
// Before a move has been chosen it does nothing, and a colour that is not allowed leaves an
// earlier try running.
void TAnalysefenster::Versuche(int farbe) {
    if (!gezeigt_ || farbe < 1 || farbe > FarbenGesamt)
        return;
    const Zugbewertung& z = analyse_.zuege[*gezeigt_];
    const Spielzustand& vorher = nachspiel_.zuege[z.schritt].stand;
    if (!FarbeErlaubt(vorher, partie_.einstellungen, farbe)) {
        Antwort->setText(tr("%1 ist hier nicht erlaubt: Diese Farbe hat gerade ein Spieler.")
                             .arg(Farbname(farbe)));
        return;
    }
    // A try still being valued is no longer asked for.
    if (pruefHalt_)
        pruefHalt_->store(true);
    versuch_ = farbe;
    // The analysis has valued these two colours, so no search is needed. If the move played was
    // itself the best, the value of the best colour is used.
    if (farbe == z.beste || farbe == z.gespielt) {
        ZeigeVergleich(farbe, farbe == z.beste ? z.wertBeste : z.wertGespielt);
        emit Geprueft();
        return;
    }
    // Any other colour is searched as the move played was, on the thread
    // of the analysis.
    pruefHalt_ = std::make_shared<std::atomic<bool>>(false);
    Antwort->setText(tr("Der Computer prüft %1 …").arg(Farbname(farbe)));
    // The task holds its own copy of the game and of the flag's pointer. A later try can thus put
    // a new flag into `pruefHalt_` while this search goes on reading the old one, which stays set.
    pruefung_.setFuture(QtConcurrent::run(
        &denker_, [p = partie_, schritt = z.schritt, farbe, grenzen = grenzen_, halt = pruefHalt_] {
            return WertDerFarbe(p, schritt, farbe, grenzen, halt.get());
        }));
}

void TAnalysefenster::NimmWert() {
    // A try left behind by another move, a new try or the window's end has
    // no answer.
    if (!pruefHalt_ || pruefHalt_->load() || versuch_ == 0 || !gezeigt_)
        return;
    // `versuch_` still names the colour that was searched: whoever changes it sets the flag of the
    // running search first, and the test above has returned in that case.
    ZeigeVergleich(versuch_, pruefung_.result());
    emit Geprueft();
}

// `text` is looked up at run time, so callers wrap their literals in QT_TR_NOOP for the
// translation tools to find. It needs the places %1 for the colour, %2 for the cells and %3 for
// the lead, filled in that order.
QString TAnalysefenster::Zeile(const char* text, int farbe, int zellen, int wert) const {
    return tr(text).arg(Farbname(farbe)).arg(zellen).arg(Vorsprung(wert));
}

// Needs a shown move, since `gezeigt_` is read without a test. The order of the verdicts matters:
// a played move that equals the best is praised as such before it is named as played. With 12 for
// the best and 3 for the move played, another colour worth 7 is better but not the best, 3 is as
// good as the move played, and 1 is worse.
void TAnalysefenster::ZeigeVergleich(int farbe, int wert) {
    const Zugbewertung& z = analyse_.zuege[*gezeigt_];
    QString urteil;
    if (wert >= z.wertBeste)
        urteil = tr("%1 ist so gut wie die beste Farbe.");
    else if (farbe == z.gespielt)
        urteil = tr("%1 ist der Zug, der gespielt wurde.");
    else if (wert > z.wertGespielt)
        urteil = tr("%1 ist besser als der gespielte Zug, aber nicht die beste Farbe.");
    else if (wert == z.wertGespielt)
        urteil = tr("%1 ist so gut wie der gespielte Zug.");
    else
        urteil = tr("%1 ist noch schlechter als der gespielte Zug.");
    // Comes first because it replaces the text of `Antwort`, which is then read back and set below
    // the verdict and the player's choice. The label ends up with four lines: verdict, choice,
    // move played, best move.
    ZeigeAntwort();
    Antwort->setText(urteil.arg(Farbname(farbe)) + QLatin1Char('\n') +
                     Zeile(QT_TR_NOOP("Deine Wahl: %1, jetzt +%2 Felder, Vorsprung danach %3"),
                           farbe, ZellenVon(farbe), wert) +
                     QLatin1Char('\n') + Antwort->text());
}

void TAnalysefenster::ZeigeAntwort() {
    if (!gezeigt_)
        return;
    const Zugbewertung& z = analyse_.zuege[*gezeigt_];
    const Spielzustand& vorher = nachspiel_.zuege[z.schritt].stand;
    // The analysis holds the number of cells the best colour wins but the picture needs the cells
    // themselves, so the move is played again on a copy.
    const Zug besser = Ziehe(vorher, partie_.einstellungen, z.beste);
    antwortSichtbar_ = true;
    AntwortZeigen->setEnabled(false);
    const int slot = SlotVon(z.beste);
    // The result lists cells as 16-bit numbers and the picture takes ints, hence the new vector
    // built from the range.
    Bild->SetzeLicht(
        std::vector<int>(besser.ergebnis.gewonnen.begin(), besser.ergebnis.gewonnen.end()), slot);
    Antwort->setText(Zeile(QT_TR_NOOP("Gespielt: %1, jetzt +%2 Felder, Vorsprung danach %3"),
                           z.gespielt, z.zellenGespielt, z.wertGespielt) +
                     QLatin1Char('\n') +
                     Zeile(QT_TR_NOOP("Am besten: %1, jetzt +%2 Felder, Vorsprung danach %3"),
                           z.beste, z.zellenBeste, z.wertBeste));
}

} // namespace fesko
