#include "play/computerspieler.h"

#include "rules/suche.h"

#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace fesko {

Computerspieler::Computerspieler(QObject* eltern) : QObject(eltern) {
    connect(&waechter_, &QFutureWatcher<int>::finished, this, &Computerspieler::Fertig);
}

Computerspieler::~Computerspieler() {
    // The search reads only its own copies; stopped, it ends within
    // microseconds, and nothing may outlive the player.
    ZieheZurueck();
    waechter_.waitForFinished();
}

void Computerspieler::Frage(const Zugfrage& frage) {
    ZieheZurueck();
    // Each search has a flag of its own: stopping an old one never touches
    // the next.
    halt_ = std::make_shared<std::atomic<bool>>(false);
    denkt_ = true;
    waechter_.setFuture(QtConcurrent::run([frage, halt = halt_] {
        if (frage.grenzen) {
            Suchgrenzen grenzen = *frage.grenzen;
            grenzen.halt = halt.get();
            std::optional<Gruppengraph> eigener;
            const Gruppengraph* g = frage.gruppen.get();
            if (!g)
                g = &eigener.emplace(frage.s);
            return Suche(*g, StellungAus(*g, frage.s), frage.e, grenzen).farbe;
        }
        return frage.gruppen ? ComputerFarbe(*frage.gruppen, frage.s, frage.e, halt.get())
                             : ComputerFarbe(frage.s, frage.e, halt.get());
    }));
}

void Computerspieler::ZieheZurueck() {
    if (halt_)
        halt_->store(true);
    denkt_ = false;
}

void Computerspieler::WarteAufAntwort() {
    if (!denkt_)
        return;
    waechter_.waitForFinished();
    Fertig();
}

void Computerspieler::Fertig() {
    // A search withdrawn, or already answered by WarteAufAntwort, is not
    // answered again.
    if (!denkt_ || !waechter_.future().isFinished() || (halt_ && halt_->load()))
        return;
    denkt_ = false;
    Antworte(waechter_.future().result());
}

} // namespace fesko
