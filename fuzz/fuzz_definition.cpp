// A definition file as tikogrid reads it, then, when it is a definition, the grid built from it
// and loaded at every level on one page, as "tikogrid check" and a reload in the game do.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "grid/clagripagebase.h"
#include "tools/tikogrid/definitiontext.h"
#include "tools/tikogrid/gridload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static std::FILE *nowhere = std::fopen("/dev/null", "w");
    lichati lines;
    if (!lignesdutexte(std::string_view(reinterpret_cast<const char *>(data), size), lines).empty())
        return 0;
    auto page = std::make_unique<clagripagebase>();
    for (std::int16_t level = 1; level <= 7; ++level) {
        chargepremieraffichage(*page, "FUZZ", lines, level, nullptr);
        ecritmodele(nowhere, *page);
    }
    return 0;
}
