// The game's sounds for real: the background tunes through the hidden media
// player, the effect sounds through SDL_mixer, and the four sound items of
// the main menu.
#pragma once

#include "medienspieler.h"
#include "shell/klang.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QWidget;
struct Mix_Chunk;

namespace fesko {

// The menu items the sounds use; the main window builds them. The three
// tune items belong to one exclusive action group.
struct SoundMenue {
    QAction* TonAn = nullptr;      // "&Ton an", checkable, initially checked
    QMenu* SoundAuswahl = nullptr; // "So&und an"
    QAction* KeinSound = nullptr;  // "&Kein Sound", checkable, initially checked
    QAction* MelodieNr1 = nullptr; // "Sound Nr. &1", checkable
    QAction* MelodieNr2 = nullptr; // "Sound Nr. &2", checkable
};

class Musik : public QObject, public Klang {
    Q_OBJECT
public:
    // Connects the three tune items to their handlers (the caller must not
    // connect them again). "&Ton an" needs no connection: a checkable action
    // toggles itself, which is all its handler does.
    Musik(Klangwerte& einstellungen, QString startVerzeichnis, QWidget* hauptfenster,
          SoundMenue menue, QObject* parent = nullptr);
    ~Musik() override;

    bool TonAn() const override;
    bool Geraet() const override { return einstellungen_.SoundGeraet == 1; }
    // Plays a wave file by bare name from the current directory, in the
    // background; a new effect cuts off the previous one, the music goes on.
    // Each file is read once, the first time it is asked for, and then
    // played from memory. A missing or broken file (or one that is no
    // regular file of at most 4 MiB) beeps instead, every time it is asked
    // for. Does nothing without a device.
    void Effekt(const std::string& datei) override;
    void StartSound() override;
    void StopSound() override;

    // Repeats the tune when it has ended; bound to the player's OnNotify.
    void MediaPlayerNotify();

    void KeinSoundClick();
    void MelodieNr1Click();
    void MelodieNr2Click();
    void TonAnClick();

    // The path of a tune: the start directory followed by "/harm.mid" or "/reg1.mid".
    QString TunePfad(int melodie) const;

    Medienspieler& MediaPlayer() { return mediaPlayer_; }

    // What stands in for an effect that cannot play; by default the
    // system's beep. Tests count the beeps.
    void SetzePiep(std::function<void()> piep) { piep_ = std::move(piep); }

    // How long the device stays open once nothing sounds (10 s by default).
    void SetzeRuhepause(int millisekunden) { ruhe_.setInterval(millisekunden); }

private:
    void ZeigeFehler();

    Klangwerte& einstellungen_;
    QString startVerzeichnis_;
    QWidget* hauptfenster_;
    SoundMenue menue_;
    Medienspieler mediaPlayer_;
    Mix_Chunk* Effektklang(const std::string& datei);
    // Once nothing sounds, the device is closed after a pause, so that no
    // audio thread keeps waking up while the game waits for a move.
    void PlaneRuhe();
    void RuheEingetreten();
    void GibEffekteFrei();

    // The effect files read so far, by absolute path; nothing for one that
    // is missing or no regular file of sane size. Read once per run.
    std::map<QString, std::optional<QByteArray>> effektDaten_;
    // The effects decoded for the device open now; null for a broken one.
    std::map<QString, Mix_Chunk*> effekte_;
    std::function<void()> piep_;
    QTimer ruhe_;
};

} // namespace fesko
