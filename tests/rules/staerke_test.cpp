// The strengths are one table. Its numbers are kept in the settings and the
// record files of earlier runs and must stay what they were; a number or a
// name that no strength has is refused, never taken for another strength.
#include "fixture.h"
#include "rules/suche.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

using namespace fesko;

TEST(Staerken, NummernUndNamenWieInAlterDateienUndJedeFindetSichWieder) {
    struct Fall {
        Spielstaerke staerke;
        int nummer;
        const char* schluessel;
    };
    // In the menu's order, with the numbers and names the files keep.
    const Fall faelle[] = {
        {Spielstaerke::Anfaenger, 4, "anfaenger"}, {Spielstaerke::Leicht, 0, "leicht"},
        {Spielstaerke::Mittel, 1, "mittel"},       {Spielstaerke::Schwer, 2, "schwer"},
        {Spielstaerke::Meister, 3, "meister"},
    };
    ASSERT_EQ(Staerken.size(), std::size(faelle));
    for (std::size_t i = 0; i < Staerken.size(); ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.schluessel);
        EXPECT_EQ(Staerken[i].staerke, f.staerke);
        EXPECT_EQ(Nummer(f.staerke), f.nummer);
        EXPECT_STREQ(Staerken[i].schluessel, f.schluessel);
        EXPECT_EQ(StaerkeAusNummer(f.nummer), f.staerke);
        EXPECT_EQ(StaerkeAusSchluessel(f.schluessel), f.staerke);
        EXPECT_EQ(&EintragVon(f.staerke), &Staerken[i]);
    }
    for (const int fremd : {-1, 5, 17, 255})
        EXPECT_FALSE(StaerkeAusNummer(fremd)) << fremd;
    for (const char* fremd : {"", "uct", "Leicht", "meister "})
        EXPECT_FALSE(StaerkeAusSchluessel(fremd)) << fremd;
}

TEST(Staerken, NurDieSuchendenHabenGrenzenUndMeisterAlleinEineUhr) {
    for (const StaerkeEintrag& e : Staerken) {
        SCOPED_TRACE(e.schluessel);
        const Suchgrenzen g = GrenzenFuer(e.staerke);
        EXPECT_EQ(g.tiefe, e.grenzen.tiefe);
        EXPECT_EQ(g.zeit.count() > 0, e.staerke == Spielstaerke::Meister);
        EXPECT_EQ(g.wandzeit.count() > 0, e.staerke == Spielstaerke::Meister);
        EXPECT_EQ(e.weise == Spielweise::Suche, e.staerke == Spielstaerke::Mittel ||
                                                    e.staerke == Spielstaerke::Schwer ||
                                                    e.staerke == Spielstaerke::Meister);
    }
    // The game's promise: Meister answers within 250 ms by the wall clock.
    EXPECT_LT(GrenzenFuer(Spielstaerke::Meister).wandzeit, std::chrono::milliseconds{250});
}

// A strength that came from nowhere stops the computer with an error; it
// does not quietly play as some other strength.
TEST(Staerken, UnbekannteStaerkeSpieltNicht) {
    Spielzustand s = test::Brettchen([](int k) { return 1 + k % 6; });
    Einstellungen e;
    e.Computerstaerke = static_cast<Spielstaerke>(9);
    EXPECT_THROW(EintragVon(e.Computerstaerke), std::out_of_range);
    EXPECT_THROW(ComputerFarbe(s, e), std::out_of_range);
}
