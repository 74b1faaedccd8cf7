// The player aids drawn over the scene: blocked colours muted, targets beside
// the scores, the computer's move marked, and the closing lines of a game.
// The scene itself is never touched; with the aids off nothing is drawn.
#include "neues_spiel.h"
#include "rules/aufbau.h"
#include "rules/computer.h"
#include "rules/spiel.h"
#include "rules/spielende.h"
#include "rules/wiesen.h"
#include "rules/zug.h"
#include "rules/zugfolge.h"
#include "view/hilfen.h"
#include "view/palette.h"
#include "view/szene.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fesko {
namespace {

std::size_t I(int i) {
    return static_cast<std::size_t>(i);
}

TEST(EndeZeilen, SiegerErgebnisUndGrund) {
    struct Fall {
        int gegner;
        Ausgang a;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {0, {Endgrund::Laeuft, 0, 100, 120, 521, 500, 0}, {}},
        {0, {Endgrund::Erreicht, 2, 480, 521, 521, 41, 0}, {"Du gewinnst mit 521 zu 480 Blumen."}},
        {0,
         {Endgrund::Erreicht, 1, 504, 300, 504, 204, 0},
         {"Der Computer gewinnt mit 504 zu 300 Blumen."}},
        {1, {Endgrund::Erreicht, 1, 476, 475, 476, 1, 0}, {"ANNA gewinnt mit 476 zu 475 Blumen."}},
        {0,
         {Endgrund::Eingeschlossen, 1, 460, 496, 497, 37, 0},
         {"Der Computer gewinnt mit 460 zu 496 Blumen.",
          "Vorzeitig entschieden: Du kannst kein Feld mehr gewinnen, die übrigen 37 freien "
          "Felder sind vom Computer eingeschlossen."}},
        {0,
         {Endgrund::Eingeschlossen, 2, 300, 400, 521, 2, 0},
         {"Du gewinnst mit 400 zu 300 Blumen.",
          "Vorzeitig entschieden: Der Computer kann kein Feld mehr gewinnen, die übrigen 2 "
          "freien Felder sind von dir eingeschlossen."}},
        {1,
         {Endgrund::Eingeschlossen, 2, 300, 499, 500, 1, 0},
         {"BERT gewinnt mit 499 zu 300 Blumen.",
          "Vorzeitig entschieden: ANNA kann kein Feld mehr gewinnen, das letzte freie Feld ist "
          "von BERT eingeschlossen."}},
        {1,
         {Endgrund::Eingeschlossen, 1, 10, 0, 521, 0, 0},
         {"ANNA gewinnt mit 10 zu 0 Blumen.",
          "Vorzeitig entschieden: BERT kann kein Feld mehr gewinnen."}},
        {0,
         {Endgrund::Abgebrochen, 1, 350, 210, 521, 482, 480},
         {"Der Computer gewinnt mit 350 zu 210 Blumen.",
          "Mit „Nein“ beendet: Du kommst höchstens noch auf 480 Blumen, zum Sieg braucht es "
          "521."}},
        {0,
         {Endgrund::Abgebrochen, 2, 210, 350, 521, 482, 480},
         {"Du gewinnst mit 350 zu 210 Blumen.",
          "Mit „Nein“ beendet: Der Computer kommt höchstens noch auf 480 Blumen, zum Sieg "
          "braucht es 521."}},
        {1,
         {Endgrund::Abgebrochen, 1, 350, 210, 476, 392, 300},
         {"ANNA gewinnt mit 350 zu 210 Blumen.",
          "Mit „Nein“ beendet: BERT kommt höchstens noch auf 300 Blumen, zum Sieg braucht es "
          "476."}},
    };
    for (const Fall& f : faelle) {
        Einstellungen e;
        e.Gegner = static_cast<std::uint8_t>(f.gegner);
        e.Name1 = f.gegner == 0 ? "COMPUTER" : "ANNA";
        e.Name2 = f.gegner == 0 ? "SPIELER" : "BERT";
        EXPECT_EQ(EndeZeilen(f.a, e), f.zeilen) << f.zeilen.join(' ').toStdString();
    }
}

// A game drawn with the real pictures, the aids beside it.
class HilfenTest : public ::testing::Test {
protected:
    HilfenTest() : szene(s, e), hilfen(s, e) {}

    void NeuesSpiel(std::uint64_t seed) {
        test::ZeichneNeuesSpiel(s, e, szene, seed);
        hilfen.SetzeStellung(++stellung);
    }

    // The person's move with the first allowed colour and the computer's
    // greedy answer, as the window sees them. False once the game is over.
    bool Zugpaar() {
        hilfen.LoescheMarke();
        for (const int spieler : {2, 1}) {
            TSpielerFelder& f = s.Spieler(spieler);
            s.AmZug = static_cast<std::uint8_t>(spieler);
            int farbe = 0;
            for (int k = 1; k <= e.FarbZahl && farbe == 0; ++k) {
                const int c = SlotFarbe(e, k);
                if (c != s.Spieler1.Farbe && c != s.Spieler2.Farbe)
                    farbe = c;
            }
            const Zugergebnis r = Wachse(s, spieler == 1 ? GierigeFarbe(s, e, f) : farbe);
            hilfen.SetzeStellung(++stellung);
            szene.ZeigeZug(r);
            // The game marks the computer's move by its result.
            if (spieler == 1)
                hilfen.Markiere(r);
            if (BeendeWennEntschieden(s, e)) {
                szene.ZeigeSpielende(s.Sieger);
                return false;
            }
        }
        s.AmZug = 2;
        return true;
    }

    // The scene as the screen shows it with the aids drawn over it.
    QImage Gezeigt() const {
        QImage bild = szene.Kopie().copy();
        QPainter p(&bild);
        hilfen.Zeichne(p, szene.Kopie(), bild.rect());
        return bild;
    }

    static int Unterschiede(const QImage& a, const QImage& b, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return n;
    }

    Spielzustand s;
    Einstellungen e;
    Szene szene;
    Spielhilfen hilfen;
    std::uint64_t stellung = 0; // as the game counts its positions
};

TEST_F(HilfenTest, AusgeschaltetZeichnenSieNichts) {
    NeuesSpiel(3);
    Zugpaar();
    ASSERT_FALSE(hilfen.An());
    EXPECT_EQ(Gezeigt(), szene.Kopie());
    hilfen.SetzeAn(true);
    EXPECT_NE(Gezeigt(), szene.Kopie());
}

// For each palette width and each player's colour: exactly the slots of the
// two players' colours are muted (grey), the others are left alone, and
// once the game is over nothing is muted, so the banner stays whole.
TEST_F(HilfenTest, GesperrteFarbenSindGrau) {
    struct Fall {
        std::array<std::uint8_t, 9> aktiv;
        int farbe1, farbe2;
        std::set<int> gesperrt; // slots
    };
    const Fall faelle[] = {
        {{0, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 8, {1, 8}}, {{0, 1, 1, 1, 1, 1, 1, 1, 1}, 5, 4, {4, 5}},
        {{0, 1, 1, 0, 1, 1, 0, 1, 1}, 4, 7, {3, 5}}, {{0, 1, 1, 0, 1, 1, 0, 1, 1}, 8, 1, {1, 6}},
        {{0, 0, 1, 1, 1, 1, 1, 1, 0}, 2, 7, {1, 6}}, {{0, 1, 0, 1, 1, 0, 1, 0, 1}, 6, 3, {2, 4}},
    };
    hilfen.SetzeAn(true);
    for (const Fall& f : faelle) {
        e.BlumenAktiv = f.aktiv;
        e.FarbZahl = static_cast<std::uint8_t>(AktiveFarben(e));
        SCOPED_TRACE(testing::Message() << int(e.FarbZahl) << " colours, player colours "
                                        << f.farbe1 << " and " << f.farbe2);
        NeuesSpiel(1);
        s.Spieler1.Farbe = static_cast<std::uint16_t>(f.farbe1);
        s.Spieler2.Farbe = static_cast<std::uint16_t>(f.farbe2);
        const QImage bild = Gezeigt();
        for (int k = 1; k <= e.FarbZahl; ++k) {
            const bool gesperrt = f.gesperrt.count(k) == 1;
            EXPECT_EQ(hilfen.Gesperrt(k), gesperrt) << "slot " << k;
            const QRect blume(SlotLinks(e, k) + 3, 452, 34, 34);
            int grau = 0, geaendert = 0;
            for (int y = blume.top(); y <= blume.bottom(); ++y)
                for (int x = blume.left(); x <= blume.right(); ++x) {
                    const QRgb p = bild.pixel(x, y);
                    geaendert += p != szene.Kopie().pixel(x, y) ? 1 : 0;
                    grau += std::abs(qRed(p) - qGreen(p)) <= 1 && qGray(p) < 130 ? 1 : 0;
                }
            if (gesperrt) {
                EXPECT_EQ(grau, 34 * 34) << "slot " << k;
            } else {
                EXPECT_EQ(geaendert, 0) << "slot " << k;
            }
            // The hand zone follows the slot: x_k to x_k + 40, y 449 to 489.
            EXPECT_EQ(hilfen.GesperrtBei(SlotLinks(e, k) + 40, 470), gesperrt) << "slot " << k;
            EXPECT_EQ(hilfen.GesperrtBei(SlotLinks(e, k), 449), gesperrt) << "slot " << k;
        }
        EXPECT_FALSE(hilfen.GesperrtBei(SlotLinks(e, 1) + 20, 448));
        s.SpielAus = 1;
        for (int k = 1; k <= e.FarbZahl; ++k)
            EXPECT_FALSE(hilfen.Gesperrt(k)) << "slot " << k << " after the end";
    }
}

// The target beside the scores: the same picture on both sides, one picture
// per winning score whatever the start position, and clear of the digits.
TEST_F(HilfenTest, ZielNebenDenPunkten) {
    hilfen.SetzeAn(true);
    std::map<int, QImage> jeSchwelle;
    for (int wiese = 1; wiese <= 6; ++wiese)
        for (int start = 0; start <= 2; ++start) {
            SCOPED_TRACE(testing::Message() << "layout " << wiese << ", start " << start);
            e.Wiese = static_cast<std::uint8_t>(wiese);
            e.StartPos = static_cast<std::uint8_t>(start);
            NeuesSpiel(static_cast<std::uint64_t>(wiese * 3 + start));
            const QImage bild = Gezeigt();
            const QImage links = bild.copy(Spielhilfen::ZielBereich(1));
            const QImage rechts = bild.copy(Spielhilfen::ZielBereich(2));
            EXPECT_EQ(links, rechts);
            int hell = 0;
            for (int y = 0; y < links.height(); ++y)
                for (int x = 0; x < links.width(); ++x)
                    hell += qGray(links.pixel(x, y)) > 200 ? 1 : 0;
            EXPECT_GT(hell, 40);
            const int schwelle = Siegschwelle(wiese);
            if (jeSchwelle.count(schwelle) == 0)
                jeSchwelle[schwelle] = links;
            EXPECT_EQ(jeSchwelle[schwelle], links);
            // The digits, the names and the hedges stay as the scene has them.
            for (const QRect& r :
                 {QRect(81, 467, 42, 19), QRect(649, 467, 42, 19), QRect(25, 452, 154, 13),
                  QRect(180, 430, 24, 78), QRect(748, 430, 24, 78)})
                EXPECT_EQ(Unterschiede(bild, szene.Kopie(), r), 0);
        }
    EXPECT_EQ(jeSchwelle.size(), 6u);
    for (auto a = jeSchwelle.begin(); a != jeSchwelle.end(); ++a)
        for (auto b = std::next(a); b != jeSchwelle.end(); ++b)
            EXPECT_NE(a->second, b->second) << a->first << " and " << b->first;
}

// After each pair of moves exactly the cells the computer took light up; the
// mark goes when the state moves on (a move taken back, a new game).
TEST_F(HilfenTest, ComputerzugWirdMarkiert) {
    hilfen.SetzeAn(true);
    NeuesSpiel(5);
    int markiert = 0;
    for (int zug = 0; zug < 12; ++zug) {
        const Spielzustand vorher = s;
        const bool weiter = Zugpaar();
        const std::vector<int> zellen = hilfen.Markiert();
        std::vector<int> neu;
        for (int i = Punkte(vorher.Spieler1) + 7; i <= s.Spieler1.Anzahl; ++i)
            neu.push_back(s.Spieler1.Feld[I(i)]);
        EXPECT_EQ(zellen, neu) << "move " << zug;
        markiert += static_cast<int>(zellen.size());
        const QImage bild = Gezeigt();
        const std::set<int> menge(zellen.begin(), zellen.end());
        // The hexagon's inner pixels, three away from its rim: the territories'
        // outline lies on the rims.
        const auto innen = [](int x, int y) {
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    if (x + dx < 0 || y + dy < 0 || x + dx >= 20 || y + dy >= 18 ||
                        AlleBilder().Maske.pixel(x + dx, y + dy) != qRgb(0, 0, 0))
                        return false;
            return true;
        };
        for (int k = 1; k <= ZellenZahl; ++k) {
            // The mean brightness of the cell's hexagon, before and with the aids.
            const QPoint pos = Szene::ZellenPosition(k);
            int vorherHell = 0, jetztHell = 0, flaeche = 0;
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 20; ++x)
                    if (innen(x, y) && bild.rect().contains(pos + QPoint(x, y))) {
                        vorherHell += qGray(szene.Kopie().pixel(pos + QPoint(x, y)));
                        jetztHell += qGray(bild.pixel(pos + QPoint(x, y)));
                        ++flaeche;
                    }
            if (menge.count(k) == 1)
                EXPECT_GT(jetztHell, vorherHell + 15 * flaeche) << "cell " << k;
            else
                EXPECT_EQ(jetztHell, vorherHell) << "cell " << k;
        }
        if (!weiter)
            break;
        if (zug == 6) {
            // A move taken back: the state is the one before the pair.
            const QRect marke = hilfen.MarkenBereich();
            ASSERT_FALSE(marke.isEmpty());
            s = vorher;
            hilfen.SetzeStellung(++stellung);
            EXPECT_TRUE(hilfen.Markiert().empty());
            // What the aids show there is what they show with no mark at all.
            const QImage mitAlterMarke = Gezeigt();
            hilfen.LoescheMarke();
            EXPECT_EQ(mitAlterMarke.copy(marke), Gezeigt().copy(marke));
        }
    }
    EXPECT_GT(markiert, 20);
    NeuesSpiel(6);
    EXPECT_TRUE(hilfen.Markiert().empty());
}

// A whole game against the greedy computer: the closing box appears over the
// lower meadow, and the banner and the cup stay exactly as the scene has them.
TEST_F(HilfenTest, SchlusszeileLaesstBannerUndPokal) {
    for (const int wiese : {1, 3, 6}) {
        SCOPED_TRACE(wiese);
        e.Wiese = static_cast<std::uint8_t>(wiese);
        hilfen.SetzeAn(true);
        NeuesSpiel(static_cast<std::uint64_t>(wiese));
        for (int i = 0; i < 400 && Zugpaar(); ++i) {
        }
        ASSERT_EQ(s.SpielAus, 1);
        const QImage bild = Gezeigt();
        EXPECT_EQ(bild.copy(206, 449, 360, 40), szene.Kopie().copy(206, 449, 360, 40));
        EXPECT_GT(Unterschiede(bild, szene.Kopie(), Spielhilfen::EndeBereich()), 2000);
        EXPECT_EQ(EndeZeilen(BestimmeAusgang(s, e), e).size(), 1);
        hilfen.SetzeAn(false);
        EXPECT_EQ(Gezeigt(), szene.Kopie());
    }
}

} // namespace
} // namespace fesko
