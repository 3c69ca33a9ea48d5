// A definition file as tikogrid reads it, then, when it is a definition, every level of the grid
// solved and graded as "tikogrid grade" does; every step's words written as "tikogrid solve" does.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "shell/stepwords.h"
#include "tools/tikogrid/definitiontext.h"
#include "tools/tikogrid/levelgrades.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    lichati lines;
    if (!lignesdutexte(std::string_view(reinterpret_cast<const char *>(data), size), lines).empty())
        return 0;
    auto page = std::make_unique<clagripagebase>();
    // A page keeps the grid it holds when given the name of the grid built last: every input
    // must be built again.
    grilledeja.clear();
    notesdesniveaux(*page, "FUZZ", lines,
                    [&](std::int16_t, const liensgrille &, const std::vector<std::int16_t> &, const bilan &b) {
                        // A solved position has a value in every cell.
                        if (b.fin == issue::resolue && std::count(b.valeurs.begin() + 1, b.valeurs.end(), 0) > 0)
                            std::abort();
                        for (int langue = 0; langue < 2; ++langue) {
                            const parolesdetapes paroles(*page, langue, langue == 1);
                            for (const etape &e : b.etapes)
                                paroles.mots(e, e.cell != 0 ? e.cell : e.retraits.front().cell);
                        }
                    });
    return 0;
}
