// Why a game ended.
#pragma once

namespace fesko {

enum class Endgrund {
    Laeuft,         // the game is not over
    Erreicht,       // the winner's score reached the winning score
    Eingeschlossen, // the loser could not gain another cell: every free cell was cut off from him
    Abgebrochen,    // the loser could no longer reach the winning score, and the players ended it
};

} // namespace fesko
