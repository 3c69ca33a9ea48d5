#include "solver/comptesolutions.h"

#include <vector>

#include "solver/notation.h"
#include "solver/recherche.h"
#include "solver/recherchesat.h"
#include "solver/solutions.h"

// A limit of zero or less counts nothing. Otherwise the links are built from this grid.
std::int16_t comptesolutions(clagritiko &grid, std::int16_t limit) {
    if (limit <= 0)
        return 0;
    return comptesolutions(liensgrille(grid), grid, limit);
}

std::int16_t comptesolutions(const liensgrille &links, const clagritiko &grid, std::int16_t limit) {
    if (limit <= 0)
        return 0;
    const std::vector<std::int16_t> values = valeursdonnees(grid);
    std::vector<std::int16_t> solution;
    // No first solution gives 0, and a limit of 1 stops at the first solution found. Otherwise the
    // depth search decides within premiertour. Only when it gives up does the learning search,
    // started from the known solution, tell whether a second one exists, giving 2 or 1.
    if (!premieresolution(links, values, nullptr, solution))
        return 0;
    if (limit == 1)
        return 1;
    recherche profondeur(links);
    bool abandon = false;
    const bool seule = profondeur.depart(values) && profondeur.seule(solution, premiertour, &abandon);
    if (!abandon)
        return seule ? 1 : 2;
    return autresolution(links, domainesdesvaleurs(values), solution, 0) == recherchesat::verdict::solution ? 2 : 1;
}
