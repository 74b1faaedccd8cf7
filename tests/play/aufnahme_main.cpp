// Writes the digest lines of the recorded games (tests/play/aufnahme.h) to
// standard output, one line per game, for tests/play/aufnahmen.txt.
#include "aufnahme.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const auto& a : fesko::test::Aufnahmespiele()) {
        const std::string zeile =
            fesko::test::SpieleAufnahme(a, [](fesko::Spielablauf& ablauf, std::uint64_t seed) {
                ablauf.NeueWiese(static_cast<std::uint32_t>(seed));
            });
        std::printf("%s\n", zeile.c_str());
        std::fflush(stdout);
    }
    return 0;
}
