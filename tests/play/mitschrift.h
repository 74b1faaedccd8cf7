// The transcript of a recorded game: one readable line for everything a
// player would notice, in the order it happened. The new game, every move
// with what it won and the scores after it, every sound and tune request,
// every question with its text and the answer given, and the end with its
// winner and reason. The final picture is kept as a digest of its pixels.
// Transcripts recorded once keep the game's behaviour fixed while its inside
// changes; a difference shows in plain words what changed.
#pragma once

#include "rules/endgrund.h"
#include "rules/spielzustand.h"
#include "rules/vorzeitig.h"
#include "rules/zugfolge.h"

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <string>

namespace fesko::test {

class Mitschrift {
public:
    void Zeile(const std::string& z) { text_ += z + "\n"; }

    void NeuesSpiel(const Spielzustand& s) {
        Zeile("new game: meadow " + std::to_string(s.WiesenNummer) + ", colours " +
              std::to_string(s.Spieler1.Farbe) + ":" + std::to_string(s.Spieler2.Farbe) +
              ", scores " + Stand(Punkte(s.Spieler1), Punkte(s.Spieler2)) + ", player " +
              std::to_string(s.AmZug) + " to move");
    }
    void Zug(const Zugergebnis& r) {
        std::string z = "move " + std::to_string(r.spieler) + " colour " + std::to_string(r.farbe) +
                        ": won " + std::to_string(r.gewonnen.size()) + ", scores " +
                        Stand(r.punkte[1], r.punkte[2]);
        if (r.frageUeber == 0 && !r.aus)
            z += ", player " + std::to_string(r.amZug) + " to move";
        Zeile(z);
    }
    void Ton(const std::string& datei) { Zeile("sound " + datei); }
    void Musik(bool an) { Zeile(an ? "music start" : "music stop"); }
    void Frage(const std::string& text) {
        std::string einzeilig;
        for (char c : text)
            einzeilig += c == '\n' ? std::string("|") : std::string(1, c);
        Zeile("question: " + einzeilig);
    }
    void Antwort(fesko::Antwort a) {
        Zeile(std::string("answer ") + (a == fesko::Antwort::Ja     ? "yes"
                                        : a == fesko::Antwort::Nein ? "no"
                                                                    : "closed"));
    }
    void Ende(int sieger, Endgrund grund, const Spielzustand& s) {
        const char* warum = grund == Endgrund::Erreicht         ? "reached"
                            : grund == Endgrund::Eingeschlossen ? "enclosed"
                            : grund == Endgrund::Abgebrochen    ? "ended early"
                                                                : "?";
        Zeile("end: winner " + std::to_string(sieger) + " (" + warum + "), counts " +
              Stand(Punkte(s.Spieler1), Punkte(s.Spieler2)));
    }
    // The final picture: the scene's pixels and the selection frame.
    void Bild(const QImage& kopie, int rahmenSlot, bool rahmenSichtbar) {
        std::uint64_t h = 0xcbf29ce484222325ULL;
        for (int y = 0; y < kopie.height(); ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(kopie.constScanLine(y));
            for (int x = 0; x < kopie.width(); ++x) {
                h ^= zeile[x];
                h *= 0x100000001b3ULL;
            }
        }
        char z[80];
        std::snprintf(z, sizeof z, "final scene %016llx, frame on slot %d%s",
                      static_cast<unsigned long long>(h), rahmenSlot,
                      rahmenSichtbar ? " shown" : " hidden");
        Zeile(z);
    }

    const std::string& Text() const { return text_; }

private:
    static std::string Stand(int a, int b) { return std::to_string(a) + ":" + std::to_string(b); }
    std::string text_;
};

} // namespace fesko::test
