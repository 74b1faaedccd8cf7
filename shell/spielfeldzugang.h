// The paint box as a screen reader sees it. The meadow is one picture; to a
// screen reader it is a panel whose description is the summary of the
// meadow, with one button per colour of the palette (named by its flower
// and colour, unavailable while it may not be chosen, pressed through its
// action), the panel's scores, whose turn it is and the winning score as
// texts, and the announcement: a notification whose text is the sentence
// about the last move or event. Everything is read from the announcer
// (shell/vorleser.h); the paint box tells this interface when the game has
// changed, and it raises the accessibility events a screen reader hears.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

namespace fesko {

class TSpielfeld;
class Vorleser;

// Lets Qt build the interface below for every paint box. Called by the
// paint box; once is enough for the whole run.
void MeldeSpielfeldZugangAn();

class SpielfeldZugang : public QAccessibleWidget {
public:
    explicit SpielfeldZugang(TSpielfeld* feld);
    ~SpielfeldZugang() override;
    SpielfeldZugang(const SpielfeldZugang&) = delete;
    SpielfeldZugang& operator=(const SpielfeldZugang&) = delete;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The paint box goes: this interface lets go of it, and its buttons and
    // texts go first, while Qt's register of interfaces is not busy with the
    // box's own (which Qt deletes once the box is only a QObject).
    void FeldGeht();

    // The game changed: every state, name and description that changed is
    // told, and `ansage`, when it is not empty, is announced.
    void Aktualisiere(const QString& ansage);

    // The announcer while the game exists (null while the window is torn
    // down), and a rectangle of the scene in screen coordinates.
    Vorleser* Vorlesen() const;
    QRect AufBildschirm(const QRect& szene) const;

    // The children after the buttons, in this order. The announcements take
    // turns on two notifications: a screen reader reads a notification when
    // it has time, and by then the computer's answer may have followed the
    // person's move; on a notification of its own each sentence stays until
    // the next but one.
    enum Text { Punkte1, Punkte2, AmZug, Ziel, Ansage, Textzahl = Ansage + 2 };
    // The sentence the announcement `ring` (0 or 1) carries.
    QString AnsageText(int ring) const { return ansagen_[static_cast<std::size_t>(ring & 1)]; }

private:
    // Raises the event `art` about `wer` (for StateChanged: its
    // availability changed), unless this interface is still being built.
    void Melde(QAccessibleInterface* wer, QAccessible::Event art);

    QPointer<TSpielfeld> feld_;
    bool stumm_ = false;
    std::vector<QAccessible::Id> knoepfe_; // one per possible colour
    std::array<QAccessible::Id, Textzahl> texte_{};
    // What was last told, to tell only changes.
    struct Knopfstand {
        QString name;
        QString beschreibung;
        bool frei = false;
    };
    std::vector<Knopfstand> knopfstand_;
    std::array<QString, Ansage> textstand_; // the texts before the announcements
    std::array<QString, 2> ansagen_;
    int naechste_ = 0; // the notification the next sentence goes to
    int knopfzahl_ = 0;
};

} // namespace fesko
