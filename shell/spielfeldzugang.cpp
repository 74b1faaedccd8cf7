#include "shell/spielfeldzugang.h"

#include "shell/spielfeld.h"
#include "shell/vorleser.h"
#include "view/hilfen.h"
#include "view/palette.h"

#include <QCoreApplication>

#include <algorithm>

namespace fesko {

namespace {

// The band under the meadow where the panel shows the names and scores.
constexpr QRect Tafel(0, 440, 772, 70);

QWidget* Widget(const QAccessibleInterface& i) {
    return static_cast<QWidget*>(i.object());
}

// A part of the paint box that is no widget of its own: a palette button or
// a text. It lives as long as the paint box's interface, which owns it
// through Qt's register of interfaces.
class Teil : public QAccessibleInterface {
public:
    explicit Teil(SpielfeldZugang& feld) : feld_(feld) {}

    bool isValid() const override { return feld_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return feld_.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &feld_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    SpielfeldZugang& feld_;
};

// A colour of the palette as a button.
class Knopf : public Teil, public QAccessibleActionInterface {
public:
    Knopf(SpielfeldZugang& feld, int slot) : Teil(feld), slot_(slot) {}

    QString text(QAccessible::Text t) const override {
        const Vorleser* v = feld_.Vorlesen();
        if (!v)
            return {};
        if (t == QAccessible::Name)
            return v->KnopfName(slot_);
        if (t == QAccessible::Description)
            return v->KnopfBeschreibung(slot_);
        return {};
    }
    QRect rect() const override {
        const Vorleser* v = feld_.Vorlesen();
        if (!v || slot_ > v->Knopfzahl())
            return {};
        // The flower's hand zone: where a click would choose it.
        return feld_.AufBildschirm(QRect(SlotLinks(v->Werte(), slot_), HandBandOben + 1,
                                         HandBreite + 1, PalettenBandUnten - HandBandOben - 1));
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        const Vorleser* v = feld_.Vorlesen();
        s.disabled = !v || !Widget(feld_)->isEnabled() || !v->KnopfFrei(slot_);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        Vorleser* v = feld_.Vorlesen();
        // Before the options dialog of the start is answered, the meadow
        // takes no choice, as it takes no click.
        if (name == pressAction() && v && Widget(feld_)->isEnabled())
            v->Druecke(slot_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    int slot_;
};

// One of the panel's texts, or the announcement.
class Textteil : public Teil, public QAccessibleTextInterface {
public:
    Textteil(SpielfeldZugang& feld, SpielfeldZugang::Text art) : Teil(feld), art_(art) {}

    QString Inhalt() const {
        const Vorleser* v = feld_.Vorlesen();
        if (!v)
            return {};
        switch (art_) {
        case SpielfeldZugang::Punkte1:
            return v->Punktestand(1);
        case SpielfeldZugang::Punkte2:
            return v->Punktestand(2);
        case SpielfeldZugang::AmZug:
            return v->AmZugText();
        case SpielfeldZugang::Ziel:
            return v->ZielText();
        default:
            break;
        }
        return feld_.AnsageText(art_ - SpielfeldZugang::Ansage);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Inhalt() : QString();
    }
    QRect rect() const override {
        if (art_ == SpielfeldZugang::Punkte1 || art_ == SpielfeldZugang::Punkte2)
            return feld_.AufBildschirm(Spielhilfen::ZielBereich(art_ + 1));
        return feld_.AufBildschirm(Tafel);
    }
    QAccessible::Role role() const override {
        // The announcement is a notification: a screen reader speaks it
        // when it is shown anew, wherever the focus is.
        return art_ >= SpielfeldZugang::Ansage ? QAccessible::Notification
                                               : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // The text as a whole, read only, without selection or caret.
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int anfang, int ende) const override {
        const QString t = Inhalt();
        anfang = std::clamp(anfang, 0, static_cast<int>(t.size()));
        ende = ende < 0 ? static_cast<int>(t.size())
                        : std::clamp(ende, anfang, static_cast<int>(t.size()));
        return t.mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(Inhalt().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    SpielfeldZugang::Text art_;
};

QString TextName(const QAccessibleInterface* i) {
    return i ? i->text(QAccessible::Name) : QString();
}

} // namespace

void MeldeSpielfeldZugangAn() {
    static bool gemeldet = false;
    if (gemeldet)
        return;
    gemeldet = true;
    QAccessible::installFactory(
        [](const QString& klasse, QObject* objekt) -> QAccessibleInterface* {
            if (klasse == QLatin1String("fesko::TSpielfeld") && objekt && objekt->isWidgetType())
                return new SpielfeldZugang(static_cast<TSpielfeld*>(objekt));
            return nullptr;
        });
}

SpielfeldZugang::SpielfeldZugang(TSpielfeld* feld)
    : QAccessibleWidget(feld, QAccessible::Pane), feld_(feld) {
    for (int slot = 1; slot <= FarbenGesamt; ++slot)
        knoepfe_.push_back(QAccessible::registerAccessibleInterface(new Knopf(*this, slot)));
    for (int t = 0; t < Textzahl; ++t)
        texte_[static_cast<std::size_t>(t)] =
            QAccessible::registerAccessibleInterface(new Textteil(*this, static_cast<Text>(t)));
    knopfstand_.resize(knoepfe_.size());
    feld->SetzeZugang(this);
    if (const Vorleser* v = Vorlesen()) {
        ansagen_[0] = v->LetzteAnsage();
        naechste_ = 1;
    }
    // What a screen reader reads first is what later changes are told
    // against. No event now: Qt files this interface only once it is built.
    stumm_ = true;
    Aktualisiere({});
    stumm_ = false;
}

void SpielfeldZugang::Melde(QAccessibleInterface* wer, QAccessible::Event art) {
    // An event names its object by Qt's number for it, which Qt gives this
    // interface only once it is built: none while it is being built.
    if (stumm_)
        return;
    if (art == QAccessible::StateChanged) {
        QAccessible::State geaendert;
        geaendert.disabled = true;
        QAccessibleStateChangeEvent e(wer, geaendert);
        QAccessible::updateAccessibility(&e);
        return;
    }
    QAccessibleEvent e(wer, art);
    QAccessible::updateAccessibility(&e);
}

SpielfeldZugang::~SpielfeldZugang() {
    if (feld_)
        feld_->SetzeZugang(nullptr);
    FeldGeht();
}

void SpielfeldZugang::FeldGeht() {
    feld_ = nullptr;
    knopfzahl_ = 0;
    for (const QAccessible::Id id : knoepfe_)
        QAccessible::deleteAccessibleInterface(id);
    knoepfe_.clear();
    for (QAccessible::Id& id : texte_) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
        id = 0;
    }
}

Vorleser* SpielfeldZugang::Vorlesen() const {
    return feld_ ? feld_->Vorlesen() : nullptr;
}

QRect SpielfeldZugang::AufBildschirm(const QRect& szene) const {
    if (!feld_)
        return {};
    return QRect(feld_->mapToGlobal(feld_->AufFeld(szene).topLeft()), feld_->AufFeld(szene).size());
}

QAccessible::Role SpielfeldZugang::role() const {
    return QAccessible::Pane;
}

QString SpielfeldZugang::text(QAccessible::Text t) const {
    const Vorleser* v = Vorlesen();
    if (t == QAccessible::Name)
        return QCoreApplication::translate("Vorlesen", "Wiese");
    if (t == QAccessible::Description && v)
        return v->Ueberblick();
    return QAccessibleWidget::text(t);
}

int SpielfeldZugang::childCount() const {
    return knoepfe_.empty() ? 0 : knopfzahl_ + Textzahl;
}

QAccessibleInterface* SpielfeldZugang::child(int index) const {
    if (index < 0 || index >= childCount() || knoepfe_.empty())
        return nullptr;
    if (index < knopfzahl_)
        return QAccessible::accessibleInterface(knoepfe_[static_cast<std::size_t>(index)]);
    return QAccessible::accessibleInterface(texte_[static_cast<std::size_t>(index - knopfzahl_)]);
}

int SpielfeldZugang::indexOfChild(const QAccessibleInterface* kind) const {
    for (int i = 0; i < childCount(); ++i)
        if (child(i) == kind)
            return i;
    return -1;
}

QAccessibleInterface* SpielfeldZugang::childAt(int x, int y) const {
    for (int i = 0; i < knopfzahl_; ++i)
        if (QAccessibleInterface* k = child(i); k->rect().contains(x, y))
            return k;
    return nullptr;
}

void SpielfeldZugang::Aktualisiere(const QString& ansage) {
    const Vorleser* v = Vorlesen();
    if (!v || knoepfe_.empty())
        return;
    // A new number of colours changes the buttons: the tree is read anew.
    if (v->Knopfzahl() != knopfzahl_) {
        knopfzahl_ = std::min(v->Knopfzahl(), static_cast<int>(knoepfe_.size()));
        Melde(this, QAccessible::ObjectReorder);
    }
    for (int i = 0; i < knopfzahl_; ++i) {
        QAccessibleInterface* k = child(i);
        Knopfstand& alt = knopfstand_[static_cast<std::size_t>(i)];
        const Knopfstand jetzt{k->text(QAccessible::Name), k->text(QAccessible::Description),
                               !k->state().disabled};
        if (jetzt.name != alt.name)
            Melde(k, QAccessible::NameChanged);
        if (jetzt.beschreibung != alt.beschreibung)
            Melde(k, QAccessible::DescriptionChanged);
        if (jetzt.frei != alt.frei)
            Melde(k, QAccessible::StateChanged);
        alt = jetzt;
    }
    for (int t = 0; t < Ansage; ++t) {
        QAccessibleInterface* i =
            QAccessible::accessibleInterface(texte_[static_cast<std::size_t>(t)]);
        const QString jetzt = TextName(i);
        QString& alt = textstand_[static_cast<std::size_t>(t)];
        if (jetzt != alt) {
            Melde(i, QAccessible::NameChanged);
            alt = jetzt;
        }
    }
    if (ansage.isEmpty() || stumm_)
        return;
    // The announcement: its text is replaced (a screen reader that follows
    // text hears the sentence inserted), its name changes, and it is shown
    // anew (a screen reader speaks a notification when it appears).
    QString& alt = ansagen_[static_cast<std::size_t>(naechste_)];
    QAccessibleInterface* a =
        QAccessible::accessibleInterface(texte_[static_cast<std::size_t>(Ansage + naechste_)]);
    const QString vorher = alt;
    alt = ansage;
    naechste_ = 1 - naechste_;
    QAccessibleTextUpdateEvent text(a, 0, vorher, ansage);
    QAccessible::updateAccessibility(&text);
    Melde(a, QAccessible::NameChanged);
    Melde(a, QAccessible::ObjectShow);
}

} // namespace fesko
