// tikogrid's reading of a definition file: any bytes give the definition lines or one line of
// reason, never both.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/tikogrid/definitiontext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    lichati lines;
    const std::string fault = lignesdutexte(std::string_view(reinterpret_cast<const char *>(data), size), lines);
    if (fault.empty() == lines.isempty() || fault.find('\n') != std::string::npos)
        std::abort();
    for (const lichati::lxnoeud *p = lines.head; p; p = p->next)
        if (!estlignedefinition(p->text.adr()))
            std::abort();
    return 0;
}
