// libFuzzer target for the reader of game records: any bytes may come in, as
// from a file or the clipboard. Whatever the reader accepts must survive
// being written and read again unchanged; the sanitizers catch the rest.
#include "fuzz/partie_rundreise.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    if (!fesko::fuzz::RundreiseHaelt(text))
        __builtin_trap();
    return 0;
}
