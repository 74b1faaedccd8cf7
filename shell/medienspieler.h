// The hidden media player that plays the background tunes: a small class
// over SDL_mixer with the operations the game relies on (file name, open,
// play, stop, close, mode and an end-of-play notification).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <stdexcept>

struct _Mix_Music;

namespace fesko {

// An operation of the media player failed; what() says why, in German.
class MedienFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks that the bytes are a standard MIDI file that can be played:
// the header chunk, format and track count, every track chunk present with
// a length inside the file, well-formed events ending in End of Track, and
// some playing time. Returns an empty string when all is well, else the
// reason. SDL_mixer would "play" a broken file and report its end within
// milliseconds, which would make a looping tune spin.
QString PruefeMidiDatei(const QByteArray& daten);

class Medienspieler : public QObject {
    Q_OBJECT
public:
    enum class Modus { NichtOffen, Gestoppt, Spielt };

    explicit Medienspieler(QObject* parent = nullptr);
    ~Medienspieler() override;

    void SetFileName(const QString& datei) { fileName_ = datei; }
    QString FileName() const { return fileName_; }

    // The General MIDI soundfonts FluidSynth plays the tunes with, a list of
    // paths separated by ';' (mostly just one). Without a readable one no tune
    // can be opened.
    void SetSoundFont(const QString& dateien) { soundFont_ = dateien; }
    QString SoundFont() const { return soundFont_; }
    // The soundfonts of this machine: see SucheSoundFont.
    static QString StandardSoundFont();
    // The soundfonts to use, best first: the readable files among the paths
    // of `umgebung` (the usual SDL_SOUNDFONTS setting, paths separated by ':'
    // or ';'), all of them; when there is none, the first readable file of
    // `feste`. Empty when nothing is found.
    static QString SucheSoundFont(const QByteArray& umgebung, const QStringList& feste);
    // Debian's default General MIDI soundfont (a link the alternatives system
    // keeps), then the soundfonts of Debian's usual packages.
    static QStringList FesteSoundFonts();

    // Opens FileName, closing a tune that is still open first. Throws
    // MedienFehler when the file is missing, not a regular file of at most
    // 4 MiB (a named pipe is never waited on), not a playable MIDI file, the
    // soundfont is missing or no audio device can be opened.
    void Open();

    // Whether the next command asks for a notification. Where it was not set
    // since the last command, Play asks for one and Stop does not.
    void SetNotify(bool an);

    // Plays from the current position; a play at the end starts again from
    // the beginning. Throws MedienFehler when nothing is open.
    void Play();
    // Stops where the tune is. Throws MedienFehler when nothing is open.
    void Stop();
    // Releases the tune; afterwards the player is not open.
    void Close();

    Modus Mode() const;

signals:
    // Delivered on the thread of this object (the user-interface thread)
    // when a command that asked for it completes: the tune has ended, or the
    // play was stopped, closed or replaced by another play.
    void OnNotify();

private:
    enum class Befehl { Play, Stop };
    bool WillNotify(Befehl befehl);
    void BeendeWartendenPlay();
    void MusikZuEnde(std::uint64_t spielNr);
    void NeuesSpiel();
    static void MusikFertigHaken();

    QString fileName_;
    QString soundFont_;
    QByteArray daten_; // the open tune's bytes; SDL_mixer reads them while it plays
    _Mix_Music* musik_ = nullptr;
    int notifyGesetzt_ = -1; // -1 not set since the last command, else 0 or 1
    bool spielt_ = false;
    bool amEnde_ = true;         // the next play starts from the beginning
    bool wartetAufEnde_ = false; // the current play asked for a notification
};

} // namespace fesko
