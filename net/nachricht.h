// The messages of the network duel and their byte form. Pure C++: the reader
// and the writer know nothing of sockets, so every byte sequence the network
// can bring is tested without one.
//
// A message on the wire is a two-byte length (big-endian) and that many bytes
// of body; the body's first byte names the kind, the rest is its fixed
// layout. Everything received is untrusted: the reader bounds every length,
// checks every field's range and stops for good at the first fault.
#pragma once

#include "rules/spielzustand.h"
#include "rules/vorzeitig.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace fesko {

inline constexpr char ProgrammName[] = "Fesko";
// Raised whenever a message changes its layout or meaning; both sides must
// agree. The greeting's layout never changes, so that each side can tell the
// other which version it speaks. Version 2: the host answers a greeting with
// its own and then takes the guest or says that it is busy. Version 3: a
// name is 10 user-perceived characters (net/namen.h) of up to 255 bytes,
// where version 2 counted code points of up to 4 bytes. Version 4: the
// greetings in the clear carry no name; the host's word "taken" begins the
// encrypted handshake, and the named greetings follow inside it.
inline constexpr std::uint16_t ProtokollVersion = 4;
// No body is longer: the longest real one (the rules of a game with two names
// of NamenMaxBytes bytes) has 9 + 2 * 256 = 521 bytes.
inline constexpr std::size_t MaxNachricht = 528;

enum class Art : std::uint8_t {
    Hallo = 1,           // program name, protocol version, the player's name
    Regeln = 2,          // the host's settings and the meadow number of a new game
    Zug = 3,             // a colour
    Antwort = 4,         // the answer to the early-end question
    RevancheAngebot = 5, // "a new game?"
    RevancheAntwort = 6, // yes or no to it
    Herzschlag = 7,      // "still here"
    Tschuess = 8,        // the other side leaves
    Aufgenommen = 9,     // host to guest after the greetings: the duel begins
    Besetzt = 10,        // host to caller: too many callers at once, try again
};

// What shapes a game of the duel; the host decides it.
struct Spielregeln {
    std::uint8_t wiese = 1;     // 1..6
    std::uint8_t startPos = 0;  // 0..2
    std::uint8_t farben = 0xff; // bit i-1 set: colour i in play; at least MindestFarben
    std::uint8_t vorzeitig = 0; // 0 or 1
    std::uint32_t nummer = 1;   // the meadow number
    std::string name1;          // the host's name (player 1)
    std::string name2;          // the guest's name (player 2)

    bool operator==(const Spielregeln&) const = default;
};

struct Nachricht {
    Art art = Art::Herzschlag;
    std::string programm;          // Hallo
    std::uint16_t version = 0;     // Hallo
    std::string name;              // Hallo
    Spielregeln regeln;            // Regeln
    std::uint8_t farbe = 0;        // Zug: 1..8
    Antwort antwort = Antwort::Ja; // Antwort
    bool ja = false;               // RevancheAntwort

    bool operator==(const Nachricht&) const = default;

    static Nachricht Hallo(std::string name, std::uint16_t version = ProtokollVersion,
                           std::string programm = ProgrammName);
    static Nachricht Regeln(Spielregeln r);
    static Nachricht Zug(int farbe);
    static Nachricht Frageantwort(Antwort a);
    static Nachricht Revanche();
    static Nachricht Revancheantwort(bool ja);
    static Nachricht Herzschlag();
    static Nachricht Tschuess();
    static Nachricht Aufnahme();
    static Nachricht Besetztmeldung();
};

// A name as both sides accept it: valid UTF-8 without control characters,
// as NameGekuerzt keeps it (1 to 10 user-perceived characters, at most
// NamenMaxBytes bytes).
bool NameGueltig(const std::string& name);

// The settings of a duel's game from the host's settings, and back: the
// game-shaping settings only (layout, colours, start position, early end,
// names); the opponent is a second person. The rules must be valid (see
// RegelnGueltig).
Spielregeln RegelnAus(const Einstellungen& e, std::uint32_t nummer);
void UebernimmRegeln(const Spielregeln& r, Einstellungen& e);
bool RegelnGueltig(const Spielregeln& r);

// The bytes of a message, length included. The message must be valid (the
// reader would accept it); an invalid one gives an empty vector.
std::vector<std::uint8_t> Schreibe(const Nachricht& n);

// Reads messages from bytes in any chunking, down to one byte at a time.
class Leser {
public:
    // How many read messages may wait to be taken before the sender counts as flooding.
    static constexpr std::size_t MaxWartend = 64;

    // Takes bytes; false once the input is broken (then Fehler() says why,
    // and every later call is ignored).
    bool Fuettere(const std::uint8_t* daten, std::size_t laenge);
    // The next complete message, oldest first.
    std::optional<Nachricht> Naechste();
    bool Kaputt() const { return !fehler_.empty(); }
    // Why the input was rejected, in German, for the player.
    const std::string& Fehler() const { return fehler_; }
    // The same as a text marked for translation (context "fesko::Leser") with
    // %1, %2 … for the values; the values that are words (the kinds of
    // message) are marked as well, numbers are shown as they are.
    const char* FehlerMuster() const { return muster_; }
    const std::vector<std::string>& FehlerWerte() const { return werte_; }

private:
    bool Lies(const std::uint8_t* body, std::size_t laenge);
    void Scheitere(const char* muster, std::vector<std::string> werte = {});

    std::vector<std::uint8_t> puffer_; // the incomplete message, at most 2 + MaxNachricht bytes
    std::deque<Nachricht> fertig_;
    std::string fehler_;
    const char* muster_ = nullptr;
    std::vector<std::string> werte_;
};

} // namespace fesko
