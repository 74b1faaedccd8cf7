// fesko-match: plays seeded games between two computer strengths and prints
// how strong each is against the other.
//
// Every board is played twice, once with each strength on each side, so that
// a lucky sowing or start favours nobody. The games run through the game's
// own turn sequence, player 2 first; no early-end question is ever asked.
//
// Every timed player stops by the processor time of its own thread, not by
// the wall clock, so that a match gives the same strengths on an idle and on
// a busy machine (it only takes longer). The game itself adds a hard stop by
// the wall clock on top; `--wall` plays with it here too.
#include "rules/computer.h"
#include "rules/gruppen.h"
#include "rules/rechenzeit.h"
#include "rules/spiel.h"
#include "rules/spielende.h"
#include "rules/suche.h"
#include "rules/wiesen.h"
#include "rules/zugfolge.h"
#include "statistik.h"
#include "uct.h"
#include "urteil.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using namespace fesko;

namespace {

using Uhr = std::chrono::steady_clock;

// No game comes near this many moves: every move but a few wins cells. A game
// that did would count as a draw.
constexpr int ZugGrenze = 4000;

// The rules know no draw, but two searching players can refuse for ever to
// open a region to each other, each choosing colours that win nothing. After
// this many moves in a row without a cell won the game is stopped: it goes to
// the only side that can still reach the winning score (StillstandsSieger),
// or counts as a draw (always with --stall-draws, as the older tables did).
constexpr int Stillstand = 100;

// A side of the match: one of the game's strengths (their numbers), or the
// sparring partner, numbered behind them.
constexpr int Uct = static_cast<int>(Staerken.size());

const char* Name(int seite) {
    return seite == Uct ? "uct" : EintragVon(static_cast<Spielstaerke>(seite)).schluessel;
}

struct Optionen {
    int a = Nummer(Spielstaerke::Mittel);
    int b = Nummer(Spielstaerke::Leicht);
    int paare = 100;
    std::uint64_t seed = 1;
    int wiese = 1;
    int start = 0;
    std::string farben = "12345678";
    int tiefeA = 0; // 0: the level's own depth
    int tiefeB = 0;
    int msA = 200; // budget per move of a timed player (Meister, uct), ms
    int msB = 200;
    bool wand = false;            // Meister also keeps the game's wall-clock stop
    bool stillstandRemis = false; // a stalled game is a draw, the meadow split or not
    bool teilungEndet = false;    // a split meadow ends the game at once (same result)
    int nurSeite = 0;             // screens: A plays only as this player (0: both)
    bool spur = false;            // --trace: every move and the counts after it, on stderr
    int uhrProbe = 0;             // seconds of watching the clocks instead of a match
};

const char* const Hilfe =
    "usage: fesko-match [--a LEVEL] [--b LEVEL] [--pairs N] [--seed S]\n"
    "                   [--layout 1..6] [--start 0..2] [--colours 5..8|SET]\n"
    "                   [--ms MS] [--ms-a MS] [--ms-b MS] [--wall]\n"
    "                   [--depth-a D] [--depth-b D]\n"
    "                   [--stall-draws] [--split-ends] [--only-side 1|2] [--trace]\n"
    "       fesko-match --clock-probe SECONDS\n"
    "LEVEL is anfaenger, leicht, mittel, schwer or meister (or 4, 0..3), or uct\n"
    "(or 5), a plain UCT\n"
    "sparring partner (greedy-biased playouts to the end, win/loss reward).\n"
    "SET lists the colours in play, e.g. 12345678 or 13578.\n"
    "--ms sets the budget per move of Meister and uct (default 200), counted in\n"
    "processor time of the deciding thread; --ms-a/--ms-b set one side only.\n"
    "--wall adds the game's hard wall-clock stop to Meister (results then depend\n"
    "on the machine's load). --depth-a/b replace a searching level's depth\n"
    "(Meister: its deepest iteration).\n"
    "A game in which 100 moves in a row win no cell is stopped and goes to the\n"
    "only side that can still reach the winning score (the meadow is split);\n"
    "when both or neither can, it is a draw. --stall-draws counts every stopped\n"
    "game as a draw, as the earlier tables did. --split-ends gives a game to the\n"
    "only side that can still reach the winning score as soon as the meadow is\n"
    "split: the same result, sooner. For quick screens of ideas only: --only-side\n"
    "N lets A play only as player N (the score then counts the other games as\n"
    "draws). --trace prints every move with both sides' cells, cells reached\n"
    "first and reach.\n"
    "The summary counts the games won by the side that reaches more free cells\n"
    "first on the fresh meadow, before the first move: how much the sowing\n"
    "decides, whoever plays.\n"
    "--clock-probe only reads the thread's processor clock and the wall clock in\n"
    "a tight loop and reports their largest steps: a step far above a few\n"
    "microseconds is time the machine took from the thread, which a move's\n"
    "processor time then shows without any search behind it.\n";

[[noreturn]] void Benutzung(const char* warum) {
    std::fprintf(stderr, "fesko-match: %s\n%s", warum, Hilfe);
    std::exit(2);
}

int Staerke(const std::string& s) {
    if (s == "uct" || s == std::to_string(Uct))
        return Uct;
    if (const auto st = StaerkeAusSchluessel(s))
        return Nummer(*st);
    for (const StaerkeEintrag& e : Staerken)
        if (s == std::to_string(Nummer(e.staerke)))
            return Nummer(e.staerke);
    Benutzung(("unknown level: " + s).c_str());
}

Optionen LiesOptionen(int argc, char** argv) {
    Optionen o;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            std::fputs(Hilfe, stdout);
            std::exit(0);
        }
        if (name == "--clock-probe" && i + 1 < argc) {
            o.uhrProbe = std::max(1, std::atoi(argv[++i]));
            continue;
        }
        if (name == "--wall") {
            o.wand = true;
            continue;
        }
        if (name == "--trace") {
            o.spur = true;
            continue;
        }
        if (name == "--split-ends") {
            o.teilungEndet = true;
            continue;
        }
        if (name == "--stall-draws") {
            o.stillstandRemis = true;
            continue;
        }
        if (i + 1 >= argc)
            Benutzung(("missing value for " + name).c_str());
        const std::string wert = argv[++i];
        if (name == "--a")
            o.a = Staerke(wert);
        else if (name == "--b")
            o.b = Staerke(wert);
        else if (name == "--pairs")
            o.paare = std::max(1, std::atoi(wert.c_str()));
        else if (name == "--seed")
            o.seed = std::strtoull(wert.c_str(), nullptr, 10);
        else if (name == "--layout")
            o.wiese = std::atoi(wert.c_str());
        else if (name == "--start")
            o.start = std::atoi(wert.c_str());
        else if (name == "--depth-a")
            o.tiefeA = std::atoi(wert.c_str());
        else if (name == "--depth-b")
            o.tiefeB = std::atoi(wert.c_str());
        else if (name == "--ms")
            o.msA = o.msB = std::max(1, std::atoi(wert.c_str()));
        else if (name == "--ms-a")
            o.msA = std::max(1, std::atoi(wert.c_str()));
        else if (name == "--ms-b")
            o.msB = std::max(1, std::atoi(wert.c_str()));
        else if (name == "--only-side")
            o.nurSeite = std::clamp(std::atoi(wert.c_str()), 0, 2);
        else if (name == "--colours")
            o.farben = wert.size() == 1 ? std::string("12345678").substr(0, wert[0] - '0') : wert;
        else
            Benutzung(("unknown option " + name).c_str());
    }
    return o;
}

Einstellungen Einstellen(const Optionen& o) {
    Einstellungen e;
    e.Wiese = static_cast<std::uint8_t>(o.wiese);
    e.StartPos = static_cast<std::uint8_t>(o.start);
    e.Gegner = 0;
    e.VorzeitigErlaubt = 0;
    e.BlumenAktiv.fill(0);
    for (char c : o.farben) {
        if (c < '1' || c > '8')
            Benutzung("colours must be digits 1..8");
        e.BlumenAktiv[static_cast<std::size_t>(c - '0')] = 1;
    }
    e.FarbZahl = static_cast<std::uint8_t>(AktiveFarben(e));
    try {
        PruefeEinstellungen(e);
    } catch (const UngueltigeEinstellungen& f) {
        Benutzung(f.what());
    }
    return e;
}

// The seed of board i: mixed so that neighbouring boards share no pattern.
std::uint64_t Brettseed(std::uint64_t seed, int i) {
    std::uint64_t x = seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(i) + 1;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// One side of the match: a strength, its search limits and its move times
// (wall clock and processor time of the deciding thread).
struct Teilnehmer {
    int staerke = 0;
    Suchgrenzen grenzen;
    std::chrono::microseconds budget{0}; // the sparring partner's
    std::string name;
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<double> tiefen; // plies of the last completed iteration, searching levels
    std::uint64_t zufall = 0;   // the sparring partner's playouts, one stream a match side
};

Teilnehmer Mache(int staerke, int tiefe, int ms, bool wand) {
    Teilnehmer t;
    t.staerke = staerke;
    t.name = Name(staerke);
    t.budget = std::chrono::milliseconds{ms};
    if (staerke != Uct &&
        EintragVon(static_cast<Spielstaerke>(staerke)).weise == Spielweise::Suche) {
        t.grenzen = GrenzenFuer(static_cast<Spielstaerke>(staerke));
        if (t.grenzen.zeit.count() > 0) {
            t.grenzen.zeit = std::chrono::milliseconds{ms};
            if (!wand)
                t.grenzen.wandzeit = std::chrono::microseconds{0};
        }
        if (tiefe > 0) {
            t.grenzen.tiefe = tiefe;
            t.name.append("/").append(std::to_string(tiefe));
        }
    }
    return t;
}

// The colour that `t` chooses for the player to move, timed.
int Waehle(Teilnehmer& t, const Gruppengraph& g, Spielzustand& s, const Einstellungen& e) {
    const auto anfang = Uhr::now();
    const auto cpuAnfang = Rechenzeit();
    int c = 0;
    if (t.staerke == Uct) {
        c = match::UctFarbe(g, StellungAus(g, s), e, t.budget, ++t.zufall).farbe;
    } else {
        switch (EintragVon(static_cast<Spielstaerke>(t.staerke)).weise) {
        case Spielweise::Gierig:
            c = GierigeFarbe(s, e, s.Spieler(s.AmZug));
            break;
        case Spielweise::Anfaenger:
            c = AnfaengerFarbe(s, e);
            break;
        case Spielweise::Suche: {
            const Suchergebnis r = Suche(g, StellungAus(g, s), e, t.grenzen);
            c = r.farbe;
            t.tiefen.push_back(r.tiefe);
            break;
        }
        }
    }
    t.ms.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count());
    t.cpuMs.push_back(std::chrono::duration<double, std::milli>(Rechenzeit() - cpuAnfang).count());
    return c;
}

struct Spielausgang {
    int sieger = 0;           // 0 for a draw
    bool entschieden = false; // stalled, and given to the only side that can still win
    // The player who reaches more free cells first on the fresh meadow, with
    // the first move to come (0: both as many).
    int vorne = 0;
};

// Plays one game; `spieler[p]` plays player p.
Spielausgang SpieleSpiel(const Einstellungen& e, std::uint64_t seed,
                         const std::array<Teilnehmer*, 3>& spieler, const Optionen& o) {
    Spielzustand s;
    Zufall z(seed);
    StarteSpiel(s, e, z);
    // The free groups are fixed for the whole game, so the graph is built once.
    const Gruppengraph g(s);
    const auto anfang = Vorsprung(g, StellungAus(g, s));
    const int vorne = anfang[1] > anfang[2] ? 1 : anfang[2] > anfang[1] ? 2 : 0;
    int ohneGewinn = 0;
    for (int zug = 0; zug < ZugGrenze && ohneGewinn < Stillstand; ++zug) {
        const int p = s.AmZug;
        Teilnehmer& t = *spieler[static_cast<std::size_t>(p)];
        const int c = Waehle(t, g, s, e);
        if (!FarbeErlaubt(s, e, c)) {
            std::fprintf(stderr, "fesko-match: %s chose the illegal colour %d\n", t.name.c_str(),
                         c);
            std::exit(1);
        }
        const Zug naechster = ZieheOhneFrage(s, e, c);
        s = naechster.stand;
        const bool weiter = !naechster.ergebnis.aus;
        if (o.spur) {
            const Stellung st = StellungAus(g, s);
            const auto vor = Vorsprung(g, st);
            const auto hoechst = Hoechstzahl(g, st);
            std::fprintf(
                stderr, "move %3d %-10s colour %d: cells %3d %3d, first %3d %3d, reach %3d %3d%s\n",
                zug, t.name.c_str(), c, s.Spieler1.Anzahl, s.Spieler2.Anzahl, vor[1], vor[2],
                hoechst[1], hoechst[2], match::BeruehrenSich(g, st) ? "" : ", split");
        }
        ohneGewinn = naechster.ergebnis.gewonnen.empty() ? ohneGewinn + 1 : 0;
        if (!weiter)
            return {Sieger(s, e), false, vorne};
        if (o.teilungEndet) {
            const Stellung st = StellungAus(g, s);
            if (!match::BeruehrenSich(g, st)) {
                const int sieger = match::StillstandsSieger(g, st, Siegschwelle(e.Wiese));
                if (sieger != 0)
                    return {sieger, true, vorne};
            }
        }
    }
    if (ohneGewinn < Stillstand || o.stillstandRemis)
        return {0, false, vorne};
    const int sieger = match::StillstandsSieger(g, StellungAus(g, s), Siegschwelle(e.Wiese));
    return {sieger, sieger != 0, vorne};
}

// Reads both clocks in a tight loop for `sekunden` and reports the steps
// between two readings above a millisecond: the loop does nothing else, so
// each such step is time the thread did not run (or was charged for
// without running).
int UhrProbe(int sekunden) {
    const auto ende = Uhr::now() + std::chrono::seconds{sekunden};
    auto wand = Uhr::now();
    auto cpu = Rechenzeit();
    double maxWand = 0;
    double maxCpu = 0;
    int spruenge = 0;
    std::int64_t lesungen = 0;
    while (wand < ende) {
        const auto w = Uhr::now();
        const auto c = Rechenzeit();
        const double dw = std::chrono::duration<double, std::milli>(w - wand).count();
        const double dc = std::chrono::duration<double, std::milli>(c - cpu).count();
        if (dw > 1 || dc > 1) {
            ++spruenge;
            std::printf("step: processor clock %+.1f ms, wall clock %+.1f ms\n", dc, dw);
        }
        maxWand = std::max(maxWand, dw);
        maxCpu = std::max(maxCpu, dc);
        wand = w;
        cpu = c;
        ++lesungen;
    }
    std::printf("%lld readings in %d s; largest step: processor clock %.3f ms, wall clock "
                "%.3f ms; %d steps above 1 ms\n",
                static_cast<long long>(lesungen), sekunden, maxCpu, maxWand, spruenge);
    return 0;
}

double Quantil(std::vector<double> v, double q) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

double Elo(double punkte) {
    const double p = std::clamp(punkte, 0.0005, 0.9995);
    return 400.0 * std::log10(p / (1.0 - p));
}

} // namespace

int main(int argc, char** argv) {
    const Optionen o = LiesOptionen(argc, argv);
    if (o.uhrProbe > 0)
        return UhrProbe(o.uhrProbe);
    const Einstellungen e = Einstellen(o);

    Teilnehmer a = Mache(o.a, o.tiefeA, o.msA, o.wand);
    Teilnehmer b = Mache(o.b, o.tiefeB, o.msB, o.wand);
    a.zufall = o.seed * 2 + 1'000'003;
    b.zufall = o.seed * 2 + 2'000'003;
    if (a.name == b.name) {
        a.name.append(" (A)");
        b.name.append(" (B)");
    }
    int siege = 0;
    int remis = 0;
    int niederlagen = 0;
    int entschiedenA = 0; // stalled games given to A
    int entschiedenB = 0;
    // Won games by whether the winner reached more cells first on the fresh
    // meadow: how much the sowing decides, whoever plays.
    int vorneGewinnt = 0;
    int vorneVerliert = 0;
    std::vector<double> paarPunkte;
    // Board pairs won twice by A, shared (one game each, or draws), won twice by B.
    std::array<int, 3> paarArten{};
    for (int i = 0; i < o.paare; ++i) {
        const std::uint64_t seed = Brettseed(o.seed, i);
        double punkte = 0;
        // First A is player 1 and B player 2, then the sides are swapped.
        for (int seite = 1; seite <= 2; ++seite) {
            if (o.nurSeite != 0 && seite != o.nurSeite) {
                punkte += 0.5; // not played: counts as neither
                continue;
            }
            std::array<Teilnehmer*, 3> spieler{};
            spieler[static_cast<std::size_t>(seite)] = &a;
            spieler[static_cast<std::size_t>(3 - seite)] = &b;
            const Spielausgang aus = SpieleSpiel(e, seed, spieler, o);
            const int sieger = aus.sieger;
            if (aus.entschieden)
                ++(sieger == seite ? entschiedenA : entschiedenB);
            if (aus.vorne != 0 && sieger != 0)
                ++(sieger == aus.vorne ? vorneGewinnt : vorneVerliert);
            if (sieger == 0) {
                ++remis;
                punkte += 0.5;
            } else if (sieger == seite) {
                ++siege;
                punkte += 1;
            } else {
                ++niederlagen;
            }
        }
        paarPunkte.push_back(punkte / 2);
        if (o.nurSeite == 0)
            ++paarArten[punkte == 2 ? 0 : punkte == 0 ? 2 : 1];
        // The running result, so that a long match cut short still tells
        // what it has measured.
        if ((i + 1) % 5 == 0)
            std::fprintf(stderr, "%d/%d pairs: wins %d, draws %d, losses %d\n", i + 1, o.paare,
                         siege, remis, niederlagen);
    }

    const double n = static_cast<double>(paarPunkte.size());
    double summe = 0;
    for (double x : paarPunkte)
        summe += x;
    const double mittel = summe / n;
    const auto [unten, oben] = match::Wilson(mittel, n);

    std::printf("fesko-match --a %s --b %s --pairs %d --seed %llu --layout %d --start %d "
                "--colours %s --ms-a %d --ms-b %d%s%s%s\n",
                Name(o.a), Name(o.b), o.paare, static_cast<unsigned long long>(o.seed), o.wiese,
                o.start, o.farben.c_str(), o.msA, o.msB, o.wand ? " --wall" : "",
                o.stillstandRemis ? " --stall-draws" : "", o.teilungEndet ? " --split-ends" : "");
    std::printf("games %d, moves %zu\n", siege + remis + niederlagen, a.ms.size() + b.ms.size());
    std::printf("%s vs %s: wins %d, draws %d, losses %d\n", a.name.c_str(), b.name.c_str(), siege,
                remis, niederlagen);
    if (!o.stillstandRemis)
        std::printf("stalled games decided by the split meadow: %d won, %d lost (among the "
                    "wins and losses)\n",
                    entschiedenA, entschiedenB);
    std::printf("won by the side that reaches more cells first on the fresh meadow: %d of %d\n",
                vorneGewinnt, vorneGewinnt + vorneVerliert);
    if (o.nurSeite == 0)
        std::printf("board pairs: won on both sides %d, shared %d, lost on both sides %d\n",
                    paarArten[0], paarArten[1], paarArten[2]);
    std::printf("score %.1f %% (95 %% Wilson CI %.1f .. %.1f %%, over %d board pairs)\n",
                100 * mittel, 100 * unten, 100 * oben, o.paare);
    std::printf("Elo difference %+.0f (95 %% CI %+.0f .. %+.0f)\n", Elo(mittel), Elo(unten),
                Elo(oben));
    for (const Teilnehmer* t : {&a, &b}) {
        std::printf("move time %-12s median %.3f ms, p99 %.3f ms, max %.3f ms (%zu moves)\n",
                    t->name.c_str(), Quantil(t->ms, 0.5), Quantil(t->ms, 0.99),
                    t->ms.empty() ? 0.0 : *std::max_element(t->ms.begin(), t->ms.end()),
                    t->ms.size());
        std::printf("cpu time  %-12s median %.3f ms, p99 %.3f ms, max %.3f ms\n", t->name.c_str(),
                    Quantil(t->cpuMs, 0.5), Quantil(t->cpuMs, 0.99),
                    t->cpuMs.empty() ? 0.0 : *std::max_element(t->cpuMs.begin(), t->cpuMs.end()));
        // How deep a timed search gets within its budget.
        if (t->grenzen.zeit.count() > 0 && !t->tiefen.empty())
            std::printf(
                "depth     %-12s mean %.2f plies, median %.0f, 10th percentile %.0f, 90th %.0f\n",
                t->name.c_str(),
                std::accumulate(t->tiefen.begin(), t->tiefen.end(), 0.0) /
                    static_cast<double>(t->tiefen.size()),
                Quantil(t->tiefen, 0.5), Quantil(t->tiefen, 0.1), Quantil(t->tiefen, 0.9));
    }
    return 0;
}
