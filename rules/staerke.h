// The numbers of the computer's strengths (Einstellungen::Computerstaerke),
// apart from the search so that the window can name them.
#pragma once

namespace fesko {

inline constexpr int StaerkeLeicht = 0;
inline constexpr int StaerkeMittel = 1;
inline constexpr int StaerkeSchwer = 2;
inline constexpr int StaerkeMeister = 3;
inline constexpr int StaerkeAnfaenger = 4;

} // namespace fesko
