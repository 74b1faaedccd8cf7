// fesko-match: plays seeded games between two computer strengths and prints
// how strong each is against the other.
//
// Every board is played twice, once with each strength on each side, so that
// a lucky sowing or start favours nobody. The games run through the game's
// own turn sequence, player 2 first; no early-end question is ever asked.
#include "rules/computer.h"
#include "rules/gruppen.h"
#include "rules/spiel.h"
#include "rules/spielende.h"
#include "rules/suche.h"
#include "rules/wiesen.h"
#include "rules/zugfolge.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace fesko;

namespace {

using Uhr = std::chrono::steady_clock;

// No game comes near this many moves: every move but a few wins cells. A game
// that did would count as a draw.
constexpr int ZugGrenze = 4000;

const char* const StaerkeNamen[] = {"leicht", "mittel", "schwer", "meister"};

struct Optionen {
    int a = StaerkeMittel;
    int b = StaerkeLeicht;
    int paare = 100;
    std::uint64_t seed = 1;
    int wiese = 1;
    int start = 0;
    std::string farben = "12345678";
    int tiefeA = 0; // 0: the level's own depth
    int tiefeB = 0;
};

[[noreturn]] void Benutzung(const char* warum) {
    std::fprintf(stderr,
                 "fesko-match: %s\n"
                 "usage: fesko-match [--a LEVEL] [--b LEVEL] [--pairs N] [--seed S]\n"
                 "                   [--layout 1..6] [--start 0..2] [--colours 5..8|SET]\n"
                 "                   [--depth-a D] [--depth-b D]\n"
                 "LEVEL is leicht, mittel, schwer or meister (or 0..3); SET lists the\n"
                 "colours in play, e.g. 12345678 or 13578. --depth-a/b replace a searching\n"
                 "level's depth (Meister: its deepest iteration), for experiments.\n",
                 warum);
    std::exit(2);
}

int Staerke(const std::string& s) {
    for (int i = 0; i < 4; ++i)
        if (s == StaerkeNamen[i] || s == std::to_string(i))
            return i;
    Benutzung(("unknown level: " + s).c_str());
}

Optionen LiesOptionen(int argc, char** argv) {
    Optionen o;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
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

// One side of the match: a strength, its search limits and its move times.
struct Teilnehmer {
    int staerke = 0;
    Suchgrenzen grenzen;
    std::string name;
    std::vector<double> ms;
};

Teilnehmer Mache(int staerke, int tiefe) {
    Teilnehmer t;
    t.staerke = staerke;
    t.name = StaerkeNamen[staerke];
    if (staerke != StaerkeLeicht) {
        t.grenzen = GrenzenFuer(staerke);
        if (tiefe > 0) {
            t.grenzen.tiefe = tiefe;
            t.name.append("/").append(std::to_string(tiefe));
        }
    }
    return t;
}

// Plays one game; `spieler[p]` plays player p. Returns the winner, 0 for a draw.
int SpieleSpiel(const Einstellungen& e, std::uint64_t seed,
                const std::array<Teilnehmer*, 3>& spieler) {
    Spielzustand s;
    Zufall z(seed);
    StarteSpiel(s, e, z);
    // The free groups are fixed for the whole game, so the graph is built once.
    const Gruppengraph g(s);
    for (int zug = 0; zug < ZugGrenze; ++zug) {
        const int p = s.AmZug;
        Teilnehmer& t = *spieler[static_cast<std::size_t>(p)];
        const auto anfang = Uhr::now();
        int c = 0;
        if (t.staerke == StaerkeLeicht)
            c = GierigeFarbe(s, e, s.Spieler(p));
        else
            c = Suche(g, StellungAus(g, s), e, t.grenzen).farbe;
        const auto dauer = Uhr::now() - anfang;
        t.ms.push_back(std::chrono::duration<double, std::milli>(dauer).count());
        if (!FarbeErlaubt(s, e, c)) {
            std::fprintf(stderr, "fesko-match: %s chose the illegal colour %d\n", t.name.c_str(),
                         c);
            std::exit(1);
        }
        if (!Zugfolge(s, e, p, c, nullptr, nullptr))
            return Sieger(s, e);
    }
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
    const Einstellungen e = Einstellen(o);

    Teilnehmer a = Mache(o.a, o.tiefeA);
    Teilnehmer b = Mache(o.b, o.tiefeB);
    if (a.name == b.name) {
        a.name.append(" (A)");
        b.name.append(" (B)");
    }
    int siege = 0;
    int remis = 0;
    int niederlagen = 0;
    std::vector<double> paarPunkte;
    for (int i = 0; i < o.paare; ++i) {
        const std::uint64_t seed = Brettseed(o.seed, i);
        double punkte = 0;
        // First A is player 1 and B player 2, then the sides are swapped.
        for (int seite = 1; seite <= 2; ++seite) {
            std::array<Teilnehmer*, 3> spieler{};
            spieler[static_cast<std::size_t>(seite)] = &a;
            spieler[static_cast<std::size_t>(3 - seite)] = &b;
            const int sieger = SpieleSpiel(e, seed, spieler);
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
        if ((i + 1) % 25 == 0)
            std::fprintf(stderr, "%d/%d pairs\n", i + 1, o.paare);
    }

    const double n = static_cast<double>(paarPunkte.size());
    double summe = 0;
    for (double x : paarPunkte)
        summe += x;
    const double mittel = summe / n;
    double quadrate = 0;
    for (double x : paarPunkte)
        quadrate += (x - mittel) * (x - mittel);
    const double sd = n > 1 ? std::sqrt(quadrate / (n - 1)) : 0;
    const double halb = 1.96 * sd / std::sqrt(n);

    std::printf("fesko-match --a %s --b %s --pairs %d --seed %llu --layout %d --start %d "
                "--colours %s\n",
                StaerkeNamen[o.a], StaerkeNamen[o.b], o.paare,
                static_cast<unsigned long long>(o.seed), o.wiese, o.start, o.farben.c_str());
    std::printf("games %d, moves %zu\n", siege + remis + niederlagen, a.ms.size() + b.ms.size());
    std::printf("%s vs %s: wins %d, draws %d, losses %d\n", a.name.c_str(), b.name.c_str(), siege,
                remis, niederlagen);
    std::printf("score %.1f %% (95 %% CI %.1f .. %.1f %%, over %d board pairs)\n", 100 * mittel,
                100 * std::max(0.0, mittel - halb), 100 * std::min(1.0, mittel + halb), o.paare);
    std::printf("Elo difference %+.0f (95 %% CI %+.0f .. %+.0f)\n", Elo(mittel), Elo(mittel - halb),
                Elo(mittel + halb));
    for (const Teilnehmer* t : {&a, &b})
        std::printf("move time %-12s median %.3f ms, p99 %.3f ms, max %.3f ms (%zu moves)\n",
                    t->name.c_str(), Quantil(t->ms, 0.5), Quantil(t->ms, 0.99),
                    t->ms.empty() ? 0.0 : *std::max_element(t->ms.begin(), t->ms.end()),
                    t->ms.size());
    return 0;
}
