// The command line: `--help` and `--version` answer on the terminal and end
// the program; anything else that is not one of Qt's own options is refused
// with a message. A start without arguments, the usual one, pays nothing.
#pragma once

namespace fesko {

// Before the application object exists: answers `--help` or `--version`
// (Qt's texts in German where Qt's catalogue is installed) and ends the
// program with status 0. Needs no display. Returns when neither is asked for.
void BeantworteAuskunft(int argc, char** argv);

// After the application object has taken its own options (-platform and the
// like): ends the program with status 1 and Qt's message on an unknown option
// or a stray argument. Returns when there is none.
void PruefeArgumente();

} // namespace fesko
