// A play-state text read into a built-in grid (the first byte picks the grid) and drawn: the
// givens stay, every value stays within 1..6, and the text the grid then writes reads back to
// the same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "grid/candidatemasks.h"
#include "shell/builtingrids.h"

namespace {
struct grilleprete {
    std::unique_ptr<clagripagebase> page = std::make_unique<clagripagebase>();
    std::vector<std::int16_t> donnees; // the value of each given cell, 0 for the others
};

std::vector<grilleprete> &grilles() {
    static std::vector<grilleprete> all = [] {
        globinitticalcul();
        std::vector<grilleprete> made(nbgrillesinternes);
        for (int k = 0; k < nbgrillesinternes; ++k) {
            clagripagebase &page = *made[k].page;
            grilleload(page, grillesinternes[k].nom);
            page.debutdaffichagrille();
            made[k].donnees.assign(static_cast<std::size_t>(page.nbcases) + 1, 0);
            for (std::int16_t i = 1; i <= page.nbcases; ++i)
                if (page.casestfixe(i))
                    made[k].donnees[i] = page.getcaseval(i);
        }
        return made;
    }();
    return all;
}

std::string etat(const clagripagebase &page) {
    gstring text;
    page.getactudata(3, text);
    return text.adr();
}
} // namespace

// The grids are loaded before the first input, so that their loading is not timed as one.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    grilles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    grilleprete &g = grilles()[data[0] % nbgrillesinternes];
    clagripagebase &page = *g.page;
    page.retourafixe();
    page.razallpuser();
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    page.setactudatabis(text.c_str());
    page.debutdaffichagrille();
    for (std::int16_t i = 1; i <= page.nbcases; ++i) {
        const std::int16_t v = page.getcaseval(i);
        if (v < 0 || v > 6 || (g.donnees[i] != 0 && v != g.donnees[i]))
            std::abort();
    }
    const std::string written = etat(page);
    page.retourafixe();
    page.razallpuser();
    page.setactudatabis(written.c_str());
    page.debutdaffichagrille();
    if (etat(page) != written)
        std::abort();
    return 0;
}
