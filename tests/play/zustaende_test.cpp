// The game object's states and the events that reach it, as a table: each
// state with each event gives the next state, or the event is refused and
// the game stays exactly as it was.
#include "partie.h"
#include "play/computerspieler.h"
#include "play/spielablauf.h"
#include "rules/computer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace fesko;

namespace {

// The question is put and waits until the test answers it.
struct HaltendeFrage : Fragesteller {
    std::function<void(Antwort)> offen;
    int gestellt = 0;
    int geschlossen = 0;
    void Frage(const std::string&, std::function<void(Antwort)> antwort) override {
        ++gestellt;
        offen = std::move(antwort);
    }
    void Schliesse() override { ++geschlossen; }
};

// The other side of a duel, moved by the test.
struct Fern : Spieler {
    int gefragt = 0;
    void Frage(const Zugfrage&) override { ++gefragt; }
    Zustand Wartet() const override { return Zustand::WartetAufGegenseite; }
    void Ziehe(int farbe) { Antworte(farbe); }
};

const char* Name(Zustand z) {
    switch (z) {
    case Zustand::WartetAufZug:
        return "WartetAufZug";
    case Zustand::ComputerDenkt:
        return "ComputerDenkt";
    case Zustand::WartetAufAntwort:
        return "WartetAufAntwort";
    case Zustand::WartetAufGegenseite:
        return "WartetAufGegenseite";
    case Zustand::Aus:
        return "Aus";
    }
    return "?";
}

struct Tisch {
    Spielzustand s;
    Einstellungen e;
    Zufall z{7};
    HaltendeFrage frage;
    Fern fern; // outlives the game that seats it
    Spielablauf ablauf{s, e, z, frage};
    Auswahlrahmen rahmen;
    Eingabe eingabe{ablauf, s, e, rahmen};

    // The first allowed colour, and one that is not allowed.
    int Erlaubt() const {
        std::array<int, FarbenGesamt> f{};
        ErlaubteFarben(e, s.Spieler1.Farbe, s.Spieler2.Farbe, f);
        return f[0];
    }
    int Verboten() const { return s.Spieler(s.AmZug).Farbe; }
    // The person's click on the slot of colour c.
    void Klicke(int c) {
        int slot = 1;
        while (SlotFarbe(e, slot) != c)
            ++slot;
        eingabe.SpielfeldMouseDown(true, SlotLinks(e, slot) + 20, 470);
    }
    // Plays the side to move with the greedy colour, whoever it is, so that
    // the game moves on.
    void SpieleIrgendwas() {
        const int c = GierigeFarbe(s, e, s.Spieler(s.AmZug));
        if (ablauf.Stand() == Zustand::ComputerDenkt)
            test::WarteAufComputer(ablauf);
        else if (ablauf.Stand() == Zustand::WartetAufGegenseite)
            fern.Ziehe(c);
        else if (e.Gegner == 1 && s.AmZug == 1 && ablauf.Stand() == Zustand::WartetAufZug) {
            int slot = 1;
            while (SlotFarbe(e, slot) != c)
                ++slot;
            eingabe.FormKeyDown(Taste::Andere, slot);
        } else
            Klicke(c);
    }
};

enum class Start { Zug, Denkt, Antwort, Gegenseite, Aus };

// Brings a fresh table into the state named.
void Stelle(Tisch& t, Start start) {
    switch (start) {
    case Start::Zug:
        t.ablauf.NeueWiese(11);
        break;
    case Start::Denkt:
        t.ablauf.NeueWiese(11);
        t.Klicke(t.Erlaubt());
        break;
    case Start::Antwort:
        // Two people, the early end on: moves until the question comes, on
        // the first meadow where it does.
        t.e.Gegner = 1;
        t.e.VorzeitigErlaubt = 1;
        for (std::uint32_t nummer = 11; nummer < 60; ++nummer) {
            t.ablauf.NeueWiese(nummer);
            for (int i = 0; i < 600 && t.ablauf.Stand() == Zustand::WartetAufZug; ++i)
                t.SpieleIrgendwas();
            if (t.ablauf.Stand() == Zustand::WartetAufAntwort)
                break;
        }
        break;
    case Start::Gegenseite:
        t.e.Gegner = 1;
        t.ablauf.SetzeDuell(&t.fern, 1);
        t.ablauf.NeueWiese(11);
        t.SpieleIrgendwas(); // player 1, here; then the other side is to move
        break;
    case Start::Aus:
        t.e.Gegner = 1;
        t.ablauf.NeueWiese(11);
        for (int i = 0; i < 600 && t.ablauf.Stand() != Zustand::Aus; ++i)
            t.SpieleIrgendwas();
        break;
    }
}

enum class Ereignis {
    KlickErlaubt,  // the person clicks an allowed colour
    KlickVerboten, // the person clicks a colour a player holds
    ComputerFertig,
    FrageJa,
    FernZieht,       // the other side of a duel sends an allowed colour
    FernZiehtFalsch, // ... a colour a player holds
    NeuesSpiel,
    Zurueck,
    Vor,
};

const char* Name(Ereignis e) {
    const char* namen[] = {"KlickErlaubt", "KlickVerboten", "ComputerFertig",
                           "FrageJa",      "FernZieht",     "FernZiehtFalsch",
                           "NeuesSpiel",   "Zurueck",       "Vor"};
    return namen[static_cast<int>(e)];
}

void Loese(Tisch& t, Ereignis e) {
    switch (e) {
    case Ereignis::KlickErlaubt:
        t.Klicke(t.Erlaubt());
        break;
    case Ereignis::KlickVerboten:
        t.Klicke(t.Verboten());
        break;
    case Ereignis::ComputerFertig:
        test::WarteAufComputer(t.ablauf);
        break;
    case Ereignis::FrageJa:
        if (t.frage.offen) {
            auto antwort = std::move(t.frage.offen);
            t.frage.offen = nullptr;
            antwort(Antwort::Ja);
        }
        break;
    case Ereignis::FernZieht:
        t.fern.Ziehe(t.Erlaubt());
        break;
    case Ereignis::FernZiehtFalsch:
        t.fern.Ziehe(t.Verboten());
        break;
    case Ereignis::NeuesSpiel:
        t.ablauf.NeueWiese(12);
        break;
    case Ereignis::Zurueck:
        t.ablauf.Zuruecknehmen();
        break;
    case Ereignis::Vor:
        t.ablauf.Wiederholen();
        break;
    }
}

} // namespace

TEST(Zustaende, JederZustandMitJedemEreignis) {
    using Z = Zustand;
    using E = Ereignis;
    const std::optional<Z> abgelehnt;
    struct Fall {
        Start start;
        Z zustand; // the state it is in
        E ereignis;
        std::optional<Z> danach; // none: refused, nothing changes
    };
    const Fall faelle[] = {
        // Waiting for the person (against the computer).
        {Start::Zug, Z::WartetAufZug, E::KlickErlaubt, Z::ComputerDenkt},
        {Start::Zug, Z::WartetAufZug, E::KlickVerboten, abgelehnt},
        {Start::Zug, Z::WartetAufZug, E::ComputerFertig, abgelehnt},
        {Start::Zug, Z::WartetAufZug, E::FrageJa, abgelehnt},
        {Start::Zug, Z::WartetAufZug, E::FernZieht, abgelehnt},
        {Start::Zug, Z::WartetAufZug, E::NeuesSpiel, Z::WartetAufZug},
        {Start::Zug, Z::WartetAufZug, E::Zurueck, abgelehnt}, // nothing to take back yet
        {Start::Zug, Z::WartetAufZug, E::Vor, abgelehnt},
        // The computer thinks: a click is refused as one out of turn; a new
        // game or a take-back stops it, and its late answer is dropped.
        {Start::Denkt, Z::ComputerDenkt, E::KlickErlaubt, abgelehnt},
        {Start::Denkt, Z::ComputerDenkt, E::KlickVerboten, abgelehnt},
        {Start::Denkt, Z::ComputerDenkt, E::ComputerFertig, Z::WartetAufZug},
        {Start::Denkt, Z::ComputerDenkt, E::FrageJa, abgelehnt},
        {Start::Denkt, Z::ComputerDenkt, E::FernZieht, abgelehnt},
        {Start::Denkt, Z::ComputerDenkt, E::NeuesSpiel, Z::WartetAufZug},
        {Start::Denkt, Z::ComputerDenkt, E::Zurueck, Z::WartetAufZug},
        {Start::Denkt, Z::ComputerDenkt, E::Vor, abgelehnt},
        // The early-end question is open.
        {Start::Antwort, Z::WartetAufAntwort, E::KlickErlaubt, abgelehnt},
        {Start::Antwort, Z::WartetAufAntwort, E::ComputerFertig, abgelehnt},
        {Start::Antwort, Z::WartetAufAntwort, E::FrageJa, Z::WartetAufZug},
        {Start::Antwort, Z::WartetAufAntwort, E::FernZieht, abgelehnt},
        {Start::Antwort, Z::WartetAufAntwort, E::NeuesSpiel, Z::WartetAufZug},
        {Start::Antwort, Z::WartetAufAntwort, E::Zurueck, abgelehnt},
        {Start::Antwort, Z::WartetAufAntwort, E::Vor, abgelehnt},
        // The other side of a duel is to move.
        {Start::Gegenseite, Z::WartetAufGegenseite, E::KlickErlaubt, abgelehnt},
        {Start::Gegenseite, Z::WartetAufGegenseite, E::ComputerFertig, abgelehnt},
        {Start::Gegenseite, Z::WartetAufGegenseite, E::FrageJa, abgelehnt},
        {Start::Gegenseite, Z::WartetAufGegenseite, E::FernZieht, Z::WartetAufZug},
        {Start::Gegenseite, Z::WartetAufGegenseite, E::FernZiehtFalsch, abgelehnt},
        {Start::Gegenseite, Z::WartetAufGegenseite, E::NeuesSpiel, Z::WartetAufZug},
        // The game is over.
        {Start::Aus, Z::Aus, E::KlickErlaubt, abgelehnt},
        {Start::Aus, Z::Aus, E::ComputerFertig, abgelehnt},
        {Start::Aus, Z::Aus, E::FrageJa, abgelehnt},
        {Start::Aus, Z::Aus, E::NeuesSpiel, Z::WartetAufZug},
        {Start::Aus, Z::Aus, E::Zurueck, Z::WartetAufZug},
        {Start::Aus, Z::Aus, E::Vor, abgelehnt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(Name(f.zustand)) + " + " + Name(f.ereignis));
        Tisch t;
        Stelle(t, f.start);
        ASSERT_EQ(t.ablauf.Stand(), f.zustand) << Name(t.ablauf.Stand());
        const Spielzustand vorher = t.s;
        const std::size_t laenge = t.ablauf.Spielverlauf().Laenge();
        Loese(t, f.ereignis);
        if (!f.danach) {
            EXPECT_EQ(t.ablauf.Stand(), f.zustand) << Name(t.ablauf.Stand());
            EXPECT_EQ(t.s.Spieler1, vorher.Spieler1);
            EXPECT_EQ(t.s.Spieler2, vorher.Spieler2);
            EXPECT_EQ(t.s.AmZug, vorher.AmZug);
            EXPECT_EQ(t.ablauf.Spielverlauf().Laenge(), laenge);
        } else {
            EXPECT_EQ(t.ablauf.Stand(), *f.danach) << Name(t.ablauf.Stand());
        }
        // Whatever was withdrawn gives no answer afterwards: a search stopped
        // by a new game or a take-back plays nothing when it is waited for.
        if (f.ereignis == E::NeuesSpiel || f.ereignis == E::Zurueck) {
            const Spielzustand danach = t.s;
            test::WarteAufComputer(t.ablauf);
            EXPECT_EQ(t.s.Spieler1, danach.Spieler1);
            EXPECT_EQ(t.s.Spieler2, danach.Spieler2);
        }
        // A question withdrawn by a new game closes its box.
        if (f.start == Start::Antwort && f.ereignis == E::NeuesSpiel) {
            EXPECT_EQ(t.frage.geschlossen, 1);
        }
    }
}

// The take-back while the computer thinks returns to the person's choice:
// the position before his move, as one take-back after the computer's
// answer returns to it.
TEST(Zustaende, ZuruecknahmeWaehrendDesDenkens) {
    Tisch t;
    t.ablauf.NeueWiese(11);
    const Spielzustand anfang = t.s;
    t.Klicke(t.Erlaubt());
    ASSERT_EQ(t.ablauf.Stand(), Zustand::ComputerDenkt);
    ASSERT_TRUE(t.ablauf.KannZuruecknehmen());
    t.ablauf.Zuruecknehmen();
    EXPECT_EQ(t.s.Spieler1, anfang.Spieler1);
    EXPECT_EQ(t.s.Spieler2, anfang.Spieler2);
    EXPECT_EQ(t.s.Blumen, anfang.Blumen);
    EXPECT_EQ(t.ablauf.Stand(), Zustand::WartetAufZug);
}

// The nice value of every thread of this process, from /proc.
std::vector<int> Nettigkeiten() {
    std::vector<int> werte;
    for (const QString& faden :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/self/task/%1/stat").arg(faden));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The fields after the command name, which ends with the last ')':
        // the nice value is the 19th field of the line, the 17th after it.
        const QByteArray zeile = f.readAll();
        const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
        if (felder.size() > 16)
            werte.push_back(felder.at(16).toInt());
    }
    return werte;
}

// The computer thinks on a thread below the window's priority, so that a
// busy machine gives the window the processor first; the window's own
// thread keeps its priority.
TEST(Zustaende, DerComputerDenktUnterDemVorrangDesFensters) {
    errno = 0;
    const int fenster = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    ASSERT_EQ(errno, 0);
    if (fenster + Computerspieler::Nachrang > 19)
        GTEST_SKIP() << "der Test läuft schon mit der geringsten Priorität";
    Tisch t;
    t.ablauf.NeueWiese(11);
    t.Klicke(t.Erlaubt());
    ASSERT_EQ(t.ablauf.Stand(), Zustand::ComputerDenkt);
    test::WarteAufComputer(t.ablauf);
    EXPECT_EQ(t.ablauf.Stand(), Zustand::WartetAufZug);
    // The thinking thread waits in its pool for the next move.
    const std::vector<int> werte = Nettigkeiten();
    EXPECT_EQ(std::count(werte.begin(), werte.end(), fenster + Computerspieler::Nachrang), 1);
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), fenster);
    // Over many answers the window's thread keeps its rank.
    for (int i = 0; i < 20 && t.ablauf.Stand() != Zustand::Aus; ++i) {
        t.SpieleIrgendwas();
        if (t.ablauf.Stand() == Zustand::ComputerDenkt)
            test::WarteAufComputer(t.ablauf);
    }
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), fenster);
}
