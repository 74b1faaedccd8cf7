#include "musik.h"

#include "audiogeraet.h"
#include "klangdatei.h"
#include "platzierung.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <SDL_mixer.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace fesko {

namespace {

// Effects always play on this one mixer channel, so a new effect cuts off
// one that is still sounding; the music has a channel of its own.
constexpr int EffektKanal = 0;

} // namespace

Musik::Musik(Einstellungen& einstellungen, QString startVerzeichnis, QWidget* hauptfenster,
             SoundMenue menue, QObject* parent)
    : QObject(parent), einstellungen_(einstellungen),
      startVerzeichnis_(std::move(startVerzeichnis)), hauptfenster_(hauptfenster), menue_(menue) {
    connect(&mediaPlayer_, &Medienspieler::OnNotify, this, &Musik::MediaPlayerNotify);
    if (menue_.KeinSound)
        connect(menue_.KeinSound, &QAction::triggered, this, &Musik::KeinSoundClick);
    if (menue_.MelodieNr1)
        connect(menue_.MelodieNr1, &QAction::triggered, this, &Musik::MelodieNr1Click);
    if (menue_.MelodieNr2)
        connect(menue_.MelodieNr2, &QAction::triggered, this, &Musik::MelodieNr2Click);
}

Musik::~Musik() {
    mediaPlayer_.Close();
    if (!effekte_.empty() && AudioGeoeffnet())
        Mix_HaltChannel(EffektKanal);
    for (const auto& [pfad, klang] : effekte_)
        if (klang)
            Mix_FreeChunk(klang);
}

bool Musik::TonAn() const {
    return menue_.TonAn && menue_.TonAn->isChecked();
}

Mix_Chunk* Musik::Effektklang(const std::string& datei) {
    const QString pfad = QDir::current().absoluteFilePath(QString::fromStdString(datei));
    if (const auto bekannt = effekte_.find(pfad); bekannt != effekte_.end())
        return bekannt->second;
    Mix_Chunk* klang = nullptr;
    if (const std::optional<QByteArray> daten = LeseKlangdatei(pfad))
        klang = Mix_LoadWAV_RW(SDL_RWFromConstMem(daten->constData(), int(daten->size())), 1);
    effekte_.emplace(pfad, klang);
    return klang;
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
        return;
    }
    // Playing on the one effect channel cuts off the effect still sounding.
    if (Mix_PlayChannel(EffektKanal, klang, 0) < 0)
        piep();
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
        ZeigeFehler();
    }
}

void Musik::ZeigeFehler() {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                    QStringLiteral("Datei ") + mediaPlayer_.FileName() +
                        QStringLiteral("\n\nkonnte nicht gefunden werden."),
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
