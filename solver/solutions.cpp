/*
 * Finds one solution of a grid's values, first by a depth-first turn capped at premiertour, then,
 * if that turn gives up, by a learning search that is either the caller's or one built here from
 * the values' candidate bits. autresolution asks a fresh learning search for a solution that
 * differs from known.
 */
#include "solver/solutions.h"

#include <optional>

#include "solver/bits.h"
#include "solver/recherche.h"

std::vector<std::uint8_t> domainesdesvaleurs(const std::vector<std::int16_t> &values) {
    // 63 sets all six low bits, so a cell that is empty or out of 1..6 may take any value.
    std::vector<std::uint8_t> domaines(values.size(), 63);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] >= 1 && values[i] <= 6)
            domaines[i] = bitde(values[i]);
    return domaines;
}

bool premieresolution(const liensgrille &links, const std::vector<std::int16_t> &values, recherchesat *apprentie,
                      std::vector<std::int16_t> &solution) {
    recherche profondeur(links);
    if (!profondeur.depart(values))
        return false;
    bool abandon = false;
    if (profondeur.premiere(solution, nullptr, premiertour, &abandon))
        return true;
    // Only an abandoned turn goes on to the learning search; a finished turn without a solution
    // means there is none.
    if (!abandon)
        return false;
    std::optional<recherchesat> propre;
    if (apprentie == nullptr) {
        apprentie = &propre.emplace(links);
        apprentie->depart(domainesdesvaleurs(values));
    }
    apprentie->question(0, 0);
    if (apprentie->poursuit() != recherchesat::verdict::solution)
        return false;
    solution = apprentie->solution();
    return true;
}

recherchesat::verdict autresolution(const liensgrille &links, const std::vector<std::uint8_t> &domaines,
                                    const std::vector<std::int16_t> &known, long echecs) {
    recherchesat autre(links);
    autre.depart(domaines);
    autre.exclut(known);
    autre.question(0, 0, &known);
    return autre.poursuit(echecs);
}
