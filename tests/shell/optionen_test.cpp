// The options dialog driven through its controls: clicks on the previews and
// boxes, keys in the name edits, Enter and Escape. The settings must change
// only through "Übernehmen", and names must arrive as capitals of at most ten
// whole characters.
#include "dialoghilfen.h"
#include "net/namen.h"
#include "shell/namensfeld.h"
#include "shell/optionen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace fesko {
namespace {

using test::Tippe;
using test::WennModal;

// Each test gets its own fixture object, so settings changed in one test never reach the next. The
// dialog works on the fixture's e itself, which is why tests read e after a click on OKButton to
// see what was stored.
class OptionenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Start from something other than the start values, so the creation
        // handler is seen to set them.
        e.Wiese = 4;
        e.Name1 = "XAVER";
        e.FarbZahl = 5;
        dlg = std::make_unique<TFOptionen>(e);
    }

    // Shows the dialog the way the main window does, without a modal loop,
    // and gives it the keyboard focus.
    void Oeffne() {
        // These two stand in for the main window's position; showing puts the dialog 180 pixels
        // right of and 80 below it, here at (280, 130) if the screen has room. They must be set
        // before show(), because the placing happens there.
        dlg->DialogLinks = 100;
        dlg->DialogOben = 50;
        dlg->show();
        dlg->activateWindow();
        // Waiting matters because hasFocus() is true only in the active window; without it Fokus
        // could fail at random. A failed ASSERT in a helper leaves only the helper, so the test
        // goes on and later checks may fail as well.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }

    void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // A press on the preview strip at x (any y inside it).
    void KlickeVorschau(int x, Qt::MouseButton knopf = Qt::LeftButton) {
        // The events go straight to BeetImage with x counted from its left edge. The height of 20
        // lies inside the strip, which is 50 high.
        QTest::mousePress(dlg->BeetImage, knopf, {}, QPoint(x, 20));
        QTest::mouseRelease(dlg->BeetImage, knopf, {}, QPoint(x, 20));
    }

    // Works only after Oeffne, since no widget has the focus while its window is inactive.
    void Fokus(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(w->hasFocus());
    }

    // Empties an edit with the keyboard: select all, delete.
    void Leere(QWidget* edit) {
        // The focus stays in the edit afterwards. That keeps it empty: as soon as the focus leaves
        // an empty name, the dialog fills in a default.
        Fokus(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
    }

    // Declared before dlg so that it is destroyed after it; the dialog refers to these settings
    // for as long as it lives.
    Einstellungen e;
    std::unique_ptr<TFOptionen> dlg;
};

// The start values have one home, the rules' Einstellungen{}; the shell adds
// only the names in the game's language, and the dialog's creation resets
// everything to them but the strength chosen in the menu.
TEST(Anfangswerte, SindDieDerRegelnMitUebersetztenNamen) {
    const Einstellungen start = TFOptionen::Anfangswerte();
    Einstellungen regeln;
    // The names are copied over so that the comparison covers all the other fields; their texts
    // are checked in the test of the creation.
    regeln.Name1 = start.Name1;
    regeln.Name2 = start.Name2;
    EXPECT_EQ(start, regeln);

    Einstellungen geaendert;
    geaendert.Wiese = 6;
    geaendert.BlumenAktiv[4] = 0;
    geaendert.FarbZahl = 7;
    geaendert.Gegner = 1;
    geaendert.Name2 = "X";
    geaendert.VorzeitigErlaubt = 1;
    geaendert.Computerstaerke = Spielstaerke::Schwer;
    // Works in place on the struct it is given. The strength is the one field set above that has
    // to survive, so the expected value is the start values with only that field changed.
    TFOptionen::Grundwerte(geaendert);
    Einstellungen erwartet = start;
    erwartet.Computerstaerke = Spielstaerke::Schwer;
    EXPECT_EQ(geaendert, erwartet);
}

TEST_F(OptionenTest, CreationSetsTheStartValuesAndTheFirstShowingShowsThem) {
    // SetUp leaves the strength at its start value, so the whole structs compare equal although
    // creation does not reset that field.
    EXPECT_EQ(e, TFOptionen::Anfangswerte());
    EXPECT_EQ(e.Wiese, 1);
    EXPECT_EQ(e.Name1, "COMPUTER");
    EXPECT_EQ(e.Name2, "SPIELER");
    EXPECT_EQ(e.FarbZahl, 8);
    EXPECT_EQ(e.Gegner, 0);
    EXPECT_EQ(e.StartPos, 0);
    EXPECT_EQ(e.VorzeitigErlaubt, 0);
    // The colours use the indices 1 to 8; index 0 belongs to no colour and is left out here.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(e.BlumenAktiv[static_cast<std::size_t>(i)], 1);

    Oeffne();
    EXPECT_EQ(dlg->windowTitle(), "Optionen");
    EXPECT_EQ(dlg->size(), QSize(432, 393));
    // Equal minimum and maximum mean that the user cannot resize the dialog, which the fixed
    // control positions rely on.
    EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dlg->palette().color(QPalette::Window), QColor(192, 192, 192));
    // The selection frame stands at 11 + 66 * (layout - 1), so x = 11 is layout 1.
    EXPECT_EQ(dlg->ShapeAuswahl->geometry(), QRect(11, 17, 66, 50));
    EXPECT_EQ(dlg->ESpieler1->text(), "COMPUTER");
    EXPECT_EQ(dlg->ESpieler2->text(), "SPIELER");
    // Against the computer the first name is the computer's, so its edit and label are disabled;
    // the second one stays open for the player.
    EXPECT_FALSE(dlg->ESpieler1->isEnabled());
    EXPECT_FALSE(dlg->LSpieler1->isEnabled());
    EXPECT_TRUE(dlg->RGegnerItems[0]->isChecked());
    EXPECT_TRUE(dlg->StartpositionItems[0]->isChecked());
    EXPECT_FALSE(dlg->CVorzeitig->isChecked());
    EXPECT_EQ(dlg->AbbruchButton->text(), "Spiel beenden");
    EXPECT_EQ(dlg->OKButton->text(), "Übernehmen");
    EXPECT_TRUE(dlg->OKButton->isDefault());
    EXPECT_EQ(dlg->FarbZaehler, 8);
}

TEST_F(OptionenTest, ControlsStandWhereTheLayoutPutsThem) {
    Oeffne();
    // geometry() is relative to the parent widget, so two entries can be compared with each other
    // only if they have the same parent.
    const struct {
        QWidget* w;
        QRect ort;
    } faelle[] = {
        {dlg->BeetAuswahl, {6, 6, 420, 105}},      {dlg->BeetImage, {11, 17, 398, 50}},
        {dlg->Label1, {11, 72, 378, 13}},          {dlg->Label2, {11, 86, 372, 13}},
        {dlg->Blumenfarben, {26, 121, 380, 62}},   {dlg->Startposition, {26, 194, 380, 38}},
        {dlg->RGegner, {18, 242, 170, 75}},        {dlg->GroupBox1, {198, 242, 215, 75}},
        {dlg->ESpieler1, {80, 16, 121, 21}},       {dlg->ESpieler2, {80, 44, 121, 21}},
        {dlg->CVorzeitig, {127, 328, 177, 17}},    {dlg->OKButton, {87, 357, 120, 25}},
        {dlg->AbbruchButton, {225, 357, 120, 25}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f.w->geometry(), f.ort) << f.w->metaObject()->className();
    // Pictures and boxes share a pitch of 40 pixels. Colour 1 has its picture at x = 39 and its
    // box at 43, colour 8 at 319 and 323, which keeps each box under its picture.
    for (int i = 1; i <= 8; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(dlg->BImage[k]->geometry(), QRect(39 + 40 * (i - 1), 16, 20, 18));
        EXPECT_EQ(dlg->BC[k]->geometry(), QRect(43 + 40 * (i - 1), 38, 15, 15));
        EXPECT_TRUE(dlg->BC[k]->text().isEmpty());
        // Black is the ground of the flower pictures and must not show; the
        // flower in the middle must.
        const QImage bild = dlg->BImage[k]->pixmap().toImage();
        // An ASSERT, because the pixels read below exist only if the picture has this size.
        ASSERT_EQ(bild.size(), QSize(20, 18));
        EXPECT_EQ(qAlpha(bild.pixel(0, 17)), 0) << "colour " << i;
        EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0) << "colour " << i;
        EXPECT_EQ(qAlpha(bild.pixel(10, 9)), 255) << "colour " << i;
    }
}

TEST_F(OptionenTest, TextsFitTheirControls) {
    Oeffne();
    // All four are QLabels, which the static_cast in the loop depends on; a control of another
    // type must not be added here.
    const QWidget* mitText[] = {dlg->LSpieler1, dlg->LSpieler2, dlg->Label1, dlg->Label2};
    for (const QWidget* w : mitText) {
        const auto* label = static_cast<const QLabel*>(w);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
        EXPECT_LE(QFontMetrics(label->font()).height(), label->height());
    }
    // The check box's text sits right of its indicator, about 20 pixels.
    EXPECT_LE(QFontMetrics(dlg->CVorzeitig->font()).horizontalAdvance(dlg->CVorzeitig->text()) + 20,
              dlg->CVorzeitig->width());
    // The second button changes its caption during the program, so the longer text is measured too
    // and not just the one shown now. With 28 pixels set aside, a button 120 wide leaves 92 for
    // the text.
    for (QPushButton* knopf : {dlg->OKButton, dlg->AbbruchButton}) {
        for (const QString& text : {knopf->text(), QStringLiteral("Zum Spiel zurück")})
            EXPECT_LE(QFontMetrics(knopf->font()).horizontalAdvance(text) + 16 + 12,
                      knopf->width());
    }
    // The labels under the previews follow the previews' pitch of 66 pixels.
    EXPECT_EQ(TFOptionen::Label1Text(), QString(7, ' ') + "1042" + QString(14, ' ') + "1008" +
                                            QString(17, ' ') + "999" + QString(14, ' ') + "993" +
                                            QString(16, ' ') + "997" + QString(17, ' ') + "952 ");
    EXPECT_EQ(TFOptionen::Label2Text(), QString(8, ' ') + "B" + QString(15, ' ') + "L" +
                                            QString(15, ' ') + "U" + QString(13, ' ') + "M" +
                                            QString(14, ' ') + "E" + QString(15, ' ') + "N");
    // Spaces alone position the numbers, so the result depends on the font; hence measuring in
    // pixels instead of counting characters.
    const QFontMetrics zahlen(dlg->Label1->font());
    const QString l1 = dlg->Label1->text();
    const char* zahl[] = {"1042", "1008", "999", "993", "997", "952"};
    for (int w = 0; w < 6; ++w) {
        // None of the numbers occurs inside another or earlier in the text, so the first hit is
        // the right one.
        const qsizetype pos = l1.indexOf(QLatin1String(zahl[w]));
        const int mitte = zahlen.horizontalAdvance(l1.left(pos)) +
                          zahlen.horizontalAdvance(QLatin1String(zahl[w])) / 2;
        // The middle of preview w is at 33 + 66 * w, half a pitch into it: 33 for the first, 363
        // for the sixth. Six pixels either way are allowed, since spaces cannot hit the middle
        // exactly.
        EXPECT_NEAR(mitte, 33 + 66 * w, 6) << zahl[w];
    }
}

TEST_F(OptionenTest, ShowingPlacesTheDialogBesideTheMainWindowAndOnTheScreen) {
    const QRect schirm = QApplication::primaryScreen()->availableGeometry();
    // The offset of 180 and 80 turns (100, 50) into (280, 130). The second case would land at
    // (-220, -220) and is pushed back to the top left corner. In the third the expected point is
    // only a marker, as the size of the window is not yet known. QRect::right() is the last pixel
    // inside, hence the + 1 for the edge.
    const struct {
        QPoint haupt;
        QPoint erwartet;
    } faelle[] = {
        {{100, 50}, {280, 130}},
        {{-400, -300}, {schirm.left(), schirm.top()}},
        {{schirm.right(), schirm.bottom()}, {schirm.right() + 1, schirm.bottom() + 1}},
    };
    // The whole window, its frame included, stays on the screen.
    dlg->show();
    // The window system adds the frame on showing, so its size can be read only after a first
    // show().
    const QSize aussen = dlg->frameGeometry().size();
    dlg->hide();
    // Taken by value because the marker is replaced in the copy. On a screen 1920 wide, a window
    // of 440 with its frame must start at 1920 - 440 = 1480.
    for (auto f : faelle) {
        if (f.erwartet == QPoint(schirm.right() + 1, schirm.bottom() + 1))
            f.erwartet -= QPoint(aussen.width(), aussen.height());
        dlg->DialogLinks = f.haupt.x();
        dlg->DialogOben = f.haupt.y();
        dlg->show();
        EXPECT_EQ(dlg->pos(), f.erwartet) << f.haupt.x() << "," << f.haupt.y();
        // Hidden again so that the next show() is a real showing and places the dialog anew; on a
        // visible window show() would do nothing.
        dlg->hide();
    }
}

TEST_F(OptionenTest, ClickOnThePreviewsChoosesTheLayoutBelowThePointer) {
    Oeffne();
    // The layout is x / 66 + 1, so 65 still gives 1 and 66 gives 2. The strip is 398 wide but six
    // previews cover only 396: x = 397 would come out as 7 and must be held at 6.
    const struct {
        int x;
        int wiese;
    } faelle[] = {{0, 1},   {65, 1},  {66, 2},  {131, 2}, {132, 3}, {263, 4},
                  {264, 5}, {329, 5}, {330, 6}, {340, 6}, {365, 6}, {397, 6}};
    for (const auto& f : faelle) {
        KlickeVorschau(f.x);
        EXPECT_EQ(dlg->ShapeAuswahl->x(), 11 + 66 * (f.wiese - 1)) << "x " << f.x;
        EXPECT_EQ(dlg->GewaehlteWiese(), f.wiese) << "x " << f.x;
    }
    // Every mouse button chooses.
    KlickeVorschau(100, Qt::RightButton);
    EXPECT_EQ(dlg->GewaehlteWiese(), 2);
    KlickeVorschau(200, Qt::MiddleButton);
    EXPECT_EQ(dlg->GewaehlteWiese(), 4);
    // The frame lies over the previews but does not catch the clicks.
    EXPECT_TRUE(dlg->ShapeAuswahl->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Sent to the window instead of the widget, so that Qt itself looks for the receiver, as with
    // a real click. The layout is 4 before this, so the 6 can come only from this click.
    QTest::mouseClick(dlg->windowHandle(), Qt::LeftButton, {},
                      dlg->BeetImage->mapTo(dlg.get(), QPoint(340, 10)));
    EXPECT_EQ(dlg->GewaehlteWiese(), 6);

    Klick(dlg->OKButton);
    EXPECT_EQ(e.Wiese, 6);
    EXPECT_EQ(dlg->result(), TFOptionen::ErgebnisOK);
}

TEST_F(OptionenTest, AtLeastFiveColoursStayChecked) {
    Oeffne();
    // Three of the eight boxes go, which brings the count exactly to the minimum.
    Klick(dlg->BC[2]);
    Klick(dlg->BC[5]);
    Klick(dlg->BC[7]);
    EXPECT_EQ(dlg->FarbZaehler, 5);
    // Each of the last five refuses to be unchecked.
    for (int i : {1, 3, 4, 6, 8}) {
        Klick(dlg->BC[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(dlg->BC[static_cast<std::size_t>(i)]->isChecked()) << "box " << i;
        EXPECT_EQ(dlg->FarbZaehler, 5) << "box " << i;
    }
    // The keyboard's space bar is refused the same way.
    Fokus(dlg->BC[8]);
    QTest::keyClick(dlg->BC[8], Qt::Key_Space);
    EXPECT_TRUE(dlg->BC[8]->isChecked());
    // Checking one again frees another.
    Klick(dlg->BC[5]);
    // The count has to follow both directions: 5 to 6 on checking box 5, then back to 5 as box 1
    // may now go. A refused click must leave it unchanged.
    EXPECT_EQ(dlg->FarbZaehler, 6);
    Klick(dlg->BC[1]);
    EXPECT_FALSE(dlg->BC[1]->isChecked());
    EXPECT_EQ(dlg->FarbZaehler, 5);

    Klick(dlg->OKButton);
    EXPECT_EQ(e.FarbZahl, 5);
    // Index 0 is no colour and stays 0. Boxes 1, 2 and 7 ended unchecked, which leaves 3, 4, 5, 6
    // and 8.
    const std::array<std::uint8_t, 9> erwartet{0, 0, 0, 1, 1, 1, 1, 0, 1};
    EXPECT_EQ(e.BlumenAktiv, erwartet);
}

TEST_F(OptionenTest, LeavingWithoutApplyingDiscardsEveryChange) {
    // Without the switch AbbruchButton would end the program instead of returning to the game, and
    // the result would be a different one.
    dlg->SchalteAufZurueck();
    Oeffne();
    // Change everything the dialog offers.
    KlickeVorschau(200);
    Klick(dlg->BC[1]);
    Klick(dlg->BC[2]);
    Klick(dlg->BC[3]);
    Klick(dlg->StartpositionItems[2]);
    // Must come before the typing, because choosing the opponent overwrites both names.
    Klick(dlg->RGegnerItems[1]);
    Leere(dlg->ESpieler2);
    Tippe(dlg->ESpieler2, "eva");
    Klick(dlg->CVorzeitig);
    const Einstellungen vorher = e;
    Klick(dlg->AbbruchButton);
    EXPECT_EQ(dlg->result(), TFOptionen::ErgebnisZurueck);
    EXPECT_EQ(e, vorher);
    EXPECT_FALSE(dlg->isVisible());

    // Reopened, the dialog shows the stored settings again.
    Oeffne();
    EXPECT_EQ(dlg->GewaehlteWiese(), 1);
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(dlg->BC[static_cast<std::size_t>(i)]->isChecked()) << i;
    EXPECT_EQ(dlg->FarbZaehler, 8);
    EXPECT_TRUE(dlg->StartpositionItems[0]->isChecked());
    EXPECT_TRUE(dlg->RGegnerItems[0]->isChecked());
    EXPECT_FALSE(dlg->ESpieler1->isEnabled());
    EXPECT_EQ(dlg->ESpieler1->text(), "COMPUTER");
    EXPECT_EQ(dlg->ESpieler2->text(), "SPIELER");
    EXPECT_FALSE(dlg->CVorzeitig->isChecked());
    // Loading and storing without a change in between must give back the same settings.
    Klick(dlg->OKButton);
    EXPECT_EQ(e, vorher);
}

TEST_F(OptionenTest, ReopeningShowsStoredColoursExactlyWithoutTheCountingRule) {
    // Five colours stored: loading them must not trip the minimum rule, which
    // would check a box again while the others are still being loaded.
    Oeffne();
    Klick(dlg->BC[1]);
    Klick(dlg->BC[2]);
    Klick(dlg->BC[3]);
    Klick(dlg->OKButton);
    ASSERT_EQ(e.FarbZahl, 5);
    dlg->SchalteAufZurueck();
    Oeffne();
    // The settings hold 4 to 8, so exactly the boxes above 3 are checked.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(dlg->BC[static_cast<std::size_t>(i)]->isChecked(), i > 3) << i;
    EXPECT_EQ(dlg->FarbZaehler, 5);
    // Changes made and thrown away, then applied unchanged: the same colours.
    Klick(dlg->BC[1]);
    Klick(dlg->BC[4]);
    Klick(dlg->AbbruchButton);
    Oeffne();
    Klick(dlg->OKButton);
    EXPECT_EQ(e.FarbZahl, 5);
    const std::array<std::uint8_t, 9> erwartet{0, 0, 0, 0, 1, 1, 1, 1, 1};
    EXPECT_EQ(e.BlumenAktiv, erwartet);
}

TEST_F(OptionenTest, ChoosingTheOpponentReplacesTheNames) {
    Oeffne();
    // Item 1 is the game of two people: the first name belongs to a person now and can be edited.
    Klick(dlg->RGegnerItems[1]);
    EXPECT_TRUE(dlg->ESpieler1->isEnabled());
    EXPECT_TRUE(dlg->LSpieler1->isEnabled());
    EXPECT_EQ(dlg->ESpieler1->text(), "SPIELER 1");
    EXPECT_EQ(dlg->ESpieler2->text(), "SPIELER 2");
    Leere(dlg->ESpieler1);
    Tippe(dlg->ESpieler1, "anna");
    Leere(dlg->ESpieler2);
    Tippe(dlg->ESpieler2, "bert");
    // Going back to the computer drops the typed names, and choosing two people again brings the
    // defaults, not "ANNA": the dialog does not remember names per kind of opponent.
    Klick(dlg->RGegnerItems[0]);
    EXPECT_FALSE(dlg->ESpieler1->isEnabled());
    EXPECT_FALSE(dlg->LSpieler1->isEnabled());
    EXPECT_EQ(dlg->ESpieler1->text(), "COMPUTER");
    EXPECT_EQ(dlg->ESpieler2->text(), "SPIELER");
    Klick(dlg->RGegnerItems[1]);
    EXPECT_EQ(dlg->ESpieler1->text(), "SPIELER 1");
    Leere(dlg->ESpieler1);
    Tippe(dlg->ESpieler1, "anna");
    Klick(dlg->OKButton);
    EXPECT_EQ(e.Gegner, 1);
    EXPECT_EQ(e.Name1, "ANNA");
    EXPECT_EQ(e.Name2, "SPIELER 2");

    // Shown again for a game of two, the stored names come back, not the defaults.
    Oeffne();
    // Loading checks this radio button too, but must not set off the replacing of names that a
    // click causes, or "ANNA" would be lost.
    EXPECT_TRUE(dlg->RGegnerItems[1]->isChecked());
    EXPECT_TRUE(dlg->ESpieler1->isEnabled());
    EXPECT_EQ(dlg->ESpieler1->text(), "ANNA");
    EXPECT_EQ(dlg->ESpieler2->text(), "SPIELER 2");
}

TEST_F(OptionenTest, AnEmptyNameGetsItsDefaultWhenTheFocusLeaves) {
    Oeffne();
    // Against the computer.
    Leere(dlg->ESpieler2);
    // The default depends on the opponent as well as on the edit: the second name becomes
    // "SPIELER" here, but "SPIELER 2" in a game of two.
    QTest::keyClick(dlg->ESpieler2, Qt::Key_Tab);
    EXPECT_FALSE(dlg->ESpieler2->hasFocus());
    EXPECT_EQ(dlg->ESpieler2->text(), "SPIELER");

    // Two people.
    Klick(dlg->RGegnerItems[1]);
    Leere(dlg->ESpieler1);
    QTest::keyClick(dlg->ESpieler1, Qt::Key_Tab);
    EXPECT_TRUE(dlg->ESpieler2->hasFocus());
    EXPECT_EQ(dlg->ESpieler1->text(), "SPIELER 1");
    Leere(dlg->ESpieler2);
    Klick(dlg->CVorzeitig); // the mouse takes the focus away as well
    EXPECT_EQ(dlg->ESpieler2->text(), "SPIELER 2");

    // A name that is not empty stays as typed.
    Leere(dlg->ESpieler2);
    Tippe(dlg->ESpieler2, "x");
    QTest::keyClick(dlg->ESpieler2, Qt::Key_Tab);
    EXPECT_EQ(dlg->ESpieler2->text(), "X");
}

TEST_F(OptionenTest, NamesAreStoredAsTenCapitalsWithoutBrokenCharacters) {
    // The columns are typed, shown and stored: the edit takes twelve characters, the settings ten.
    // Sixteen letters typed thus show as twelve and are stored as ten. Characters count as the
    // reader sees them, so the thumb with its skin tone is one. In that row the flag would be the
    // eleventh and is dropped whole, leaving the space before it at the end. Capitals must not
    // lengthen a name: "ß" stays "ß" and does not become "SS". Scripts without capitals pass
    // unchanged.
    const struct {
        const char* getippt;
        const char* gezeigt;
        const char* gespeichert;
    } faelle[] = {
        {"anna", "ANNA", "ANNA"},
        {"abcdefghijkl", "ABCDEFGHIJKL", "ABCDEFGHIJ"},
        {"abcdefghijklmnop", "ABCDEFGHIJKL", "ABCDEFGHIJ"},
        {"jürgen öäüß", "JÜRGEN ÖÄÜß", "JÜRGEN ÖÄÜ"},
        {"ÿçñéèøåæœłž", "ŸÇÑÉÈØÅÆŒŁŽ", "ŸÇÑÉÈØÅÆŒŁ"},
        // e with a combining acute accent: two code units, one character.
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
         "E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301",
         "E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301"},
        {"ich 👍🏽 und 🇩🇪!", "ICH 👍🏽 UND 🇩🇪!", "ICH 👍🏽 UND "},
        {"abcdefghi👨‍👩‍👧x", "ABCDEFGHI👨‍👩‍👧X",
         "ABCDEFGHI👨‍👩‍👧"},
        {"שלום עולם אבג", "שלום עולם אב", "שלום עולם "},
        {"مرحبا بالعالم", "مرحبا بالعال", "مرحبا بالع"},
        // The tenth character is a letter with its vowel sign.
        {"abcdefghiسَلَام", "ABCDEFGHIسَلَا", "ABCDEFGHIسَ"},
    };
    dlg->SchalteAufZurueck();
    for (const auto& f : faelle) {
        // Each case needs a fresh showing, because the click on OKButton at its end closes the
        // dialog.
        Oeffne();
        Leere(dlg->ESpieler2);
        Tippe(dlg->ESpieler2, QString::fromUtf8(f.getippt));
        EXPECT_EQ(dlg->ESpieler2->text().toStdString(), f.gezeigt) << f.getippt;
        Klick(dlg->OKButton);
        EXPECT_EQ(e.Name2, f.gespeichert) << f.getippt;
        // Opened again, the dialog shows the stored name.
        Oeffne();
        EXPECT_EQ(dlg->ESpieler2->text().toStdString(), f.gespeichert) << f.getippt;
        Klick(dlg->AbbruchButton);
    }
}

TEST_F(OptionenTest, TypingKeepsTheCursorAndAFullNameTakesNoMore) {
    Oeffne();
    Leere(dlg->ESpieler2);
    Tippe(dlg->ESpieler2, "bc");
    QTest::keyClick(dlg->ESpieler2, Qt::Key_Home);
    Tippe(dlg->ESpieler2, "a");
    EXPECT_EQ(dlg->ESpieler2->text(), "ABC");
    // Setting the text to capitals must not throw the cursor to the end, or the letters typed next
    // would land behind "BC".
    EXPECT_EQ(dlg->ESpieler2->cursorPosition(), 1);

    // Nine letters fill the three present up to twelve, and the cursor moves from 1 to 10. One
    // more letter is refused without moving it.
    Tippe(dlg->ESpieler2, "defghijkl");
    EXPECT_EQ(dlg->ESpieler2->text(), "ADEFGHIJKLBC");
    EXPECT_EQ(dlg->ESpieler2->cursorPosition(), 10);
    Tippe(dlg->ESpieler2, "z");
    EXPECT_EQ(dlg->ESpieler2->text(), "ADEFGHIJKLBC");
    EXPECT_EQ(dlg->ESpieler2->cursorPosition(), 10);

    // A pasted text is cut to what still fits, keeping the start of it.
    QTest::keyClick(dlg->ESpieler2, Qt::Key_End);
    // Three characters are removed, which leaves the nine of "ADEFGHIJK" and room for three: "X",
    // "Y" and the emoji, but not "zw".
    QTest::keyClick(dlg->ESpieler2, Qt::Key_Backspace);
    QTest::keyClick(dlg->ESpieler2, Qt::Key_Backspace);
    QTest::keyClick(dlg->ESpieler2, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("xy😀zw"));
    // Some platforms do not hand back what was put on the clipboard; the typing checks above have
    // run by then.
    if (QApplication::clipboard()->text() != QStringLiteral("xy😀zw"))
        GTEST_SKIP() << "no clipboard on this platform";
    QTest::keyClick(dlg->ESpieler2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dlg->ESpieler2->text(), "ADEFGHIJKXY😀");
    // The emoji takes two code units, so the text's length() is 13 although it has twelve
    // characters.
    EXPECT_EQ(Graphemzahl(dlg->ESpieler2->text()), 12);
}

TEST_F(OptionenTest, EscapeAtTheFirstShowingAsksToEndTheProgram) {
    QSignalSpy ende(dlg.get(), &TFOptionen::ProgrammEndeVerlangt);
    // Prepared before Zeige, which returns only once the dialog is closed; the lambda acts on the
    // open dialog and closes it.
    WennModal([this](QWidget* modal) {
        Klick(dlg->BC[1]); // nothing of this may be stored
        // A real key press goes to the widget with the focus, so that one is used, and the dialog
        // itself only if none has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal,
                        Qt::Key_Escape);
    });
    EXPECT_EQ(dlg->Zeige(100, 50), TFOptionen::ErgebnisBeenden);
    EXPECT_EQ(ende.count(), 1);
    EXPECT_EQ(e.FarbZahl, 8);
}

TEST_F(OptionenTest, SpielBeendenEndsAndAfterTheSwitchTheButtonReturnsToTheGame) {
    QSignalSpy ende(dlg.get(), &TFOptionen::ProgrammEndeVerlangt);
    WennModal([this](QWidget*) { QTest::mouseClick(dlg->AbbruchButton, Qt::LeftButton); });
    EXPECT_EQ(dlg->Zeige(0, 0), TFOptionen::ErgebnisBeenden);
    EXPECT_EQ(ende.count(), 1);

    // From here on both Escape and the button mean going back to the game. The spy runs through
    // the whole test, so a count still at 1 at the end shows that neither asked to end the program
    // again.
    dlg->SchalteAufZurueck();
    EXPECT_EQ(dlg->AbbruchButton->text(), "Zum Spiel zurück");
    WennModal([](QWidget* modal) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal,
                        Qt::Key_Escape);
    });
    EXPECT_EQ(dlg->Zeige(0, 0), TFOptionen::ErgebnisZurueck);
    WennModal([this](QWidget*) { QTest::mouseClick(dlg->AbbruchButton, Qt::LeftButton); });
    EXPECT_EQ(dlg->Zeige(0, 0), TFOptionen::ErgebnisZurueck);
    EXPECT_EQ(ende.count(), 1);
}

TEST_F(OptionenTest, EnterStoresTheSettings) {
    WennModal([this](QWidget*) {
        // 150 / 66 + 1 is layout 3.
        KlickeVorschau(150);
        Klick(dlg->StartpositionItems[1]);
        Klick(dlg->CVorzeitig);
        Fokus(dlg->ESpieler2);
        Leere(dlg->ESpieler2);
        Tippe(dlg->ESpieler2, "ole");
        // Return in an edit works through the default button, which is OKButton, and so stores
        // like a click on it.
        QTest::keyClick(dlg->ESpieler2, Qt::Key_Return);
    });
    EXPECT_EQ(dlg->Zeige(100, 50), TFOptionen::ErgebnisOK);
    EXPECT_EQ(e.Wiese, 3);
    EXPECT_EQ(e.StartPos, 1);
    EXPECT_EQ(e.VorzeitigErlaubt, 1);
    EXPECT_EQ(e.Name2, "OLE");
    EXPECT_EQ(e.Name1, "COMPUTER");
    EXPECT_EQ(e.Gegner, 0);
}

TEST_F(OptionenTest, TabVisitsTheControlsInTheirOrder) {
    Oeffne();
    // Tab skips disabled controls, and against the computer ESpieler1 is one.
    Klick(dlg->RGegnerItems[1]); // so that the first name takes the focus too
    Fokus(dlg->BC[1]);
    std::vector<QWidget*> besucht;
    // There are sixteen stops; the seventeenth entry must be the first box again, which shows that
    // the round closes.
    for (int n = 0; n < 17; ++n) {
        besucht.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A group of radio buttons is a single stop, at its checked button: StartpositionItems[0] from
    // the start values and RGegnerItems[1] from the click above. CVorzeitig comes after the two
    // buttons although it stands above them.
    const std::vector<QWidget*> erwartet{
        dlg->BC[1],           dlg->BC[2],         dlg->BC[3],
        dlg->BC[4],           dlg->BC[5],         dlg->BC[6],
        dlg->BC[7],           dlg->BC[8],         dlg->StartpositionItems[0],
        dlg->RGegnerItems[1], dlg->ESpieler1,     dlg->ESpieler2,
        dlg->OKButton,        dlg->AbbruchButton, dlg->CVorzeitig,
        dlg->WiesenKnopf[1],  dlg->BC[1]};
    EXPECT_EQ(besucht, erwartet);
}

} // namespace
} // namespace fesko
