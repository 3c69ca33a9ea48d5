#include "solver/comptesolutions.h"

#include <vector>

#include "solver/recherche.h"

std::int16_t comptesolutions(clagritiko &grid, std::int16_t limit) {
    if (limit <= 0)
        return 0;
    return comptesolutions(liensgrille(grid), grid, limit);
}

std::int16_t comptesolutions(const liensgrille &links, const clagritiko &grid, std::int16_t limit) {
    if (limit <= 0)
        return 0;
    std::vector<std::int16_t> values(static_cast<std::size_t>(grid.nbcases) + 1, 0);
    for (std::int16_t i = 1; i <= grid.nbcases; ++i) {
        if (grid.casestfixe(i))
            values[static_cast<std::size_t>(i)] = grid.getcaseval(i);
    }
    recherche search(links);
    std::vector<std::int16_t> solution;
    if (!search.depart(values) || !search.premiere(solution))
        return 0;
    if (limit == 1)
        return 1;
    return search.seule(solution) ? 1 : 2;
}
