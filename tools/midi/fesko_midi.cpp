// Writes a tune of the game as a standard MIDI file from its note description:
//   fesko-midi <eingabe.melodie> <ausgabe.mid>
#include "melodie.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

// Turns one note description into a MIDI file: the whole text is read, parsed into a tune, encoded
// in memory and then written out. Wrong arguments give exit code 2; unreadable input, a mistake in
// the description or a failed write give 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: fesko-midi <eingabe.melodie> <ausgabe.mid>\n";
        return 2;
    }
    std::ifstream ein(argv[1]);
    if (!ein) {
        std::cerr << argv[1] << ": nicht lesbar\n";
        return 1;
    }
    std::stringstream text;
    text << ein.rdbuf();
    try {
        const auto lied = fesko::midi::LiesMelodie(text.str());
        const auto daten = fesko::midi::SchreibeMidi(lied);
        // Opened only after parsing and encoding succeeded, so a mistake in the description leaves
        // an existing output file untouched.
        std::ofstream aus(argv[2], std::ios::binary);
        aus.write(reinterpret_cast<const char*>(daten.data()),
                  static_cast<std::streamsize>(daten.size()));
        if (!aus) {
            std::cerr << argv[2] << ": nicht schreibbar\n";
            return 1;
        }
        std::printf("%s: %zu Stimmen, %.1f s\n", argv[2], lied.stimmen.size(), lied.Sekunden());
    } catch (const fesko::midi::MelodieFehler& f) {
        std::cerr << argv[1] << ": " << f.what() << "\n";
        return 1;
    }
    return 0;
}
