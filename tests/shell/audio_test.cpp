// The game's sounds through the real SDL_mixer and FluidSynth, on SDL's dummy
// audio driver: the tune loops, tune items switch and silence it, a tune that
// cannot be played brings the error box and greys the submenu, effects play
// beside the music, and without a device nothing is ever opened.
#include "shell/audiogeraet.h"
#include "shell/klangdatei.h"
#include "shell/medienspieler.h"
#include "shell/musik.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sys/stat.h>

namespace fesko {
namespace {

// A format-0 MIDI file of `noten` quarter notes on the flute at `tempo`
// quarters per minute; FluidSynth adds two seconds of reverb tail to it.
QByteArray KleineMidi(int noten, int tempo) {
    // Literals that hold zero bytes are appended with an explicit length, because the plain
    // overload would stop at the first zero.
    QByteArray spur;
    // The tempo event holds microseconds per quarter in three bytes, high byte first: 120 gives
    // 500000, stored as 07 A1 20. A tempo of 0 would divide by zero, and one below 4 would not fit
    // into three bytes.
    const quint32 mikro = 60000000u / quint32(tempo);
    spur.append("\x00\xFF\x51\x03", 4);
    spur.append(char(mikro >> 16)).append(char(mikro >> 8)).append(char(mikro));
    spur.append("\x00\xC0\x49", 3); // flute
    // Each note lies two semitones above the one before, from 60 up. Data bytes must stay below
    // 128, so noten may be at most 34 (60 + 2 * 33 = 126).
    for (int i = 0; i < noten; ++i) {
        spur.append('\x00').append('\x90').append(char(60 + 2 * i)).append('\x50');
        // The delta time 83 60 is 3 * 128 + 96 = 480 ticks, exactly the time base 01 E0 in the
        // header, so each note lasts one quarter: 500 ms at tempo 120, 125 ms at 480.
        spur.append("\x83\x60", 2)
            .append('\x80')
            .append(char(60 + 2 * i))
            .append('\x40'); // 480 ticks
    }
    // These last four bytes are the end mark; the MidiPruefung cases cut them off or append data
    // behind them.
    spur.append("\x00\xFF\x2F\x00", 4);
    // Tests patch single bytes by their offset here: 0 MThd, 7 low byte of the header length, 9
    // format, 11 number of tracks, 12 and 13 time base, 14 MTrk, 21 low byte of the track length.
    // Changing this layout means changing those tests too.
    QByteArray datei("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
    datei.append("MTrk", 4);
    const auto n = quint32(spur.size());
    // MIDI stores lengths with the high byte first, unlike the WAV helper below. The length counts
    // only the events, not the eight bytes of the track header.
    datei.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return datei + spur;
}

// A mono 16-bit WAV file of a quiet sine tone.
QByteArray KleineWav(double sekunden) {
    const int rate = 22050;
    // With one channel of two bytes each, 0.5 s gives 11025 samples and 22050 data bytes.
    const int n = int(sekunden * rate);
    QByteArray d;
    // WAV numbers are stored low byte first, so both helpers shift upwards from the lowest byte.
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            d.append(char(v >> (8 * i)));
    };
    auto u16 = [&](quint16 v) { d.append(char(v)).append(char(v >> 8)); };
    d.append("RIFF");
    // The RIFF size counts everything after this field: 4 bytes of WAVE, 24 of the format chunk, 8
    // of the data header, then two per sample.
    u32(36 + 2 * n);
    d.append("WAVEfmt ");
    u32(16);
    // The first 1 means uncompressed PCM, the second one channel.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, then bytes per frame and bits per sample; the three must agree with the
    // rate and the two-byte mono samples.
    u32(2 * rate);
    u16(2);
    u16(16);
    d.append("data");
    u32(2 * n);
    // A step of 0.1 radians at 22050 samples per second makes a tone of about 351 Hz, and the
    // amplitude 3000 is under a tenth of full scale.
    for (int i = 0; i < n; ++i)
        u16(quint16(qint16(3000 * std::sin(i * 0.1))));
    return d;
}

// The file is closed when f goes out of scope, so its content is on the disk when the call
// returns. A failed assertion leaves only this function; the calling test is marked as failed but
// runs on.
void Schreibe(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(daten);
}

// What the error box showed, read while it was open.
struct Fehlerbox {
    QString titel, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList knoepfe;
    QPoint ecke;
};

// Answers the next modal message box with its OK button and records it.
class BoxBeantworter {
public:
    // A modal box runs its own event loop, in which this timer goes on firing; that is how a box
    // can be answered while the code that opened it still waits. The object must therefore exist
    // before a test triggers anything that may open a box.
    BoxBeantworter() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Its place is final once it is on the screen.
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            Fehlerbox f;
            f.titel = box->windowTitle();
            f.text = box->text();
            f.icon = box->icon();
            // Button texts may carry a mnemonic mark, which is taken out so that the recorded name
            // is plain, as in "OK".
            for (auto* k : box->buttons())
                f.knoepfe << k->text().remove('&');
            f.ecke = box->pos();
            // The box is recorded before it is clicked, since the click closes it. Without an OK
            // button it is rejected instead, so that a test cannot hang in the modal loop.
            boxen.push_back(f);
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        });
        timer_.start();
    }
    std::vector<Fehlerbox> boxen;
    // The boxes answered once `n` have come (an error box opens after the
    // event that caused it), at most after five seconds, and a moment later,
    // so that one box too many would be counted too.
    std::size_t Gezaehlt(std::size_t n) {
        // A timeout is no error here: the returned count tells the caller what came. With n = 0
        // the condition holds at once, and only the short wait below remains to catch an
        // unexpected box.
        static_cast<void>(QTest::qWaitFor([&] { return boxen.size() >= n; }, 5000));
        QTest::qWait(30);
        return boxen.size();
    }

private:
    // As a member the timer dies with the object, so its lambda cannot run on a destroyed one.
    QTimer timer_;
};

class AudioTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, and so before SDL reads the variable to pick
    // its driver. A driver already named in the environment is kept.
    static void SetUpTestSuite() {
        // Never a real sound card in tests, even when started by hand.
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        // Tests that play effects change the working folder, so the old one is kept for TearDown.
        alterOrdner = QDir::currentPath();
        // The error box is placed relative to this window, so a position away from the origin
        // makes a wrong reference point show up in the test.
        fenster.move(200, 100);
        menue.TonAn = new QAction("&Ton an", &fenster);
        menue.TonAn->setCheckable(true);
        menue.TonAn->setChecked(true);
        menue.SoundAuswahl = new QMenu("So&und an", &fenster);
        // An action group is exclusive by default: checking one of the three tune items unchecks
        // the others, on which the tests of the marks rely.
        auto* gruppe = new QActionGroup(menue.SoundAuswahl);
        menue.KeinSound = menue.SoundAuswahl->addAction("&Kein Sound");
        menue.MelodieNr1 = menue.SoundAuswahl->addAction("Sound Nr. &1");
        menue.MelodieNr2 = menue.SoundAuswahl->addAction("Sound Nr. &2");
        for (auto* a : {menue.KeinSound, menue.MelodieNr1, menue.MelodieNr2}) {
            a->setCheckable(true);
            gruppe->addAction(a);
        }
        menue.KeinSound->setChecked(true);
        // Several tests set this to 0 later to play the machine without a sound device.
        einstellungen.SoundGeraet = AnzahlAudiogeraete() > 0 ? 1 : 0;
        ASSERT_EQ(einstellungen.SoundGeraet, 1) << "the dummy driver counts as one device";
    }

    // The order matters: the Musik object goes first, so that nothing of it is left when the audio
    // is closed. The working folder is restored before the temporary one is deleted along with the
    // fixture.
    void TearDown() override {
        musik.reset();
        SchliesseAudio();
        QDir::setCurrent(alterOrdner);
    }

    Musik& Neu(const QString& start) {
        // The new object is built before the assignment destroys the old one, so in a loop both
        // exist for a moment. A test that needs the old one gone first resets it itself.
        musik = std::make_unique<Musik>(einstellungen, start, &fenster, menue);
        return *musik;
    }
    Musik& Neu() { return Neu(ordner.path()); }

    QString Pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }

    // Only valid after Neu(), as it reads through the pointer.
    Medienspieler::Modus Modus() { return musik->MediaPlayer().Mode(); }

    QTemporaryDir ordner;
    QString alterOrdner;
    QWidget fenster;
    SoundMenue menue;
    Klangwerte einstellungen;
    // Declared last and so destroyed first, since it is built from the window, the menu and the
    // settings above.
    std::unique_ptr<Musik> musik;
};

TEST_F(AudioTest, TheDeviceStartsWithTheFirstSoundAndStopsWhenAllIsQuiet) {
    EXPECT_GE(AnzahlAudiogeraete(), 1);
    EXPECT_FALSE(AudioSystemLaeuft()) << "counting the devices leaves no audio thread behind";
    Schreibe(Pfad("ton1.wav"), KleineWav(0.05));
    Schreibe(Pfad("harm.mid"), KleineMidi(8, 120));
    // Effects are given by bare name and looked up in the working folder, while tunes come from
    // the start folder passed to Neu().
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    Neu();
    musik->SetzeRuhepause(200);
    EXPECT_FALSE(AudioSystemLaeuft()) << "nothing is started before a sound is needed";
    musik->KeinSoundClick();
    EXPECT_FALSE(AudioSystemLaeuft()) << "silencing no tune needs no device";

    musik->Effekt("ton1.wav");
    EXPECT_TRUE(AudioGeoeffnet()) << "the first effect opens the device";
    ASSERT_TRUE(QTest::qWaitFor([] { return !AudioSystemLaeuft(); }, 5000))
        << "the device closes once the effect has ended";

    // A tune keeps the device open for as long as it plays; its stop lets it go.
    menue.MelodieNr1->trigger();
    ASSERT_EQ(Modus(), Medienspieler::Modus::Spielt);
    musik->Effekt("ton1.wav");
    // Longer than both the 200 ms set above and the effect of 50 ms, so a device that closed after
    // the effect in spite of the running tune would be noticed.
    QTest::qWait(600);
    EXPECT_TRUE(AudioGeoeffnet());
    EXPECT_EQ(Modus(), Medienspieler::Modus::Spielt);
    musik->StopSound();
    ASSERT_TRUE(QTest::qWaitFor([] { return !AudioSystemLaeuft(); }, 5000));

    // Reopened, the effect read before still plays (from memory).
    ASSERT_TRUE(QFile::remove(Pfad("ton1.wav")));
    int pieptoene = 0;
    musik->SetzePiep([&] { ++pieptoene; });
    musik->Effekt("ton1.wav");
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(pieptoene, 0);
}

TEST_F(AudioTest, TheEndOfTheTuneStartsItAgainAndAgain) {
    Schreibe(Pfad("harm.mid"), KleineMidi(2, 480)); // a quarter second of notes
    Neu();
    // The spy is set up before the tune starts, so no end can be missed.
    QSignalSpy enden(&musik->MediaPlayer(), &Medienspieler::OnNotify);
    menue.MelodieNr1->trigger();
    EXPECT_EQ(einstellungen.Melodie, 1);
    EXPECT_TRUE(menue.MelodieNr1->isChecked());
    ASSERT_EQ(Modus(), Medienspieler::Modus::Spielt);
    EXPECT_EQ(musik->MediaPlayer().FileName(), ordner.path() + "/harm.mid");

    for (int runde = 1; runde <= 2; ++runde) {
        // The count goes up by one for each end, so round 2 is reached only if the tune really
        // started again after round 1. The ten seconds leave room for the reverb tail.
        ASSERT_TRUE(QTest::qWaitFor([&] { return enden.count() >= runde; }, 10000))
            << "no end notification in round " << runde;
        EXPECT_EQ(Modus(), Medienspieler::Modus::Spielt) << "the tune did not start again";
        EXPECT_TRUE(Mix_PlayingMusic());
    }
    // Silenced, the tune stays silent: the stop raises no notification that
    // could start it again.
    musik->StopSound();
    EXPECT_EQ(Modus(), Medienspieler::Modus::NichtOffen);
    // The wait runs the event loop, so a notification still queued would be delivered now and
    // could show its effect.
    QTest::qWait(100);
    EXPECT_EQ(Modus(), Medienspieler::Modus::NichtOffen);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, TheOtherTuneStopsTheFirstAndPlaysFromItsBeginning) {
    Schreibe(Pfad("harm.mid"), KleineMidi(8, 120)); // 4 s of notes
    Schreibe(Pfad("reg1.mid"), KleineMidi(3, 120)); // 1.5 s of notes
    Neu();
    menue.MelodieNr1->trigger();
    ASSERT_EQ(Modus(), Medienspieler::Modus::Spielt);
    QTest::qWait(300);

    // Created only after the first tune has started, so the counts below begin with the switch:
    // the first report belongs to the aborted tune, the second to the new one.
    QSignalSpy enden(&musik->MediaPlayer(), &Medienspieler::OnNotify);
    QElapsedTimer seitWahl;
    seitWahl.start();
    menue.MelodieNr2->trigger();
    EXPECT_EQ(einstellungen.Melodie, 2);
    EXPECT_TRUE(menue.MelodieNr2->isChecked());
    EXPECT_FALSE(menue.MelodieNr1->isChecked());
    EXPECT_EQ(musik->MediaPlayer().FileName(), ordner.path() + "/reg1.mid");
    EXPECT_EQ(Modus(), Medienspieler::Modus::Spielt);

    // The first tune's aborted play reports after the switch; that report
    // must not disturb the second tune.
    ASSERT_TRUE(QTest::qWaitFor([&] { return enden.count() >= 1; }, 1000));
    EXPECT_EQ(musik->MediaPlayer().FileName(), ordner.path() + "/reg1.mid");
    EXPECT_EQ(Modus(), Medienspieler::Modus::Spielt);

    // Its own end comes only after all of its notes: it started at the beginning.
    ASSERT_TRUE(QTest::qWaitFor([&] { return enden.count() >= 2; }, 10000));
    // Three quarters at tempo 120 take 3 * 500 ms.
    EXPECT_GE(seitWahl.elapsed(), 1500);
}

TEST_F(AudioTest, ChoosingThePlayingTuneAgainRestartsIt) {
    Schreibe(Pfad("harm.mid"), KleineMidi(4, 120)); // 2 s of notes
    Neu();
    menue.MelodieNr1->trigger();
    // By now 1.2 of the 2 seconds of notes are over, so merely playing on would leave only 0.8
    // seconds of them.
    QTest::qWait(1200);
    QSignalSpy enden(&musik->MediaPlayer(), &Medienspieler::OnNotify);
    QElapsedTimer seitWahl;
    seitWahl.start();
    menue.MelodieNr1->trigger();
    EXPECT_EQ(Modus(), Medienspieler::Modus::Spielt);
    // One report for the aborted play, then the end of the new one, which
    // cannot come before the whole tune has sounded again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return enden.count() >= 2; }, 10000));
    EXPECT_GE(seitWahl.elapsed(), 2000);
}

TEST_F(AudioTest, NoSoundOnlyMovesTheMarkWhenNothingPlays) {
    Schreibe(Pfad("harm.mid"), KleineMidi(2, 120));
    struct Fall {
        std::uint8_t melodie;
        QAction* markiert;
    };
    for (const Fall& fall : {Fall{0, menue.KeinSound}, Fall{1, menue.MelodieNr1}}) {
        SCOPED_TRACE(int(fall.melodie));
        einstellungen.Melodie = fall.melodie; // a tune chosen, but halted (e.g. after a game end)
        // setChecked moves the mark without sending triggered, so the tune counts as chosen but is
        // not started. In the first case the item clicked below is thus already marked.
        fall.markiert->setChecked(true);
        Neu();
        BoxBeantworter antwort;
        menue.KeinSound->trigger();
        EXPECT_TRUE(menue.KeinSound->isChecked());
        EXPECT_FALSE(menue.MelodieNr1->isChecked());
        EXPECT_EQ(einstellungen.Melodie, 0);
        EXPECT_EQ(Modus(), Medienspieler::Modus::NichtOffen);
        EXPECT_TRUE(menue.SoundAuswahl->menuAction()->isEnabled());
        QTest::qWait(50);
        EXPECT_EQ(antwort.Gezaehlt(0), 0u);
        EXPECT_FALSE(AudioGeoeffnet()) << "stopping a halted tune needs no device";
    }
}

TEST_F(AudioTest, AnUnplayableTuneShowsTheErrorBoxEveryTimeAndGreysTheSubmenu) {
    struct Fall {
        const char* name;
        std::optional<QByteArray> inhalt; // nothing: the file is missing
        QString start;                    // empty: the temporary folder
    };
    QByteArray zweiSpurenImKopf = KleineMidi(2, 120);
    // Byte 11 is the low byte of the track count; format 0 allows just one track.
    zweiSpurenImKopf[11] = 2;
    QByteArray abgeschnitten = KleineMidi(4, 120);
    // The cut takes the end mark (4 bytes), the last note-off (5) and the final byte of the last
    // note-on, while the track header still states the full length.
    abgeschnitten.chop(10);
    const Fall faelle[] = {
        {"fehlt", std::nullopt, {}},
        {"leer", QByteArray(), {}},
        {"keine MIDI-Datei",
         QByteArray("RIFF\x24\x00\x00\x00WAVEfmt nothing to hear here", 36),
         {}},
        {"Kopf nennt zwei Spuren", zweiSpurenImKopf, {}},
        {"abgeschnitten", abgeschnitten, {}},
        {"Startordner endet mit Trenner", std::nullopt, ordner.path() + "/"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The file of the round before must go, or the case of the missing file would find it.
        QFile::remove(Pfad("reg1.mid"));
        if (fall.inhalt)
            Schreibe(Pfad("reg1.mid"), *fall.inhalt);
        // The failure of the round before has greyed the submenu; without this reset the check
        // below would pass even if nothing were greyed.
        menue.SoundAuswahl->setEnabled(true);
        menue.SoundAuswahl->menuAction()->setEnabled(true);
        const QString start = fall.start.isEmpty() ? ordner.path() : fall.start;
        Neu(start);
        BoxBeantworter antwort;
        menue.MelodieNr2->trigger();
        ASSERT_EQ(antwort.Gezaehlt(1), 1u);
        const Fehlerbox& box = antwort.boxen[0];
        EXPECT_EQ(box.titel, "Fehler");
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.knoepfe, QStringList{"OK"});
        // The path is the start folder, a slash and the name, simply joined: a start folder that
        // ends with a slash shows up with two of them in the text.
        EXPECT_EQ(box.text, "Datei " + start + "/reg1.mid\n\nkonnte nicht gefunden werden.");
        EXPECT_EQ(box.ecke, fenster.pos() + QPoint(150, 180));
        EXPECT_FALSE(menue.SoundAuswahl->menuAction()->isEnabled());
        // The choice is kept although the tune failed, which is why StartSound below tries the
        // same one again.
        EXPECT_EQ(einstellungen.Melodie, 2);
        EXPECT_TRUE(menue.MelodieNr2->isChecked());
        EXPECT_NE(Modus(), Medienspieler::Modus::Spielt);

        // The next start tries again and fails again; stopping stays silent.
        musik->StopSound();
        musik->StartSound();
        // One box from the click and one from StartSound; a third would mean that StopSound had
        // reported something too.
        EXPECT_EQ(antwort.Gezaehlt(2), 2u);
    }
}

TEST_F(AudioTest, TheErrorBoxStaysOnTheScreen) {
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    ASSERT_NE(bildschirm, nullptr);
    const QRect frei = bildschirm->availableGeometry();
    // From here the usual offset of (150, 180) would put the box 90 pixels beyond the right edge
    // and 140 below the lower one, so it has to be moved. No tune is written in this test, which
    // makes the click fail.
    fenster.move(frei.right() - 60, frei.bottom() - 40);
    Neu();
    BoxBeantworter antwort;
    menue.MelodieNr1->trigger();
    ASSERT_EQ(antwort.Gezaehlt(1), 1u);
    EXPECT_LT(antwort.boxen[0].ecke.x(), frei.right() - 60 + 150);
    EXPECT_GE(antwort.boxen[0].ecke.x(), frei.left());
    EXPECT_LT(antwort.boxen[0].ecke.y(), frei.bottom() - 40 + 180);
    EXPECT_GE(antwort.boxen[0].ecke.y(), frei.top());
}

TEST_F(AudioTest, WithoutASoundfontTheTuneCannotPlay) {
    Schreibe(Pfad("harm.mid"), KleineMidi(2, 120));
    Neu();
    // The tune itself is sound, so only the missing soundfont can cause the failure; the player
    // shows the same text as for a missing file.
    musik->MediaPlayer().SetSoundFont(ordner.filePath("fehlt.sf2"));
    BoxBeantworter antwort;
    menue.MelodieNr1->trigger();
    ASSERT_EQ(antwort.Gezaehlt(1), 1u);
    EXPECT_EQ(antwort.boxen[0].text,
              "Datei " + ordner.path() + "/harm.mid\n\nkonnte nicht gefunden werden.");
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, EffectsPlayBesideTheMusicAndANewOneCutsOffTheOld) {
    Schreibe(Pfad("harm.mid"), KleineMidi(8, 120));
    Schreibe(Pfad("lang.wav"), KleineWav(2.0));
    Schreibe(Pfad("kurz.wav"), KleineWav(0.5));
    ASSERT_TRUE(QDir::setCurrent(ordner.path())) << "effects are found by bare name";
    Neu();
    menue.MelodieNr1->trigger();
    ASSERT_EQ(Modus(), Medienspieler::Modus::Spielt);

    musik->Effekt("lang.wav");
    // Channel -1 asks for the number of all playing channels; music is not among them.
    EXPECT_EQ(Mix_Playing(-1), 1);
    musik->Effekt("kurz.wav");
    EXPECT_EQ(Mix_Playing(-1), 1) << "the long effect must have been cut off";
    ASSERT_NE(Mix_GetChunk(0), nullptr);
    int frequenz = 0, kanaele = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequenz, &format, &kanaele);
    // The chunk is held in the format of the opened device, so its length in bytes is divided by
    // rate, channels and two bytes per sample. At 44100 Hz in stereo, half a second is 88200 /
    // (44100 * 2 * 2) = 0.5.
    const double sekunden = double(Mix_GetChunk(0)->alen) / (frequenz * kanaele * 2);
    EXPECT_NEAR(sekunden, 0.5, 0.05) << "the channel holds the newer, shorter effect";
    EXPECT_EQ(Modus(), Medienspieler::Modus::Spielt) << "effects never touch the music";

    // A missing or broken file only beeps.
    Schreibe(Pfad("kaputt.wav"), QByteArray("RIFF but not really"));
    musik->Effekt("fehlt.wav");
    musik->Effekt("kaputt.wav");
    EXPECT_EQ(Modus(), Medienspieler::Modus::Spielt);
}

// What can stand where a sound file belongs instead of a regular file of
// sane size; opening any of them must neither hang nor play.
enum class Ersatz { Pipe, Ordner, Riesig };

void SetzeErsatz(const QString& pfad, Ersatz art, const QByteArray& echt) {
    QFile::remove(pfad);
    switch (art) {
    case Ersatz::Pipe:
        // Opening a pipe for reading normally blocks until someone writes to it, and nobody does
        // here.
        ASSERT_EQ(mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        break;
    case Ersatz::Ordner:
        ASSERT_TRUE(QDir().mkdir(pfad));
        break;
    case Ersatz::Riesig: {
        // The real sound followed by zeros up to one byte over the limit.
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(echt);
        // Growing the file fills it with zeros. As it starts with a playable sound, only its size
        // can be the ground for refusing it.
        ASSERT_TRUE(f.resize(KlangdateiHoechstgroesse + 1));
        break;
    }
    }
}

TEST_F(AudioTest, ANonRegularOrHugeSoundFileActsLikeAMissingOne) {
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    const struct {
        Ersatz art;
        const char* name;
    } arten[] = {{Ersatz::Pipe, "Pipe"}, {Ersatz::Ordner, "Ordner"}, {Ersatz::Riesig, "riesig"}};
    for (const auto& art : arten) {
        for (const char* datei : {"harm.mid", "reg1.mid", "ton1.wav", "ton2.wav"}) {
            SCOPED_TRACE(std::string(art.name) + " als " + datei);
            const QString pfad = Pfad(datei);
            const bool tune = QString::fromLatin1(datei).endsWith(".mid");
            // The content matters only for the oversized file; a pipe and a folder ignore it.
            SetzeErsatz(pfad, art.art, tune ? KleineMidi(2, 120) : KleineWav(0.2));
            menue.SoundAuswahl->menuAction()->setEnabled(true);
            Neu();
            int pieptoene = 0;
            musik->SetzePiep([&] { ++pieptoene; });
            BoxBeantworter antwort;
            if (tune) {
                (QString::fromLatin1(datei) == "harm.mid" ? menue.MelodieNr1 : menue.MelodieNr2)
                    ->trigger();
                // Tunes report a failure by the box and effects by the beep; each branch also
                // checks that nothing plays.
                ASSERT_EQ(antwort.Gezaehlt(1), 1u);
                EXPECT_EQ(antwort.boxen[0].text,
                          "Datei " + pfad + "\n\nkonnte nicht gefunden werden.");
                EXPECT_FALSE(menue.SoundAuswahl->menuAction()->isEnabled());
                EXPECT_FALSE(Mix_PlayingMusic());
            } else {
                musik->Effekt(datei);
                EXPECT_EQ(pieptoene, 1) << "the effect beeps as for a missing file";
                EXPECT_EQ(Mix_Playing(-1), 0);
                EXPECT_EQ(antwort.Gezaehlt(0), 0u);
            }
            musik->KeinSoundClick();
            // Destroyed before pieptoene goes out of scope, as the beep function holds a reference
            // to it.
            musik.reset();
            // remove takes away the pipe or the file, rmdir the folder; the call that does not fit
            // simply fails.
            QFile::remove(pfad);
            QDir().rmdir(pfad);
        }
    }
}

TEST(Klangdatei, ReadsRegularFilesUpToTheLimitAndNothingElse) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("ton.wav");
    Schreibe(pfad, QByteArray(100, 'x'));
    // The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99.
    ASSERT_TRUE(LeseKlangdatei(pfad, 100));
    EXPECT_EQ(*LeseKlangdatei(pfad, 100), QByteArray(100, 'x'));
    EXPECT_FALSE(LeseKlangdatei(pfad, 99)) << "one byte over the limit";
    Schreibe(pfad, QByteArray());
    // The result is an optional, so an empty file (a value without bytes) differs from an
    // unreadable one (no value).
    ASSERT_TRUE(LeseKlangdatei(pfad)) << "an empty regular file is read (and then refused)";
    EXPECT_TRUE(LeseKlangdatei(pfad)->isEmpty());
    EXPECT_FALSE(LeseKlangdatei(ordner.filePath("fehlt.wav")));
    // A link to a regular file is followed; a link to a pipe is not waited on.
    Schreibe(pfad, QByteArray("RIFF"));
    ASSERT_TRUE(QFile::link(pfad, ordner.filePath("verweis.wav")));
    EXPECT_EQ(LeseKlangdatei(ordner.filePath("verweis.wav")), QByteArray("RIFF"));
    ASSERT_EQ(mkfifo(QFile::encodeName(ordner.filePath("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(ordner.filePath("pipe"), ordner.filePath("pipeverweis.wav")));
    EXPECT_FALSE(LeseKlangdatei(ordner.filePath("pipeverweis.wav")));
}

TEST_F(AudioTest, EffectsAreReadOnceAndABrokenOneBeepsEveryTime) {
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    Schreibe(Pfad("ton1.wav"), KleineWav(0.3));
    Schreibe(Pfad("ton2.wav"), QByteArray("RIFF but not really"));
    Neu();
    int pieptoene = 0;
    musik->SetzePiep([&] { ++pieptoene; });
    musik->Effekt("ton1.wav");
    EXPECT_EQ(Mix_Playing(0), 1);
    musik->Effekt("ton2.wav");
    EXPECT_EQ(pieptoene, 1);
    musik->Effekt("ton2.wav");
    EXPECT_EQ(pieptoene, 2) << "a broken effect beeps again once it is known";

    // The good effect plays from memory: gone from the disk, it still sounds.
    ASSERT_TRUE(QFile::remove(Pfad("ton1.wav")));
    // Silences the channel first, so that the check below can only be met by a new start of the
    // effect.
    Mix_HaltChannel(-1);
    musik->Effekt("ton1.wav");
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(pieptoene, 2);
    // And with the device absent, nothing plays and nothing beeps.
    einstellungen.SoundGeraet = 0;
    musik->Effekt("ton2.wav");
    EXPECT_EQ(pieptoene, 2);
}

TEST_F(AudioTest, WithoutADeviceNothingIsEverOpened) {
    einstellungen.SoundGeraet = 0;
    Schreibe(Pfad("harm.mid"), KleineMidi(2, 120));
    Schreibe(Pfad("ton1.wav"), KleineWav(0.3));
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    Neu();
    BoxBeantworter antwort;
    menue.MelodieNr1->trigger();
    EXPECT_EQ(einstellungen.Melodie, 1);
    musik->StartSound();
    musik->Effekt("ton1.wav");
    musik->StopSound();
    // Called by hand as if a tune had just ended, which would otherwise start the chosen tune
    // again.
    musik->MediaPlayerNotify();
    QTest::qWait(50);
    EXPECT_EQ(antwort.Gezaehlt(0), 0u);
    EXPECT_EQ(Modus(), Medienspieler::Modus::NichtOffen);
    EXPECT_FALSE(AudioGeoeffnet());
}

TEST_F(AudioTest, TonAnOnlyTogglesTheEffectSwitch) {
    Schreibe(Pfad("harm.mid"), KleineMidi(8, 120));
    Neu();
    menue.MelodieNr1->trigger();
    EXPECT_TRUE(musik->TonAn());
    // Here the handler is called directly and has to move the mark itself; the trigger below takes
    // the way of a real click.
    musik->TonAnClick();
    EXPECT_FALSE(musik->TonAn());
    EXPECT_FALSE(menue.TonAn->isChecked());
    EXPECT_EQ(Modus(), Medienspieler::Modus::Spielt);
    menue.TonAn->trigger(); // the menu item toggles itself
    EXPECT_TRUE(musik->TonAn());
}

TEST_F(AudioTest, ThePlayerKeepsItsPlaceAndRewindsAtTheEnd) {
    Schreibe(Pfad("kurz.mid"), KleineMidi(1, 480));
    Medienspieler spieler;
    EXPECT_THROW(spieler.Play(), MedienFehler);
    EXPECT_THROW(spieler.Stop(), MedienFehler);
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::NichtOffen);
    spieler.SetFileName(Pfad("kurz.mid"));
    spieler.Open();
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::Gestoppt);

    QSignalSpy enden(&spieler, &Medienspieler::OnNotify);
    spieler.Play();
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::Spielt);
    spieler.Stop(); // aborts the play: its notification follows, queued
    // The notification is queued and no event loop has run since Stop, so it cannot have arrived
    // yet.
    EXPECT_EQ(enden.count(), 0);
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::Gestoppt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return enden.count() == 1; }, 1000));

    // This holds for the next Play only: the one after it notifies again without being told to.
    spieler.SetNotify(false);
    spieler.Play(); // resumes; asks for no notification
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::Spielt);
    // As this play sends no notification, its end can be seen only by asking for the mode.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return spieler.Mode() == Medienspieler::Modus::Gestoppt; }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(enden.count(), 1);

    spieler.Play(); // at the end: from the beginning, with a notification
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::Spielt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return enden.count() == 2; }, 10000));
    spieler.Close();
    EXPECT_EQ(spieler.Mode(), Medienspieler::Modus::NichtOffen);
}

TEST(MidiPruefung, AcceptsWellFormedFilesAndNamesWhatIsWrong) {
    const QByteArray gut = KleineMidi(2, 120);
    EXPECT_EQ(PruefeMidiDatei(gut), QString());

    // Gives a copy of the good file with one byte changed, so that each case differs from it in a
    // single place.
    auto mit = [&](int stelle, char wert) {
        QByteArray d = gut;
        d[stelle] = wert;
        return d;
    };
    // The track consists of the end mark alone, so it is well formed but lasts no time at all.
    QByteArray nurEnde("MThd\0\0\0\6\0\0\0\1\1\xE0MTrk\0\0\0\4\0\xFF\x2F\0", 26);
    QByteArray ohneEnde = gut;
    ohneEnde.chop(4);
    // The track length is corrected along with the cut, from 32 to 28, so that the missing end
    // mark is the only thing wrong. The low byte is enough for such short tracks.
    ohneEnde[21] = char(ohneEnde[21] - 4);
    QByteArray hinterDemEnde = gut + QByteArray("\0\x90\x40\x40", 4);
    // Likewise raised from 32 to 36, so that the extra event lies inside the track but behind its
    // end mark.
    hinterDemEnde[21] = char(hinterDemEnde[21] + 4);
    struct Fall {
        const char* name;
        QByteArray daten;
    };
    // A time base of 0 needs both of its bytes cleared. The overlong track claims 127 bytes where
    // 32 follow.
    const Fall faelle[] = {
        {"leer", QByteArray()},
        {"kein MThd", mit(0, 'X')},
        {"Kopflaenge zu kurz", mit(7, 5)},
        {"Format 3", mit(9, 3)},
        {"keine Spur", mit(11, 0)},
        {"Format 0 mit zwei Spuren", mit(11, 2)},
        {"Zeitbasis 0", mit(12, 0).replace(13, 1, QByteArray(1, '\0'))},
        {"Spur zu lang angegeben", mit(21, char(0x7F))},
        {"MTrk fehlt", mit(14, 'X')},
        {"ohne Ende-Markierung", ohneEnde},
        {"Daten hinter dem Ende", hinterDemEnde},
        {"keine Spielzeit", nurEnde},
        {"Text", QByteArray("just some text, not a tune at all")},
    };
    // The check returns an empty text for a good file and the objection otherwise; only its
    // presence is tested, not its wording.
    for (const Fall& fall : faelle)
        EXPECT_NE(PruefeMidiDatei(fall.daten), QString()) << fall.name;
}

TEST(MidiPruefung, TheGamesOwnTunesAreWellFormed) {
    // The build writes them beside the programs, the tests' working folder.
    for (const char* name : {"harm.mid", "reg1.mid"}) {
        // The skip leaves the test at once, so if the first tune is missing the second is not
        // looked at either.
        QFile f(QString::fromLatin1(name));
        if (!f.open(QIODevice::ReadOnly))
            GTEST_SKIP() << name << " not built (target fesko_assets)";
        EXPECT_EQ(PruefeMidiDatei(f.readAll()), QString()) << name;
    }
}

} // namespace
} // namespace fesko
