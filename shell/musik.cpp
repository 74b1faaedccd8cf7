#include "musik.h"

#include "audiogeraet.h"
#include "klangdatei.h"
#include "platzierung.h"
#include <SDL.h>
#include <SDL_mixer.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace fesko {

namespace {

// Effects always play on this one mixer channel, so a new effect cuts off
// one that is still sounding; the music has a channel of its own.
constexpr int EffektKanal = 0;

} // namespace

Musik::Musik(Klangwerte& einstellungen, QString startVerzeichnis, QWidget* hauptfenster,
             SoundMenue menue, QObject* parent)
    : QObject(parent), einstellungen_(einstellungen),
      startVerzeichnis_(std::move(startVerzeichnis)), hauptfenster_(hauptfenster), menue_(menue) {
    connect(&mediaPlayer_, &Medienspieler::OnNotify, this, &Musik::MediaPlayerNotify);
    ruhe_.setSingleShot(true);
    ruhe_.setInterval(10000);
    connect(&ruhe_, &QTimer::timeout, this, &Musik::RuheEingetreten);
    if (menue_.KeinSound)
        connect(menue_.KeinSound, &QAction::triggered, this, &Musik::KeinSoundClick);
    if (menue_.MelodieNr1)
        connect(menue_.MelodieNr1, &QAction::triggered, this, &Musik::MelodieNr1Click);
    if (menue_.MelodieNr2)
        connect(menue_.MelodieNr2, &QAction::triggered, this, &Musik::MelodieNr2Click);
}

Musik::~Musik() {
    mediaPlayer_.Close();
    GibEffekteFrei();
}

bool Musik::TonAn() const {
    return menue_.TonAn && menue_.TonAn->isChecked();
}

void Musik::GibEffekteFrei() {
    if (!effekte_.empty() && AudioGeoeffnet())
        Mix_HaltChannel(EffektKanal);
    for (const auto& [pfad, klang] : effekte_)
        if (klang)
            Mix_FreeChunk(klang);
    effekte_.clear();
}

Mix_Chunk* Musik::Effektklang(const std::string& datei) {
    const QString pfad = QDir::current().absoluteFilePath(QString::fromStdString(datei));
    if (const auto bekannt = effekte_.find(pfad); bekannt != effekte_.end())
        return bekannt->second;
    auto daten = effektDaten_.find(pfad);
    if (daten == effektDaten_.end())
        daten = effektDaten_.emplace(pfad, LeseKlangdatei(pfad)).first;
    Mix_Chunk* klang = nullptr;
    if (daten->second)
        klang = Mix_LoadWAV_RW(
            SDL_RWFromConstMem(daten->second->constData(), int(daten->second->size())), 1);
    effekte_.emplace(pfad, klang);
    return klang;
}

void Musik::PlaneRuhe() {
    if (AudioGeoeffnet())
        ruhe_.start();
}

void Musik::RuheEingetreten() {
    if (!AudioGeoeffnet())
        return;
    if (mediaPlayer_.Mode() != Medienspieler::Modus::NichtOffen)
        return; // a tune is open; its stop plans the next pause
    if (Mix_Playing(-1) != 0) {
        ruhe_.start(); // an effect still sounds
        return;
    }
    GibEffekteFrei();
    SchliesseAudio();
}

void Musik::Effekt(const std::string& datei) {
    if (einstellungen_.SoundGeraet != 1)
        return;
    const auto piep = [this] {
        if (piep_)
            piep_();
        else
            QApplication::beep();
    };
    if (!OeffneAudio()) {
        piep();
        return;
    }
    Mix_Chunk* klang = Effektklang(datei);
    if (!klang) {
        piep();
        PlaneRuhe();
        return;
    }
    // Playing on the one effect channel cuts off the effect still sounding.
    if (Mix_PlayChannelTimed(EffektKanal, klang, 0, -1) < 0)
        piep();
    PlaneRuhe();
}

QString Musik::TunePfad(int melodie) const {
    // The start directory followed directly by the name; a start directory
    // that already ends in a separator gives two in a row, which is harmless.
    return startVerzeichnis_ +
           (melodie == 1 ? QStringLiteral("/harm.mid") : QStringLiteral("/reg1.mid"));
}

void Musik::StartSound() {
    if (einstellungen_.SoundGeraet != 1 || einstellungen_.Melodie == 0)
        return;
    try {
        mediaPlayer_.SetFileName(TunePfad(einstellungen_.Melodie));
        mediaPlayer_.Open();
        mediaPlayer_.SetNotify(true);
        mediaPlayer_.Play();
    } catch (const MedienFehler&) {
        PlaneRuhe();
        // The box waits for the player: it opens once the event that asked
        // for the tune is done, so that a new game is wholly set up (and a
        // duel's messages that came with it are played) before it.
        QTimer::singleShot(0, this, &Musik::ZeigeFehler);
    }
}

void Musik::ZeigeFehler() {
    QMessageBox box(QMessageBox::Critical, tr("Fehler"),
                    tr("Datei %1\n\nkonnte nicht gefunden werden.").arg(mediaPlayer_.FileName()),
                    QMessageBox::Ok, hauptfenster_);
    // The box's top-left corner sits at the main window's position plus
    // (150, 180), moved back inside the screen where it would stick out.
    Platziere(&box, (hauptfenster_ ? AussenRahmen(hauptfenster_).topLeft() : QPoint()) +
                        QPoint(150, 180));
    box.exec();
    if (menue_.SoundAuswahl) {
        menue_.SoundAuswahl->setEnabled(false);
        menue_.SoundAuswahl->menuAction()->setEnabled(false);
    }
}

void Musik::StopSound() {
    if (einstellungen_.SoundGeraet != 1 || einstellungen_.Melodie == 0)
        return;
    try {
        mediaPlayer_.SetNotify(false);
        mediaPlayer_.Stop();
        mediaPlayer_.Close();
    } catch (const MedienFehler&) {
        // Stopping a tune that never opened fails; silence is all we wanted.
    }
    PlaneRuhe();
}

void Musik::MediaPlayerNotify() {
    if (mediaPlayer_.Mode() != Medienspieler::Modus::Gestoppt)
        return;
    try {
        mediaPlayer_.Play();
        mediaPlayer_.SetNotify(true);
    } catch (const MedienFehler&) {
        // The tune was closed in the meantime: nothing to repeat.
    }
}

void Musik::KeinSoundClick() {
    StopSound();
    if (menue_.KeinSound)
        menue_.KeinSound->setChecked(true);
    einstellungen_.Melodie = 0;
}

void Musik::MelodieNr1Click() {
    StopSound();
    if (menue_.MelodieNr1)
        menue_.MelodieNr1->setChecked(true);
    einstellungen_.Melodie = 1;
    StartSound();
}

void Musik::MelodieNr2Click() {
    StopSound();
    if (menue_.MelodieNr2)
        menue_.MelodieNr2->setChecked(true);
    einstellungen_.Melodie = 2;
    StartSound();
}

void Musik::TonAnClick() {
    if (menue_.TonAn)
        menue_.TonAn->setChecked(!menue_.TonAn->isChecked());
}

} // namespace fesko
