#include "solver/comptesolutions.h"

#include <vector>

#include "solver/bits.h"
#include "solver/recherche.h"
#include "solver/recherchesat.h"
#include "solver/solutions.h"

std::int16_t comptesolutions(clagritiko &grid, std::int16_t limit) {
    if (limit <= 0)
        return 0;
    return comptesolutions(liensgrille(grid), grid, limit);
}

std::int16_t comptesolutions(const liensgrille &links, const clagritiko &grid, std::int16_t limit) {
    if (limit <= 0)
        return 0;
    std::vector<std::int16_t> values(static_cast<std::size_t>(grid.nbcases) + 1, 0);
    std::vector<std::uint8_t> domaines(values.size(), 63);
    for (std::int16_t i = 1; i <= grid.nbcases; ++i) {
        const std::int16_t v = grid.getcaseval(i);
        if (grid.casestfixe(i) && v >= 1 && v <= 6) {
            values[static_cast<std::size_t>(i)] = v;
            domaines[static_cast<std::size_t>(i)] = bitde(v);
        }
    }
    std::vector<std::int16_t> solution;
    if (!premieresolution(links, values, domaines, nullptr, solution))
        return 0;
    if (limit == 1)
        return 1;
    recherche profondeur(links);
    bool abandon = false;
    const bool seule = profondeur.depart(values) && profondeur.seule(solution, premiertour, &abandon);
    if (!abandon)
        return seule ? 1 : 2;
    return autresolution(links, domaines, solution, 0) == recherchesat::verdict::solution ? 2 : 1;
}
