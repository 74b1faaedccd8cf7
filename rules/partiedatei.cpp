#include "partiedatei.h"

#include "wiesen.h"
#include "wiesennummer.h"

#include <array>
#include <optional>
#include <vector>

namespace fesko {

namespace {

// The words of the settings, the answers and the end; their index is the
// value they stand for.
constexpr std::array<std::string_view, 3> StartWoerter{"ecke", "mitte", "zufall"};
constexpr std::array<std::string_view, 2> GegnerWoerter{"computer", "mensch"};
constexpr std::array<std::string_view, 2> JaNein{"nein", "ja"};
constexpr std::array<std::string_view, 3> AntwortWoerter{"ja", "nein", "geschlossen"};
constexpr std::array<std::string_view, 4> EndeWoerter{"laeuft", "erreicht", "eingeschlossen",
                                                      "abgebrochen"};
constexpr std::array<Endgrund, 4> Endgruende{Endgrund::Laeuft, Endgrund::Erreicht,
                                             Endgrund::Eingeschlossen, Endgrund::Abgebrochen};
// The colours' names as the help names them, for the comment beside each move.
constexpr std::array<std::string_view, FarbenGesamt + 1> FarbNamen{
    "", "Weiß", "Blau", "Orange", "Lila", "Magenta", "Türkis", "Hellgrün", "Rot"};

Antwort AntwortAus(std::size_t i) {
    return i == 0 ? Antwort::Ja : i == 1 ? Antwort::Nein : Antwort::Geschlossen;
}
std::size_t IndexVon(Antwort a) {
    return a == Antwort::Ja ? 0 : a == Antwort::Nein ? 1 : 2;
}

bool IstBlank(char c) {
    return c == ' ' || c == '\t';
}

// The length of the UTF-8 sequence at the start of `t`, 0 if it is not a
// valid one (overlong forms, surrogates and code points above U+10FFFF
// included).
std::size_t Utf8Laenge(std::string_view t) {
    const auto b = [&t](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char c = b(0);
    if (c < 0x80)
        return 1;
    std::size_t n = 0;
    unsigned char min = 0x80;
    unsigned char max = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            min = 0xA0;
        if (c == 0xED)
            max = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            min = 0x90;
        if (c == 0xF4)
            max = 0x8F;
    } else {
        return 0;
    }
    if (t.size() < n || b(1) < min || b(1) > max)
        return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (b(i) < 0x80 || b(i) > 0xBF)
            return 0;
    return n;
}

bool IstUtf8(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t n = Utf8Laenge(t.substr(i));
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// A name or the date on one line: the backslash, control characters and
// blanks at either end (which editors like to drop) are written as escapes.
std::string Maskiere(std::string_view t) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        const bool randBlank = c == ' ' && (i == 0 || i + 1 == t.size());
        if (c == '\\') {
            r += "\\\\";
        } else if (c < 0x20 || c == 0x7F || randBlank) {
            r += "\\x";
            r += Hex[c >> 4];
            r += Hex[c & 15];
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

int HexWert(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The reverse of Maskiere; only the escapes it writes are taken.
std::optional<std::string> Demaskiere(std::string_view t) {
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\\') {
            r += t[i];
            continue;
        }
        if (i + 1 < t.size() && t[i + 1] == '\\') {
            r += '\\';
            ++i;
            continue;
        }
        if (i + 3 >= t.size() || t[i + 1] != 'x')
            return std::nullopt;
        const int hoch = HexWert(t[i + 2]);
        const int tief = HexWert(t[i + 3]);
        if (hoch < 0 || tief < 0)
            return std::nullopt;
        const int c = hoch * 16 + tief;
        if (c > 0x20 && c != 0x7F)
            return std::nullopt;
        r += static_cast<char>(c);
        i += 3;
    }
    return r;
}

// A whole number of at most nine digits within [min, max].
std::optional<long> Zahl(std::string_view t, long min, long max) {
    if (t.empty() || t.size() > 9)
        return std::nullopt;
    long n = 0;
    for (const char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < min || n > max)
        return std::nullopt;
    return n;
}

template <std::size_t N>
std::optional<std::size_t> Wort(std::string_view t,
                                const std::array<std::string_view, N>& woerter) {
    for (std::size_t i = 0; i < N; ++i)
        if (t == woerter[i])
            return i;
    return std::nullopt;
}

// A fault of the record, where it was found.
struct Fehler {
    Partiefehler grund;
    int zeile;
};

// The lines of the text after the first one, with blank lines and comment
// lines left out. Each line is split into its keyword and the rest.
class Leser {
public:
    Leser(std::string_view text, int zeile) : rest_(text), zeile_(zeile) {}

    // The next line, which must begin with `schluessel`: its values with a
    // comment and the blanks around them removed, or (for a text) all after
    // the one blank that follows the keyword.
    std::optional<Fehler> Erwarte(std::string_view schluessel, std::string_view& wert,
                                  bool text = false) {
        std::string_view z;
        if (!Naechste(z))
            return Fehler{Partiefehler::Abgeschnitten, zeile_ + 1};
        std::size_t ende = 0;
        while (ende < z.size() && !IstBlank(z[ende]))
            ++ende;
        if (z.substr(0, ende) != schluessel)
            return Fehler{Partiefehler::UnerwarteteZeile, zeile_};
        if (text) {
            // The keyword alone is an empty text; otherwise one blank follows it.
            if (ende < z.size() && z[ende] != ' ')
                return Fehler{Partiefehler::UngueltigerWert, zeile_};
            wert = ende < z.size() ? z.substr(ende + 1) : std::string_view{};
            return std::nullopt;
        }
        wert = OhneKommentar(z.substr(ende));
        return std::nullopt;
    }

    // The next line's keyword, without taking the line.
    std::string_view NaechsterSchluessel() const {
        Leser probe = *this;
        std::string_view z;
        if (!probe.Naechste(z))
            return {};
        std::size_t ende = 0;
        while (ende < z.size() && !IstBlank(z[ende]))
            ++ende;
        return z.substr(0, ende);
    }

    // The number of the next line that is neither blank nor a comment, 0
    // when there is none.
    int FolgendeZeile() const {
        Leser probe = *this;
        std::string_view z;
        return probe.Naechste(z) ? probe.zeile_ : 0;
    }

    int Zeile() const { return zeile_; }

    // The values of a line split at blanks.
    static std::vector<std::string_view> Teile(std::string_view t) {
        std::vector<std::string_view> r;
        std::size_t i = 0;
        while (i < t.size()) {
            while (i < t.size() && IstBlank(t[i]))
                ++i;
            const std::size_t a = i;
            while (i < t.size() && !IstBlank(t[i]))
                ++i;
            if (i > a)
                r.push_back(t.substr(a, i - a));
        }
        return r;
    }

    static std::string_view OhneKommentar(std::string_view t) {
        t = t.substr(0, t.find('#'));
        while (!t.empty() && IstBlank(t.front()))
            t.remove_prefix(1);
        while (!t.empty() && IstBlank(t.back()))
            t.remove_suffix(1);
        return t;
    }

private:
    bool Naechste(std::string_view& z) {
        while (!rest_.empty()) {
            const std::size_t nl = rest_.find('\n');
            z = rest_.substr(0, nl);
            rest_ = nl == std::string_view::npos ? std::string_view{} : rest_.substr(nl + 1);
            ++zeile_;
            if (!z.empty() && z.back() == '\r')
                z.remove_suffix(1);
            // Blanks in front of the keyword are passed over, and so are
            // blank lines and lines that hold only a comment.
            while (!z.empty() && IstBlank(z.front()))
                z.remove_prefix(1);
            if (!z.empty() && z.front() != '#')
                return true;
        }
        return false;
    }

    std::string_view rest_;
    int zeile_;
};

// Checks the characters of the whole text: UTF-8, no control character but
// the tab and the line break (a carriage return only before one). Returns
// the line of the first fault, 0 when there is none.
int ErsterZeichenfehler(std::string_view t) {
    int zeile = 1;
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c == '\n') {
            ++zeile;
        } else if (c == '\r') {
            if (i + 1 >= t.size() || t[i + 1] != '\n')
                return zeile;
        } else if ((c < 0x20 && c != '\t') || c == 0x7F) {
            return zeile;
        }
        const std::size_t n = Utf8Laenge(t.substr(i));
        if (n == 0)
            return zeile;
        i += n;
    }
    return 0;
}

// Checks every line's length. Returns the first line that is too long, 0 when none is.
int ErsteLangeZeile(std::string_view t) {
    int zeile = 1;
    std::size_t laenge = 0;
    for (const char c : t) {
        if (c == '\n') {
            ++zeile;
            laenge = 0;
        } else if (++laenge > PartieMaxZeile) {
            return zeile;
        }
    }
    return 0;
}

// Reads the record after its first line into `p`; replaying it is left to the caller.
// The lines that the checks of the whole game point back to.
struct Zeilennummern {
    int einstellungen = 0;
    std::vector<int> schritte;
    int stand = 0;
    int ergebnis = 0;
};

std::optional<Fehler> LiesRumpf(Leser& l, long version, Partie& p, Zeilennummern& nr) {
    std::string_view w;
    const auto wert = [&](std::string_view schluessel) { return l.Erwarte(schluessel, w); };
    const auto falsch = [&l] { return Fehler{Partiefehler::UngueltigerWert, l.Zeile()}; };

    if (auto f = wert("aufbau"))
        return f;
    const auto aufbau = Zahl(w, 1, 999'999);
    if (!aufbau)
        return falsch();
    if (*aufbau != WiesenAufbau)
        return Fehler{Partiefehler::AndererAufbau, l.Zeile()};

    Einstellungen& e = p.einstellungen;
    if (auto f = wert("wiese"))
        return f;
    nr.einstellungen = l.Zeile();
    const auto wiese = Zahl(w, 1, WiesenZahl);
    if (!wiese)
        return falsch();
    e.Wiese = static_cast<std::uint8_t>(*wiese);

    if (auto f = wert("start"))
        return f;
    const auto start = Wort(w, StartWoerter);
    if (!start)
        return falsch();
    e.StartPos = static_cast<std::uint8_t>(*start);

    if (auto f = wert("gegner"))
        return f;
    const auto gegner = Wort(w, GegnerWoerter);
    if (!gegner)
        return falsch();
    e.Gegner = static_cast<std::uint8_t>(*gegner);

    // The colours in play, in increasing number, at least five.
    if (auto f = wert("farben"))
        return f;
    e.BlumenAktiv.fill(0);
    int vorige = 0;
    int anzahl = 0;
    for (const std::string_view teil : Leser::Teile(w)) {
        const auto c = Zahl(teil, 1, FarbenGesamt);
        if (!c || *c <= vorige)
            return falsch();
        vorige = static_cast<int>(*c);
        e.BlumenAktiv[static_cast<std::size_t>(vorige)] = 1;
        ++anzahl;
    }
    if (anzahl < 5)
        return Fehler{Partiefehler::UngueltigeEinstellungen, l.Zeile()};
    e.FarbZahl = static_cast<std::uint8_t>(anzahl);

    if (auto f = wert("vorzeitig"))
        return f;
    const auto vorzeitig = Wort(w, JaNein);
    if (!vorzeitig)
        return falsch();
    e.VorzeitigErlaubt = static_cast<std::uint8_t>(*vorzeitig);

    if (auto f = wert("staerke"))
        return f;
    // The strengths' own names, as the record of games keeps them.
    const auto staerke = StaerkeAusSchluessel(w);
    if (!staerke)
        return falsch();
    e.Computerstaerke = *staerke;

    if (auto f = wert("wiesennummer"))
        return f;
    const auto nummer = Zahl(w, WiesenNummerMin, WiesenNummerMax);
    if (!nummer)
        return falsch();
    p.wiesenNummer = static_cast<std::uint32_t>(*nummer);

    // The names and the date: everything after the keyword, escapes undone.
    for (std::string* text : {&e.Name1, &e.Name2, &p.datum}) {
        const std::string_view schluessel = text == &e.Name1   ? "name1"
                                            : text == &e.Name2 ? "name2"
                                                               : "datum";
        if (auto f = l.Erwarte(schluessel, w, true))
            return f;
        auto klar = Demaskiere(w);
        if (!klar)
            return falsch();
        if (klar->size() > PartieMaxText)
            return Fehler{Partiefehler::ZuGross, l.Zeile()};
        *text = std::move(*klar);
    }

    // The lines of version 2, each one only where it says something: who
    // began when it was not the one the settings name, and the marks the
    // record of games keeps.
    if (version >= 2 && l.NaechsterSchluessel() == "beginnt") {
        if (auto f = wert("beginnt"))
            return f;
        const auto beginnt = Zahl(w, 1, 2);
        if (!beginnt)
            return falsch();
        p.beginnt = static_cast<int>(*beginnt);
    }
    for (const auto& [schluessel, ziel] :
         {std::pair<std::string_view, bool*>{"hilfe", &p.mitHilfe}, {"gezaehlt", &p.gezaehlt}}) {
        if (version < 2 || l.NaechsterSchluessel() != schluessel)
            continue;
        if (auto f = wert(schluessel))
            return f;
        const auto ja = Wort(w, JaNein);
        if (!ja)
            return falsch();
        *ziel = *ja == 1;
    }

    // The count of steps is bounded before a single step is read.
    if (auto f = wert("schritte"))
        return f;
    if (w.size() > 9)
        return Fehler{Partiefehler::ZuGross, l.Zeile()};
    const auto schritte = Zahl(w, 0, 999'999'999);
    if (!schritte)
        return falsch();
    if (static_cast<std::size_t>(*schritte) > PartieMaxSchritte)
        return Fehler{Partiefehler::ZuGross, l.Zeile()};
    p.schritte.reserve(static_cast<std::size_t>(*schritte));
    nr.schritte.reserve(static_cast<std::size_t>(*schritte));
    for (long i = 0; i < *schritte; ++i) {
        const std::string_view art = l.NaechsterSchluessel();
        if (art == "antwort") {
            if (auto f = wert("antwort"))
                return f;
            const auto a = Wort(w, AntwortWoerter);
            if (!a)
                return falsch();
            p.schritte.push_back(Schritt::AufFrage(AntwortAus(*a)));
        } else {
            if (auto f = wert("zug"))
                return f;
            const auto c = Zahl(w, 1, FarbenGesamt);
            if (!c)
                return falsch();
            p.schritte.push_back(Schritt::Zug(static_cast<int>(*c)));
        }
        nr.schritte.push_back(l.Zeile());
    }

    if (auto f = wert("stand"))
        return f;
    const auto stand = Zahl(w, 0, static_cast<long>(PartieMaxSchritte));
    if (!stand)
        return falsch();
    p.stand = static_cast<std::size_t>(*stand);
    nr.stand = l.Zeile();

    if (auto f = wert("ausgang"))
        return f;
    nr.ergebnis = l.Zeile();
    const auto grund = Wort(w, EndeWoerter);
    if (!grund)
        return falsch();
    p.ergebnis.grund = Endgruende[*grund];
    if (auto f = wert("sieger"))
        return f;
    const auto sieger = Zahl(w, 0, 2);
    if (!sieger)
        return falsch();
    p.ergebnis.sieger = static_cast<int>(*sieger);
    if (auto f = wert("punkte"))
        return f;
    const auto punkte = Leser::Teile(w);
    if (punkte.size() != 2)
        return falsch();
    const auto p1 = Zahl(punkte[0], 0, ZellenZahl);
    const auto p2 = Zahl(punkte[1], 0, ZellenZahl);
    if (!p1 || !p2)
        return falsch();
    p.ergebnis.punkte1 = static_cast<int>(*p1);
    p.ergebnis.punkte2 = static_cast<int>(*p2);

    if (auto f = wert("ende"))
        return f;
    if (!w.empty())
        return falsch();
    if (const int weiter = l.FolgendeZeile())
        return Fehler{Partiefehler::Ueberhang, weiter};
    return std::nullopt;
}

} // namespace

Partiefehler PartieSchreibbar(const Partie& p) {
    if (p.schritte.size() > PartieMaxSchritte)
        return Partiefehler::ZuGross;
    for (const std::string* t : {&p.einstellungen.Name1, &p.einstellungen.Name2, &p.datum}) {
        if (t->size() > PartieMaxText)
            return Partiefehler::ZuGross;
        if (!IstUtf8(*t))
            return Partiefehler::UngueltigeZeichen;
    }
    return Partiefehler::Keiner;
}

std::string SchreibePartie(const Partie& p) {
    const Einstellungen& e = p.einstellungen;
    const auto wort = [](const auto& woerter, std::size_t i) {
        return i < woerter.size() ? std::string(woerter[i]) : std::string("?");
    };
    std::string t;
    t.reserve(400 + 32 * p.schritte.size());
    const bool zusaetze = p.beginnt != 0 || p.mitHilfe || p.gezaehlt;
    t += std::string(PartieKennung) + " " + std::to_string(zusaetze ? 2 : 1) + "\n";
    t += "aufbau " + std::to_string(WiesenAufbau) + "\n";
    t += "wiese " + std::to_string(e.Wiese) + "\n";
    t += "start " + wort(StartWoerter, e.StartPos) + "\n";
    t += "gegner " + wort(GegnerWoerter, e.Gegner) + "\n";
    t += "farben";
    for (int c = 1; c <= FarbenGesamt; ++c)
        if (e.BlumenAktiv[static_cast<std::size_t>(c)] == 1)
            t += " " + std::to_string(c);
    t += "\n";
    t += "vorzeitig " + wort(JaNein, e.VorzeitigErlaubt) + "\n";
    t += "staerke " + std::string(EintragVon(e.Computerstaerke).schluessel) + "\n";
    t += "wiesennummer " + std::to_string(p.wiesenNummer) + "\n";
    t += "name1 " + Maskiere(e.Name1) + "\n";
    t += "name2 " + Maskiere(e.Name2) + "\n";
    t += "datum " + Maskiere(p.datum) + "\n";
    if (p.beginnt != 0)
        t += "beginnt " + std::to_string(p.beginnt) + "\n";
    if (p.mitHilfe)
        t += "hilfe ja\n";
    if (p.gezaehlt)
        t += "gezaehlt ja\n";
    t += "schritte " + std::to_string(p.schritte.size()) + "\n";
    // Who moved is not part of the record (the rules decide it), but a reader
    // of the text wants to know: it is followed here for the comments.
    // Every move passes the turn.
    int amZug = WerBeginnt(p);
    for (const Schritt& x : p.schritte) {
        if (x.IstAntwort()) {
            t += "antwort " + std::string(AntwortWoerter[IndexVon(x.antwort)]) + "\n";
            continue;
        }
        t += "zug " + std::to_string(x.farbe);
        if (x.farbe >= 1 && x.farbe <= FarbenGesamt)
            t += "  # " + std::to_string(amZug) + ": " +
                 std::string(FarbNamen[static_cast<std::size_t>(x.farbe)]);
        t += "\n";
        amZug = 3 - amZug;
    }
    t += "stand " + std::to_string(p.stand) + "\n";
    std::size_t grund = 0;
    while (grund + 1 < Endgruende.size() && Endgruende[grund] != p.ergebnis.grund)
        ++grund;
    t += "ausgang " + std::string(EndeWoerter[grund]) + "\n";
    t += "sieger " + std::to_string(p.ergebnis.sieger) + "\n";
    t += "punkte " + std::to_string(p.ergebnis.punkte1) + " " + std::to_string(p.ergebnis.punkte2) +
         "\n";
    t += "ende\n";
    return t;
}

GelesenePartie LiesPartie(std::string_view text) {
    GelesenePartie r;
    const auto fehler = [&r](Partiefehler f, int zeile) {
        r.fehler = f;
        r.zeile = zeile;
        r.partie = Partie{};
        return r;
    };
    if (text.size() > PartieMaxBytes)
        return fehler(Partiefehler::ZuGross, 0);
    if (const int z = ErsteLangeZeile(text))
        return fehler(Partiefehler::ZuGross, z);
    // A byte order mark, which some editors put in front, is passed over.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (const int z = ErsterZeichenfehler(text))
        return fehler(Partiefehler::UngueltigeZeichen, z);
    if (text.empty())
        return fehler(Partiefehler::Abgeschnitten, 1);

    // The first line names the format and its version; nothing else is read
    // from a record of another kind or of a newer version.
    std::string_view kopf = text.substr(0, text.find('\n'));
    if (!kopf.empty() && kopf.back() == '\r')
        kopf.remove_suffix(1);
    const auto teile = Leser::Teile(kopf);
    if (teile.empty() || teile[0] != PartieKennung)
        return fehler(Partiefehler::FremdesFormat, 1);
    if (teile.size() != 2)
        return fehler(Partiefehler::UngueltigerWert, 1);
    const auto version = Zahl(teile[1], 1, 999'999'999);
    if (!version)
        return fehler(Partiefehler::UngueltigerWert, 1);
    if (*version > PartieVersion)
        return fehler(Partiefehler::NeuereVersion, 1);

    const std::size_t nl = text.find('\n');
    Leser l(nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1), 1);
    Zeilennummern nr;
    if (const auto f = LiesRumpf(l, *version, r.partie, nr))
        return fehler(f->grund, f->zeile);

    std::size_t schritt = 0;
    switch (const Partiefehler f = PruefePartie(r.partie, &schritt)) {
    case Partiefehler::Keiner:
        return r;
    case Partiefehler::UngueltigeEinstellungen:
        return fehler(f, nr.einstellungen);
    case Partiefehler::FalscherStand:
        return fehler(f, nr.stand);
    case Partiefehler::FalschesErgebnis:
        return fehler(f, nr.ergebnis);
    default:
        return fehler(f, schritt < nr.schritte.size() ? nr.schritte[schritt] : 0);
    }
}

} // namespace fesko
