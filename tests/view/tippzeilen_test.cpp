// The lines beside the tip's ring: what the colour wins now and, where it is
// not the biggest gain, why it is the tip all the same, naming the other
// player. They are drawn with the aids on or off, over the meadow just
// above the palette's gain strip, and go with the tip.
#include "../rules/fixture.h"
#include "rules/zugfolge.h"
#include "view/hilfen.h"
#include "view/palette.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace fesko {
namespace {

using test::Zwickmuehle;

TEST(TippZeilen, GainAndReasonForEachKindOfTip) {
    struct Fall {
        const char* was;
        int gegner; // 0 computer, 1 a second person
        int farbe;
        QStringList zeilen; // %1: the number of cells colour 2 wins
    } faelle[] = {
        {"the biggest gain", 0, 2, {"+%1"}},
        {"takes the computer's colour", 0, 1, {"+1", "lässt COMPUTER weniger"}},
        {"takes the other person's colour", 1, 1, {"+1", "lässt ANNA weniger"}},
        {"neither", 0, 4, {"+0", "zahlt sich später aus"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Zwickmuehle z;
        z.e.Gegner = static_cast<std::uint8_t>(f.gegner);
        z.e.Name1 = f.gegner == 0 ? "COMPUTER" : "ANNA";
        Spielhilfen hilfen(z.s, z.e);
        EXPECT_TRUE(hilfen.TippZeilen().isEmpty()) << "no tip yet";
        hilfen.SetzeTipp(f.farbe);
        QStringList erwartet = f.zeilen;
        if (erwartet[0].contains(u'%'))
            erwartet[0] = erwartet[0].arg(z.zwei);
        EXPECT_EQ(hilfen.TippZeilen(), erwartet);
        // The number is the one the gain preview shows for that colour.
        EXPECT_EQ(hilfen.TippZeilen()[0], QStringLiteral("+%1").arg(hilfen.Gewinn(f.farbe).size()));
    }
}

// Drawn with the aids off as with them on, inside the region the window
// repaints for the tip, and clear of the strip where the gain under the
// pointer stands; a move clears ring and lines.
TEST(TippZeilen, DrawnAboveTheRingUntilTheNextMove) {
    Zwickmuehle z;
    Spielhilfen hilfen(z.s, z.e);
    QImage kopie(772, 510, QImage::Format_RGB32);
    kopie.fill(QColor(30, 90, 30));
    const auto gezeigt = [&] {
        QImage bild = kopie.copy();
        QPainter p(&bild);
        hilfen.Zeichne(p, kopie, bild.rect());
        return bild;
    };
    int slot = 0;
    for (int k = 1; k <= z.e.FarbZahl; ++k)
        if (SlotFarbe(z.e, k) == 1)
            slot = k;
    const QRect gewinnStreifen = Spielhilfen::GewinnBereich(z.e, slot);

    hilfen.SetzeTipp(1);
    const QRect bereich = hilfen.TippBereich();
    ASSERT_FALSE(bereich.isEmpty());
    const QImage aus = gezeigt();
    // The lines' box: what changed above the gain strip.
    QRect zeilen;
    int ausserhalb = 0;
    for (int y = 0; y < aus.height(); ++y)
        for (int x = 0; x < aus.width(); ++x) {
            if (aus.pixel(x, y) == kopie.pixel(x, y))
                continue;
            if (y < gewinnStreifen.top())
                zeilen |= QRect(x, y, 1, 1);
            if (!bereich.contains(x, y))
                ++ausserhalb;
        }
    EXPECT_EQ(ausserhalb, 0) << "drawn outside the region repainted for the tip";
    EXPECT_GT(zeilen.height(), 24) << "two lines";
    EXPECT_GT(zeilen.width(), 60);
    EXPECT_EQ(zeilen.bottom(), gewinnStreifen.top() - 1) << "just above the gain strip";
    EXPECT_TRUE(QRect(24, 0, 724, 510).contains(zeilen)) << "on the meadow";

    // With the aids on the same lines stand over whatever they light up.
    hilfen.SetzeAn(true);
    const QImage an = gezeigt();
    EXPECT_EQ(an.copy(zeilen), aus.copy(zeilen));

    // A move: no ring, no lines.
    hilfen.SetzeAn(false);
    z.s = ZieheOhneFrage(z.s, z.e, 2).stand;
    hilfen.SetzeStellung(1); // the game counts the move as a new position
    EXPECT_TRUE(hilfen.TippZeilen().isEmpty());
    EXPECT_TRUE(hilfen.TippBereich().isEmpty());
    EXPECT_EQ(gezeigt(), kopie);
}

} // namespace
} // namespace fesko
