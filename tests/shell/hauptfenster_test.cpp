// The playable game through real mouse and key events on the main window.
#include "dialoghilfen.h"
#include "play/fragetext.h"
#include "ruhe.h"
#include "rules/computer.h"
#include "rules/wiesen.h"
#include "shell/audiogeraet.h"
#include "shell/audiozaehlung.h"
#include "shell/hauptfenster.h"
#include "shell/namensfeld.h"
#include "shell/optionen.h"
#include "shell/spielfeld.h"
#include "view/palette.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPromise>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace fesko;

namespace {

struct FakeKlang : Klang {
    bool tonAn = true;
    std::vector<std::string> rufe;
    bool TonAn() const override { return tonAn; }
    void Effekt(const std::string& datei) override { rufe.push_back(datei); }
    void StartSound() override { rufe.push_back("Start"); }
    void StopSound() override { rufe.push_back("Stop"); }
    int Anzahl(const std::string& was) const {
        return static_cast<int>(std::count(rufe.begin(), rufe.end(), was));
    }
};

// Answers the next modal message box with `antwort` once it is open, and
// remembers what it showed.
struct Antworter {
    std::function<void(QMessageBox*)> antwort;
    int gesehen = 0;
    QString text, titel;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint pos;
    QStringList knoepfe;
    QString standard;

    void Warte() {
        QTimer::singleShot(0, [this] { Pruefe(); });
    }
    void Pruefe() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, [this] { Pruefe(); });
            return;
        }
        ++gesehen;
        text = box->text();
        titel = box->windowTitle();
        icon = box->icon();
        pos = box->pos();
        knoepfe.clear();
        for (auto* k : box->buttons())
            knoepfe << k->text();
        standard = box->defaultButton() ? box->defaultButton()->text() : QString();
        antwort(box);
    }
};

class Hauptfenster : public ::testing::Test {
public:
    FakeKlang klang;
    std::unique_ptr<TMainform> w;

    void Starte(const std::function<void(Einstellungen&)>& werte = {}, std::uint64_t seed = 1) {
        Startwerte s;
        s.seed = seed;
        s.bildschirm = QSize(1280, 1024);
        s.farbtiefe = 24;
        s.audioGeraete = 1;
        s.optionenBeimStart = false;
        s.klang = &klang;
        w = std::make_unique<TMainform>(s);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        if (werte) {
            werte(w->Werte());
            w->NewGameClick();
        }
        klang.rufe.clear();
    }

    Spielzustand& S() { return w->Zustand(); }
    Einstellungen& E() { return w->Werte(); }

    void Klick(int x, int y, Qt::MouseButton taste = Qt::LeftButton) {
        QTest::mouseClick(w->Spielfeld(), taste, {}, QPoint(x, y));
        test::WarteAufRuhe(*w);
    }
    void Taste(int key, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(w.get(), static_cast<Qt::Key>(key), mod);
        test::WarteAufRuhe(*w);
    }

    int SlotVon(int farbe) {
        for (int k = 1; k <= E().FarbZahl; ++k)
            if (SlotFarbe(E(), k) == farbe)
                return k;
        return 0;
    }
    void KlickeFarbe(int farbe) { Klick(SlotLinks(E(), SlotVon(farbe)) + 20, 470); }
    int ErsteErlaubte() {
        for (int k = 1; k <= E().FarbZahl; ++k) {
            const int c = SlotFarbe(E(), k);
            if (c != S().Spieler1.Farbe && c != S().Spieler2.Farbe)
                return c;
        }
        return 0;
    }
    // Player 1 by keyboard: the frame to the slot of `farbe`, then Enter.
    void WaehlePerTaste(int farbe) {
        const int ziel = SlotLinks(E(), SlotVon(farbe)) - 1;
        for (int i = 0; i < 8 && w->Bild().AuswahlRechteck(w->Rahmen().Slot()).x() != ziel; ++i)
            Taste(Qt::Key_Right);
        Taste(Qt::Key_Return);
    }
    QImage Namensstreifen() { return w->Bild().Kopie().copy(25, 452, 725, 14); }
    static bool HatRot(const QImage& bild, int x0, int x1) {
        for (int y = 0; y < bild.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (bild.pixel(x, y) == qRgb(255, 0, 0))
                    return true;
        return false;
    }
};

} // namespace

TEST_F(Hauptfenster, FensterUndMenue) {
    Starte();
    EXPECT_EQ(w->windowTitle(), "Fesko ");
    EXPECT_EQ(w->Spielfeld()->size(), QSize(772, 510));
    EXPECT_EQ(w->Spielfeld()->geometry().topLeft(), QPoint(0, w->menuBar()->height()));
    // It may grow, never shrink below its first size.
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->minimumSize(), w->size());

    QStringList leiste;
    for (QAction* a : w->menuBar()->actions())
        leiste << a->text();
    EXPECT_EQ(leiste, (QStringList{"&Spiel", "&Optionen", "&Hilfe", "&Info"}));
    struct Eintrag {
        QAction* a;
        const char* text;
        bool pruefbar, an;
    };
    for (const auto& e : {Eintrag{w->Menue().NewGame, "&Neues Spiel", false, false},
                          Eintrag{w->Menue().Beenden, "&Beenden", false, false},
                          Eintrag{w->Menue().Feldwahl, "Spiel&feldlayout wählen", false, false},
                          Eintrag{w->Menue().TonAn, "&Ton an", true, true},
                          Eintrag{w->Menue().KeinSound, "&Kein Sound", true, true},
                          Eintrag{w->Menue().MelodieNr1, "Sound Nr. &1", true, false},
                          Eintrag{w->Menue().MelodieNr2, "Sound Nr. &2", true, false}}) {
        EXPECT_EQ(e.a->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(e.a->isCheckable(), e.pruefbar) << e.text;
        EXPECT_EQ(e.a->isChecked(), e.an) << e.text;
    }
    EXPECT_EQ(w->Menue().SoundAuswahl->title(), "So&und an");
    EXPECT_TRUE(w->Menue().MelodieNr1->actionGroup()->isExclusive());
}

TEST_F(Hauptfenster, GanzesSpielGegenDenComputer) {
    Starte();
    EXPECT_EQ(S().AmZug, 2);
    int klicks = 0;
    while (S().SpielAus == 0) {
        ASSERT_LT(++klicks, 400);
        const QImage namenVorher = Namensstreifen();
        const int c = ErsteErlaubte();
        const int tonVorher = klang.Anzahl("ton1.wav");
        KlickeFarbe(c);
        EXPECT_EQ(klang.Anzahl("ton1.wav"), tonVorher + 1); // the computer's move plays none
        if (S().SpielAus == 0) {
            EXPECT_EQ(S().AmZug, 2);
            EXPECT_FALSE(HatRot(Namensstreifen(), 0, 154)) << "Computername rot in Ruhe";
            EXPECT_TRUE(HatRot(Namensstreifen(), 568, 725));
        } else if (S().AmZug == 1) {
            // The person's move ended the game: the names stay as they were.
            EXPECT_EQ(Namensstreifen(), namenVorher);
        } else {
            // The computer's move ended it: its name stays red.
            EXPECT_TRUE(HatRot(Namensstreifen(), 0, 154));
        }
    }
    EXPECT_EQ(klang.rufe.back(), "Stop");
    const QImage banner = w->Bild().Kopie().copy(206 + 50, 449, 250, 40);
    EXPECT_EQ(banner, AlleBilder().GameOver.copy(50, 0, 250, 40));
    // After the end every choice is ignored without a sound.
    const auto rufe = klang.rufe;
    KlickeFarbe(ErsteErlaubte());
    Klick(SlotLinks(E(), 1) + 42, 470);
    EXPECT_EQ(klang.rufe, rufe);
}

TEST_F(Hauptfenster, ComputernameNurWaehrendDesRechnensRot) {
    // "Meister" thinks long enough for the screen to show it thinking; the
    // greedy computer answers before the next frame.
    Starte([](Einstellungen& e) { e.Computerstaerke = Spielstaerke::Meister; });
    // Watch every paint of the playing area during one turn.
    struct Beobachter : QObject {
        Hauptfenster* t;
        bool rotGesehen = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && HatRot(t->Namensstreifen(), 0, 154))
                rotGesehen = true;
            return false;
        }
    } beobachter;
    beobachter.t = this;
    w->Spielfeld()->installEventFilter(&beobachter);
    // The computer's answer comes through the event loop, which paints
    // meanwhile.
    QTest::mouseClick(w->Spielfeld(), Qt::LeftButton, {},
                      QPoint(SlotLinks(E(), SlotVon(ErsteErlaubte())) + 20, 470));
    for (int i = 0; i < 5000 && w->Ablauf().Stand() == Zustand::ComputerDenkt; ++i)
        QTest::qWait(1);
    QTest::qWait(20);
    w->Spielfeld()->removeEventFilter(&beobachter);
    if (S().SpielAus == 0) {
        EXPECT_TRUE(beobachter.rotGesehen);
        EXPECT_FALSE(HatRot(Namensstreifen(), 0, 154));
    }
}

TEST_F(Hauptfenster, GanzesSpielZweierMenschen) {
    Starte([](Einstellungen& e) {
        e.Gegner = 1;
        e.Name1 = "ANNA";
        e.Name2 = "BERND";
    });
    EXPECT_EQ(S().AmZug, 1);
    EXPECT_TRUE(w->Rahmen().Sichtbar());
    int zuege = 0;
    while (S().SpielAus == 0) {
        ASSERT_LT(++zuege, 800);
        const int amZug = S().AmZug;
        // Both play greedily, so that the game moves on to its end.
        const int c = GierigeFarbe(S(), E(), S().Spieler(amZug));
        if (amZug == 1) {
            // Clicks are not player 1's: ignored without a sound.
            const auto rufe = klang.rufe;
            KlickeFarbe(c);
            EXPECT_EQ(klang.rufe, rufe);
            EXPECT_EQ(S().AmZug, 1);
            WaehlePerTaste(c);
        } else {
            const auto rufe = klang.rufe;
            Taste(Qt::Key_Return);
            EXPECT_EQ(klang.rufe, rufe);
            KlickeFarbe(c);
        }
        EXPECT_EQ(S().Spieler(amZug).Farbe, c);
        if (S().SpielAus == 0) {
            EXPECT_EQ(S().AmZug, 3 - amZug);
            EXPECT_EQ(w->Rahmen().Sichtbar(), S().AmZug == 1);
        }
    }
    EXPECT_FALSE(w->Rahmen().Sichtbar());
}

TEST_F(Hauptfenster, AbgelehnteFarbenAendernNichts) {
    Starte();
    const Spielzustand vorher = S();
    const int links = SlotLinks(E(), 1);
    struct Fall {
        const char* was;
        int x;
    };
    const Fall faelle[] = {
        {"eigene Farbe", SlotLinks(E(), SlotVon(S().Spieler2.Farbe)) + 20},
        {"Farbe des Gegners", SlotLinks(E(), SlotVon(S().Spieler1.Farbe)) + 20},
        {"Luecke", links + 45 + 42},
        {"Rand der Luecke", links + 40},
    };
    for (const auto& f : faelle) {
        klang.rufe.clear();
        Klick(f.x, 470);
        EXPECT_EQ(klang.rufe, std::vector<std::string>{"ton2.wav"}) << f.was;
        EXPECT_EQ(S().Besitz, vorher.Besitz) << f.was;
        EXPECT_EQ(S().Spieler1, vorher.Spieler1) << f.was;
        EXPECT_EQ(S().Spieler2, vorher.Spieler2) << f.was;
    }
    // Outside the strip, the wrong button or outside the click band: nothing at all.
    klang.rufe.clear();
    const int c = ErsteErlaubte();
    const int x = SlotLinks(E(), SlotVon(c)) + 20;
    Klick(links, 470);
    Klick(links + 45 * 8 - 5, 470);
    Klick(x, 470, Qt::RightButton);
    Klick(x, 470, Qt::MiddleButton);
    Klick(x, 450);
    Klick(x, 490);
    EXPECT_TRUE(klang.rufe.empty());
    EXPECT_EQ(S().Spieler2, vorher.Spieler2);
    // With the effects switched off a refusal is silent too.
    klang.tonAn = false;
    Klick(links + 40, 470);
    EXPECT_TRUE(klang.rufe.empty());
}

TEST_F(Hauptfenster, KlickAmRandDesErstenSlots) {
    Starte();
    const int links = SlotLinks(E(), 1);
    const int c1 = SlotFarbe(E(), 1);
    const bool gehalten = c1 == S().Spieler1.Farbe || c1 == S().Spieler2.Farbe;
    Klick(links + 1, 470);
    if (gehalten)
        EXPECT_EQ(klang.rufe, std::vector<std::string>{"ton2.wav"});
    else
        EXPECT_EQ(S().Spieler2.Farbe, c1);
}

TEST_F(Hauptfenster, HandzeigerZonen) {
    for (int farben : {5, 8}) {
        Starte([farben](Einstellungen& e) {
            for (int c = farben + 1; c <= 8; ++c)
                e.BlumenAktiv[static_cast<std::size_t>(c)] = 0;
            e.FarbZahl = static_cast<std::uint8_t>(farben);
        });
        const int l = PalettenStart[static_cast<std::size_t>(farben)].Links;
        struct Fall {
            int x, y;
            bool hand;
        };
        const int letzter = l + 45 * (farben - 1);
        for (const auto& f :
             {Fall{l - 1, 470, false}, Fall{l, 470, true}, Fall{l + 40, 470, true},
              Fall{l + 41, 470, false}, Fall{l + 44, 470, false}, Fall{l + 45, 470, true},
              Fall{letzter + 40, 470, true}, Fall{letzter + 41, 470, false},
              Fall{l + 10, 448, false}, Fall{l + 10, 449, true}, Fall{l + 10, 489, true},
              Fall{l + 10, 490, false}}) {
            QTest::mouseMove(w->Spielfeld(), QPoint(f.x, f.y));
            EXPECT_EQ(w->Spielfeld()->cursor().shape(),
                      f.hand ? Qt::PointingHandCursor : Qt::ArrowCursor)
                << farben << " Farben, x " << f.x << " y " << f.y;
        }
        S().SpielAus = 1;
        QTest::mouseMove(w->Spielfeld(), QPoint(l + 10, 470));
        EXPECT_EQ(w->Spielfeld()->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(Hauptfenster, RahmenLaeuftUmMitFuenfFarben) {
    Starte([](Einstellungen& e) {
        e.Gegner = 1;
        e.BlumenAktiv = {0, 1, 0, 1, 1, 0, 1, 0, 1};
        e.FarbZahl = 5;
    });
    EXPECT_EQ(w->Bild().AuswahlRechteck(w->Rahmen().Slot()).x(), 274);
    Taste(Qt::Key_Left);
    EXPECT_EQ(w->Bild().AuswahlRechteck(w->Rahmen().Slot()).x(), 454);
    Taste(Qt::Key_Right);
    EXPECT_EQ(w->Bild().AuswahlRechteck(w->Rahmen().Slot()).x(), 274);
    Taste(Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(w->Bild().AuswahlRechteck(w->Rahmen().Slot()).x(), 319);
    Taste(Qt::Key_4, Qt::KeypadModifier);
    Taste(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(w->Bild().AuswahlRechteck(w->Rahmen().Slot()).x(), 454);
    Taste(Qt::Key_A); // a key of no meaning does nothing
    EXPECT_EQ(w->Bild().AuswahlRechteck(w->Rahmen().Slot()).x(), 454);
    EXPECT_TRUE(klang.rufe.empty());

    // A refused choice keeps the frame visible where it is.
    const int gehalten = S().Spieler1.Farbe;
    while (SlotFarbe(E(), (w->Bild().AuswahlRechteck(w->Rahmen().Slot()).x() - 275 + 1) / 45 + 1) !=
           gehalten)
        Taste(Qt::Key_Right);
    const int pos = w->Bild().AuswahlRechteck(w->Rahmen().Slot()).x();
    Taste(Qt::Key_Space);
    EXPECT_EQ(klang.rufe, std::vector<std::string>{"ton2.wav"});
    EXPECT_TRUE(w->Rahmen().Sichtbar());
    EXPECT_EQ(w->Bild().AuswahlRechteck(w->Rahmen().Slot()).x(), pos);
    EXPECT_EQ(S().AmZug, 1);
}

TEST_F(Hauptfenster, VorzeitigeFrage) {
    for (const char* antwort : {"Ja", "Escape", "Schliessen"}) {
        klang.rufe.clear();
        Starte([](Einstellungen& e) { e.VorzeitigErlaubt = 1; }, 3);
        Antworter a;
        const std::string art = antwort;
        a.antwort = [art](QMessageBox* box) {
            if (art == "Ja")
                QTest::mouseClick(box->buttons().at(0), Qt::LeftButton);
            else if (art == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        };
        a.Warte();
        // The person plays badly (always the first allowed colour) until the
        // computer is settled as the winner and the question comes.
        for (int i = 0; i < 300 && a.gesehen == 0 && S().SpielAus == 0; ++i)
            KlickeFarbe(ErsteErlaubte());
        ASSERT_EQ(a.gesehen, 1) << antwort;
        EXPECT_EQ(a.titel, "Information");
        EXPECT_EQ(a.icon, QMessageBox::Information);
        EXPECT_TRUE(
            a.text == "Der Computer steht  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?" ||
            a.text == "Du stehst  bereits als Sieger fest.\n\nTrotzdem weiterspielen ?")
            << a.text.toStdString();
        EXPECT_EQ(a.knoepfe, (QStringList{"&Ja", "&Nein"}));
        EXPECT_EQ(a.standard, "&Ja");
        EXPECT_EQ(a.pos, w->frameGeometry().topLeft() + QPoint(250, 200));
        if (art == "Escape") {
            EXPECT_EQ(S().SpielAus, 1);
            continue;
        }
        // "Ja" and closing the box: play on, and no further question this game.
        EXPECT_EQ(S().VorzeitigFragen, 0);
        Antworter zweiter;
        zweiter.antwort = [](QMessageBox* box) { box->close(); };
        for (int i = 0; i < 300 && S().SpielAus == 0; ++i)
            KlickeFarbe(ErsteErlaubte());
        EXPECT_EQ(zweiter.gesehen, 0);
    }
}

TEST_F(Hauptfenster, NeuesSpielWaehrendUndNachDemSpiel) {
    Starte();
    KlickeFarbe(ErsteErlaubte());
    KlickeFarbe(ErsteErlaubte());
    const auto blumenAlt = S().Blumen;
    klang.rufe.clear();
    w->Menue().NewGame->trigger();
    EXPECT_EQ(klang.rufe, (std::vector<std::string>{"Stop", "Start"}));
    EXPECT_NE(S().Blumen, blumenAlt);
    EXPECT_EQ(S().AmZug, 2);
    EXPECT_EQ(S().SpielAus, 0);
    EXPECT_LE(S().Spieler1.Anzahl, 40);

    while (S().SpielAus == 0)
        KlickeFarbe(ErsteErlaubte());
    w->Menue().NewGame->trigger();
    EXPECT_EQ(S().SpielAus, 0);
    // The banner is gone: the palette shows the flowers again.
    const int x = SlotLinks(E(), 1) + 3;
    EXPECT_EQ(w->Bild().Kopie().copy(x, 452, 34, 34), AlleBilder().GBlume.copy(0, 0, 34, 34));
    const int c = ErsteErlaubte();
    KlickeFarbe(c);
    EXPECT_EQ(S().Spieler2.Farbe, c);
}

// The check counts the screen's device pixels: Qt reports a scaled screen
// in its own, fewer pixels.
TEST(Systempruefung, Grenzen) {
    struct Fall {
        int b, h, tiefe;
        qreal skala;
        bool gut;
    };
    for (const auto& f : {
             Fall{800, 600, 16, 1, true},
             Fall{800, 599, 16, 1, false},
             Fall{799, 600, 16, 1, false},
             Fall{800, 600, 8, 1, false},
             Fall{1920, 1080, 32, 1, true},
             Fall{1280, 720, 24, 1.5, true},  // 1920 x 1080 at 150 %
             Fall{960, 540, 24, 2, true},     // 1920 x 1080 at 200 %
             Fall{1093, 614, 24, 1.25, true}, // 1366 x 768 at 125 %, rounded by Qt
             Fall{640, 480, 24, 1, false},
             Fall{400, 300, 24, 2, true},    // a real 800 x 600
             Fall{532, 400, 24, 1.5, false}, // 798 x 600
             Fall{960, 540, 8, 2, false},
         }) {
        SCOPED_TRACE(testing::Message() << f.b << "x" << f.h << " x" << f.skala);
        EXPECT_EQ(TMainform::SystemGenuegt(QSize(f.b, f.h), f.tiefe, f.skala), f.gut);
    }
}

TEST(Systempruefung, EinSkalierterGrosserBildschirmStartetDasSpiel) {
    FakeKlang klang;
    Startwerte s;
    s.seed = 5;
    s.bildschirm = QSize(960, 540);
    s.pixelVerhaeltnis = 2;
    s.farbtiefe = 24;
    s.audioGeraete = 0;
    s.optionenBeimStart = false;
    s.klang = &klang;
    TMainform w(s);
    EXPECT_FALSE(w.StartAbgebrochen());
}

TEST(Systempruefung, MeldungInDerBildschirmmitte) {
    FakeKlang klang;
    Antworter a;
    a.antwort = [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); };
    a.Warte();
    Startwerte s;
    s.bildschirm = QSize(640, 480);
    s.farbtiefe = 8;
    s.audioGeraete = 0;
    s.klang = &klang;
    TMainform w(s);
    EXPECT_TRUE(w.StartAbgebrochen());
    EXPECT_EQ(a.gesehen, 1);
    EXPECT_EQ(a.titel, "Fehler");
    EXPECT_EQ(a.icon, QMessageBox::Critical);
    EXPECT_EQ(a.text, TMainform::SystemMeldung());
    EXPECT_EQ(a.knoepfe, QStringList{"OK"});
    EXPECT_EQ(a.pos, QPoint(320, 240));
    // Without a sound device both sound items are greyed.
    EXPECT_FALSE(w.Menue().TonAn->isEnabled());
    EXPECT_FALSE(w.Menue().SoundAuswahl->isEnabled());
}

// The count of audio devices runs beside the start; the window does not wait
// for it, greys the sound items until it is in, and waits for it only when
// the menu opens before it.
Startwerte MitZaehlung(FakeKlang& klang, const QFuture<int>& zaehlung) {
    Startwerte s;
    s.seed = 5;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.optionenBeimStart = false;
    s.klang = &klang;
    s.audioZaehlung = zaehlung;
    return s;
}

TEST(Audiozaehlung, TheSoundItemsFollowTheCountWhenItComesIn) {
    for (const int anzahl : {0, 1, 3}) {
        SCOPED_TRACE(anzahl);
        FakeKlang klang;
        QPromise<int> zaehlung;
        zaehlung.start();
        TMainform w(MitZaehlung(klang, zaehlung.future()));
        EXPECT_FALSE(w.Menue().TonAn->isEnabled());
        EXPECT_FALSE(w.Menue().SoundAuswahl->isEnabled());
        EXPECT_EQ(w.KlangWerte().SoundGeraet, 0);
        zaehlung.addResult(anzahl);
        zaehlung.finish();
        QTest::qWait(50);
        EXPECT_EQ(w.Menue().TonAn->isEnabled(), anzahl > 0);
        EXPECT_EQ(w.Menue().SoundAuswahl->isEnabled(), anzahl > 0);
        EXPECT_EQ(w.KlangWerte().SoundGeraet, anzahl > 0 ? 1 : 0);
    }
}

TEST(Audiozaehlung, OpeningTheMenuBeforeTheCountIsInWaitsForIt) {
    FakeKlang klang;
    QPromise<int> zaehlung;
    zaehlung.start();
    TMainform w(MitZaehlung(klang, zaehlung.future()));
    std::thread zaehler([&zaehlung] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        zaehlung.addResult(1);
        zaehlung.finish();
    });
    // No event is handled in between: the menu itself must wait.
    emit w.Menue().Optionen->aboutToShow();
    EXPECT_TRUE(w.Menue().TonAn->isEnabled());
    EXPECT_TRUE(w.Menue().SoundAuswahl->isEnabled());
    EXPECT_EQ(w.KlangWerte().SoundGeraet, 1);
    zaehler.join();
}

// The game counts in its own process on a thread of its own; once the count
// is in, SDL's audio subsystem is stopped again, so a silent game keeps no
// thread of SDL's that wakes up (the dummy driver counts as one device).
TEST(Audiozaehlung, TheGameCountsOnAThreadAndLeavesTheAudioSubsystemStopped) {
    ASSERT_FALSE(AudioSystemLaeuft());
    // The dummy driver's one device, wherever the test is started from: a
    // machine's real drivers may list none, or list them only a moment later.
    const QByteArray treiber = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "dummy");
    const auto zurueck = qScopeGuard([&treiber] {
        if (treiber.isNull())
            qunsetenv("SDL_AUDIODRIVER");
        else
            qputenv("SDL_AUDIODRIVER", treiber);
    });
    FakeKlang klang;
    const Audiozaehlung zaehlung;
    TMainform w(MitZaehlung(klang, zaehlung.Ergebnis()));
    emit w.Menue().Optionen->aboutToShow(); // takes the count, waiting for it
    EXPECT_EQ(zaehlung.Ergebnis().result(), 1);
    EXPECT_TRUE(w.Menue().TonAn->isEnabled());
    EXPECT_TRUE(w.Menue().SoundAuswahl->isEnabled());
    EXPECT_EQ(w.KlangWerte().SoundGeraet, 1);
    EXPECT_FALSE(AudioSystemLaeuft());
}

// The options dialog opens by itself once, at the first activation.
class Erstaktivierung : public ::testing::Test {
protected:
    FakeKlang klang;
    std::unique_ptr<TMainform> w;
    int dialoge = 0;

    void Starte() {
        Startwerte s;
        s.seed = 5;
        s.bildschirm = QSize(1280, 1024);
        s.farbtiefe = 24;
        s.audioGeraete = 1;
        s.klang = &klang;
        w = std::make_unique<TMainform>(s);
    }
    // Answers the next modal dialog with `antwort`, checking it is the options dialog.
    void Beantworte(const std::function<void(TFOptionen*)>& antwort) {
        fesko::test::WennModal([this, antwort](QWidget* modal) {
            auto* d = qobject_cast<TFOptionen*>(modal);
            ASSERT_NE(d, nullptr);
            ++dialoge;
            antwort(d);
        });
    }
    void WarteAufDialog(int anzahl) {
        for (int i = 0; i < 500 && dialoge < anzahl; ++i)
            QTest::qWait(10);
        QTest::qWait(20);
    }
};

TEST_F(Erstaktivierung, DerDialogEntstehtErstZumErstenZeigenMitDenRichtigenWerten) {
    Starte();
    EXPECT_FALSE(w->OptionenGebaut()) << "the dialog's widgets are not part of the start";
    EXPECT_EQ(w->Werte().VorzeitigErlaubt, 0);
    EXPECT_EQ(w->Werte().Name2, "SPIELER");
    // Settings changed before the first showing (a meadow number, say) are
    // what the dialog shows; building it late must not reset them.
    w->Werte().Wiese = 4;
    w->Werte().StartPos = 1;
    w->Werte().Name2 = "ANNA";
    w->Werte().BlumenAktiv[3] = 0;
    w->Werte().FarbZahl = 7;
    struct Gesehen {
        int wiese = 0;
        bool mitte = false, blume3 = true, blume4 = false;
        QString name2, knopf;
    } gesehen;
    Beantworte([&gesehen](TFOptionen* d) {
        gesehen.wiese = d->GewaehlteWiese();
        gesehen.mitte = d->StartpositionItems[1]->isChecked();
        gesehen.blume3 = d->BC[3]->isChecked();
        gesehen.blume4 = d->BC[4]->isChecked();
        gesehen.name2 = d->ESpieler2->text();
        gesehen.knopf = d->AbbruchButton->text();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    w->show();
    WarteAufDialog(1);
    ASSERT_EQ(dialoge, 1);
    EXPECT_TRUE(w->OptionenGebaut());
    EXPECT_EQ(gesehen.wiese, 4);
    EXPECT_TRUE(gesehen.mitte);
    EXPECT_FALSE(gesehen.blume3);
    EXPECT_TRUE(gesehen.blume4);
    EXPECT_EQ(gesehen.name2, "ANNA");
    EXPECT_EQ(gesehen.knopf, "Spiel beenden");
    EXPECT_EQ(w->Werte().Wiese, 4) << "leaving without Übernehmen keeps the settings";
    EXPECT_TRUE(w->ProgrammEndeVerlangt()) << "the lazily built dialog still ends the program";
}

TEST_F(Erstaktivierung, EscapeBeendetVorDemErstenZug) {
    Starte();
    const Spielzustand vorher = w->Zustand();
    // A click on a colour the player may take, before the dialog is up and
    // while it is open, plays no move.
    int slot = 1;
    while (SlotFarbe(w->Werte(), slot) == vorher.Spieler1.Farbe ||
           SlotFarbe(w->Werte(), slot) == vorher.Spieler2.Farbe)
        ++slot;
    const QPoint farbe(SlotLinks(w->Werte(), slot) + 20, 470);
    QString knopf;
    Beantworte([&knopf, &farbe, this](TFOptionen* d) {
        knopf = d->AbbruchButton->text();
        QTest::mouseClick(w->Spielfeld(), Qt::LeftButton, {}, farbe);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    w->show();
    QTest::mouseClick(w->Spielfeld(), Qt::LeftButton, {}, farbe);
    QTest::keyClick(w.get(), Qt::Key_Return);
    WarteAufDialog(1);
    EXPECT_EQ(w->Zustand().Spieler1.Farbe, vorher.Spieler1.Farbe);
    EXPECT_EQ(w->Zustand().Spieler2.Farbe, vorher.Spieler2.Farbe);
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(knopf, "Spiel beenden");
    EXPECT_TRUE(w->ProgrammEndeVerlangt());
    EXPECT_EQ(w->Zustand().Blumen, vorher.Blumen);
}

TEST_F(Erstaktivierung, UebernehmenStartetNeuesSpielUndOeffnetNurEinmal) {
    Starte();
    Beantworte([](TFOptionen* d) {
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(340, 10), QPointF(340, 10),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(d->BeetImage, &druck); // layout 6
        QTest::keyClick(d, Qt::Key_Return);
    });
    w->show();
    WarteAufDialog(1);
    EXPECT_EQ(w->Werte().Wiese, 6);
    EXPECT_FALSE(w->ProgrammEndeVerlangt());
    EXPECT_EQ(w->FOptionen()->AbbruchButton->text(), QString::fromUtf8("Zum Spiel zurück"));
    int hecken = 0;
    for (int k : Heckenzellen(6))
        hecken += w->Zustand().Blumen[static_cast<std::size_t>(k)] == KeineBlume ? 1 : 0;
    EXPECT_EQ(hecken, 90);

    // Coming back from another window does not open the dialog again.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QTest::qWait(30);
    w->activateWindow();
    QTest::qWait(30);
    EXPECT_EQ(dialoge, 1);

    // From the menu it opens with "Zum Spiel zurück": the game goes on and
    // its music starts again.
    const auto blumen = w->Zustand().Blumen;
    klang.rufe.clear();
    Beantworte([](TFOptionen* d) { QTest::keyClick(d, Qt::Key_Escape); });
    w->Menue().Feldwahl->trigger();
    EXPECT_EQ(dialoge, 2);
    EXPECT_EQ(w->Zustand().Blumen, blumen);
    EXPECT_EQ(klang.rufe, (std::vector<std::string>{"Stop", "Start"}));
    EXPECT_FALSE(w->ProgrammEndeVerlangt());
}

TEST(Computerstaerke, MenueUndWahl) {
    FakeKlang klang;
    Startwerte s;
    s.seed = 9;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 1;
    s.optionenBeimStart = false;
    s.klang = &klang;
    TMainform w(s);
    EXPECT_EQ(w.Menue().Computerstaerke->title(), QString::fromUtf8("Computer&stärke"));
    QStringList texte;
    for (QAction* a : w.Menue().Staerke) {
        texte << a->text();
        EXPECT_TRUE(a->isCheckable());
    }
    EXPECT_EQ(texte, (QStringList{"&Leicht", "&Mittel", "&Schwer", "M&eister", "&Anfänger"}));
    EXPECT_TRUE(w.Menue().Staerke[0]->isChecked());
    EXPECT_EQ(w.Werte().Computerstaerke, Spielstaerke::Leicht);
    w.Menue().Staerke[2]->trigger();
    EXPECT_TRUE(w.Menue().Staerke[2]->isChecked());
    EXPECT_FALSE(w.Menue().Staerke[0]->isChecked());
    EXPECT_EQ(w.Werte().Computerstaerke, Spielstaerke::Schwer);
    // The choice lasts across new games, like every other setting.
    w.NewGameClick();
    EXPECT_EQ(w.Werte().Computerstaerke, Spielstaerke::Schwer);

    // A whole game against "Schwer" through the window: the computer answers
    // every click with a colour in play that neither player held.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Spielzustand& z = w.Zustand();
    for (int i = 0; i < 400 && z.SpielAus == 0; ++i) {
        const int c = GierigeFarbe(z, w.Werte(), z.Spieler2);
        const int vorher = z.Spieler1.Farbe;
        int slot = 1;
        while (SlotFarbe(w.Werte(), slot) != c)
            ++slot;
        QTest::mouseClick(w.Spielfeld(), Qt::LeftButton, {},
                          QPoint(SlotLinks(w.Werte(), slot) + 20, 470));
        test::WarteAufRuhe(w);
        if (z.SpielAus == 0 || z.AmZug == 2) {
            EXPECT_NE(z.Spieler1.Farbe, vorher);
            EXPECT_NE(z.Spieler1.Farbe, c);
        }
    }
    EXPECT_EQ(z.SpielAus, 1);
}

// Names are typed freely, so the early-end question must show a name exactly
// as written: "<B>" is a name, not markup that would swallow itself and the
// question's line breaks.
TEST(Frage, NamenErscheinenWieGeschrieben) {
    QWidget fenster;
    fenster.show();
    Spielzustand s;
    s.AmZug = 2;
    Einstellungen e;
    e.Gegner = 1;
    for (const char* name : {"ANNA", "<B>", "<I>X"}) {
        e.Name1 = name;
        const QString text = QString::fromStdString(VorzeitigFrage(s, e));
        QString gezeigt;
        bool alsMarkup = true;
        Antworter a;
        a.antwort = [&](QMessageBox* box) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                gezeigt = label->text();
                alsMarkup = label->textFormat() == Qt::RichText ||
                            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(gezeigt));
            }
            box->buttons().at(1)->click(); // "&Nein"
        };
        a.Warte();
        MeldungsFrage frage(&fenster);
        // The answer arrives as an event once the box is closed.
        std::optional<Antwort> bekommen;
        frage.Frage(text.toStdString(), [&bekommen](Antwort x) { bekommen = x; });
        for (int i = 0; i < 500 && !bekommen; ++i)
            QTest::qWait(10);
        EXPECT_EQ(bekommen, Antwort::Nein) << name;
        EXPECT_EQ(gezeigt, text) << name;
        EXPECT_FALSE(alsMarkup) << name;
    }
}

namespace {

// Where a scene point lies in the paint box at its present size.
QPoint ImFeld(const TSpielfeld& feld, QPoint szene) {
    const TSpielfeld::Lage lage = feld.AktuelleLage();
    return (lage.versatz + (QPointF(szene) + QPointF(0.5, 0.5)) * lage.faktor).toPoint();
}

void Bewege(TSpielfeld* feld, QPoint p) {
    QMouseEvent ereignis(QEvent::MouseMove, QPointF(p), QPointF(feld->mapToGlobal(p)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(feld, &ereignis);
}

} // namespace

// Run once as it is and once each at 1.5 and 2 device pixels per pixel
// (QT_SCALE_FACTOR): at every window size the scene fills the paint box as
// far as its proportions allow, undistorted, and the pointer and the clicks
// find the palette's slots where the picture shows them.
TEST_F(Hauptfenster, FenstergroesseSzeneUndKlicksSkalieren) {
    Starte();
    const int menue = w->menuBar()->height();
    const double dpr = w->Spielfeld()->devicePixelRatioF();
    for (const QSize groesse : {QSize(772, 510 + menue), QSize(1000, 700), QSize(1920, 1080),
                                QSize(800, 1400), QSize(1500, 560)}) {
        w->resize(groesse);
        test::WarteAufRuhe(*w);
        TSpielfeld* feld = w->Spielfeld();
        ASSERT_EQ(feld->size(), groesse - QSize(0, menue));
        const TSpielfeld::Lage lage = feld->AktuelleLage();

        // What is painted: the scene's picture, 772 : 510, touching the
        // paint box on two opposite sides, on the calm ground elsewhere.
        const QImage bild = feld->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QRect szene;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) != TSpielfeld::Randfarbe)
                    szene |= QRect(x, y, 1, 1);
        const double breite = Szene::Breite * lage.faktor * dpr;
        const double hoehe = Szene::Hoehe * lage.faktor * dpr;
        EXPECT_NEAR(szene.width(), breite, 1.0) << groesse.width() << "x" << groesse.height();
        EXPECT_NEAR(szene.height(), hoehe, 1.0) << groesse.width() << "x" << groesse.height();
        EXPECT_TRUE(szene.width() >= bild.width() - 1 || szene.height() >= bild.height() - 1)
            << groesse.width() << "x" << groesse.height();
        // Centred.
        EXPECT_NEAR(szene.left(), bild.width() - 1 - szene.right(), 2.0);
        EXPECT_NEAR(szene.top(), bild.height() - 1 - szene.bottom(), 2.0);

        // The hand over the middle of every slot, not over the gaps.
        for (int k = 1; k <= E().FarbZahl; ++k) {
            Bewege(feld, ImFeld(*feld, {SlotLinks(E(), k) + 20, 470}));
            EXPECT_EQ(feld->cursor().shape(), Qt::PointingHandCursor) << "slot " << k;
            Bewege(feld, ImFeld(*feld, {SlotLinks(E(), k) + 42, 470}));
            EXPECT_EQ(feld->cursor().shape(), Qt::ArrowCursor) << "gap after slot " << k;
        }
        // A click on the middle of a slot chooses its colour (for the person,
        // player 2, against the computer).
        const int c = ErsteErlaubte();
        const QPoint ziel = ImFeld(*feld, {SlotLinks(E(), SlotVon(c)) + 20, 470});
        QTest::mouseClick(feld, Qt::LeftButton, {}, ziel);
        test::WarteAufRuhe(*w);
        EXPECT_EQ(S().Spieler2.Farbe, c) << groesse.width() << "x" << groesse.height();
    }
}

TEST_F(Hauptfenster, F11ZumVollbildUndZurueck) {
    Starte();
    const QSize vorher = w->size();
    Taste(Qt::Key_F11);
    EXPECT_TRUE(w->isFullScreen());
    Taste(Qt::Key_Escape);
    EXPECT_FALSE(w->isFullScreen());
    Taste(Qt::Key_F11);
    EXPECT_TRUE(w->isFullScreen());
    Taste(Qt::Key_F11);
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(w->size(), vorher);
}
