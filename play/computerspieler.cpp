#include "play/computerspieler.h"

#include "rules/suche.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace fesko {

namespace {

// The thread that thinks gives way to the window's: on a busy machine (a
// build, a video) the window still gets the processor first and answers at
// once. The search stops by its own processor time, so it plays just as
// strongly; only its answer comes later. Linux schedules threads one by one,
// so this lowers only the calling thread. A thread cannot take the step back
// without privileges, which is why the computer has threads of its own.
void GibDemFensterVorrang() {
    thread_local bool gesenkt = false;
    if (gesenkt)
        return;
    gesenkt = true;
    const auto faden = static_cast<id_t>(gettid());
    errno = 0;
    const int jetzt = getpriority(PRIO_PROCESS, faden);
    if (errno == 0)
        setpriority(PRIO_PROCESS, faden, std::min(jetzt + Computerspieler::Nachrang, 19));
}

} // namespace

Computerspieler::Computerspieler(QObject* eltern) : QObject(eltern) {
    denker_.setMaxThreadCount(1);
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
    // Waiting for a search that has not begun yet runs it on the waiting
    // thread (Qt takes it back from the pool); that thread keeps its rank.
    waechter_.setFuture(QtConcurrent::run(&denker_, [frage, halt = halt_, fragender = gettid()] {
        if (gettid() != fragender)
            GibDemFensterVorrang();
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

void Computerspieler::Fertig() {
    // A search withdrawn is not answered.
    if (!denkt_ || !waechter_.future().isFinished() || (halt_ && halt_->load()))
        return;
    denkt_ = false;
    Antworte(waechter_.future().result());
}

} // namespace fesko
