// The player aids in the real window: the menu item, the game unchanged with
// the aids off, and with them on the muted colours without a hand, the mark
// of the computer's move that fades by itself, and the closing lines.
#include "dialoghilfen.h"
#include "ruhe.h"
#include "rules/ausgang.h"
#include "shell/hauptfenster.h"
#include "tests/play/stiller_klang.h"
#include "view/palette.h"

#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace fesko;

namespace {

struct Fenster {
    StillerKlang klang;
    std::unique_ptr<TMainform> w;

    explicit Fenster(std::uint64_t seed, const std::function<void(Einstellungen&)>& werte = {}) {
        Startwerte s;
        s.seed = seed;
        s.bildschirm = QSize(1280, 1024);
        s.farbtiefe = 24;
        s.audioGeraete = 1;
        s.optionenBeimStart = false;
        s.klang = &klang;
        w = std::make_unique<TMainform>(s);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        if (werte) {
            werte(w->Werte());
            w->NewGameClick();
        }
    }

    Spielzustand& S() { return w->Zustand(); }
    Einstellungen& E() { return w->Werte(); }

    int ErsteErlaubte() {
        for (int k = 1; k <= E().FarbZahl; ++k) {
            const int c = SlotFarbe(E(), k);
            if (c != S().Spieler1.Farbe && c != S().Spieler2.Farbe)
                return c;
        }
        return 0;
    }
    int SlotVon(int farbe) {
        for (int k = 1; k <= E().FarbZahl; ++k)
            if (SlotFarbe(E(), k) == farbe)
                return k;
        return 0;
    }
    void KlickeFarbe(int farbe) {
        QTest::mouseClick(w->Spielfeld(), Qt::LeftButton, {},
                          QPoint(SlotLinks(E(), SlotVon(farbe)) + 20, 470));
        test::WarteAufRuhe(*w);
    }
    // What the player sees in the playing area.
    QImage Bild() { return w->Spielfeld()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // What the aids draw over the scene in the game's present state: the
    // picture the paint box must show once it has caught up with it.
    QImage Soll() {
        const QImage& kopie = w->Bild().Kopie();
        QImage bild = kopie.convertToFormat(QImage::Format_RGB32);
        QPainter p(&bild);
        w->Hilfen().Zeichne(p, kopie, bild.rect());
        return bild;
    }
    Qt::CursorShape Zeiger(int x, int y) {
        QTest::mouseMove(w->Spielfeld(), QPoint(x, y));
        return w->Spielfeld()->cursor().shape();
    }
};

TEST(Spielhilfen, MenuepunktUnterOptionenAnfangsAus) {
    Fenster f(1);
    QAction* a = f.w->Menue().HilfenAn;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "Spiel&hilfen");
    EXPECT_TRUE(a->isCheckable());
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(f.w->Menue().Optionen->actions().contains(a));
    EXPECT_FALSE(f.w->Hilfen().An());
    a->trigger();
    EXPECT_TRUE(f.w->Hilfen().An());
    // It lasts for the run: a new game keeps it.
    f.w->Menue().NewGame->trigger();
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(f.w->Hilfen().An());
}

// The same games, clicked the same way, in a window with the aids off and in
// one with them on: the game and its scene stay identical move by move, and
// with the aids off the screen shows exactly the scene.
TEST(Spielhilfen, OhneHilfenBleibtDasSpielGleich) {
    for (int wiese = 1; wiese <= 6; ++wiese) {
        const int farben = 5 + (wiese - 1) % 4;
        SCOPED_TRACE(testing::Message() << "layout " << wiese << ", " << farben << " colours");
        auto werte = [&](Einstellungen& e) {
            e.Wiese = static_cast<std::uint8_t>(wiese);
            e.StartPos = static_cast<std::uint8_t>(wiese % 3);
            for (int c = 1; c <= 8; ++c)
                e.BlumenAktiv[static_cast<std::size_t>(c)] = (c + wiese) % 8 < farben ? 1 : 0;
            e.FarbZahl = static_cast<std::uint8_t>(farben);
        };
        Fenster aus(static_cast<std::uint64_t>(40 + wiese), werte);
        Fenster an(static_cast<std::uint64_t>(40 + wiese), werte);
        an.w->Menue().HilfenAn->trigger();
        for (int zug = 0; zug < 400 && aus.S().SpielAus == 0; ++zug) {
            const int c = aus.ErsteErlaubte();
            aus.KlickeFarbe(c);
            an.KlickeFarbe(c);
            ASSERT_EQ(aus.S().Besitz, an.S().Besitz) << "move " << zug;
            ASSERT_EQ(aus.S().Spieler1, an.S().Spieler1) << "move " << zug;
            ASSERT_EQ(aus.S().Spieler2, an.S().Spieler2) << "move " << zug;
            ASSERT_EQ(aus.S().SpielAus, an.S().SpielAus) << "move " << zug;
            ASSERT_EQ(aus.w->Bild().Kopie(), an.w->Bild().Kopie()) << "move " << zug;
            if (zug % 5 == 0 || aus.S().SpielAus != 0) {
                ASSERT_EQ(aus.Bild(), aus.w->Bild().Kopie()) << "move " << zug;
            }
        }
        EXPECT_EQ(aus.S().SpielAus, 1);
        EXPECT_NE(an.Bild(), an.w->Bild().Kopie());
    }
}

TEST(Spielhilfen, KeineHandUeberGesperrtenFarben) {
    Fenster f(2);
    const int eigene = f.SlotVon(f.S().Spieler2.Farbe);
    const int fremde = f.SlotVon(f.S().Spieler1.Farbe);
    const int frei = f.SlotVon(f.ErsteErlaubte());
    auto x = [&](int slot) { return SlotLinks(f.E(), slot) + 20; };
    // Off: the hand over every flower, as always.
    for (const int slot : {eigene, fremde, frei})
        EXPECT_EQ(f.Zeiger(x(slot), 470), Qt::PointingHandCursor) << slot;
    f.w->Menue().HilfenAn->trigger();
    EXPECT_EQ(f.Zeiger(x(eigene), 470), Qt::ArrowCursor);
    EXPECT_EQ(f.Zeiger(x(fremde), 470), Qt::ArrowCursor);
    EXPECT_EQ(f.Zeiger(x(frei), 470), Qt::PointingHandCursor);
    // What is seen: the blocked flowers grey, the free one as the scene has it.
    const QImage bild = f.Bild();
    for (const int slot : {eigene, fremde, frei}) {
        const QRect r(SlotLinks(f.E(), slot) + 3, 452, 34, 34);
        EXPECT_EQ(bild.copy(r) == f.w->Bild().Kopie().copy(r), slot == frei) << slot;
    }
    // The chosen colour is blocked from the click on: the hand goes at once,
    // without waiting for the mouse to move, and comes back when the move is
    // taken back.
    EXPECT_EQ(f.Zeiger(x(frei), 470), Qt::PointingHandCursor);
    QTest::mouseClick(f.w->Spielfeld(), Qt::LeftButton, {}, QPoint(x(frei), 470));
    test::WarteAufRuhe(*f.w);
    ASSERT_EQ(f.SlotVon(f.S().Spieler2.Farbe), frei);
    EXPECT_EQ(f.w->Spielfeld()->cursor().shape(), Qt::ArrowCursor);
    f.w->Menue().Zuruecknehmen->trigger();
    EXPECT_EQ(f.w->Spielfeld()->cursor().shape(), Qt::PointingHandCursor);
}

// Against the computer: after a click the cells it took light up, the next
// click replaces the mark at once, and half a second later it is gone
// without any input.
TEST(Spielhilfen, ComputerzugLeuchtetKurzAuf) {
    Fenster f(3);
    f.w->Menue().HilfenAn->trigger();
    int gesehen = 0;
    for (int zug = 0; zug < 6 && f.S().SpielAus == 0; ++zug) {
        f.KlickeFarbe(f.ErsteErlaubte());
        const QRect marke = f.w->Hilfen().MarkenBereich();
        if (marke.isEmpty())
            continue;
        ++gesehen;
        EXPECT_NE(f.Bild().copy(marke), f.w->Bild().Kopie().copy(marke)) << zug;
    }
    ASSERT_GT(gesehen, 2);
    const QRect marke = f.w->Hilfen().MarkenBereich();
    ASSERT_FALSE(marke.isEmpty());
    QTest::qWait(700);
    EXPECT_TRUE(f.w->Hilfen().Markiert().empty());
    EXPECT_EQ(f.Bild().copy(marke), f.Soll().copy(marke));

    // A move taken back or done again is no fresh computer move: no mark.
    for (int i = 0; i < 4 && f.w->Hilfen().MarkenBereich().isEmpty(); ++i)
        f.KlickeFarbe(f.ErsteErlaubte());
    ASSERT_FALSE(f.w->Hilfen().MarkenBereich().isEmpty());
    f.w->Menue().Zuruecknehmen->trigger();
    EXPECT_TRUE(f.w->Hilfen().Markiert().empty());
    f.w->Menue().Wiederholen->trigger();
    EXPECT_TRUE(f.w->Hilfen().Markiert().empty());
}

// An early end by "Nein" and a normal end: the closing lines appear over the
// lower meadow, the banner and the cup stay as the scene has them.
TEST(Spielhilfen, SchlusszeilenBeiNeinUndBeiSieg) {
    for (const bool nein : {true, false}) {
        SCOPED_TRACE(nein ? "Nein" : "normal end");
        Fenster f(3, [nein](Einstellungen& e) { e.VorzeitigErlaubt = nein ? 1 : 0; });
        f.w->Menue().HilfenAn->trigger();
        if (nein)
            test::WennModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        for (int i = 0; i < 300 && f.S().SpielAus == 0; ++i)
            f.KlickeFarbe(f.ErsteErlaubte());
        ASSERT_EQ(f.S().SpielAus, 1);
        const Ausgang a = BestimmeAusgang(f.S(), f.E());
        if (nein)
            EXPECT_EQ(a.grund, Endgrund::Abgebrochen);
        else
            EXPECT_NE(a.grund, Endgrund::Abgebrochen);
        EXPECT_EQ(EndeZeilen(a, f.E()).size(), a.grund == Endgrund::Erreicht ? 1 : 2);
        const QImage bild = f.Bild();
        const QImage& kopie = f.w->Bild().Kopie();
        EXPECT_EQ(bild.copy(206, 449, 360, 40), kopie.copy(206, 449, 360, 40));
        EXPECT_NE(bild.copy(Spielhilfen::EndeBereich()), kopie.copy(Spielhilfen::EndeBereich()));
        // Taking the last turn back reopens the game: the closing lines go.
        f.w->Menue().Zuruecknehmen->trigger();
        ASSERT_EQ(f.S().SpielAus, 0);
        EXPECT_EQ(f.Bild().copy(Spielhilfen::EndeBereich()),
                  f.Soll().copy(Spielhilfen::EndeBereich()));
        f.w->Menue().Wiederholen->trigger();
        ASSERT_EQ(f.S().SpielAus, 1);
        EXPECT_NE(f.Bild().copy(Spielhilfen::EndeBereich()),
                  kopie.copy(Spielhilfen::EndeBereich()));
        f.w->Menue().HilfenAn->trigger();
        EXPECT_EQ(f.Bild(), kopie);
    }
}

} // namespace
