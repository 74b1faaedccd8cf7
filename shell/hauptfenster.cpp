#include "shell/hauptfenster.h"

#include "rules/analyse.h"
#include "rules/partiedatei.h"
#include "rules/staerke.h"
#include "rules/wiesen.h"
#include "shell/analysefenster.h"
#include "shell/audiogeraet.h"
#include "shell/bildmeldung.h"
#include "shell/einstellungsfehler.h"
#include "shell/hilfe.h"
#include "shell/musik.h"
#include "shell/netzwerkspiel.h"
#include "shell/optionen.h"
#include "shell/partiemeldung.h"
#include "shell/platzierung.h"
#include "shell/signale.h"
#include "shell/spielmenue.h"
#include "shell/staerkenamen.h"
#include "shell/wiesendialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLockFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace fesko {

namespace {

QSize BildschirmGroesse() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize();
}

// Runs `f` each time the game comes to rest, after the listeners added before it.
class Nachlauf : public Spielbeobachter {
public:
    explicit Nachlauf(std::function<void()> f) : f_(std::move(f)) {}
    void ZustandGeaendert(Zustand) override { f_(); }

private:
    std::function<void()> f_;
};

qreal PixelVerhaeltnis() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1;
}

int Farbtiefe() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->depth() : 0;
}

// Tells the window that a new game has replaced the one on the meadow.
class NeuesSpielMelder : public Spielbeobachter {
public:
    explicit NeuesSpielMelder(std::function<void()> melde) : melde_(std::move(melde)) {}
    void NeuesSpiel(std::uint64_t) override { melde_(); }

private:
    std::function<void()> melde_;
};

} // namespace

TMainform::TMainform(const Startwerte& werte)
    : zufall_(werte.seed ? Zufall(*werte.seed) : Zufall::AusUhr()), szene_(zustand_, werte_),
      hilfen_(zustand_, werte_), infoBoxDlg_(this), frage_(this), netzZeiten_(werte.netz),
      optionenBeimStart_(werte.optionenBeimStart), vorlieben_(werte.vorliebenDatei),
      bilanz_(werte.bilanzDatei), analyseGrenzen_(werte.analyseGrenzen) {
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QStringLiteral("Fesko "));
    // The window opens at the meadow's size and may grow: maximised, dragged
    // larger or full screen (F11), the scene scales to fit.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 0));
    // The menu bar stands on this olive ground, whatever the desktop's
    // palette: black reads best on it (white, a dark desktop's text, would
    // fall short of the contrast that small text needs).
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    spielfeld_ = new TSpielfeld(szene_, rahmen_, this);
    spielfeld_->setObjectName(QStringLiteral("Spielfeld"));
    setCentralWidget(spielfeld_);
    szene_.SetzeBildschirm(spielfeld_);
    spielfeld_->SetzeHilfen(&hilfen_);
    ErzeugeMenue();
    resize(sizeHint());
    auto* vollbild = new QAction(this);
    vollbild->setShortcut(QKeySequence(Qt::Key_F11));
    vollbild->setShortcutContext(Qt::WindowShortcut);
    connect(vollbild, &QAction::triggered, this, &TMainform::Vollbild);
    addAction(vollbild);

    PruefeSystem(werte.bildschirm.value_or(BildschirmGroesse()),
                 werte.farbtiefe.value_or(Farbtiefe()),
                 werte.pixelVerhaeltnis.value_or(PixelVerhaeltnis()));

    // The start names in the game's language, from the first game on.
    werte_ = TFOptionen::Anfangswerte();
    // The choices kept from the last run; the rest starts from its fixed values.
    if (const auto st = vorlieben_.Staerke()) {
        werte_.Computerstaerke = *st;
        menue_->SetzeStaerke(*st);
    }
    if (vorlieben_.Hilfen())
        menue_->HilfenAn->setChecked(*vorlieben_.Hilfen());
    klangwerte_.Melodie = 0;
    startVerzeichnis_ = QDir::currentPath();
    if (werte.audioGeraete) {
        SetzeAudiogeraete(*werte.audioGeraete);
    } else if (werte.audioZaehlung) {
        // The count runs beside the start: until it is in, there is no
        // device. It comes long before a player can reach the menu; opening
        // the menu waits for it all the same.
        audioZaehlung_ = werte.audioZaehlung;
        SetzeAudiogeraete(0);
        auto* waechter = new QFutureWatcher<int>(this);
        connect(waechter, &QFutureWatcher<int>::finished, this, [this, waechter] {
            NimmAudiogeraete();
            waechter->deleteLater();
        });
        waechter->setFuture(*audioZaehlung_);
        connect(menue_->Optionen, &QMenu::aboutToShow, this, &TMainform::NimmAudiogeraete);
    } else {
        SetzeAudiogeraete(AnzahlAudiogeraete());
    }

    musik_ =
        std::make_unique<Musik>(klangwerte_, startVerzeichnis_, this,
                                SoundMenue{menue_->TonAn, menue_->SoundAuswahl, menue_->KeinSound,
                                           menue_->MelodieNr1, menue_->MelodieNr2});
    klang_ = werte.klang ? werte.klang : musik_.get();
    ablauf_ = std::make_unique<Spielablauf>(zustand_, werte_, zufall_, frage_);
    herkunft_ = std::make_unique<NeuesSpielMelder>([this] { geoeffnet_ = false; });
    ablauf_->Beobachte(*herkunft_);
    eingabe_ = std::make_unique<Eingabe>(*ablauf_, zustand_, werte_, rahmen_);
    spielfeld_->SetzeEingabe(eingabe_.get());
    maler_ = std::make_unique<Maler>(*ablauf_, zustand_, werte_, szene_, rahmen_, hilfen_, *klang_);
    maler_->SetzeAnzeige(spielfeld_);
    maler_->BeiStand([this] { ZeigeSpielstand(); });
    maler_->BeiTipp([this] {
        tippGezeigt_ = hilfen_.TippBereich();
        spielfeld_->update(tippGezeigt_);
    });
    // Games against the computer go into the record: the person plays player 2.
    maler_->BeiSpielende([this](int sieger) {
        if (werte_.Gegner != 0 || (netz_ && netz_->Laeuft()))
            return;
        // The record the game keeps says so from now on: ended again after a
        // take-back, here or after a resume, it is not counted twice.
        mitschrift_->MerkeGezaehlt();
        zuZaehlen_ = Zaehlung{Nummer(werte_.Computerstaerke),
                              sieger != 2              ? Bilanz::Ergebnis::Verloren
                              : ablauf_->TippGenutzt() ? Bilanz::Ergebnis::MitHilfe
                                                       : Bilanz::Ergebnis::Gewonnen};
    });
    ablauf_->Beobachte(*maler_);
    mitschrift_ = std::make_unique<Partiemitschrift>(*ablauf_, zustand_, werte_, [] {
        return QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    });
    ablauf_->Beobachte(*mitschrift_);
    // One instance at a time keeps its game in the file: a second one started
    // beside it neither offers the first one's game nor writes over it. It
    // plays as ever, only its game is not kept.
    QString partieDatei = werte.partieDatei;
    if (!partieDatei.isEmpty()) {
        QDir().mkpath(QFileInfo(partieDatei).absolutePath());
        partieSperre_ = std::make_unique<QLockFile>(partieDatei + QStringLiteral(".lock"));
        // Held for the whole run, however long: only a lock whose process is
        // gone (a crash, a kill) is taken over.
        partieSperre_->setStaleLockTime(0);
        if (!partieSperre_->tryLock(0) && partieSperre_->error() == QLockFile::LockFailedError) {
            zweiteInstanz_ = true;
            partieDatei.clear();
            std::fprintf(stderr, "fesko: %s\n",
                         tr("Fesko läuft bereits; das Spiel in diesem Fenster wird nicht "
                            "gesichert.")
                             .toLocal8Bit()
                             .constData());
        }
    }
    schreiber_ = std::make_unique<Partieschreiber>(*ablauf_, *mitschrift_, partieDatei);
    ablauf_->Beobachte(*schreiber_);
    // The end is counted once the keeper has taken the finished game's file
    // away: a program killed in between leaves no game behind that would be
    // ended, and counted, once more.
    zaehler_ = std::make_unique<Nachlauf>([this] {
        if (!zuZaehlen_)
            return;
        const Zaehlung z = *zuZaehlen_;
        zuZaehlen_.reset();
        schreiber_->Warte();
        bilanz_.Zaehle(z.staerke, z.ergebnis);
    });
    ablauf_->Beobachte(*zaehler_);
    // Read before the first game is set up; the file is left alone until
    // the player has answered the offer to continue the game it holds.
    unterbrochen_ = LiesUnterbrochen(partieDatei);
    netz_ = new TNetzwerk(*this, *ablauf_, zustand_, werte_, [this] { ZeigeSpielstand(); });
    NewGameClick();
    if (unterbrochen_.art != Unterbrochen::Art::Spiel && !unterbrochen_.gesperrt)
        schreiber_->SetzeAktiv(true);
    // No move before the options dialog of the first showing is answered: the
    // meadow takes no input until then.
    if (optionenBeimStart_)
        spielfeld_->setEnabled(false);

    // Creating the options dialog sets its values now; its widgets are built
    // when it is first shown, which keeps them out of the start.
    TFOptionen::Grundwerte(werte_);
}

TMainform::~TMainform() {
    // An analysis still running stops, and its thread ends, before the game goes.
    delete analyse_;
    // A running duel says goodbye while the game it plays still exists.
    delete netz_;
    netz_ = nullptr;
}

TFOptionen* TMainform::FOptionen() {
    if (!optionen_) {
        // From here to the end of the run.
        optionen_ = new TFOptionen(werte_, this, TFOptionen::OhneGrundwerte::Ja);
        connect(optionen_, &TFOptionen::ProgrammEndeVerlangt, this, [this] {
            programmEnde_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    }
    return optionen_;
}

bool TMainform::SystemGenuegt(QSize bildschirm, int farbtiefe, qreal pixelVerhaeltnis) {
    // Qt's pixels of a scaled screen are whole device pixels only after
    // rounding (1920 / 1.5 = 1280, but 1366 / 1.25 = 1092.8 shows as 1093).
    const QSize geraet = (QSizeF(bildschirm) * pixelVerhaeltnis).toSize();
    return geraet.width() >= 800 && geraet.height() >= 600 && farbtiefe >= 16;
}

QString TMainform::SystemMeldung() {
    return tr("Eine der folgenden Systemanforderungen ist nicht erfüllt.\n\n"
              "- Bildschirmauflösung mindestens 800x600 Pixel\n"
              "- Farbtiefe mindestens 16bit (Hi-Color)\n\n"
              "Bitte Einstellungen berichtigen und Programm neu starten.");
}

void TMainform::PruefeSystem(QSize bildschirm, int farbtiefe, qreal pixelVerhaeltnis) {
    if (SystemGenuegt(bildschirm, farbtiefe, pixelVerhaeltnis))
        return;
    QMessageBox box(QMessageBox::Critical, tr("Fehler"), SystemMeldung(), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("Systemanforderungen"));
    const QPoint mitte(bildschirm.width() / 2, bildschirm.height() / 2);
    // On a display Qt cannot paint the box would stay black: it is shown as a
    // picture there, and written to the terminal too.
    if (!BildschirmMalbar()) {
        std::fprintf(stderr, "%s\n", SystemMeldung().toLocal8Bit().constData());
        if (ZeigeAlsBild(box, mitte)) {
            startAbgebrochen_ = true;
            return;
        }
    }
    box.move(mitte);
    box.exec();
    startAbgebrochen_ = true;
}

void TMainform::SetzeAudiogeraete(int anzahl) {
    klangwerte_.SoundGeraet = anzahl > 0 ? 1 : 0;
    menue_->SoundAuswahl->setEnabled(anzahl > 0);
    menue_->TonAn->setEnabled(anzahl > 0);
}

void TMainform::NimmAudiogeraete() {
    if (!audioZaehlung_)
        return;
    const int anzahl = audioZaehlung_->result(); // waits while the count runs
    audioZaehlung_.reset();
    SetzeAudiogeraete(anzahl);
}

void TMainform::ErzeugeMenue() {
    menue_ = new TSpielmenue(*this, werte_.Computerstaerke);
    TSpielmenue& m = *menue_;
    connect(m.NewGame, &QAction::triggered, this, &TMainform::NewGameClick);
    connect(m.DieseWiese, &QAction::triggered, this, &TMainform::DieseWieseClick);
    connect(m.WieseNr, &QAction::triggered, this, &TMainform::WieseNrClick);
    connect(m.Netzwerkspiel, &QAction::triggered, this, &TMainform::NetzwerkspielClick);
    connect(m.Speichern, &QAction::triggered, this, &TMainform::SpeichernClick);
    connect(m.Oeffnen, &QAction::triggered, this, &TMainform::OeffnenClick);
    connect(m.Kopieren, &QAction::triggered, this, &TMainform::KopierenClick);
    connect(m.Einfuegen, &QAction::triggered, this, &TMainform::EinfuegenClick);
    connect(m.Nachspielen, &QAction::triggered, this, &TMainform::NachspielenClick);
    connect(m.NetzwerkEnde, &QAction::triggered, this, [this] { netz_->Verlasse(); });
    connect(m.Zuruecknehmen, &QAction::triggered, this, [this] { ablauf_->Zuruecknehmen(); });
    connect(m.Wiederholen, &QAction::triggered, this, [this] { ablauf_->Wiederholen(); });
    connect(m.Tipp, &QAction::triggered, this, &TMainform::TippClick);
    connect(m.BilanzZeigen, &QAction::triggered, this, &TMainform::BilanzClick);
    connect(m.Analysieren, &QAction::triggered, this, &TMainform::AnalyseClick);
    connect(m.Beenden, &QAction::triggered, this, &TMainform::BeendenClick);
    connect(m.Feldwahl, &QAction::triggered, this, [this] { FeldwahlClick(false); });
    connect(&m, &TSpielmenue::StaerkeGewaehlt, this, [this](Spielstaerke st) {
        werte_.Computerstaerke = st;
        vorlieben_.SetzeStaerke(st);
    });
    connect(m.HilfenAn, &QAction::toggled, this,
            [this](bool an) { spielfeld_->SchalteHilfen(an); });
    // Kept for the next run when the player switches them, not when the
    // start sets them from what was kept.
    connect(m.HilfenAn, &QAction::triggered, this, [this](bool an) { vorlieben_.SetzeHilfen(an); });
    connect(m.Hilfe, &QAction::triggered, this, &TMainform::HilfeClick);
    connect(m.Info, &QAction::triggered, this, &TMainform::InfoClick);
}

void TMainform::NewGameClick() {
    // During a network duel a new game is offered to the other side.
    if (netz_ && netz_->Laeuft()) {
        netz_->NeuesSpiel();
        return;
    }
    StarteMit([this] { ablauf_->NewGameClick(); });
}

void TMainform::StarteMit(const std::function<void()>& neuesSpiel) {
    try {
        neuesSpiel();
    } catch (const UngueltigeEinstellungen& fehler) {
        QMessageBox box(QMessageBox::Critical, tr("Fehler"), Einstellungsmeldung(fehler),
                        QMessageBox::Ok, this);
        box.exec();
    }
    ZeigeSpielstand();
}

void TMainform::DieseWieseClick() {
    StarteMit([this] { ablauf_->DieseWieseNeu(); });
}

void TMainform::WieseNrClick() {
    TWiesenDialog dialog(ablauf_->WiesenNummer(), this);
    if (dialog.exec() != QDialog::Accepted || !dialog.Nummer())
        return;
    StarteMit([this, n = *dialog.Nummer()] { ablauf_->NeueWiese(n); });
}

namespace {

QString Partiefilter() {
    return TMainform::tr("Fesko-Partien (*.fesko)");
}

} // namespace

void TMainform::SpeichernClick() {
    QString datei = QFileDialog::getSaveFileName(this, tr("Spiel speichern unter"),
                                                 QDir::homePath(), Partiefilter());
    if (datei.isEmpty())
        return;
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".fesko");
    SpeichereNach(datei);
}

bool TMainform::SpeichereNach(const QString& datei) {
    const Partie p = mitschrift_->Aktuell();
    QString warum;
    if (PartieSchreibbar(p) != Partiefehler::Keiner) {
        warum = Partiemeldung(PartieSchreibbar(p), 0);
    } else {
        const std::string text = SchreibePartie(p);
        QSaveFile f(datei);
        if (f.open(QIODevice::WriteOnly) &&
            f.write(text.data(), static_cast<qint64>(text.size())) ==
                static_cast<qint64>(text.size()) &&
            f.commit())
            return true;
        warum = f.errorString();
    }
    QMessageBox box(QMessageBox::Critical, tr("Fehler"),
                    tr("Das Spiel konnte nicht in %1 gespeichert werden (%2).").arg(datei, warum),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("Partiefehler"));
    box.exec();
    return false;
}

void TMainform::OeffnenClick() {
    const QString datei =
        QFileDialog::getOpenFileName(this, tr("Spiel öffnen"), QDir::homePath(), Partiefilter());
    if (!datei.isEmpty())
        OeffneDatei(datei);
}

bool TMainform::OeffneDatei(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        QMessageBox box(QMessageBox::Critical, tr("Fehler"),
                        tr("%1 kann nicht gelesen werden (%2).").arg(datei, f.errorString()),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("Partiefehler"));
        box.exec();
        return false;
    }
    // One byte beyond the bound tells a record that is too large.
    return OeffneText(f.read(static_cast<qint64>(PartieMaxBytes) + 1), datei);
}

bool TMainform::OeffneText(const QByteArray& text, const QString& quelle) {
    if (netz_ && netz_->Laeuft())
        return false;
    GelesenePartie g =
        LiesPartie(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // A record opens at its last position; the history leads back from there.
    g.partie.stand = g.partie.schritte.size();
    if (g.fehler == Partiefehler::Keiner) {
        if (ablauf_->Lade(g.partie) == Partiefehler::Keiner) {
            geoeffnet_ = true;
            menue_->SetzeStaerke(werte_.Computerstaerke);
            ZeigeSpielstand();
            return true;
        }
        g.fehler = PruefePartie(g.partie);
    }
    QMessageBox box(QMessageBox::Critical, tr("Fehler"),
                    tr("%1 ist kein Spiel, das sich öffnen lässt. %2")
                        .arg(quelle, Partiemeldung(g.fehler, g.zeile)),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("Partiefehler"));
    box.exec();
    return false;
}

void TMainform::KopierenClick() {
    const Partie p = mitschrift_->Aktuell();
    if (PartieSchreibbar(p) == Partiefehler::Keiner)
        QGuiApplication::clipboard()->setText(QString::fromStdString(SchreibePartie(p)));
}

void TMainform::EinfuegenClick() {
    OeffneText(QGuiApplication::clipboard()->text().toUtf8(), tr("Der Text in der Zwischenablage"));
}

void TMainform::NachspielenClick() {
    const Partie p = mitschrift_->Aktuell();
    if (p.schritte.empty())
        return;
    // One replay at a time, of the game as it stands now.
    if (nachspiel_)
        nachspiel_->close();
    nachspiel_ = new TNachspielfenster(
        p, [this](const Partie& q, std::size_t stand) { return FrageUndSpieleWeiter(q, stand); },
        this);
    nachspiel_->show();
    nachspiel_->activateWindow();
}

bool TMainform::FrageUndSpieleWeiter(const Partie& p, std::size_t stand) {
    QWidget* ueber = nachspiel_ ? static_cast<QWidget*>(nachspiel_) : this;
    // A replay opened before a duel began cannot replace the duel's game.
    if (netz_ && netz_->Laeuft()) {
        QMessageBox box(QMessageBox::Information, tr("Von hier weiterspielen"),
                        tr("Während eines Netzwerkspiels lässt sich nicht von hier weiterspielen."),
                        QMessageBox::Ok, ueber);
        box.exec();
        return false;
    }
    QMessageBox box(QMessageBox::Question, tr("Von hier weiterspielen"),
                    tr("Gegen wen möchten Sie von hier weiterspielen? Der Computer spielt in der "
                       "eingestellten Stärke (%1).\n\nEin so fortgesetztes Spiel zählt in der "
                       "Bilanz wie eines mit Tipp.")
                        .arg(tr(NamenVon(werte_.Computerstaerke).menue).remove(QLatin1Char('&'))),
                    QMessageBox::NoButton, ueber);
    box.setObjectName(QStringLiteral("Gegnerwahl"));
    QPushButton* computer = box.addButton(tr("&Computer"), QMessageBox::AcceptRole);
    QPushButton* mensch = box.addButton(tr("&Mensch"), QMessageBox::AcceptRole);
    QPushButton* abbrechen = box.addButton(tr("&Abbrechen"), QMessageBox::RejectRole);
    computer->setObjectName(QStringLiteral("Computer"));
    mensch->setObjectName(QStringLiteral("Mensch"));
    box.setDefaultButton(p.einstellungen.Gegner == 1 ? mensch : computer);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() != computer && box.clickedButton() != mensch)
        return false;
    return SpieleWeiter(p, stand, box.clickedButton() == mensch ? 1 : 0);
}

bool TMainform::SpieleWeiter(const Partie& p, std::size_t stand, int gegner) {
    if ((netz_ && netz_->Laeuft()) || stand > p.schritte.size() || gegner < 0 || gegner > 1)
        return false;
    Partie q = p;
    q.schritte.resize(stand);
    q.stand = stand;
    // Who began stays who began, whoever plays the sides now.
    const int beginnt = WerBeginnt(p);
    q.einstellungen.Gegner = static_cast<std::uint8_t>(gegner);
    q.einstellungen.Computerstaerke = werte_.Computerstaerke;
    q.beginnt = 0;
    q.beginnt = WerBeginnt(q) == beginnt ? 0 : beginnt;
    // Played on from a replay, the game was helped; its end is a new one.
    q.mitHilfe = true;
    q.gezaehlt = false;
    const Nachspiel n = SpieleNach(q);
    if (n.fehler != Partiefehler::Keiner || n.zuege.back().stand.SpielAus != 0)
        return false;
    q.ergebnis = ErgebnisVon(n.zuege.back().stand, q.einstellungen);
    if (ablauf_->Lade(q) != Partiefehler::Keiner)
        return false;
    spielfeld_->setEnabled(true);
    ZeigeSpielstand();
    activateWindow();
    return true;
}

void TMainform::NetzwerkspielClick() {
    if (netz_->Laeuft())
        return;
    klang_->StopSound();
    TNetzwerkDialog dialog(werte_, netzZeiten_, this);
    if (dialog.exec() == QDialog::Accepted)
        netz_->Starte(dialog.Ergebnis());
    else
        klang_->StartSound();
}

void TMainform::ZeigeSpielstand() {
    TSpielmenue::Stand stand;
    stand.wiesenNummer = ablauf_->WiesenNummer();
    stand.kannAnalyse = mitschrift_ && (mitschrift_->Aus() || geoeffnet_) &&
                        !mitschrift_->Aktuell().schritte.empty();
    stand.duell = netz_ && netz_->Laeuft();
    stand.kannZurueck = ablauf_->KannZuruecknehmen();
    stand.kannVor = ablauf_->KannWiederholen();
    stand.kannTipp = ablauf_->KannTipp();
    stand.kannNachspielen = mitschrift_ && mitschrift_->Schritte() > 0;
    menue_->Zeige(stand);
    // A tip holds only for the position it was asked for: its ring goes
    // once the game has moved on.
    if (!tippGezeigt_.isEmpty() && hilfen_.Tipp() == 0) {
        hilfen_.SetzeTipp(0);
        spielfeld_->update(tippGezeigt_);
        tippGezeigt_ = {};
    }
}

void TMainform::BeendenClick() {
    close();
}

void TMainform::EndeDurchSignal() {
    endeDurchSignal_ = true;
    // A computer thinking stops at once; the program ends without its answer.
    ablauf_->Anhalten();
    klang_->StopSound();
    VerlasseAlleSchleifen();
}

void TMainform::FeldwahlClick(bool ersteAnzeige) {
    klang_->StopSound();
    const QPoint pos = AussenRahmen(this).topLeft();
    const int ergebnis = FOptionen()->Zeige(pos.x(), pos.y());
    if (endeDurchSignal_)
        return; // the dialog was left because the program ends: no tune again
    if (ersteAnzeige && !programmEnde_)
        spielfeld_->setEnabled(true);
    if (ergebnis == TFOptionen::ErgebnisOK)
        NewGameClick();
    else
        klang_->StartSound();
    if (ersteAnzeige)
        optionen_->SchalteAufZurueck();
}

void TMainform::ErsteAnzeige() {
    if (unterbrochen_.art == Unterbrochen::Art::Defekt) {
        QMessageBox box(QMessageBox::Warning, tr("Fehler"), unterbrochen_.meldung, QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("UnterbrochenDefekt"));
        unterbrochen_ = {};
        box.exec();
        if (endeDurchSignal_)
            return;
    } else if (unterbrochen_.art == Unterbrochen::Art::Spiel && BieteFortsetzungAn()) {
        return;
    }
    if (endeDurchSignal_)
        return;
    if (optionenBeimStart_)
        FeldwahlClick(true);
}

bool TMainform::BieteFortsetzungAn() {
    QMessageBox box(QMessageBox::Question, tr("Fesko"),
                    tr("Das letzte Spiel wurde nicht beendet. Möchten Sie es fortsetzen?"),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("Fortsetzung"));
    QPushButton* fortsetzen = box.addButton(tr("Fortsetzen"), QMessageBox::AcceptRole);
    QPushButton* neu = box.addButton(tr("Neues Spiel"), QMessageBox::RejectRole);
    fortsetzen->setObjectName(QStringLiteral("Fortsetzen"));
    neu->setObjectName(QStringLiteral("NeuesSpiel"));
    box.setDefaultButton(fortsetzen);
    box.setEscapeButton(neu);
    box.exec();
    // A quit signal while the box was open leaves the file for the next start.
    if (endeDurchSignal_)
        return true;
    const Partie partie = std::move(unterbrochen_.partie);
    unterbrochen_ = {};
    if (box.clickedButton() != fortsetzen || ablauf_->Lade(partie) != Partiefehler::Keiner) {
        // Declined: the new game replaces the file from now on.
        schreiber_->SetzeAktiv(true);
        return false;
    }
    menue_->SetzeStaerke(werte_.Computerstaerke);
    spielfeld_->setEnabled(true);
    // The options dialog's first showing has passed: it leads back to the game.
    if (optionenBeimStart_)
        FOptionen()->SchalteAufZurueck();
    schreiber_->SetzeAktiv(true);
    ZeigeSpielstand();
    return true;
}

void TMainform::HilfeClick() {
    ZeigeHilfe(this);
}

void TMainform::TippClick() {
    ablauf_->Tipp();
    ZeigeSpielstand();
}

void TMainform::BilanzClick() {
    TBilanzDialog dialog(bilanz_, this);
    dialog.exec();
}

TAnalysefenster* TMainform::Analysefenster() const {
    return analyse_;
}

void TMainform::AnalyseClick() {
    // One analysis at a time: the one of an earlier game gives way.
    if (analyse_)
        analyse_->close();
    analyse_ = new TAnalysefenster(mitschrift_->Aktuell(),
                                   analyseGrenzen_.value_or(AnalyseGrenzen()), this);
    // Centred on the game's screen, as large as suits it and never beyond it.
    if (const QScreen* bildschirm = screen()) {
        const QRect flaeche = bildschirm->availableGeometry();
        const QSize groesse = analyse_->size().boundedTo(flaeche.size() - QSize(40, 60));
        analyse_->resize(groesse);
        analyse_->move(flaeche.center() - QPoint(groesse.width() / 2, groesse.height() / 2 + 15));
    }
    analyse_->show();
    analyse_->raise();
    analyse_->activateWindow();
}

void TMainform::InfoClick() {
    const QPoint pos = InfoBoxPosition(AussenRahmen(this));
    infoBoxDlg_.Left = pos.x();
    infoBoxDlg_.Top = pos.y();
    infoBoxDlg_.Execute();
}

bool TMainform::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The main window's first appearance on the screen opens the options
    // dialog, whether or not a window manager activates the window. The
    // window is then mapped and placed, so the dialog's position relative to
    // it is known. Coming back from a dialog, a message box or another program
    // does not open it again.
    if (ereignis->type() == QEvent::Expose && objekt == windowHandle() &&
        windowHandle()->isExposed() && !ersteOptionenGeplant_) {
        ersteOptionenGeplant_ = true;
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { ErsteAnzeige(); });
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TMainform::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    if ((optionenBeimStart_ || unterbrochen_.art != Unterbrochen::Art::Keines) &&
        !ersteOptionenGeplant_ && windowHandle())
        windowHandle()->installEventFilter(this);
    if (zentriert_)
        return;
    zentriert_ = true;
    if (const QScreen* s = screen()) {
        const QRect flaeche = s->availableGeometry();
        const QSize aussen = frameGeometry().size();
        move(flaeche.center() - QPoint(aussen.width() / 2, aussen.height() / 2));
    }
}

void TMainform::Vollbild() {
    if (isFullScreen()) {
        if (warMaximiert_)
            showMaximized();
        else
            showNormal();
    } else {
        warMaximiert_ = isMaximized();
        showFullScreen();
    }
}

void TMainform::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape && isFullScreen()) {
        Vollbild();
        return;
    }
    if (!spielfeld_->isEnabled()) {
        QMainWindow::keyPressEvent(ereignis);
        return;
    }
    const bool ziffernblock = ereignis->modifiers() & Qt::KeypadModifier;
    // Whoever chooses by keyboard has the arrows and Enter for the frame and
    // the digits 1..8 for the palette's slots (on the keypad but for 4 and
    // 6, which move the frame there).
    const int ziffer = ereignis->key() - Qt::Key_0;
    if (ziffer >= 1 && ziffer <= FarbenGesamt && !(ziffernblock && (ziffer == 4 || ziffer == 6))) {
        eingabe_->FormKeyDown(Taste::Andere, ziffer);
        return;
    }
    Taste taste = Taste::Andere;
    switch (ereignis->key()) {
    case Qt::Key_Left:
        taste = Taste::Links;
        break;
    case Qt::Key_Right:
        taste = Taste::Rechts;
        break;
    case Qt::Key_4:
        taste = ziffernblock ? Taste::Links : Taste::Andere;
        break;
    case Qt::Key_6:
        taste = ziffernblock ? Taste::Rechts : Taste::Andere;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        taste = Taste::Waehlen;
        break;
    default:
        QMainWindow::keyPressEvent(ereignis);
        return;
    }
    eingabe_->FormKeyDown(taste);
}

} // namespace fesko
