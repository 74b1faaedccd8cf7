// Writes the transcripts of the recorded games (tests/play/aufnahme.h) to
// standard output, for tests/play/mitschriften.txt.
#include "aufnahme.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const auto& a : fesko::test::Aufnahmespiele()) {
        const std::string text =
            fesko::test::SpieleAufnahme(a, [](fesko::Spielablauf& ablauf, std::uint64_t seed) {
                ablauf.NeueWiese(static_cast<std::uint32_t>(seed));
            });
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    }
    return 0;
}
