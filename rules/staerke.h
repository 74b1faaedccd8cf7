// The computer's strengths: one table that the menu, the settings kept
// between runs, the record, the match tool and the computer player all read.
// A new strength is a new row here (and its name in the shell, which the
// compiler asks for); the numbers are kept in files and must never change.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fesko {

// The value of Einstellungen::Computerstaerke. The numbers are what the
// settings and the record files keep: Anfänger came last and got the next
// free number, though the menu shows it first.
enum class Spielstaerke : std::uint8_t {
    Leicht = 0,
    Mittel = 1,
    Schwer = 2,
    Meister = 3,
    Anfaenger = 4,
};

// How a strength chooses its colour.
enum class Spielweise : std::uint8_t {
    Gierig,    // the most cells now (GierigeFarbe)
    Anfaenger, // mostly a random allowed colour (AnfaengerFarbe)
    Suche,     // the alpha-beta search within the strength's Suchgrenzen
};

// How far one decision may search. With `zeit` zero the search goes to
// exactly `tiefe` plies and is fully deterministic; otherwise it deepens one
// ply at a time up to `tiefe` until the calling thread has used `zeit` of
// processor time, so that a busy machine makes it slower but not weaker.
// `wandzeit`, when not zero, stops it in any case that long after its start
// by the wall clock: the game's promise of a quick answer under any load.
// `halt`, when given, stops it as soon as it is set (from any thread): the
// answer is then the best found so far, and the caller will not use it.
struct Suchgrenzen {
    int tiefe = 1;
    std::chrono::microseconds zeit{0};
    bool vorsprung = true; // score the cells reached first, not only those owned
    bool tabelle = false;  // remember the positions searched (deeper, same values)
    std::chrono::microseconds wandzeit{0};
    // Weigh who can still reach the winning score (BewertungMitAussicht).
    bool aussicht = false;
    const std::atomic<bool>* halt = nullptr;
};

struct StaerkeEintrag {
    Spielstaerke staerke;
    // Its name in the record's file and on the match tool's command line.
    const char* schluessel;
    Spielweise weise;
    Suchgrenzen grenzen; // Spielweise::Suche only
};

// Every strength, in the order of the menu and the record: the gentlest first.
inline constexpr std::array<StaerkeEintrag, 5> Staerken{{
    {Spielstaerke::Anfaenger, "anfaenger", Spielweise::Anfaenger, {}},
    // The greedy computer that the game has always had.
    {Spielstaerke::Leicht, "leicht", Spielweise::Gierig, {}},
    // Four plies that count only the cells owned: it sees the answer to its
    // move, but not which side a contested region will fall to.
    {Spielstaerke::Mittel, "mittel", Spielweise::Suche, {.tiefe = 4, .vorsprung = false}},
    // One ply, but it weighs each colour by the cells it owns and reaches
    // first afterwards. Matches showed that this count matters more than
    // depth: it beats Mittel's four plies in nearly every game, and more
    // plies on top of it add less than one would hope (3 plies score 76 %
    // against 1, 5 plies 78 %), which leaves Meister room above it.
    {Spielstaerke::Schwer, "schwer", Spielweise::Suche, {.tiefe = 1, .vorsprung = true}},
    // Deepening by processor time, 200 ms a move, and never more than 230 ms
    // by the wall clock, which leaves room below the 250 ms that a move may
    // take on a busy machine. It weighs who can still reach the winning
    // score, so that it sees a meadow split to its loss.
    {Spielstaerke::Meister,
     "meister",
     Spielweise::Suche,
     {.tiefe = 64,
      .zeit = std::chrono::milliseconds{200},
      .tabelle = true,
      .wandzeit = std::chrono::milliseconds{230},
      .aussicht = true}},
}};

// The number a strength is kept as.
inline constexpr int Nummer(Spielstaerke s) {
    return static_cast<int>(s);
}

// The strength kept as `nummer`; nothing for a number no strength has (a
// damaged file, a newer version's strength): never a guess.
inline constexpr std::optional<Spielstaerke> StaerkeAusNummer(int nummer) {
    for (const StaerkeEintrag& e : Staerken)
        if (Nummer(e.staerke) == nummer)
            return e.staerke;
    return std::nullopt;
}

// The strength of `schluessel` (StaerkeEintrag::schluessel).
inline constexpr std::optional<Spielstaerke> StaerkeAusSchluessel(std::string_view schluessel) {
    for (const StaerkeEintrag& e : Staerken)
        if (schluessel == e.schluessel)
            return e.staerke;
    return std::nullopt;
}

// The row of strength `s`; a value outside the table is a programming error
// and throws std::out_of_range.
const StaerkeEintrag& EintragVon(Spielstaerke s);

} // namespace fesko
