// What a screen reader learns of the options dialog through Qt's
// accessibility interfaces: the six layouts as radio buttons named by
// number, letter and flower cells, the eight flower boxes named by their
// colour and shape, with the states checked and unavailable.
#include "shell/namensfeld.h"
#include "shell/optionen.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace fesko {
namespace {

TEST(Vorlesen, OptionenNennenWiesenUndBlumen) {
    Einstellungen e;
    TFOptionen dlg(e);
    dlg.show();
    const QString wiesen[] = {"Wiese 1: B, 1042 Blumenfelder", "Wiese 2: L, 1008 Blumenfelder",
                              "Wiese 3: U, 999 Blumenfelder",  "Wiese 4: M, 993 Blumenfelder",
                              "Wiese 5: E, 997 Blumenfelder",  "Wiese 6: N, 952 Blumenfelder"};
    for (int w = 1; w <= WiesenZahl; ++w) {
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(dlg.WiesenKnopf[static_cast<std::size_t>(w)]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), wiesen[w - 1]);
        EXPECT_EQ(a->role(), QAccessible::RadioButton);
        EXPECT_EQ(a->state().checked, w == 1) << "layout " << w;
    }
    const QString farben[] = {"Weiß",    "Blau",   "Orange",   "Lila",
                              "Magenta", "Türkis", "Hellgrün", "Rot"};
    // Five boxes stay checked; the sixth unchecked one is still available.
    dlg.BC[2]->setChecked(false);
    for (int c = 1; c <= FarbenGesamt; ++c) {
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(dlg.BC[static_cast<std::size_t>(c)]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), farben[c - 1]);
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << "box " << c;
        EXPECT_EQ(a->role(), QAccessible::CheckBox);
        EXPECT_EQ(a->state().checked, c != 2) << "box " << c;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dlg.BC[1])->text(QAccessible::Description),
              "eine Margerite: ein Kranz schmaler Blütenblätter um eine gelbe Mitte");
    // The first name is unavailable while the computer plays.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(dlg.ESpieler1)->state().disabled);
}

} // namespace
} // namespace fesko
