#include "shell/audiozaehlung.h"

#include "shell/audiogeraet.h"

#include <QPromise>

#include <SDL.h>

namespace fesko {

Audiozaehlung::Audiozaehlung() {
    QPromise<int> versprechen;
    ergebnis_ = versprechen.future();
    versprechen.start();
    faden_ = std::thread([versprechen = std::move(versprechen)]() mutable {
        versprechen.addResult(AnzahlAudiogeraete());
        // SDL frees its per-thread block (the text of the last error) only
        // for threads it started itself.
        SDL_TLSCleanup();
        versprechen.finish();
    });
}

Audiozaehlung::~Audiozaehlung() {
    faden_.join();
}

} // namespace fesko
