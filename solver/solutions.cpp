#include "solver/solutions.h"

#include <optional>

#include "solver/recherche.h"

bool premieresolution(const liensgrille &links, const std::vector<std::int16_t> &values,
                      const std::vector<std::uint8_t> &domaines, recherchesat *apprentie,
                      std::vector<std::int16_t> &solution) {
    recherche profondeur(links);
    if (!profondeur.depart(values))
        return false;
    bool abandon = false;
    if (profondeur.premiere(solution, nullptr, premiertour, &abandon))
        return true;
    if (!abandon)
        return false;
    std::optional<recherchesat> propre;
    if (apprentie == nullptr) {
        apprentie = &propre.emplace(links);
        apprentie->depart(domaines);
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
