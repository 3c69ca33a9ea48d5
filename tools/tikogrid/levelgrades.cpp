#include "tools/tikogrid/levelgrades.h"

#include <optional>

#include "tools/tikogrid/gridload.h"

std::vector<std::int16_t> notesdesniveaux(clagripagebase &page, const char *name, const lichati &lines,
                                          const parniveau &each) {
    std::vector<std::int16_t> notes;
    std::optional<liensgrille> links; // the cells and hexagons stay those of the first load
    for (std::int16_t level = 1; level <= 7; ++level) {
        chargepremieraffichage(page, name, lines, level, nullptr);
        if (level == 7 && page.niveauaffiche != 7)
            break;
        if (!links)
            links.emplace(page);
        const std::vector<std::int16_t> values = valeursdescases(page);
        const bilan b = resousposition(*links, values);
        if (each)
            each(level, *links, values, b);
        notes.push_back(b.note);
    }
    return notes;
}
