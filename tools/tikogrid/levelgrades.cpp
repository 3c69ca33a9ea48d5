#include "tools/tikogrid/levelgrades.h"

#include <optional>
#include <utility>

#include "tools/tikogrid/gridload.h"

std::vector<std::int16_t> notesdesniveaux(clagripagebase &page, const char *name, const lichati &lines,
                                          const parniveau &each) {
    std::vector<std::int16_t> notes;
    std::optional<liensgrille> links; // the cells and hexagons stay those of the first load
    // Each position solved so far with its solve: levels that show the same values (a grid whose
    // givens carry fewer codes than it has levels) are solved once, as a solve depends on the
    // links and the values alone.
    std::vector<std::pair<std::vector<std::int16_t>, bilan>> resolues;
    for (std::int16_t level = 1; level <= 7; ++level) {
        chargepremieraffichage(page, name, lines, level, nullptr);
        if (level == 7 && page.niveauaffiche != 7)
            break;
        if (!links)
            links.emplace(page);
        std::vector<std::int16_t> values = valeursdescases(page);
        std::size_t k = 0;
        while (k < resolues.size() && resolues[k].first != values)
            ++k;
        if (k == resolues.size()) {
            bilan b = resousposition(*links, values);
            resolues.emplace_back(std::move(values), std::move(b));
        }
        if (each)
            each(level, *links, resolues[k].first, resolues[k].second);
        notes.push_back(resolues[k].second.note);
    }
    return notes;
}
