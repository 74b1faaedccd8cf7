// Whole games played through the game exactly as a player plays them: mouse
// clicks on the palette and keys for player 1 through the window's input,
// the early-end question answered by a fixed policy, the game drawn and
// sounded by the painter. Each game leaves a transcript (mitschrift.h):
// transcripts recorded once keep the game's behaviour fixed while its inside
// changes, and a difference says in words what changed.
#pragma once

#include "mitschrift.h"
#include "play/auswahlrahmen.h"
#include "play/spielablauf.h"
#include "rules/wiesen.h"
#include "rules/zufall.h"
#include "shell/eingabe.h"
#include "shell/maler.h"
#include "view/hilfen.h"
#include "view/palette.h"
#include "view/szene.h"
#include "warten.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace fesko::test {

enum class Antwortart { ImmerJa, ImmerNein, ImmerGeschlossen, Zufaellig };

struct Aufnahmespiel {
    Einstellungen e;
    std::uint64_t seed = 0; // the meadow
    Antwortart antwort = Antwortart::ImmerJa;
    bool tonAn = true;
    bool geraet = true; // a wave output device exists

    // One line that names the game: layout, start, opponent, colours,
    // early end, strength, answers, sound, seed.
    std::string Name() const {
        std::string farben;
        for (int c = 1; c <= FarbenGesamt; ++c)
            if (e.BlumenAktiv[static_cast<std::size_t>(c)] == 1)
                farben += static_cast<char>('0' + c);
        char zeile[200];
        std::snprintf(zeile, sizeof zeile, "w%d s%d g%d f%s v%d k%d a%d t%d n%s/%s %llu", e.Wiese,
                      e.StartPos, e.Gegner, farben.c_str(), e.VorzeitigErlaubt,
                      Nummer(e.Computerstaerke), static_cast<int>(antwort), tonAn ? 1 : 0,
                      e.Name1.c_str(), e.Name2.c_str(), static_cast<unsigned long long>(seed));
        return zeile;
    }
};

// The recorded games: every layout and start position, 5 to 8 colours in
// changing sets, both opponents, the first three strengths (the fourth
// depends on the clock), the early end on and off, and every answer.
inline std::vector<Aufnahmespiel> Aufnahmespiele() {
    std::vector<Aufnahmespiel> spiele;
    for (int i = 0; i < 144; ++i) {
        Aufnahmespiel a;
        Einstellungen& e = a.e;
        e.Wiese = static_cast<std::uint8_t>(1 + i % WiesenZahl);
        e.StartPos = static_cast<std::uint8_t>((i / WiesenZahl) % 3);
        const int farben = 5 + (i / 2) % 4;
        e.BlumenAktiv.fill(0);
        for (int k = 0; k < farben; ++k)
            e.BlumenAktiv[static_cast<std::size_t>(1 + (k + i / 3) % FarbenGesamt)] = 1;
        e.FarbZahl = static_cast<std::uint8_t>(farben);
        e.Gegner = static_cast<std::uint8_t>((i / 4) % 2);
        e.VorzeitigErlaubt = static_cast<std::uint8_t>(i % 5 == 0 ? 0 : 1);
        e.Computerstaerke = i % 9 == 4   ? Spielstaerke::Mittel
                            : i % 3 == 2 ? Spielstaerke::Schwer
                                         : Spielstaerke::Leicht;
        a.geraet = i % 11 != 7;
        if (i % 7 == 3) {
            e.Name1 = "ANNA";
            e.Name2 = "BEN";
        }
        a.antwort = static_cast<Antwortart>(i % 4);
        a.tonAn = i % 6 != 5;
        a.seed = 7919 * static_cast<std::uint64_t>(i) + 17;
        spiele.push_back(a);
    }
    return spiele;
}

// Notes down what leaves the game: the sounds, the questions with the
// answers given, the moves and the end.
class Aufzeichner : public Bildschirm, public Klang, public Fragesteller, public Spielbeobachter {
public:
    Aufzeichner(const Spielzustand& s, Antwortart art, bool tonAn, bool geraet, std::uint64_t seed,
                Mitschrift& m)
        : m_(m), s_(s), art_(art), tonAn_(tonAn), geraet_(geraet), z_(seed ^ 0x5eedULL) {}

    void Zeige(const QRect&) override {}
    bool TonAn() const override { return tonAn_; }
    bool Geraet() const override { return geraet_; }
    void Effekt(const std::string& datei) override { m_.Ton(datei); }
    void StartSound() override { m_.Musik(true); }
    void StopSound() override { m_.Musik(false); }
    // The player answers at once, as the recorded games were played.
    void Frage(const std::string& text, std::function<void(Antwort)> antwort) override {
        ++fragen;
        m_.Frage(text);
        const Antwort a = Antworte();
        m_.Antwort(a);
        antwort(a);
    }
    void Gezogen(std::uint64_t, const Zugergebnis& r, const Spieler&) override { m_.Zug(r); }
    void SpielAus(std::uint64_t, int sieger, Endgrund grund) override {
        m_.Ende(sieger, grund, s_);
    }

    int fragen = 0;

private:
    Antwort Antworte() {
        switch (art_) {
        case Antwortart::ImmerJa:
            return Antwort::Ja;
        case Antwortart::ImmerNein:
            return Antwort::Nein;
        case Antwortart::ImmerGeschlossen:
            return Antwort::Geschlossen;
        case Antwortart::Zufaellig:
            break;
        }
        return static_cast<Antwort>(z_.Random(3));
    }

    Mitschrift& m_;
    const Spielzustand& s_;
    Antwortart art_;
    bool tonAn_;
    bool geraet_;
    Zufall z_;
};

// Plays one recorded game from its start; `neuesSpiel` sets up its meadow.
// Returns the game's transcript.
template <class NeuesSpiel>
std::string SpieleAufnahme(const Aufnahmespiel& a, NeuesSpiel&& neuesSpiel) {
    Spielzustand s;
    Einstellungen e = a.e;
    Zufall z(a.seed);
    Szene szene(s, e);
    Auswahlrahmen rahmen;
    Spielhilfen hilfen(s, e);
    Mitschrift m;
    m.Zeile("# " + a.Name());
    Aufzeichner rec(s, a.antwort, a.tonAn, a.geraet, a.seed, m);
    szene.SetzeBildschirm(&rec);
    Spielablauf ablauf(s, e, z, rec);
    Maler maler(ablauf, s, e, szene, rahmen, hilfen, rec);
    ablauf.Beobachte(maler);
    ablauf.Beobachte(rec);
    Eingabe eingabe(ablauf, s, e, rahmen);
    neuesSpiel(ablauf, a.seed);
    m.NeuesSpiel(s);

    Zufall wahl(a.seed * 31 + 7);
    // Keys reach the game in a game of two people only; against the
    // computer the recorded player used the mouse alone.
    auto taste = [&](Taste t) {
        if (e.Gegner == 1)
            eingabe.FormKeyDown(t);
    };
    const auto& pal = Palette(e.FarbZahl);
    for (int eingaben = 0; eingaben < 4000 && s.SpielAus == 0; ++eingaben) {
        const int art = wahl.Random(20);
        const bool maus = e.Gegner == 0 || s.AmZug == 2;
        if (art == 0) {
            // Input that does not apply now: the other player's device, the
            // wrong button, outside the strip.
            eingabe.SpielfeldMouseDown(wahl.Random(2) == 0, pal.Links + 20, 470);
            eingabe.SpielfeldMouseDown(true, pal.Links + 20, 440 + wahl.Random(2) * 52);
            taste(static_cast<Taste>(wahl.Random(4)));
        } else if (maus) {
            const int slot = 1 + wahl.Random(e.FarbZahl);
            // Mostly inside a flower, sometimes anywhere in the slot's 45 px, gap included.
            const int versatz = art == 1 ? wahl.Random(46) : 1 + wahl.Random(39);
            eingabe.SpielfeldMouseDown(true, pal.Links + pal.Schritt * (slot - 1) + versatz,
                                       451 + wahl.Random(39));
        } else {
            const int schritte = wahl.Random(4);
            const Taste richtung = wahl.Random(2) == 0 ? Taste::Links : Taste::Rechts;
            for (int i = 0; i < schritte; ++i)
                taste(richtung);
            if (art == 2)
                taste(Taste::Andere);
            taste(Taste::Waehlen);
        }
        // The computer thinks on its own thread; its answer belongs to the input.
        WarteAufComputer(ablauf);
    }
    m.Bild(szene.Kopie(), rahmen.Slot(), rahmen.Sichtbar());
    return m.Text();
}

} // namespace fesko::test
