// libFuzzer target for the reader of invite codes: any text may be typed or
// pasted. A text it refuses gets a reason; a code it reads is written back
// to a code that reads the same invite again.
#include "net/einladung.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    QString fehler;
    const std::optional<fesko::Einladung> e = fesko::Einladung::Lies(text, &fehler);
    if (!e) {
        if (fehler.isEmpty())
            __builtin_trap();
        return 0;
    }
    const std::optional<fesko::Einladung> wieder = fesko::Einladung::Lies(e->Code(), nullptr);
    if (!wieder || !(*wieder == *e))
        __builtin_trap();
    return 0;
}
