// Listens to the game's tunes for us: renders each MIDI file to PCM through
// FluidSynth with the game's soundfont and checks that it lasts between one
// and two minutes, is clearly audible and never reaches full scale.
//   fesko-midi-check <soundfont.sf2> <datei.mid>...
// Prints length, RMS and peak of every file; exits with 1 when one fails.
#include <fluidsynth.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Rendering at a low rate keeps the check fast; loudness and length do not
// depend on it.
constexpr double Abtastrate = 22050.0;

// The game sets SDL_mixer's music volume to 96 of 128; SDL_mixer 2.6 turns
// that into a FluidSynth gain of 1.2 * 96 / 128. The check uses the same gain.
constexpr double Verstaerkung = 1.2 * 96.0 / 128.0;

constexpr double MinSekunden = 60.0;
constexpr double MaxSekunden = 120.0;
constexpr double MinRms = 0.02; // about -34 dBFS: quiet background music is still above it

struct Messung {
    double sekunden = 0;
    double rms = 0;
    double spitze = 0;
};

bool Miss(const char* soundfont, const char* datei, Messung& m) {
    fluid_settings_t* einstellungen = new_fluid_settings();
    fluid_settings_setnum(einstellungen, "synth.sample-rate", Abtastrate);
    fluid_settings_setnum(einstellungen, "synth.gain", Verstaerkung);
    fluid_settings_setstr(einstellungen, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(einstellungen);
    fluid_player_t* spieler = new_fluid_player(synth);
    bool ok = fluid_synth_sfload(synth, soundfont, 1) != FLUID_FAILED &&
              fluid_player_add(spieler, datei) == FLUID_OK &&
              fluid_player_play(spieler) == FLUID_OK;
    if (ok) {
        constexpr int Block = 512;
        std::vector<float> links(Block), rechts(Block);
        double summe = 0;
        long long proben = 0;
        // A broken file would never stop; give up well after the longest allowed tune.
        const long long grenze = static_cast<long long>((MaxSekunden + 30) * Abtastrate);
        while (fluid_player_get_status(spieler) == FLUID_PLAYER_PLAYING && proben < grenze) {
            fluid_synth_write_float(synth, Block, links.data(), 0, 1, rechts.data(), 0, 1);
            for (int i = 0; i < Block; ++i) {
                summe += double(links[i]) * links[i] + double(rechts[i]) * rechts[i];
                m.spitze =
                    std::fmax(m.spitze, std::fmax(std::fabs(links[i]), std::fabs(rechts[i])));
            }
            proben += Block;
        }
        m.sekunden = proben / Abtastrate;
        m.rms = proben ? std::sqrt(summe / (2.0 * double(proben))) : 0;
    }
    delete_fluid_player(spieler);
    delete_fluid_synth(synth);
    delete_fluid_settings(einstellungen);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: fesko-midi-check <soundfont.sf2> <datei.mid>...\n");
        return 2;
    }
    // FluidSynth's own chatter would only clutter the test log.
    for (int stufe = FLUID_PANIC; stufe < LAST_LOG_LEVEL; ++stufe)
        fluid_set_log_function(stufe, nullptr, nullptr);

    bool alleGut = true;
    for (int i = 2; i < argc; ++i) {
        Messung m;
        if (!Miss(argv[1], argv[i], m)) {
            std::printf("%s: nicht abspielbar\n", argv[i]);
            alleGut = false;
            continue;
        }
        const bool laengeGut = m.sekunden >= MinSekunden && m.sekunden <= MaxSekunden;
        const bool hoerbar = m.rms >= MinRms;
        const bool unverzerrt = m.spitze < 1.0;
        std::printf("%s: %.1f s, RMS %.4f (%.1f dBFS), Spitze %.4f (%.1f dBFS)%s%s%s\n", argv[i],
                    m.sekunden, m.rms, 20 * std::log10(m.rms + 1e-12), m.spitze,
                    20 * std::log10(m.spitze + 1e-12), laengeGut ? "" : "  LAENGE FALSCH",
                    hoerbar ? "" : "  ZU LEISE", unverzerrt ? "" : "  UEBERSTEUERT");
        alleGut = alleGut && laengeGut && hoerbar && unverzerrt;
    }
    return alleGut ? 0 : 1;
}
