// Message boxes as a screen reader reads them: a box's accessible name is
// its title and its description is its text, so that the question, the
// warning or the error is spoken when the box appears, not only its
// buttons. One filter on the application does it for every box the game
// opens, the early-end question among them.
#pragma once

class QCoreApplication;

namespace fesko {

// Installs the filter on `app`; once is enough for the whole run.
void MachMeldungenVorlesbar(QCoreApplication& app);

} // namespace fesko
