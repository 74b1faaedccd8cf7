// Synthesises the game's two effect sounds as 16-bit PCM mono WAV files:
//   fesko-wav <ordner>
// writes <ordner>/ton1.wav, a friendly two-note chime for an accepted colour,
// and <ordner>/ton2.wav, a short dull knock for a refused one.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int Abtastrate = 22050;
constexpr double Zweipi = 2 * std::numbers::pi;

// A bell-like note: a few partials that die away, the higher ones faster.
void Glocke(std::vector<double>& s, double beginn, double frequenz, double lautstaerke) {
    struct Teilton {
        double faktor, anteil, abklingzeit;
    };
    const Teilton teiltoene[] = {{1.0, 1.0, 0.11}, {2.0, 0.35, 0.06}, {3.01, 0.12, 0.035}};
    const auto erste = static_cast<std::size_t>(beginn * Abtastrate);
    for (std::size_t i = erste; i < s.size(); ++i) {
        const double t = double(i - erste) / Abtastrate;
        const double einschwingen = std::fmin(1.0, t / 0.004);
        double wert = 0;
        for (const auto& p : teiltoene)
            wert += p.anteil * std::exp(-t / p.abklingzeit) *
                    std::sin(Zweipi * frequenz * p.faktor * t);
        s[i] += lautstaerke * einschwingen * wert;
    }
}

std::vector<double> Ton1() {
    std::vector<double> s(static_cast<std::size_t>(0.30 * Abtastrate));
    Glocke(s, 0.0, 1046.5, 0.30);  // C6
    Glocke(s, 0.07, 1568.0, 0.26); // G6, a fifth above: an open, friendly interval
    return s;
}

std::vector<double> Ton2() {
    std::vector<double> s(static_cast<std::size_t>(0.15 * Abtastrate));
    double phase = 0;
    std::uint32_t zufall = 12345;
    double rauschen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / Abtastrate;
        // A low tone that sinks a little, like a knock on wood.
        const double frequenz = 95 + 70 * std::exp(-t / 0.03);
        phase += Zweipi * frequenz / Abtastrate;
        const double koerper = std::exp(-t / 0.035) * std::sin(phase);
        // A short soft click at the start, low-passed noise.
        zufall = zufall * 1664525u + 1013904223u;
        const double weiss = double(zufall >> 8) / double(1u << 24) * 2 - 1;
        rauschen += 0.15 * (weiss - rauschen);
        const double klick = std::exp(-t / 0.006) * rauschen;
        s[i] = 0.55 * koerper + 0.9 * klick;
    }
    return s;
}

void Schreibe32(std::ofstream& aus, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        aus.put(static_cast<char>(v >> (8 * i)));
}

void Schreibe16(std::ofstream& aus, std::uint16_t v) {
    aus.put(static_cast<char>(v));
    aus.put(static_cast<char>(v >> 8));
}

bool SchreibeWav(const std::string& pfad, std::vector<double> s) {
    // A short fade at the end so the sound stops without a click.
    const std::size_t ausblenden = Abtastrate / 200;
    for (std::size_t i = 0; i < ausblenden && i < s.size(); ++i)
        s[s.size() - 1 - i] *= double(i) / ausblenden;
    std::ofstream aus(pfad, std::ios::binary);
    const auto datenBytes = static_cast<std::uint32_t>(s.size() * 2);
    aus.write("RIFF", 4);
    Schreibe32(aus, 36 + datenBytes);
    aus.write("WAVEfmt ", 8);
    Schreibe32(aus, 16);
    Schreibe16(aus, 1); // PCM
    Schreibe16(aus, 1); // mono
    Schreibe32(aus, Abtastrate);
    Schreibe32(aus, Abtastrate * 2);
    Schreibe16(aus, 2);
    Schreibe16(aus, 16);
    aus.write("data", 4);
    Schreibe32(aus, datenBytes);
    for (double v : s) {
        const double begrenzt = std::fmax(-1.0, std::fmin(1.0, v));
        Schreibe16(aus, static_cast<std::uint16_t>(
                            static_cast<std::int16_t>(std::lround(begrenzt * 32767))));
    }
    return static_cast<bool>(aus);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: fesko-wav <ordner>\n";
        return 2;
    }
    const std::string ordner = argv[1];
    if (!SchreibeWav(ordner + "/ton1.wav", Ton1()) || !SchreibeWav(ordner + "/ton2.wav", Ton2())) {
        std::cerr << ordner << ": WAV-Dateien nicht schreibbar\n";
        return 1;
    }
    return 0;
}
