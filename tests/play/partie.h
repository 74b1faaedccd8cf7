// A game driven the way players drive it, through the window's input, drawn
// by the painter, with the sounds and questions noted down instead of played
// and shown.
#pragma once

#include "play/auswahlrahmen.h"
#include "play/spielablauf.h"
#include "rules/zugfolge.h"
#include "shell/eingabe.h"
#include "shell/klang.h"
#include "shell/maler.h"
#include "view/hilfen.h"
#include "view/palette.h"
#include "view/szene.h"
#include "warten.h"

#include <functional>
#include <string>
#include <vector>

namespace fesko::test {

struct Notizen : Klang, Fragesteller {
    std::vector<std::string> rufe;
    Antwort antwort = Antwort::Ja;
    // Holds the question open instead of answering it; `offen` answers it.
    bool halten = false;
    std::function<void(Antwort)> offen;
    bool TonAn() const override { return true; }
    void Effekt(const std::string& datei) override { rufe.push_back(datei); }
    void StartSound() override { rufe.push_back("Start"); }
    void StopSound() override { rufe.push_back("Stop"); }
    void Frage(const std::string&, std::function<void(Antwort)> weiter) override {
        rufe.push_back("Frage");
        if (halten)
            offen = std::move(weiter);
        else
            weiter(antwort);
    }
    void Schliesse() override { offen = nullptr; }
};

// Hears the tips the game gives.
struct Tipphoerer : Spielbeobachter {
    std::function<void(int farbe)> bei;
    void Tipp(std::uint64_t, int farbe) override {
        if (bei)
            bei(farbe);
    }
};

struct Partie {
    Spielzustand s;
    Einstellungen e;
    Zufall z{1};
    Szene szene{s, e};
    Auswahlrahmen rahmen;
    Spielhilfen hilfen{s, e};
    Notizen notizen;
    Spielablauf ablauf{s, e, z, notizen};
    Maler maler{ablauf, s, e, szene, rahmen, hilfen, notizen};
    Eingabe eingabe{ablauf, s, e, rahmen};

    explicit Partie(const Einstellungen& werte, std::uint32_t wiese = 1) {
        e = werte;
        ablauf.Beobachte(maler);
        ablauf.NeueWiese(wiese);
    }

    // The player to move chooses colour c: player 2 (or the person against
    // the computer) by a click on its slot, player 1 of two people by keys.
    void Waehle(int c) {
        int slot = 1;
        while (SlotFarbe(e, slot) != c)
            ++slot;
        if (e.Gegner == 0 || s.AmZug == 2) {
            eingabe.SpielfeldMouseDown(true, SlotLinks(e, slot) + 20, 470);
        } else {
            while (rahmen.Slot() != slot)
                eingabe.FormKeyDown(Taste::Rechts);
            eingabe.FormKeyDown(Taste::Waehlen);
        }
        // The computer's answer, which the game gets from its own thread.
        WarteAufComputer(ablauf);
    }

    // A random allowed colour for the player to move.
    int Zufallsfarbe(Zufall& wahl) const {
        std::array<int, FarbenGesamt> farben{};
        const int n = ErlaubteFarben(e, s.Spieler1.Farbe, s.Spieler2.Farbe, farben);
        return farben[static_cast<std::size_t>(wahl.Random(n))];
    }
};

// Settings for game i of a series: every layout and start position, 5 to 8
// colours in changing sets, both opponents, the early end on.
inline Einstellungen Reihe(int i) {
    Einstellungen e;
    e.Wiese = static_cast<std::uint8_t>(1 + i % 6);
    e.StartPos = static_cast<std::uint8_t>((i / 6) % 3);
    const int farben = 5 + i % 4;
    e.BlumenAktiv.fill(0);
    for (int k = 0; k < farben; ++k)
        e.BlumenAktiv[static_cast<std::size_t>(1 + (k + i) % FarbenGesamt)] = 1;
    e.FarbZahl = static_cast<std::uint8_t>(farben);
    e.Gegner = static_cast<std::uint8_t>((i / 3) % 2);
    e.VorzeitigErlaubt = 1;
    return e;
}

} // namespace fesko::test
