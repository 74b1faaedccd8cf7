// The network duel in the shell: the dialog that offers or joins a duel, and
// the windows the running duel shows (the wait for the other side's answer,
// the offer of a new game, the end of the duel).
#pragma once

#include "net/verbindung.h"
#include "play/duell.h"
#include "rules/spielzustand.h"

#include <QDialog>
#include <QHostAddress>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace fesko {

class Portfreigabe;
class TNamensEdit;

// What the dialog hands over once both sides have greeted.
struct Duellbeginn {
    Verbindung* verbindung = nullptr; // held; the duel takes it over
    int lokal = 0;                    // 1 host, 2 guest
    QString name;                     // the player at this computer
    QString gegner;                   // the other player
    Spielregeln regeln;               // host: the chosen game settings (the names apart)
    // host: the port opened in the home router, kept until the duel ends
    std::shared_ptr<Portfreigabe> freigabe = nullptr;
};

// "Netzwerkspiel": offer a duel (settings as in the options dialog, the
// player's name, the port; shows the invite code to tell the other player,
// with a button that copies it, and waits) or join one (the invite code and
// the name; a computer and port only where the code's addresses do not lead
// there). Either way can be cancelled.
class TNetzwerkDialog : public QDialog {
    Q_OBJECT
public:
    TNetzwerkDialog(const Einstellungen& werte, const Zeiten& zeiten, QWidget* eltern = nullptr);
    ~TNetzwerkDialog() override;

    // Set once the dialog has been accepted; the caller owns the connection.
    const Duellbeginn& Ergebnis() const { return ergebnis_; }

    // The controls, by name.
    QTabWidget* Seiten = nullptr;
    QComboBox* Wiese = nullptr;
    std::array<QCheckBox*, FarbenGesamt + 1> Farbe{}; // index 1..8
    std::array<QRadioButton*, 3> Startposition{};
    QCheckBox* Vorzeitig = nullptr;
    TNamensEdit* NameAnbieten = nullptr;
    QSpinBox* PortAnbieten = nullptr;
    QPushButton* Anbieten = nullptr;
    QLineEdit* Code = nullptr;           // the offer's invite code, read only
    QPushButton* CodeKopieren = nullptr; // copies it to the clipboard
    QLabel* StatusAnbieten = nullptr;
    // What the home router answered while the offer stands.
    QLabel* RouterAnbieten = nullptr;
    QLineEdit* CodeEingabe = nullptr;
    QLineEdit* Rechner = nullptr;
    QSpinBox* PortBeitreten = nullptr;
    TNamensEdit* NameBeitreten = nullptr;
    QPushButton* Beitreten = nullptr;
    QLabel* StatusBeitreten = nullptr;
    QPushButton* Abbrechen = nullptr;

    // Where the offer listens: every address of the machine, unless a test
    // keeps it to the loopback address (the code then names that one).
    QHostAddress Lauschadresse = QHostAddress::Any;

    // The offer is listening on this port (0 when not).
    quint16 AngebotenerPort() const;
    // The port mapping in the home router while the offer stands (null when
    // the router is not asked).
    Portfreigabe* Freigabe() const { return freigabe_.get(); }

    void AnbietenClick();
    void BeitretenClick();

signals:
    // The home router forwards `port` of its outer `adresse` to the offer.
    void AussenAdresse(const QHostAddress& adresse, quint16 port);

protected:
    void done(int ergebnis) override;

private:
    void FrageRouter(quint16 port);
    void ZeigeCode();
    void Fertig(Verbindung* v, int lokal, const QString& name, const QString& gegner);
    void SperreEingaben(bool gesperrt);
    Spielregeln GewaehlteRegeln() const;

    Zeiten zeiten_;
    std::unique_ptr<Anbieter> anbieter_;
    std::unique_ptr<Beitritt> beitritt_;
    std::shared_ptr<Portfreigabe> freigabe_;
    Einladung einladung_; // the offer's, the router's outer address once it has one
    Duellbeginn ergebnis_;
};

// The running duel of a main window and what it shows. It seats the duel in
// the window's game (`ablauf`, playing `s` by the settings `e`, which a duel
// sets from its rules) and shows its boxes over `fenster`; `beiStand` tells
// the window to bring its menus up to date when a duel begins or ends.
class TNetzwerk : public QObject, private Duellanzeige {
    Q_OBJECT
public:
    TNetzwerk(QWidget& fenster, Spielablauf& ablauf, Spielzustand& s, Einstellungen& e,
              std::function<void()> beiStand);
    ~TNetzwerk() override;

    // Starts the duel the dialog agreed on.
    void Starte(const Duellbeginn& b);
    bool Laeuft() const { return duell_ && duell_->Laeuft(); }
    Duell* Aktuell() const { return duell_.get(); }
    // "Neues Spiel" while the duel runs: a new game offered to the other side.
    void NeuesSpiel();
    // "Netzwerkspiel beenden".
    void Verlasse();

    // The windows the duel shows, for the tests.
    QDialog* WarteFenster() const { return warten_; }
    QMessageBox* AngebotsFenster() const { return angebot_; }
    QMessageBox* Meldung() const { return meldung_; }

private:
    void Warten(bool an, const QString& wer) override;
    void RevancheAngeboten(const QString& wer) override;
    void Hinweis(const QString& text) override;
    void NeuesSpielBegonnen() override;
    void Beendet(const QString& meldung) override;
    void Zeige(QMessageBox* box);

    QWidget& fenster_;
    Spielablauf& ablauf_;
    Spielzustand& s_;
    Einstellungen& e_;
    std::function<void()> beiStand_;
    std::unique_ptr<Duell> duell_;
    // The host's port in the home router stays open while the duel runs.
    std::shared_ptr<Portfreigabe> freigabe_;
    QPointer<QDialog> warten_;
    QPointer<QMessageBox> angebot_;
    QPointer<QMessageBox> hinweis_;
    QPointer<QMessageBox> meldung_;
};

} // namespace fesko
