// Whole games played through the game flow exactly as a player plays them:
// mouse clicks on the palette, keys for player 1, the early-end question
// answered by a fixed policy. Everything the game shows or plays on the way
// goes into one digest: each rectangle brought to the screen with its pixels,
// every move or show of the selection frame, every sound request, every
// question with its text, and the state after every input. Digests recorded
// once keep the game's observable behaviour fixed while its inside changes.
#pragma once

#include "play/spielablauf.h"
#include "rules/wiesen.h"
#include "rules/zufall.h"
#include "view/palette.h"
#include "view/szene.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace fesko::test {

// FNV-1a over 64-bit words: fast enough to take in a whole scene per screen update.
class Pruefsumme {
public:
    void Wort(std::uint64_t w) {
        h_ ^= w;
        h_ *= 0x100000001b3ULL;
    }
    void Text(const std::string& t) {
        Wort(t.size());
        for (unsigned char c : t)
            Wort(c);
    }
    template <class Feld> void Bytes(const Feld& f) {
        for (auto x : f)
            Wort(static_cast<std::uint64_t>(x));
    }
    std::uint64_t Wert() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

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

// Records everything that leaves the game flow into one digest.
class Aufzeichner : public Bildschirm, public Klang, public Fragesteller {
public:
    Aufzeichner(const Szene& szene, Antwortart art, bool tonAn, bool geraet, std::uint64_t seed)
        : szene_(szene), art_(art), tonAn_(tonAn), geraet_(geraet), z_(seed ^ 0x5eedULL) {}

    void Zeige(const QRect& bereich) override {
        p.Wort('Z');
        p.Bytes(std::vector<int>{bereich.x(), bereich.y(), bereich.width(), bereich.height()});
        const QImage& bild = szene_.Kopie();
        const QRect r = bereich.intersected(bild.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
            for (int x = r.left(); x <= r.right(); x += 2)
                p.Wort((std::uint64_t{zeile[x]} << 32) | (x + 1 <= r.right() ? zeile[x + 1] : 0));
        }
    }
    void AuswahlGeaendert() override {
        p.Wort('A');
        p.Wort(static_cast<std::uint64_t>(szene_.AuswahlRechteck().x()));
        p.Wort(szene_.AuswahlSichtbar() ? 1 : 0);
    }
    bool TonAn() const override { return tonAn_; }
    bool Geraet() const override { return geraet_; }
    void Effekt(const std::string& datei) override {
        p.Wort('E');
        p.Text(datei);
    }
    void StartSound() override { p.Wort('S'); }
    void StopSound() override { p.Wort('P'); }
    // The player answers at once, as the recorded games were played.
    void Frage(const std::string& text, std::function<void(Antwort)> antwort) override {
        p.Wort('F');
        p.Text(text);
        ++fragen;
        antwort(Antworte());
    }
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

    Pruefsumme p;
    int fragen = 0;

private:
    const Szene& szene_;
    Antwortart art_;
    bool tonAn_;
    bool geraet_;
    Zufall z_;
};

inline void NimmZustand(Pruefsumme& p, const Spielzustand& s) {
    p.Wort('Z' + 256);
    p.Bytes(s.Blumen);
    p.Bytes(s.Besitz);
    for (int sp = 1; sp <= 2; ++sp) {
        p.Wort(s.Spieler(sp).Farbe);
        p.Wort(s.Spieler(sp).Anzahl);
        p.Bytes(s.Spieler(sp).Feld);
    }
    // The third word stood for a flag of simulated moves, always 0 between inputs.
    p.Bytes(std::vector<int>{s.AmZug, s.SpielAus, 0, s.VorzeitigFragen});
}

// Plays one recorded game from its start; `neuesSpiel` sets up its meadow.
// Returns the game's line: its name, the moves (each player's colour each
// time it changed, "1:" or "2:" before it), the number of inputs and
// questions, the final scores and the digest.
template <class NeuesSpiel>
std::string SpieleAufnahme(const Aufnahmespiel& a, NeuesSpiel&& neuesSpiel) {
    Spielzustand s;
    Einstellungen e = a.e;
    Zufall z(a.seed);
    Szene szene(s, e);
    Aufzeichner rec(szene, a.antwort, a.tonAn, a.geraet, a.seed);
    szene.SetzeBildschirm(&rec);
    Spielablauf ablauf(s, e, z, szene, rec, rec);
    neuesSpiel(ablauf, a.seed);
    NimmZustand(rec.p, s);

    Zufall wahl(a.seed * 31 + 7);
    std::string zuege;
    std::array<int, 3> farbe{0, s.Spieler1.Farbe, s.Spieler2.Farbe};
    int eingaben = 0;
    const auto& pal = Palette(e.FarbZahl);
    for (; eingaben < 4000 && s.SpielAus == 0; ++eingaben) {
        const int art = wahl.Random(20);
        const bool maus = e.Gegner == 0 || s.AmZug == 2;
        if (art == 0) {
            // Input that does not apply now: the other player's device, the
            // wrong button, outside the strip.
            ablauf.SpielfeldMouseDown(wahl.Random(2) == 0, pal.Links + 20, 470);
            ablauf.SpielfeldMouseDown(true, pal.Links + 20, 440 + wahl.Random(2) * 52);
            ablauf.FormKeyDown(static_cast<Taste>(wahl.Random(4)));
        } else if (maus) {
            const int slot = 1 + wahl.Random(e.FarbZahl);
            // Mostly inside a flower, sometimes anywhere in the slot's 45 px, gap included.
            const int versatz = art == 1 ? wahl.Random(46) : 1 + wahl.Random(39);
            ablauf.SpielfeldMouseDown(true, pal.Links + pal.Schritt * (slot - 1) + versatz,
                                      451 + wahl.Random(39));
        } else {
            const int schritte = wahl.Random(4);
            const Taste richtung = wahl.Random(2) == 0 ? Taste::Links : Taste::Rechts;
            for (int i = 0; i < schritte; ++i)
                ablauf.FormKeyDown(richtung);
            if (art == 2)
                ablauf.FormKeyDown(Taste::Andere);
            ablauf.FormKeyDown(Taste::Waehlen);
        }
        // The computer thinks on its own thread; its answer belongs to the input.
        ablauf.WarteAufComputer();
        NimmZustand(rec.p, s);
        for (int sp = 1; sp <= 2; ++sp)
            if (s.Spieler(sp).Farbe != farbe[static_cast<std::size_t>(sp)]) {
                farbe[static_cast<std::size_t>(sp)] = s.Spieler(sp).Farbe;
                zuege += std::to_string(sp) + ":" + std::to_string(s.Spieler(sp).Farbe) + " ";
            }
    }
    char ende[160];
    std::snprintf(ende, sizeof ende, "| inputs %d questions %d scores %d:%d digest %016llx",
                  eingaben, rec.fragen, Punkte(s.Spieler1), Punkte(s.Spieler2),
                  static_cast<unsigned long long>(rec.p.Wert()));
    return a.Name() + " | " + zuege + ende;
}

} // namespace fesko::test
