// Writes the recorded games (tests/play/aufnahme.h) to standard output: with
// no argument their digest lines, one per game, for tests/play/aufnahmen.txt;
// with `--mitschrift` their transcripts, for tests/play/mitschriften.txt.
#include "aufnahme.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool mitschrift = argc > 1 && std::strcmp(argv[1], "--mitschrift") == 0;
    for (const auto& a : fesko::test::Aufnahmespiele()) {
        std::string text;
        const std::string zeile = fesko::test::SpieleAufnahme(
            a,
            [](fesko::Spielablauf& ablauf, std::uint64_t seed) {
                ablauf.NeueWiese(static_cast<std::uint32_t>(seed));
            },
            &text);
        std::printf("%s\n", mitschrift ? text.c_str() : zeile.c_str());
        std::fflush(stdout);
    }
    return 0;
}
