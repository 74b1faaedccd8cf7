// Reading a note description and writing it as a standard MIDI file.
#include "melodie.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace fesko::midi {

namespace {

// Turns the text of a note description into a `Lied`, and a `Lied` into the bytes of a MIDI file.
// Reading has two stages: the lines are first sorted into voices and named parts whose notes stay
// plain text, then the sequence of parts is walked and each part's text is turned into notes at
// its absolute tick. Writing goes the other way, from absolute ticks to events that SchreibeSpur
// sorts and stores with relative times. Each piece of note text keeps its line number, so that a
// mistake found in the second stage can still be reported where it was written.
struct Zeilenstueck {
    int zeile = 0;
    std::string text;
};

// One part of the tune: for every voice the note text written for it.
struct Teil {
    // The line that opened the part, for errors that concern the part as a whole, such as voices
    // of different length.
    int zeile = 0;
    int tempo = 0; // 0: the tune's main tempo
    // The notes stay text here because their ticks depend on where the part is played, and it may
    // be played several times. A voice without an entry is silent in this part.
    std::map<std::string, std::vector<Zeilenstueck>> stimmen;
};

std::vector<std::string> Woerter(const std::string& zeile) {
    std::istringstream ein(zeile);
    std::vector<std::string> w;
    for (std::string s; ein >> s;)
        w.push_back(s);
    return w;
}

// Accepts `s` only if all of it is a number within min..max: std::stoi alone would take the 12 out
// of "12x", hence the comparison of `n` with the full length. Its exceptions for no number or too
// large a number are swallowed, so that these cases end in the same MelodieFehler.
int Zahl(const std::string& s, int zeile, int min, int max) {
    try {
        std::size_t n = 0;
        const int z = std::stoi(s, &n);
        if (n == s.size() && z >= min && z <= max)
            return z;
    } catch (const std::exception&) {
    }
    throw MelodieFehler(zeile, "Zahl von " + std::to_string(min) + " bis " + std::to_string(max) +
                                   " erwartet statt '" + s + "'");
}

// Key of a pitch name such as c4 (middle C), f#5, bb3, ebb2.
int Taste(const std::string& s, int zeile) {
    static const int stufe[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    if (s.empty() || s[0] < 'a' || s[0] > 'g')
        throw MelodieFehler(zeile, "Tonname erwartet statt '" + s + "'");
    // Only the first letter names the pitch; a 'b' after it is a flat. So bb3 is 11 - 1 + 48 = 58.
    int taste = stufe[s[0] - 'a'];
    std::size_t i = 1;
    for (; i < s.size() && (s[i] == '#' || s[i] == 'b'); ++i)
        taste += s[i] == '#' ? 1 : -1;
    if (i >= s.size())
        throw MelodieFehler(zeile, "Oktave fehlt in '" + s + "'");
    const int oktave = Zahl(s.substr(i), zeile, 0, 9);
    // Octave 4 starts at key 60, so c4 is 0 + 5 * 12 = 60. The octave's own limit is not enough:
    // g9 gives 127, the highest key, while a9 would give 129 and is refused below.
    taste += (oktave + 1) * 12;
    if (taste < 0 || taste > 127)
        throw MelodieFehler(zeile, "Ton ausserhalb des MIDI-Bereichs: '" + s + "'");
    return taste;
}

// Length of a duration such as 4 (quarter), 8. (dotted eighth), 8t (triplet eighth).
std::uint32_t Dauer(const std::string& s, int zeile) {
    std::string zahl = s;
    bool punkt = false;
    bool triole = false;
    // Strips the suffixes from the end, in either order, until only the number is left.
    while (!zahl.empty() && (zahl.back() == '.' || zahl.back() == 't')) {
        (zahl.back() == '.' ? punkt : triole) = true;
        zahl.pop_back();
    }
    // A whole note has 1920 ticks. A divisor that does not go into it evenly, such as 7, is
    // refused, because rounded lengths would no longer add up to a full bar.
    const int teiler = Zahl(zahl, zeile, 1, 32);
    if (4 * TicksProViertel % teiler != 0)
        throw MelodieFehler(zeile, "Notenwert 1/" + zahl + " gibt es nicht");
    std::uint32_t t = 4 * TicksProViertel / teiler;
    if (triole)
        t = t * 2 / 3;
    // With 480 ticks to the quarter, 8 gives 240, 8. gives 240 + 120 = 360 and 8t gives 240 * 2 /
    // 3 = 160.
    if (punkt)
        t += t / 2;
    return t;
}

// Reads the notes of one voice in one part into the voice, starting at `beginn`;
// returns the position after the last note.
std::uint32_t LiesNoten(const std::vector<Zeilenstueck>& stuecke, std::uint32_t beginn,
                        std::uint32_t taktLaenge, Stimme& stimme) {
    std::uint32_t pos = beginn;
    std::uint32_t taktBeginn = beginn;
    // Length and velocity hold from word to word until changed: in "c4/8 d4 e4" all three are
    // eighths. Both start afresh with each call, so nothing carries over from the part played
    // before, and neither does a tie.
    std::uint32_t dauer = TicksProViertel;
    int anschlag = 80;
    std::map<int, std::size_t> gebunden; // key -> note that a tie carries on
    for (const auto& stueck : stuecke) {
        for (const auto& wort : Woerter(stueck.text)) {
            const int z = stueck.zeile;
            if (wort == "|") {
                // A bar line directly after another, or at the start, passes as an empty bar;
                // anything else must be exactly one bar long. The bar start moves only here, so
                // the check also catches a missing bar line.
                if (pos != taktBeginn && pos != taktBeginn + taktLaenge)
                    throw MelodieFehler(z, "Takt in Stimme '" + stimme.name + "' hat " +
                                               std::to_string(pos - taktBeginn) + " statt " +
                                               std::to_string(taktLaenge) + " Ticks");
                taktBeginn = pos;
                continue;
            }
            // No pitch name starts with 'v', so v100 cannot be mistaken for a note.
            if (wort[0] == 'v' && wort.size() > 1 &&
                std::isdigit(static_cast<unsigned char>(wort[1]))) {
                anschlag = Zahl(wort.substr(1), z, 1, 127);
                continue;
            }
            std::string w = wort;
            // The tie mark is the last character, after any length as in c4/8~, so it has to go
            // before the length is read.
            const bool bindung = w.back() == '~';
            if (bindung)
                w.pop_back();
            if (const auto strich = w.find('/'); strich != std::string::npos) {
                dauer = Dauer(w.substr(strich + 1), z);
                w.erase(strich);
            }
            if (w != "r") {
                // Holds only the ties that this chord passes on. Replacing the old map afterwards
                // ends every tie that the chord did not take up.
                std::map<int, std::size_t> neuGebunden;
                std::istringstream tonfolge(w);
                for (std::string ton; std::getline(tonfolge, ton, '+');) {
                    const int taste = Taste(ton, z);
                    if (auto alt = gebunden.find(taste); alt != gebunden.end()) {
                        // The tied note grows instead of being struck again. The index stays valid
                        // while the vector of notes grows, which a pointer would not.
                        stimme.noten[alt->second].dauer += dauer;
                        if (bindung)
                            neuGebunden[taste] = alt->second;
                        continue;
                    }
                    // Downbeats a little stronger, and a small fixed wobble so
                    // that repeated notes do not sound like a machine.
                    int a = anschlag + (pos == taktBeginn ? 6 : 0) +
                            static_cast<int>((pos / 120 * 7 + static_cast<unsigned>(taste)) % 5) -
                            2;
                    // The wobble lies between -2 and 2 and depends only on tick and key, so the
                    // same description gives the same file each time. For key 60 at velocity 80,
                    // tick 0 on a downbeat gives 80 + 6 + 0 - 2 = 84, and tick 480 within the bar
                    // gives 80 + 3 - 2 = 81.
                    a = std::clamp(a, 1, 127);
                    stimme.noten.push_back(Note{pos, dauer, static_cast<std::uint8_t>(taste),
                                                static_cast<std::uint8_t>(a)});
                    if (bindung)
                        neuGebunden[taste] = stimme.noten.size() - 1;
                }
                gebunden = std::move(neuGebunden);
            } else {
                // A rest breaks any tie.
                gebunden.clear();
            }
            pos += dauer;
        }
    }
    // The last bar needs no closing bar line, but it must be full.
    if (pos != taktBeginn && pos != taktBeginn + taktLaenge)
        throw MelodieFehler(stuecke.back().zeile,
                            "letzter Takt in Stimme '" + stimme.name + "' ist unvollstaendig");
    return pos;
}

// MIDI files store their fixed-size numbers with the high byte first, whatever the machine's own
// order.
void Schreibe16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void Schreibe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> s));
}

// Writes a variable-length number: seven bits per byte, high group first, with the top bit set on
// all bytes but the last. 480 becomes 83 60 in hexadecimal. The loop runs at least once, so 0
// still gives one byte, and five groups are enough for 32 bits.
void SchreibeVariabel(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t teile[5];
    int n = 0;
    do {
        teile[n++] = static_cast<std::uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v != 0);
    while (n > 1)
        out.push_back(static_cast<std::uint8_t>(teile[--n] | 0x80));
    out.push_back(teile[0]);
}

// An event at its absolute tick; `daten` holds the bytes without the time, which SchreibeSpur puts
// in front.
struct Ereignis {
    std::uint32_t tick;
    int rang; // at the same tick: set-up first, then releases, then new notes
    std::vector<std::uint8_t> daten;
};

// Appends one complete track chunk to `out`. The events may come in any order; the function sorts
// its own copy.
void SchreibeSpur(std::vector<std::uint8_t>& out, std::vector<Ereignis> ereignisse,
                  std::uint32_t ende) {
    // Releases go before new notes at the same tick, otherwise a repeated key would be struck and
    // at once released again. The sort is stable, so events of equal tick and rank keep the order
    // in which they were added.
    std::stable_sort(ereignisse.begin(), ereignisse.end(),
                     [](const Ereignis& a, const Ereignis& b) {
                         return a.tick != b.tick ? a.tick < b.tick : a.rang < b.rang;
                     });
    std::vector<std::uint8_t> spur;
    std::uint32_t jetzt = 0;
    for (const auto& e : ereignisse) {
        // The file stores the distance to the previous event; the sorting keeps this unsigned
        // difference from wrapping.
        SchreibeVariabel(spur, e.tick - jetzt);
        jetzt = e.tick;
        spur.insert(spur.end(), e.daten.begin(), e.daten.end());
    }
    // The track ends at `ende`, or at its last event if that comes later.
    SchreibeVariabel(spur, std::max(ende, jetzt) - jetzt);
    spur.insert(spur.end(), {0xFF, 0x2F, 0x00});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    // The length stands before the content and counts the end marker too, which is why the track
    // is first built in a buffer of its own.
    Schreibe32(out, static_cast<std::uint32_t>(spur.size()));
    out.insert(out.end(), spur.begin(), spur.end());
}

// A text meta event of type `art` at tick 0, with its length in front of the text.
Ereignis Text(std::uint8_t art, const std::string& text) {
    Ereignis e{0, 0, {0xFF, art}};
    SchreibeVariabel(e.daten, static_cast<std::uint32_t>(text.size()));
    e.daten.insert(e.daten.end(), text.begin(), text.end());
    return e;
}

} // namespace

// Each tempo holds until the next change, the last one until the end of the tune. 1920 ticks at
// 120 quarters a minute last 1920 * 60 / (120 * 480) = 2 seconds.
double Lied::Sekunden() const {
    double s = 0;
    for (std::size_t i = 0; i < tempi.size(); ++i) {
        const std::uint32_t bis = i + 1 < tempi.size() ? tempi[i + 1].tick : laenge;
        s += (bis - tempi[i].tick) * 60.0 / (tempi[i].viertelProMinute * TicksProViertel);
    }
    return s;
}

Lied LiesMelodie(const std::string& text) {
    Lied lied;
    int haupttempo = 100;
    std::map<std::string, Teil> teile;
    // Points into `teile`. A std::map does not move its entries when others are added, so the
    // pointer stays good.
    Teil* aktuell = nullptr;
    std::vector<std::pair<std::string, int>> folge;
    std::set<std::string> ueberschrieben; // voices already written in the current part

    std::istringstream ein(text);
    int nr = 0;
    for (std::string zeile; std::getline(ein, zeile);) {
        ++nr;
        if (const auto k = zeile.find('%'); k != std::string::npos)
            zeile.erase(k);
        const auto w = Woerter(zeile);
        if (w.empty())
            continue;
        if (w[0] == "titel") {
            lied.titel = zeile.substr(zeile.find("titel") + 6);
        } else if (w[0] == "tempo" && w.size() == 2) {
            // Used only after all lines are read, so the tempo line may stand anywhere and the
            // last one counts for every part without its own.
            haupttempo = Zahl(w[1], nr, 20, 300);
        } else if (w[0] == "takt" && w.size() == 2 && w[1].find('/') != std::string::npos) {
            lied.taktZaehler = Zahl(w[1].substr(0, w[1].find('/')), nr, 1, 16);
            lied.taktNenner = Zahl(w[1].substr(w[1].find('/') + 1), nr, 1, 16);
            // With these denominators a bar is a whole number of ticks, and SchreibeMidi can store
            // them as a power of two.
            if (lied.taktNenner != 2 && lied.taktNenner != 4 && lied.taktNenner != 8)
                throw MelodieFehler(nr, "Taktnenner 2, 4 oder 8 erwartet");
        } else if (w[0] == "stimme" && w.size() >= 2 && w.size() % 2 == 0) {
            Stimme s;
            s.name = w[1];
            for (std::size_t i = 2; i < w.size(); i += 2) {
                if (w[i] == "programm")
                    s.programm = Zahl(w[i + 1], nr, 1, 128) - 1;
                else if (w[i] == "kanal")
                    s.kanal = Zahl(w[i + 1], nr, 1, 16) - 1;
                else if (w[i] == "lautstaerke")
                    s.lautstaerke = Zahl(w[i + 1], nr, 0, 127);
                else if (w[i] == "pan")
                    s.pan = Zahl(w[i + 1], nr, 0, 127);
                else if (w[i] == "hall")
                    s.hall = Zahl(w[i + 1], nr, 0, 127);
                else if (w[i] == "legato")
                    s.legato = Zahl(w[i + 1], nr, 10, 100);
                else
                    throw MelodieFehler(nr, "unbekannte Angabe '" + w[i] + "'");
            }
            // The order of the voice lines becomes the order of the tracks.
            lied.stimmen.push_back(s);
        } else if (w[0] == "teil" && w.size() >= 2 && w.size() % 2 == 0) {
            // "teil B wie A tempo 90": B starts as a copy of A; a voice written
            // in B replaces A's notes for that voice, "schweigt" removes it.
            if (teile.count(w[1]))
                throw MelodieFehler(nr, "Teil '" + w[1] + "' gibt es schon");
            Teil neu;
            for (std::size_t i = 2; i < w.size(); i += 2) {
                if (w[i] == "tempo") {
                    neu.tempo = Zahl(w[i + 1], nr, 20, 300);
                } else if (w[i] == "wie" && teile.count(w[i + 1])) {
                    // Copies the notes only, not the tempo. The new part is not in the map yet, so
                    // it cannot name itself here.
                    neu.stimmen = teile[w[i + 1]].stimmen;
                } else {
                    throw MelodieFehler(nr, "unverstaendliche Teilangabe '" + w[i] + " " +
                                                w[i + 1] + "'");
                }
            }
            neu.zeile = nr;
            aktuell = &(teile[w[1]] = std::move(neu));
            ueberschrieben.clear();
        } else if (w[0] == "folge") {
            // Only the names are noted, so a sequence may stand before the parts it lists and may
            // run over several lines.
            for (std::size_t i = 1; i < w.size(); ++i)
                folge.emplace_back(w[i], nr);
        } else if (w[0].back() == ':') {
            const std::string name = w[0].substr(0, w[0].size() - 1);
            if (!aktuell)
                throw MelodieFehler(nr, "Noten vor dem ersten Teil");
            const bool bekannt = std::any_of(lied.stimmen.begin(), lied.stimmen.end(),
                                             [&](const Stimme& s) { return s.name == name; });
            if (!bekannt)
                throw MelodieFehler(nr, "unbekannte Stimme '" + name + "'");
            auto& stuecke = aktuell->stimmen[name];
            // The first line for a voice in this part drops what was copied from another part;
            // further lines for it are appended.
            if (ueberschrieben.insert(name).second)
                stuecke.clear();
            const std::string noten = zeile.substr(zeile.find(':') + 1);
            if (Woerter(noten) == std::vector<std::string>{"schweigt"})
                aktuell->stimmen.erase(name);
            else
                stuecke.push_back({nr, noten});
        } else {
            throw MelodieFehler(nr, "unverstaendliche Zeile");
        }
    }
    if (lied.stimmen.empty() || folge.empty())
        throw MelodieFehler(nr, "Stimmen und eine Folge von Teilen werden gebraucht");

    // Both 3/4 and 6/8 give 1440 ticks.
    const std::uint32_t taktLaenge =
        static_cast<std::uint32_t>(4 * TicksProViertel * lied.taktZaehler / lied.taktNenner);
    std::uint32_t pos = 0;
    for (const auto& [name, zeile] : folge) {
        const auto t = teile.find(name);
        if (t == teile.end())
            throw MelodieFehler(zeile, "unbekannter Teil '" + name + "'");
        const int tempo = t->second.tempo ? t->second.tempo : haupttempo;
        // The first part always makes an entry, at tick 0; later ones only when the tempo really
        // changes.
        if (lied.tempi.empty() || lied.tempi.back().viertelProMinute != tempo)
            lied.tempi.push_back({pos, tempo});
        std::uint32_t ende = 0;
        std::string erste;
        for (auto& stimme : lied.stimmen) {
            const auto noten = t->second.stimmen.find(stimme.name);
            if (noten == t->second.stimmen.end())
                continue;
            // A part that appears twice in the sequence is read twice, each time from its own
            // start tick.
            const std::uint32_t e = LiesNoten(noten->second, pos, taktLaenge, stimme);
            // The first voice with notes sets the length of the part, and the others must end on
            // the same tick, or the next part would have no common start.
            if (erste.empty()) {
                erste = stimme.name;
                ende = e;
            } else if (e != ende) {
                throw MelodieFehler(t->second.zeile, "im Teil '" + name + "' sind die Stimmen '" +
                                                         erste + "' und '" + stimme.name +
                                                         "' verschieden lang");
            }
        }
        if (erste.empty())
            throw MelodieFehler(t->second.zeile, "Teil '" + name + "' hat keine Noten");
        pos = ende;
    }
    lied.laenge = pos;
    // Shortening waits until all ties are joined, otherwise a tied note would lose a share for
    // each piece. At 92 percent a quarter sounds for 441 of its 480 ticks; the minimum of 1 keeps
    // the release after the start.
    for (auto& stimme : lied.stimmen)
        for (auto& note : stimme.noten)
            note.dauer = std::max<std::uint32_t>(1, note.dauer * stimme.legato / 100);
    return lied;
}

std::vector<std::uint8_t> SchreibeMidi(const Lied& lied) {
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
    Schreibe32(out, 6);
    Schreibe16(out, 1);
    // One track more than there are voices, for the conductor track.
    Schreibe16(out, static_cast<unsigned>(lied.stimmen.size() + 1));
    Schreibe16(out, TicksProViertel);

    std::vector<Ereignis> dirigent;
    dirigent.push_back(Text(0x03, lied.titel));
    // MIDI stores the denominator as an exponent of two: 8 becomes 3.
    int nennerExponent = 0;
    while ((1 << nennerExponent) < lied.taktNenner)
        ++nennerExponent;
    dirigent.push_back({0,
                        0,
                        {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(lied.taktZaehler),
                         static_cast<std::uint8_t>(nennerExponent), 24, 8}});
    for (const auto& t : lied.tempi) {
        // MIDI gives the tempo as microseconds per quarter in three bytes: 120 becomes 500000,
        // written 07 A1 20.
        const std::uint32_t mikro = 60000000u / static_cast<std::uint32_t>(t.viertelProMinute);
        dirigent.push_back(
            {t.tick,
             0,
             {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(mikro >> 16),
              static_cast<std::uint8_t>(mikro >> 8), static_cast<std::uint8_t>(mikro)}});
    }
    SchreibeSpur(out, dirigent, lied.laenge);

    for (const auto& s : lied.stimmen) {
        // The channel fills the low four bits of each status byte, so it has to be within 0..15.
        const auto k = static_cast<std::uint8_t>(s.kanal);
        std::vector<Ereignis> e;
        e.push_back(Text(0x03, s.name));
        e.push_back(
            {0, 0, {static_cast<std::uint8_t>(0xC0 | k), static_cast<std::uint8_t>(s.programm)}});
        // Controller 93, the chorus, is set to 0 for every voice.
        const std::pair<int, int> regler[] = {
            {7, s.lautstaerke}, {10, s.pan}, {91, s.hall}, {93, 0}};
        for (const auto& [nummer, wert] : regler)
            e.push_back({0,
                         0,
                         {static_cast<std::uint8_t>(0xB0 | k), static_cast<std::uint8_t>(nummer),
                          static_cast<std::uint8_t>(wert)}});
        for (const auto& n : s.noten) {
            e.push_back({n.start, 2, {static_cast<std::uint8_t>(0x90 | k), n.taste, n.anschlag}});
            // Rank 1 puts this release before a note that starts on the same tick, as happens with
            // legato 100.
            e.push_back({n.start + n.dauer, 1, {static_cast<std::uint8_t>(0x80 | k), n.taste, 64}});
        }
        // FluidSynth keeps a file playing for two seconds after its last
        // event (for the reverb), and longer while any voice still sounds;
        // slow strings take seconds to die away. The tunes end on a short
        // rest, so silencing every channel at the very end costs nothing and
        // keeps the pause before the tune comes round again at two seconds.
        e.push_back({lied.laenge, 3, {static_cast<std::uint8_t>(0xB0 | k), 120, 0}});
        SchreibeSpur(out, std::move(e), lied.laenge);
    }
    return out;
}

} // namespace fesko::midi
