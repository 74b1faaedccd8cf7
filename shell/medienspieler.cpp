#include "medienspieler.h"

#include "audiogeraet.h"
#include "klangdatei.h"
#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

namespace fesko {

namespace {

// SDL_mixer has one music channel, so one player at a time owns it; the end
// hook, which runs on the audio thread, finds that player here. The lock
// guards both values; no SDL call is ever made while holding it, because the
// hook runs under SDL's own audio lock.
std::mutex hakenSperre;
Medienspieler* aktiverSpieler = nullptr;
// Counts the plays started; an end report carries the number of its play,
// so a report that arrives after a newer play began is ignored.
std::uint64_t spielNummer = 0;

std::uint32_t Gross32(const QByteArray& d, qsizetype i) {
    return std::uint32_t(std::uint8_t(d[i])) << 24 | std::uint32_t(std::uint8_t(d[i + 1])) << 16 |
           std::uint32_t(std::uint8_t(d[i + 2])) << 8 | std::uint32_t(std::uint8_t(d[i + 3]));
}

unsigned Gross16(const QByteArray& d, qsizetype i) {
    return unsigned(std::uint8_t(d[i])) << 8 | unsigned(std::uint8_t(d[i + 1]));
}

// Walks the events of one track chunk [anfang, ende). Returns the track's
// length in ticks, or -1 with a reason when the track is malformed.
long long PruefeSpur(const QByteArray& d, qsizetype anfang, qsizetype ende, QString& grund) {
    qsizetype i = anfang;
    auto variabel = [&](std::uint32_t& wert) {
        wert = 0;
        for (int n = 0; n < 4; ++n) {
            if (i >= ende)
                return false;
            const auto b = std::uint8_t(d[i++]);
            wert = (wert << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    };
    long long ticks = 0;
    unsigned status = 0;
    while (i < ende) {
        std::uint32_t delta = 0;
        if (!variabel(delta) || i >= ende) {
            grund = QStringLiteral("Spur bricht mitten in einem Ereignis ab");
            return -1;
        }
        ticks += delta;
        const auto b = std::uint8_t(d[i]);
        if (b & 0x80) {
            status = b;
            ++i;
        } else if (status == 0) {
            grund = QStringLiteral("Ereignis ohne Status");
            return -1;
        }
        if (status == 0xFF) {
            if (i >= ende) {
                grund = QStringLiteral("Spur bricht mitten in einem Ereignis ab");
                return -1;
            }
            const auto art = std::uint8_t(d[i++]);
            std::uint32_t laenge = 0;
            if (!variabel(laenge) || laenge > std::uint64_t(ende - i)) {
                grund = QStringLiteral("Meta-Ereignis reicht über das Spurende hinaus");
                return -1;
            }
            i += laenge;
            status = 0;
            if (art == 0x2F)
                return i == ende ? ticks
                                 : (grund = QStringLiteral("Daten hinter dem Spurende"), -1);
        } else if (status == 0xF0 || status == 0xF7) {
            std::uint32_t laenge = 0;
            if (!variabel(laenge) || laenge > std::uint64_t(ende - i)) {
                grund = QStringLiteral("Systemnachricht reicht über das Spurende hinaus");
                return -1;
            }
            i += laenge;
            status = 0;
        } else if (status >= 0xF0) {
            grund = QStringLiteral("unzulässiges Ereignis in der Spur");
            return -1;
        } else {
            const int bytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            for (int n = 0; n < bytes; ++n, ++i) {
                if (i >= ende || (std::uint8_t(d[i]) & 0x80)) {
                    grund = QStringLiteral("unvollständiges Kanalereignis");
                    return -1;
                }
            }
        }
    }
    grund = QStringLiteral("Spur ohne Ende-Markierung");
    return -1;
}

} // namespace

QString PruefeMidiDatei(const QByteArray& d) {
    if (d.size() < 14 || !d.startsWith("MThd"))
        return QStringLiteral("kein MIDI-Kopf (MThd)");
    const std::uint32_t kopfLaenge = Gross32(d, 4);
    if (kopfLaenge < 6 || kopfLaenge > std::uint64_t(d.size() - 8))
        return QStringLiteral("MIDI-Kopf mit falscher Länge");
    const unsigned format = Gross16(d, 8);
    const unsigned spuren = Gross16(d, 10);
    if (format > 2)
        return QStringLiteral("unbekanntes MIDI-Format %1").arg(format);
    if (spuren == 0 || (format == 0 && spuren != 1))
        return QStringLiteral("unpassende Spurenzahl %1 für Format %2").arg(spuren).arg(format);
    if (Gross16(d, 12) == 0)
        return QStringLiteral("Zeitbasis 0");

    qsizetype pos = 8 + qsizetype(kopfLaenge);
    unsigned gefunden = 0;
    long long laengsteSpur = 0;
    while (d.size() - pos >= 8) {
        const std::uint32_t laenge = Gross32(d, pos + 4);
        if (laenge > std::uint64_t(d.size() - pos - 8))
            return QStringLiteral("Block reicht über das Dateiende hinaus");
        if (d.mid(pos, 4) == "MTrk") {
            ++gefunden;
            QString grund;
            const long long ticks = PruefeSpur(d, pos + 8, pos + 8 + laenge, grund);
            if (ticks < 0)
                return QStringLiteral("Spur %1: %2").arg(gefunden).arg(grund);
            laengsteSpur = std::max(laengsteSpur, ticks);
        }
        pos += 8 + qsizetype(laenge);
    }
    if (gefunden != spuren)
        return QStringLiteral("MIDI-Kopf nennt %1 Spuren, die Datei enthält %2")
            .arg(spuren)
            .arg(gefunden);
    if (laengsteSpur == 0)
        return QStringLiteral("keine Spielzeit");
    return {};
}

Medienspieler::Medienspieler(QObject* parent) : QObject(parent), soundFont_(StandardSoundFont()) {}

Medienspieler::~Medienspieler() {
    Close();
}

namespace {

bool Lesbar(const QString& pfad) {
    const QFileInfo info(pfad);
    return !pfad.isEmpty() && info.isFile() && info.isReadable();
}

} // namespace

QStringList Medienspieler::FesteSoundFonts() {
    return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2")};
}

QString Medienspieler::SucheSoundFont(const QByteArray& umgebung, const QStringList& feste) {
    QStringList gefunden;
    // Split by hand at ':' and ';': a regular expression would bring its
    // library's code into memory at every start, for a variable that is
    // rarely set.
    QString teil;
    const QString liste = QFile::decodeName(umgebung) + QLatin1Char(':');
    for (const QChar z : liste) {
        if (z != QLatin1Char(':') && z != QLatin1Char(';')) {
            teil += z;
            continue;
        }
        if (Lesbar(teil) && !gefunden.contains(teil))
            gefunden << teil;
        teil.clear();
    }
    if (!gefunden.isEmpty())
        return gefunden.join(QLatin1Char(';'));
    for (const QString& pfad : feste)
        if (Lesbar(pfad))
            return pfad;
    return {};
}

QString Medienspieler::StandardSoundFont() {
    return SucheSoundFont(qgetenv("SDL_SOUNDFONTS"), FesteSoundFonts());
}

void Medienspieler::Open() {
    Close();
    if (!QFileInfo::exists(fileName_))
        throw MedienFehler("Datei nicht gefunden: " + fileName_.toStdString());
    std::optional<QByteArray> daten = LeseKlangdatei(fileName_);
    if (!daten)
        throw MedienFehler("keine lesbare gewöhnliche Datei von höchstens 4 MiB: " +
                           fileName_.toStdString());
    if (const QString grund = PruefeMidiDatei(*daten); !grund.isEmpty())
        throw MedienFehler("keine abspielbare MIDI-Datei (" + grund.toStdString() + ")");
    const QStringList soundFonts = soundFont_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (soundFonts.isEmpty() || !std::all_of(soundFonts.begin(), soundFonts.end(), Lesbar))
        throw MedienFehler("kein General-MIDI-Soundfont vorhanden");
    if (!OeffneAudio())
        throw MedienFehler(std::string("kein Audiogerät: ") + AudioFehler());
    Mix_SetSoundFonts(QFile::encodeName(soundFont_).constData());
    // The tune plays from the checked bytes in memory: the file is never
    // opened a second time, where something else might stand by then.
    daten_ = std::move(*daten);
    musik_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(daten_.constData(), int(daten_.size())), 1);
    if (!musik_) {
        daten_.clear();
        throw MedienFehler(std::string("SDL_mixer kann die Datei nicht laden: ") + AudioFehler());
    }
    {
        const std::lock_guard sperre(hakenSperre);
        aktiverSpieler = this;
    }
    Mix_HookMusicFinished(&Medienspieler::MusikFertigHaken);
    amEnde_ = true;
    spielt_ = false;
    notifyGesetzt_ = -1;
}

void Medienspieler::SetNotify(bool an) {
    notifyGesetzt_ = an ? 1 : 0;
}

bool Medienspieler::WillNotify(Befehl befehl) {
    const bool will = notifyGesetzt_ < 0 ? befehl == Befehl::Play : notifyGesetzt_ == 1;
    notifyGesetzt_ = -1;
    return will;
}

void Medienspieler::BeendeWartendenPlay() {
    if (!wartetAufEnde_)
        return;
    wartetAufEnde_ = false;
    QMetaObject::invokeMethod(
        this, [this] { emit OnNotify(); }, Qt::QueuedConnection);
}

void Medienspieler::NeuesSpiel() {
    const std::lock_guard sperre(hakenSperre);
    ++spielNummer;
}

void Medienspieler::Play() {
    if (!musik_)
        throw MedienFehler("Play ohne geöffnetes Gerät");
    const bool notify = WillNotify(Befehl::Play);
    BeendeWartendenPlay(); // a play still waiting for its end is superseded
    if (!(spielt_ && Mix_PlayingMusic())) {
        // spielt_ without playing music: the tune has just ended and its end
        // report is still on its way; that counts as being at the end.
        if (amEnde_ || spielt_) {
            NeuesSpiel();
            if (Mix_PlayMusic(musik_, 1) != 0)
                throw MedienFehler(std::string("SDL_mixer spielt nicht: ") + AudioFehler());
            amEnde_ = false;
        } else {
            Mix_ResumeMusic();
        }
        spielt_ = true;
    }
    wartetAufEnde_ = notify;
}

void Medienspieler::Stop() {
    if (!musik_)
        throw MedienFehler("Stop ohne geöffnetes Gerät");
    const bool notify = WillNotify(Befehl::Stop);
    BeendeWartendenPlay(); // the play is aborted
    if (spielt_ && Mix_PlayingMusic())
        Mix_PauseMusic();
    else if (spielt_)
        amEnde_ = true;
    spielt_ = false;
    if (notify)
        QMetaObject::invokeMethod(
            this, [this] { emit OnNotify(); }, Qt::QueuedConnection);
}

void Medienspieler::Close() {
    notifyGesetzt_ = -1;
    if (!musik_)
        return;
    BeendeWartendenPlay();
    NeuesSpiel(); // the halt below reports an end that belongs to no play
    Mix_HaltMusic();
    Mix_FreeMusic(musik_);
    musik_ = nullptr;
    daten_.clear();
    spielt_ = false;
    amEnde_ = true;
    const std::lock_guard sperre(hakenSperre);
    if (aktiverSpieler == this)
        aktiverSpieler = nullptr;
}

Medienspieler::Modus Medienspieler::Mode() const {
    if (!musik_)
        return Modus::NichtOffen;
    return spielt_ && Mix_PlayingMusic() ? Modus::Spielt : Modus::Gestoppt;
}

void Medienspieler::MusikZuEnde(std::uint64_t nummer) {
    {
        const std::lock_guard sperre(hakenSperre);
        if (!musik_ || nummer != spielNummer)
            return;
    }
    spielt_ = false;
    amEnde_ = true;
    if (wartetAufEnde_) {
        wartetAufEnde_ = false;
        emit OnNotify();
    }
}

void Medienspieler::MusikFertigHaken() {
    // Runs on SDL's audio thread (or inside Mix_HaltMusic): only hand the news
    // to the player's own thread. Posting under the lock keeps the player from
    // being closed and destroyed meanwhile; its posted events die with it.
    const std::lock_guard sperre(hakenSperre);
    Medienspieler* spieler = aktiverSpieler;
    if (!spieler)
        return;
    const std::uint64_t nummer = spielNummer;
    QMetaObject::invokeMethod(
        spieler, [spieler, nummer] { spieler->MusikZuEnde(nummer); }, Qt::QueuedConnection);
}

} // namespace fesko
