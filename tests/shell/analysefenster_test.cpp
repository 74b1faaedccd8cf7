// The analysis window: the computer rates a game on a thread of its own;
// the progress reaches the end and the result arrives on the window's
// thread; a deliberately poor move is marked, the player's own first, and
// the colour suggested instead really is worth more; the answer stays hidden
// until the player tries the position or asks for it; a stop or a close in
// the middle leaves the window usable or gone, and the thread ended. The
// menu offers it for a finished game and an opened record only.
#include "rules/gruppen.h"
#include "rules/palette.h"
#include "rules/partiedatei.h"
#include "rules/suche.h"
#include "shell/analysefenster.h"
#include "shell/anteilsbild.h"
#include "shell/hauptfenster.h"
#include "shell/spielfeld.h"
#include "tests/play/stiller_klang.h"
#include "tests/rules/aufzeichnung.h"
#include "view/palette.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace fesko;

namespace {

// Meister's search, shallow enough for a debug build.
Suchgrenzen Flach() {
    Suchgrenzen g = AnalyseGrenzen();
    g.tiefe = 3;
    return g;
}

// A search that would run for a minute on every move.
Suchgrenzen Endlos() {
    Suchgrenzen g = AnalyseGrenzen();
    g.tiefe = 64;
    g.zeit = std::chrono::seconds{60};
    return g;
}

int Gewinn(const Spielzustand& s, const Einstellungen& e, int c) {
    return static_cast<int>(Ziehe(s, e, c).ergebnis.gewonnen.size());
}

// A game against the computer of 16 moves in which both sides play the
// analysis' own choice but for one deliberately poor move each: a colour
// that wins nothing where the greedy one wins at least 8. The first meadow
// (of 1..60) on which the analysis marks both.
struct Testpartie {
    test::Aufzeichnung a;
    std::array<std::size_t, 3> patzer{}; // the step of each player's poor move
};

Testpartie BauePartie() {
    const Einstellungen e;
    for (std::uint32_t nummer = 1; nummer <= 60; ++nummer) {
        Spielzustand start;
        StarteSpiel(start, e, nummer);
        const Gruppengraph g(start);
        Testpartie t;
        std::array<bool, 3> schon{};
        std::size_t schritt = 0;
        t.a = test::Spiele(e, nummer, 16, [&](const Spielzustand& s, Zufall&) {
            const std::size_t i = schritt++;
            const int beste = Suche(g, StellungAus(g, s), e, Flach()).farbe;
            const auto wer = static_cast<std::size_t>(s.AmZug);
            if (schon[wer] || i < 2 || Gewinn(s, e, GierigeFarbe(s, e, s.Spieler(s.AmZug))) < 8)
                return beste;
            for (int c = 1; c <= FarbenGesamt; ++c)
                if (FarbeErlaubt(s, e, c) && Gewinn(s, e, c) == 0) {
                    schon[wer] = true;
                    t.patzer[wer] = i;
                    return c;
                }
            return beste;
        });
        if (!schon[1] || !schon[2] || t.a.partie.schritte.size() != 16)
            continue;
        const Analyse a = Analysiere(t.a.partie, Flach());
        if (IstPatzer(a.zuege[t.patzer[1]]) && IstPatzer(a.zuege[t.patzer[2]]))
            return t;
    }
    ADD_FAILURE() << "no meadow where both poor moves are marked";
    return {};
}

const Testpartie& DiePartie() {
    static const Testpartie t = BauePartie();
    return t;
}

// The list row of the move at step `schritt`, -1 if it is not listed.
int ZeileVon(const TAnalysefenster& w, std::size_t schritt) {
    for (int i = 0; i < w.Liste->count(); ++i)
        if (w.Ergebnis().zuege[w.Liste->item(i)->data(Qt::UserRole).toULongLong()].schritt ==
            schritt)
            return i;
    return -1;
}

// A left click on palette slot `slot` of the position picture.
void KlickeSlot(TAnalysebild* bild, const Einstellungen& e, int slot) {
    const QPointF punkt = bild->ImBild(QPointF(SlotLinks(e, slot) + 20, 470));
    QTest::mouseClick(bild, Qt::LeftButton, {}, punkt.toPoint());
}

// The colours' names as the window gives them in German.
QString Farbname(int farbe) {
    const char* namen[] = {"Weiß",    "Blau",   "Orange",   "Lila",
                           "Magenta", "Türkis", "Hellgrün", "Rot"};
    return QString::fromUtf8(namen[farbe - 1]);
}

int SlotVon(const Einstellungen& e, int farbe) {
    for (int k = 1; k <= e.FarbZahl; ++k)
        if (SlotFarbe(e, k) == farbe)
            return k;
    return 0;
}

// The offscreen platform notes that it cannot pass a window's size hints
// on or raise it; everything else reaches the log as before.
QtMessageHandler vorigerHandler = nullptr;
void OhneOffscreenNotiz(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    if (!text.startsWith(QStringLiteral("This plugin does not support")))
        vorigerHandler(typ, ort, text);
}

class Analysefenster : public ::testing::Test {
protected:
    void SetUp() override { vorigerHandler = qInstallMessageHandler(OhneOffscreenNotiz); }
    void TearDown() override { qInstallMessageHandler(vorigerHandler); }

    // A window on the test game, analysed to its end.
    std::unique_ptr<TAnalysefenster> Fertiges() {
        auto w = std::make_unique<TAnalysefenster>(DiePartie().a.partie, Flach());
        QSignalSpy fertig(w.get(), &TAnalysefenster::Fertig);
        w->show();
        EXPECT_TRUE(fertig.wait(60000));
        return w;
    }
};

} // namespace

TEST_F(Analysefenster, MarkiertDiePatzerUndDieBessereFarbeIstMehrWert) {
    const Testpartie& t = DiePartie();
    const fesko::Partie& p = t.a.partie;
    auto w = std::make_unique<TAnalysefenster>(p, Flach());
    std::vector<int> werte;
    QObject::connect(w->Fortschritt, &QProgressBar::valueChanged,
                     [&werte](int v) { werte.push_back(v); });
    QThread* ankunft = nullptr;
    QObject::connect(w.get(), &TAnalysefenster::Fertig,
                     [&ankunft] { ankunft = QThread::currentThread(); });
    QSignalSpy fertig(w.get(), &TAnalysefenster::Fertig);
    EXPECT_TRUE(w->Laeuft());
    ASSERT_TRUE(fertig.wait(60000));

    // Every move was reported on its way, the bar stands at the end, and
    // the result came on the window's thread.
    EXPECT_EQ(ankunft, QApplication::instance()->thread());
    EXPECT_FALSE(w->Laeuft());
    EXPECT_EQ(w->Fortschritt->maximum(), 16);
    EXPECT_EQ(w->Fortschritt->value(), 16);
    ASSERT_FALSE(werte.empty());
    EXPECT_TRUE(std::is_sorted(werte.begin(), werte.end()));
    EXPECT_EQ(werte.back(), 16);
    EXPECT_FALSE(w->Abbrechen->isEnabled());
    EXPECT_EQ(w->Status->text(), "Alle Züge bewertet: 16.");

    // Both poor moves are listed, the person's (player 2's) first; each
    // player's by loss, the largest first.
    const int zeile2 = ZeileVon(*w, t.patzer[2]);
    const int zeile1 = ZeileVon(*w, t.patzer[1]);
    ASSERT_GE(zeile2, 0);
    ASSERT_GE(zeile1, 0);
    const Analyse& a = w->Ergebnis();
    int letzterSpieler = 2;
    int letzterVerlust = Gewinnwert * 4;
    for (int i = 0; i < w->Liste->count(); ++i) {
        const Zugbewertung& z = a.zuege[w->Liste->item(i)->data(Qt::UserRole).toULongLong()];
        EXPECT_TRUE(IstPatzer(z));
        if (z.spieler != letzterSpieler) {
            EXPECT_EQ(z.spieler, 1) << "a move of player 2 after one of player 1";
            letzterSpieler = 1;
            letzterVerlust = Gewinnwert * 4;
        }
        EXPECT_LE(z.verlust, letzterVerlust);
        letzterVerlust = z.verlust;
    }

    // The suggested colour, played in the position before the poor move,
    // is worth more by the measure of the analysis, and wins more cells now.
    for (const int spieler : {1, 2}) {
        const std::size_t schritt = t.patzer[static_cast<std::size_t>(spieler)];
        const Zugbewertung& z = a.zuege[schritt];
        EXPECT_EQ(z.spieler, spieler);
        EXPECT_EQ(z.gespielt, p.schritte[schritt].farbe);
        EXPECT_NE(z.beste, z.gespielt);
        EXPECT_GT(WertDerFarbe(p, schritt, z.beste, Flach()),
                  WertDerFarbe(p, schritt, z.gespielt, Flach()));
        const Spielzustand& vorher = t.a.staende[schritt];
        EXPECT_GT(Gewinn(vorher, p.einstellungen, z.beste),
                  Gewinn(vorher, p.einstellungen, z.gespielt));
    }
    const Zugbewertung& z2 = a.zuege[t.patzer[2]];
    EXPECT_EQ(w->Liste->item(zeile2)->text(), QStringLiteral("Zug %1, SPIELER: %2, besser %3 (+%4)")
                                                  .arg(t.patzer[2] + 1)
                                                  .arg(Farbname(z2.gespielt), Farbname(z2.beste))
                                                  .arg(z2.verlust));

    // The picture marks the listed moves on the line of their player.
    std::vector<std::pair<int, int>> marken;
    for (const TAnteilsbild::Marke& m : w->Verlauf->Marken())
        marken.emplace_back(m.zug, m.spieler);
    EXPECT_NE(std::find(marken.begin(), marken.end(),
                        std::make_pair(static_cast<int>(t.patzer[2]) + 1, 2)),
              marken.end());
    EXPECT_EQ(marken.size(), static_cast<std::size_t>(w->Liste->count()));
}

// Hidden until the player tries the position or asks: then the ring on the
// best colour's slot, its cells lit and the values.
TEST_F(Analysefenster, AntwortErstNachDemVersuchOderAufWunsch) {
    const Testpartie& t = DiePartie();
    const Einstellungen& e = t.a.partie.einstellungen;
    auto w = Fertiges();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const std::size_t schritt = t.patzer[2];
    const Zugbewertung& z = w->Ergebnis().zuege[schritt];
    const Spielzustand& vorher = t.a.staende[schritt];
    std::vector<int> zellenBeste;
    for (const auto k : Ziehe(vorher, e, z.beste).ergebnis.gewonnen)
        zellenBeste.push_back(k);

    const auto verborgen = [&] {
        EXPECT_FALSE(w->AntwortSichtbar());
        EXPECT_TRUE(w->Bild->Licht().empty());
        EXPECT_EQ(w->Bild->LichtSlot(), 0);
        EXPECT_FALSE(w->Antwort->text().contains(QStringLiteral("Am besten")));
        EXPECT_TRUE(w->AntwortZeigen->isEnabled());
    };
    const auto gezeigt = [&] {
        EXPECT_TRUE(w->AntwortSichtbar());
        EXPECT_EQ(w->Bild->Licht(), zellenBeste);
        EXPECT_EQ(w->Bild->LichtSlot(), SlotVon(e, z.beste));
        EXPECT_TRUE(w->Antwort->text().contains(QStringLiteral("Am besten: %1, jetzt +%2 Felder")
                                                    .arg(Farbname(z.beste))
                                                    .arg(z.zellenBeste)));
        EXPECT_FALSE(w->AntwortZeigen->isEnabled());
    };

    w->Liste->setCurrentRow(ZeileVon(*w, schritt));
    ASSERT_EQ(w->Gezeigt(), schritt);
    EXPECT_TRUE(test::Gleich(w->Bild->Stand(), vorher));
    EXPECT_TRUE(w->Frage->text().contains(QStringLiteral("Was hättest du gezogen?")));
    verborgen();

    // A colour a player holds is refused and tells nothing.
    KlickeSlot(w->Bild, e, SlotVon(e, vorher.Spieler1.Farbe));
    EXPECT_TRUE(w->Antwort->text().contains(QStringLiteral("nicht erlaubt")));
    verborgen();

    // A try of a colour neither played nor best is searched on the thread;
    // the answer follows it. A try by its digit works the same way.
    int andere = 0;
    for (int c = 1; c <= FarbenGesamt && andere == 0; ++c)
        if (FarbeErlaubt(vorher, e, c) && c != z.beste && c != z.gespielt)
            andere = c;
    ASSERT_NE(andere, 0);
    QSignalSpy geprueft(w.get(), &TAnalysefenster::Geprueft);
    QTest::keyClick(w.get(), static_cast<Qt::Key>(Qt::Key_0 + SlotVon(e, andere)));
    ASSERT_TRUE(geprueft.wait(60000));
    gezeigt();
    const int wert = WertDerFarbe(t.a.partie, schritt, andere, Flach());
    const QString urteil = wert >= z.wertBeste     ? QStringLiteral("so gut wie die beste Farbe")
                           : wert > z.wertGespielt ? QStringLiteral("besser als der gespielte Zug")
                           : wert == z.wertGespielt
                               ? QStringLiteral("so gut wie der gespielte Zug")
                               : QStringLiteral("noch schlechter als der gespielte Zug");
    EXPECT_TRUE(w->Antwort->text().contains(urteil)) << w->Antwort->text().toStdString();
    EXPECT_TRUE(w->Antwort->text().contains(QStringLiteral("Deine Wahl:")));
    EXPECT_TRUE(w->Antwort->text().contains(QStringLiteral("Gespielt:")));

    // Another move hides it again; the move played, tried by a click, is
    // answered at once.
    const std::size_t anderer = t.patzer[1];
    w->Liste->setCurrentRow(ZeileVon(*w, anderer));
    ASSERT_EQ(w->Gezeigt(), anderer);
    EXPECT_FALSE(w->AntwortSichtbar());
    EXPECT_TRUE(w->Bild->Licht().empty());
    w->Liste->setCurrentRow(ZeileVon(*w, schritt));
    verborgen();
    KlickeSlot(w->Bild, e, SlotVon(e, z.gespielt));
    gezeigt();
    EXPECT_TRUE(w->Antwort->text().contains(QStringLiteral("der Zug, der gespielt wurde")));

    // "Antwort zeigen" shows it without a try.
    w->Liste->setCurrentRow(ZeileVon(*w, anderer));
    w->Liste->setCurrentRow(ZeileVon(*w, schritt));
    verborgen();
    w->AntwortZeigen->click();
    gezeigt();
    EXPECT_FALSE(w->Antwort->text().contains(QStringLiteral("Deine Wahl")));

    // With room for the whole scene the picture is the game's own, and a
    // click on the palette finds its slot there too.
    w->resize(2000, 1200);
    QCoreApplication::processEvents();
    ASSERT_GE(w->Bild->width(), Szene::Breite);
    ASSERT_GE(w->Bild->height(), Szene::Hoehe);
    w->Liste->setCurrentRow(ZeileVon(*w, anderer));
    w->Liste->setCurrentRow(ZeileVon(*w, schritt));
    verborgen();
    KlickeSlot(w->Bild, e, SlotVon(e, z.beste));
    gezeigt();
    EXPECT_TRUE(w->Antwort->text().contains(QStringLiteral("so gut wie die beste Farbe")));
}

// A stop in the middle keeps what was rated and leaves the window usable,
// with the thread ended; a search that would last a minute stops as well.
TEST_F(Analysefenster, AbbrechenMittendrin) {
    {
        TAnalysefenster w(DiePartie().a.partie, Flach());
        QObject::connect(w.Fortschritt, &QProgressBar::valueChanged, &w, [&w](int v) {
            if (v >= 3)
                w.Abbrechen->click();
        });
        QSignalSpy fertig(&w, &TAnalysefenster::Fertig);
        ASSERT_TRUE(fertig.wait(60000));
        EXPECT_TRUE(w.Ergebnis().abgebrochen);
        EXPECT_GE(w.Ergebnis().zuege.size(), 3U);
        EXPECT_LT(w.Ergebnis().zuege.size(), 16U);
        EXPECT_EQ(w.Fortschritt->value(), static_cast<int>(w.Ergebnis().zuege.size()));
        EXPECT_TRUE(w.Status->text().startsWith(QStringLiteral("Abgebrochen")));
        EXPECT_TRUE(w.FadenRuht(10000));
        EXPECT_TRUE(w.Schliessen->isEnabled());
        EXPECT_FALSE(w.Abbrechen->isEnabled());
    }
    TAnalysefenster w(DiePartie().a.partie, Endlos());
    QSignalSpy fertig(&w, &TAnalysefenster::Fertig);
    EXPECT_FALSE(fertig.wait(50));
    EXPECT_TRUE(w.Laeuft());
    w.Abbrechen->click();
    ASSERT_TRUE(fertig.wait(10000));
    EXPECT_FALSE(w.Laeuft());
    EXPECT_TRUE(w.Ergebnis().abgebrochen);
    EXPECT_TRUE(w.Ergebnis().zuege.empty());
    EXPECT_EQ(w.Liste->count(), 0);
    EXPECT_TRUE(w.FadenRuht(10000));
}

// Closing the window while the computer thinks stops it: the window goes
// and its thread with it (the sanitizer build checks for leaks and races).
TEST_F(Analysefenster, SchliessenBeendetDieAnalyse) {
    auto* w = new TAnalysefenster(DiePartie().a.partie, Endlos());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QSignalSpy weg(w, &QObject::destroyed);
    EXPECT_TRUE(w->Laeuft());
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(weg.count(), 1);
}

// The menu item: greyed for a game under way, offered for a finished one
// and for an opened record; it opens the analysis of the game on the meadow.
TEST_F(Analysefenster, MenueFuerFertigeUndGeoeffnetePartien) {
    StillerKlang klang;
    Startwerte s;
    s.seed = 3;
    s.bildschirm = QSize(1280, 1024);
    s.farbtiefe = 24;
    s.audioGeraete = 1;
    s.optionenBeimStart = false;
    s.klang = &klang;
    s.analyseGrenzen = Flach();
    TMainform w(s);
    QAction* analysieren = w.Menue().Analysieren;
    EXPECT_EQ(analysieren->text(), QStringLiteral("Partie &analysieren …"));
    EXPECT_FALSE(analysieren->isEnabled());

    // A game loaded but not finished (as a resumed one) is not offered.
    const fesko::Partie& halb = DiePartie().a.partie;
    ASSERT_EQ(w.Ablauf().Lade(halb), Partiefehler::Keiner);
    w.ZeigeSpielstand();
    EXPECT_FALSE(analysieren->isEnabled());

    // A finished game is.
    const Einstellungen e;
    const test::Aufzeichnung ganz =
        test::Spiele(e, 5, 10000, [&e](const Spielzustand& st, Zufall& z) {
            return test::MeistGierig(st, e, z);
        });
    ASSERT_NE(ganz.staende.back().SpielAus, 0);
    ASSERT_EQ(w.Ablauf().Lade(ganz.partie), Partiefehler::Keiner);
    w.ZeigeSpielstand();
    EXPECT_TRUE(analysieren->isEnabled());
    w.NewGameClick();
    EXPECT_FALSE(analysieren->isEnabled());

    // An opened record is, though it is not finished; it opens the analysis
    // of that game.
    const std::string text = SchreibePartie(halb);
    ASSERT_TRUE(w.OeffneText(QByteArray::fromStdString(text), QStringLiteral("Test")));
    EXPECT_TRUE(analysieren->isEnabled());
    analysieren->trigger();
    TAnalysefenster* fenster = w.Analysefenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->isModal());
    QSignalSpy fertig(fenster, &TAnalysefenster::Fertig);
    ASSERT_TRUE(fertig.wait(60000));
    EXPECT_EQ(fenster->Ergebnis().zuege.size(), 16U);
    EXPECT_GE(ZeileVon(*fenster, DiePartie().patzer[2]), 0);

    // The game itself stays as it was opened.
    EXPECT_TRUE(test::Gleich(w.Zustand(), DiePartie().a.staende.back()));
    w.NewGameClick();
    EXPECT_FALSE(analysieren->isEnabled());
}

// Every control a screen reader meets has a name, the keyboard reaches the
// list and the buttons in order, and a click on a mark in the picture
// chooses that move in the list.
TEST_F(Analysefenster, NamenTastaturUndMarkenImBild) {
    auto w = Fertiges();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    for (QWidget* teil :
         std::initializer_list<QWidget*>{w->Fortschritt, w->Abbrechen, w->Verlauf, w->Liste,
                                         w->Bild, w->AntwortZeigen, w->Schliessen}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(teil);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << teil->metaObject()->className();
    }
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(w->Verlauf)
                     ->text(QAccessible::Description)
                     .isEmpty());

    // The list has the focus once the analysis is done; Tab goes on to the
    // buttons (the greyed "Abbrechen" is passed over).
    w->activateWindow();
    w->Liste->setFocus();
    QTest::keyClick(w->Liste, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->AntwortZeigen);
    QTest::keyClick(w->AntwortZeigen, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->Schliessen);

    // A click on the dot of the last listed move chooses it.
    ASSERT_GE(w->Liste->count(), 2);
    const int zeile = w->Liste->count() - 1;
    const std::size_t index = w->Liste->item(zeile)->data(Qt::UserRole).toULongLong();
    const Zugbewertung& z = w->Ergebnis().zuege[index];
    const int zug = static_cast<int>(index) + 1;
    const double anteil = static_cast<double>(z.punkte[static_cast<std::size_t>(z.spieler)]) /
                          w->Ergebnis().blumenzellen;
    QTest::mouseClick(w->Verlauf, Qt::LeftButton, {}, w->Verlauf->Punkt(zug, anteil).toPoint());
    EXPECT_EQ(w->Liste->currentRow(), zeile);
    EXPECT_EQ(w->Gezeigt(), index);
    EXPECT_EQ(w->Verlauf->Auswahl(), zug);
}
