// The readable note description of a tune (*.melodie) and its translation
// into timed MIDI events. Plain C++: the tool that writes the game's tunes
// needs nothing else.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace fesko::midi {

// MIDI ticks per quarter note in every file we write.
inline constexpr int TicksProViertel = 480;

// A problem in a note description, with the line it was found on.
class MelodieFehler : public std::runtime_error {
public:
    MelodieFehler(int zeile, const std::string& text)
        : std::runtime_error("Zeile " + std::to_string(zeile) + ": " + text) {}
};

struct Note {
    std::uint32_t start = 0; // tick
    std::uint32_t dauer = 0; // ticks until the note is released
    std::uint8_t taste = 60; // MIDI key
    std::uint8_t anschlag = 80;
};

struct Stimme {
    std::string name;
    int programm = 0;      // General MIDI program 0..127
    int kanal = 0;         // MIDI channel 0..15 (9 is percussion)
    int lautstaerke = 100; // controller 7
    int pan = 64;          // controller 10
    int hall = 40;         // controller 91
    int legato = 92;       // sounding part of each note in percent
    std::vector<Note> noten;
};

struct Tempowechsel {
    std::uint32_t tick = 0;
    int viertelProMinute = 100;
};

struct Lied {
    std::string titel;
    int taktZaehler = 4;
    int taktNenner = 4;
    std::vector<Tempowechsel> tempi;
    std::vector<Stimme> stimmen;
    std::uint32_t laenge = 0; // ticks, end of the last part

    // Playing time in seconds, following the tempo changes.
    double Sekunden() const;
};

// Reads a note description; throws MelodieFehler on any mistake, including a
// bar whose notes do not fill exactly one bar.
Lied LiesMelodie(const std::string& text);

// A standard MIDI file (format 1) of the tune: a conductor track with the
// title, time signature and tempi, then one track per voice.
std::vector<std::uint8_t> SchreibeMidi(const Lied& lied);

} // namespace fesko::midi
