#include "optionen.h"

#include "blumennamen.h"
#include "dialogstil.h"
#include "namensfeld.h"
#include "net/namen.h"
#include "platzierung.h"
#include "rules/wiesen.h"
#include "view/bilder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <span>

namespace fesko {

namespace {

// Pitch of the layout previews and left edge of the first one inside the
// group box; the yellow frame stands at Rand + Raster * (layout - 1).
constexpr int Raster = 66;
constexpr int Rand = 11;
constexpr int Oben = 17;

// The strip of the six layout previews; any mouse button chooses a layout.
class TVorschauBild : public QWidget {
public:
    explicit TVorschauBild(QWidget* parent) : QWidget(parent) {}
    std::function<void(int)> Gedrueckt;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.drawImage(0, 0, AlleBilder().Vorschau);
    }
    void mousePressEvent(QMouseEvent* ereignis) override {
        if (Gedrueckt)
            Gedrueckt(static_cast<int>(ereignis->position().x()));
    }
};

// The yellow frame around the chosen preview. Clicks pass through it to the
// previews below.
class TRahmen : public QWidget {
public:
    explicit TRahmen(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setPen(QPen(Qt::yellow, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// A layout as a choice for the keyboard and the screen reader: a radio
// button over its preview that draws nothing but, while it has the focus, a
// frame inside the preview. The mouse passes through it to the strip below,
// which chooses as it always has; the arrow keys move the choice along the
// six layouts. Like the other controls' focus marks, the frame shows only
// once the keyboard has moved the focus in the dialog, so the dialog opens
// looking as it always has.
class TWiesenKnopf : public QRadioButton {
public:
    explicit TWiesenKnopf(QWidget* parent) : QRadioButton(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
            return;
        // Black under white dashes, so the frame shows on every preview.
        QPainter maler(this);
        const QRect r = rect().adjusted(4, 4, -5, -5);
        maler.setPen(QPen(Qt::black, 1));
        maler.drawRect(r);
        maler.setPen(QPen(Qt::white, 1, Qt::DashLine));
        maler.drawRect(r);
    }
};

// An item of a radio group. It reacts to a click anywhere on its area, not only
// on its circle and text, as the items of the platform's radio group do.
class TRadioKnopf : public QRadioButton {
public:
    TRadioKnopf(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Places the items of a radio group the way the platform's radio group does:
// equal columns after an 8-pixel margin, equal rows below the caption.
void OrdneKnoepfe(QGroupBox* gruppe, std::span<QRadioButton* const> knoepfe, int spalten) {
    const int zahl = static_cast<int>(knoepfe.size());
    const int zeichenhoehe = QFontMetrics(gruppe->font()).height();
    const int proSpalte = (zahl + spalten - 1) / spalten;
    const int breite = (gruppe->width() - 10) / spalten;
    const int frei = gruppe->height() - zeichenhoehe - 5;
    const int hoehe = frei / proSpalte;
    const int oben = zeichenhoehe + 1 + (frei % proSpalte) / 2;
    for (int i = 0; i < zahl; ++i)
        knoepfe[static_cast<std::size_t>(i)]->setGeometry(
            (i / proSpalte) * breite + 8, (i % proSpalte) * hoehe + oben, breite, hoehe);
}

QLabel* NeuesLabel(QWidget* parent, const QString& text, QRect ort) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(ort);
    return label;
}

} // namespace

QString TFOptionen::Label1Text() {
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    QString text = blanks(7);
    const int abstaende[] = {14, 17, 14, 16, 17};
    for (int w = 1; w <= WiesenZahl; ++w) {
        text += QString::number(Blumenzellen[static_cast<std::size_t>(w)]);
        text += blanks(w < WiesenZahl ? abstaende[w - 1] : 1);
    }
    return text;
}

QString TFOptionen::Label2Text() {
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    return blanks(8) + "B" + blanks(15) + "L" + blanks(15) + "U" + blanks(13) + "M" + blanks(14) +
           "E" + blanks(15) + "N";
}

TFOptionen::TFOptionen(Einstellungen& einstellungen, QWidget* parent)
    : TFOptionen(einstellungen, parent, OhneGrundwerte::Ja) {
    FormCreate();
}

TFOptionen::TFOptionen(Einstellungen& einstellungen, QWidget* parent, OhneGrundwerte)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      einstellungen_(einstellungen) {
    Aufbauen();
}

void TFOptionen::Aufbauen() {
    setObjectName(QStringLiteral("FOptionen"));
    setWindowTitle(tr("Optionen"));
    setFixedSize(432, 393);
    setPalette(SilberPalette());
    setAutoFillBackground(true);
    setFont(DialogSchrift(10));

    const Bilder& bilder = AlleBilder();

    BeetAuswahl = new TGruppe(tr("Wähle die Wiese"), this);
    BeetAuswahl->setGeometry(6, 6, 420, 105);
    auto* vorschau = new TVorschauBild(BeetAuswahl);
    vorschau->setGeometry(Rand, Oben, 398, 50);
    vorschau->Gedrueckt = [this](int x) { BeetImageMouseDown(x); };
    BeetImage = vorschau;
    for (int w = 1; w <= WiesenZahl; ++w) {
        const auto k = static_cast<std::size_t>(w);
        // The button draws no text; its name is for the screen reader.
        WiesenKnopf[k] = new TWiesenKnopf(BeetAuswahl);
        WiesenKnopf[k]->setAccessibleName(tr("Wiese %1: %2, %3 Blumenfelder")
                                              .arg(w)
                                              .arg(QChar::fromLatin1("BLUMEN"[w - 1]))
                                              .arg(Blumenzellen[k]));
        WiesenKnopf[k]->setGeometry(Rand + Raster * (w - 1), Oben, Raster, 50);
        connect(WiesenKnopf[k], &QRadioButton::toggled, this, [this, w](bool an) {
            if (an)
                WaehleWiese(w);
        });
    }
    ShapeAuswahl = new TRahmen(BeetAuswahl);
    ShapeAuswahl->setGeometry(Rand, Oben, Raster, 50);
    ShapeAuswahl->raise();
    Label1 = NeuesLabel(BeetAuswahl, Label1Text(), QRect(11, 72, 378, 13));
    Label2 = NeuesLabel(BeetAuswahl, Label2Text(), QRect(11, 86, 372, 13));
    Label2->setFont(DialogSchrift(11, true));

    Blumenfarben = new TGruppe(tr("Blumenfarben"), this);
    Blumenfarben->setGeometry(26, 121, 380, 62);
    for (int i = 1; i <= FarbenGesamt; ++i) {
        const auto k = static_cast<std::size_t>(i);
        BImage[k] = new QLabel(Blumenfarben);
        BImage[k]->setGeometry(39 + 40 * (i - 1), 16, 20, 18);
        BImage[k]->setPixmap(Durchsichtig(bilder.B[k]));
        BC[k] = new QCheckBox(Blumenfarben);
        BC[k]->setGeometry(43 + 40 * (i - 1), 38, 15, 15);
        BC[k]->setObjectName(QStringLiteral("BC%1").arg(i));
        // The box has no text of its own: a screen reader names it by its
        // flower's colour and shape, as the help's list of the flowers does.
        BC[k]->setAccessibleName(Farbname(i));
        BC[k]->setAccessibleDescription(Blumenform(i));
        BC[k]->setChecked(true);
        connect(BC[k], &QCheckBox::toggled, this, [this, i](bool an) { BCClick(i, an); });
    }

    Startposition = new TGruppe(tr("Startposition"), this);
    Startposition->setGeometry(26, 194, 380, 38);
    startGruppe_ = new QButtonGroup(this);
    const QString startTexte[] = {tr("Ecke"), tr("Mitte"), tr("Zufall")};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new TRadioKnopf(startTexte[i], Startposition);
        StartpositionItems[static_cast<std::size_t>(i)] = knopf;
        startGruppe_->addButton(knopf, i);
    }
    OrdneKnoepfe(Startposition, StartpositionItems, 3);
    StartpositionItems[0]->setChecked(true);

    RGegner = new TGruppe(tr("Auswahl Gegner"), this);
    RGegner->setGeometry(18, 242, 170, 75);
    gegnerGruppe_ = new QButtonGroup(this);
    RGegnerItems[0] = new TRadioKnopf(tr("Computer"), RGegner);
    RGegnerItems[1] = new TRadioKnopf(tr("Mensch"), RGegner);
    gegnerGruppe_->addButton(RGegnerItems[0], 0);
    gegnerGruppe_->addButton(RGegnerItems[1], 1);
    OrdneKnoepfe(RGegner, RGegnerItems, 1);
    RGegnerItems[0]->setChecked(true);
    // Like the platform's radio group, a change made by the program runs the
    // handler as well.
    connect(gegnerGruppe_, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an)
            RGegnerClick(id);
    });

    GroupBox1 = new TGruppe(tr("Spielernamen"), this);
    GroupBox1->setGeometry(198, 242, 215, 75);
    // The labels get the room up to the edits; the text is a little wider
    // than the 61 pixels the original font needed.
    LSpieler1 = NeuesLabel(GroupBox1, tr("Spieler Nr.1 :"), QRect(8, 20, 70, 13));
    LSpieler2 = NeuesLabel(GroupBox1, tr("Spieler Nr.2 :"), QRect(8, 48, 70, 13));
    ESpieler1 = new TNamensEdit(GroupBox1);
    ESpieler1->setObjectName(QStringLiteral("ESpieler1"));
    ESpieler1->setGeometry(80, 16, 121, 21);
    ESpieler2 = new TNamensEdit(GroupBox1);
    ESpieler2->setObjectName(QStringLiteral("ESpieler2"));
    ESpieler2->setGeometry(80, 44, 121, 21);
    ESpieler1->setText(tr("COMPUTER"));
    ESpieler2->setText(tr("SPIELER"));
    ESpieler1->setEnabled(false);
    LSpieler1->setEnabled(false);
    connect(ESpieler1, &TNamensEdit::Verlassen, this, &TFOptionen::ESpieler1Exit);
    connect(ESpieler2, &TNamensEdit::Verlassen, this, &TFOptionen::ESpieler2Exit);

    CVorzeitig = new QCheckBox(tr("Vorzeitiges Spielende erlauben"), this);
    CVorzeitig->setGeometry(127, 328, 177, 17);

    OKButton = new QPushButton(QIcon(Durchsichtig(bilder.Haken)), tr("Übernehmen"), this);
    OKButton->setGeometry(87, 357, 120, 25);
    OKButton->setIconSize(QSize(16, 16));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] {
        OKButtonClick();
        done(ErgebnisOK);
    });

    QIcon kreuz;
    kreuz.addPixmap(Durchsichtig(bilder.Kreuz), QIcon::Normal);
    kreuz.addPixmap(Durchsichtig(bilder.KreuzGrau), QIcon::Disabled);
    AbbruchButton = new QPushButton(kreuz, tr("Spiel beenden"), this);
    AbbruchButton->setGeometry(225, 357, 120, 25);
    AbbruchButton->setIconSize(QSize(16, 16));
    connect(AbbruchButton, &QPushButton::clicked, this, [this] {
        AbbruchButtonClick();
        done(abbruchErgebnis_);
    });

    QWidget* reihe[] = {WiesenKnopf[1],
                        WiesenKnopf[2],
                        WiesenKnopf[3],
                        WiesenKnopf[4],
                        WiesenKnopf[5],
                        WiesenKnopf[6],
                        BC[1],
                        BC[2],
                        BC[3],
                        BC[4],
                        BC[5],
                        BC[6],
                        BC[7],
                        BC[8],
                        StartpositionItems[0],
                        StartpositionItems[1],
                        StartpositionItems[2],
                        RGegnerItems[0],
                        RGegnerItems[1],
                        ESpieler1,
                        ESpieler2,
                        OKButton,
                        AbbruchButton,
                        CVorzeitig};
    for (std::size_t i = 1; i < std::size(reihe); ++i)
        QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

void TFOptionen::FormCreate() {
    Grundwerte(einstellungen_);
}

Einstellungen TFOptionen::Anfangswerte() {
    Einstellungen e;
    e.Name1 = tr("COMPUTER").toStdString();
    e.Name2 = tr("SPIELER").toStdString();
    return e;
}

void TFOptionen::Grundwerte(Einstellungen& einstellungen) {
    Einstellungen e = Anfangswerte();
    e.Computerstaerke = einstellungen.Computerstaerke;
    einstellungen = e;
}

int TFOptionen::Zeige(int links, int oben) {
    DialogLinks = links;
    DialogOben = oben;
    return exec();
}

void TFOptionen::SchalteAufZurueck() {
    AbbruchButton->setText(tr("Zum Spiel zurück"));
    abbruchErgebnis_ = ErgebnisZurueck;
}

int TFOptionen::StartpositionIndex() const {
    return startGruppe_->checkedId();
}
int TFOptionen::RGegnerIndex() const {
    return gegnerGruppe_->checkedId();
}
int TFOptionen::GewaehlteWiese() const {
    return gewaehlteWiese_;
}

void TFOptionen::WaehleWiese(int wiese) {
    // The choice is kept here; the frame only shows it.
    gewaehlteWiese_ = std::clamp(wiese, 1, WiesenZahl);
    ShapeAuswahl->move(Rand + Raster * (gewaehlteWiese_ - 1), Oben);
    WiesenKnopf[static_cast<std::size_t>(gewaehlteWiese_)]->setChecked(true);
}

void TFOptionen::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // The window system reports a second, spontaneous showing when the window
    // appears; the controls are loaded only once per showing.
    if (!ereignis->spontaneous())
        FormShow();
}

void TFOptionen::FormShow() {
    const Einstellungen& e = einstellungen_;
    Platziere(this, QPoint(DialogLinks + 180, DialogOben + 80));
    RGegnerItems[e.Gegner == 0 ? 0 : 1]->setChecked(true);
    ESpieler1->setText(NameAusEinstellung(e.Name1));
    ESpieler2->setText(NameAusEinstellung(e.Name2));
    StartpositionItems[static_cast<std::size_t>(std::clamp<int>(e.StartPos, 0, 2))]->setChecked(
        true);
    WaehleWiese(e.Wiese);
    laedtFarben_ = true;
    for (int i = 1; i <= FarbenGesamt; ++i)
        BC[static_cast<std::size_t>(i)]->setChecked(e.BlumenAktiv[static_cast<std::size_t>(i)] !=
                                                    0);
    laedtFarben_ = false;
    FarbZaehler = e.FarbZahl;
    CVorzeitig->setChecked(e.VorzeitigErlaubt != 0);
}

void TFOptionen::BeetImageMouseDown(int x) {
    WaehleWiese(std::clamp(x, 0, 365) / Raster + 1);
}

void TFOptionen::BCClick(int i, bool an) {
    if (laedtFarben_)
        return;
    if (an) {
        ++FarbZaehler;
        return;
    }
    --FarbZaehler;
    // At least MindestFarben colours stay in play: checking the box again runs this
    // handler once more, which counts it back in.
    if (FarbZaehler < MindestFarben)
        BC[static_cast<std::size_t>(i)]->setChecked(true);
}

void TFOptionen::RGegnerClick(int index) {
    const bool mensch = index != 0;
    ESpieler1->setEnabled(mensch);
    LSpieler1->setEnabled(mensch);
    ESpieler1->setText(mensch ? tr("SPIELER 1") : tr("COMPUTER"));
    ESpieler2->setText(mensch ? tr("SPIELER 2") : tr("SPIELER"));
}

void TFOptionen::ESpieler1Exit() {
    if (ESpieler1->text().isEmpty() && RGegnerIndex() == 1)
        ESpieler1->setText(tr("SPIELER 1"));
}

void TFOptionen::ESpieler2Exit() {
    if (ESpieler2->text().isEmpty())
        ESpieler2->setText(RGegnerIndex() == 1 ? tr("SPIELER 2") : tr("SPIELER"));
}

void TFOptionen::OKButtonClick() {
    Einstellungen& e = einstellungen_;
    e.Gegner = static_cast<std::uint8_t>(RGegnerIndex());
    e.Name1 = NameFuerEinstellung(ESpieler1->text());
    e.Name2 = NameFuerEinstellung(ESpieler2->text());
    e.StartPos = static_cast<std::uint8_t>(StartpositionIndex());
    e.Wiese = static_cast<std::uint8_t>(GewaehlteWiese());
    for (int i = 1; i <= FarbenGesamt; ++i)
        e.BlumenAktiv[static_cast<std::size_t>(i)] =
            BC[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
    e.FarbZahl = static_cast<std::uint8_t>(FarbZaehler);
    e.VorzeitigErlaubt = CVorzeitig->isChecked() ? 1 : 0;
}

void TFOptionen::AbbruchButtonClick() {
    if (abbruchErgebnis_ == ErgebnisBeenden)
        emit ProgrammEndeVerlangt();
}

void TFOptionen::reject() {
    if (AbbruchButton->isEnabled())
        AbbruchButton->click();
    else
        done(abbruchErgebnis_);
}

} // namespace fesko
