#include "solver/indice.h"

#include "solver/raisonneur.h"
#include "solver/recherche.h"

indice prochainindice(const liensgrille &links, const std::vector<std::int16_t> &values,
                      const std::vector<bool> &donnees, const std::vector<std::int16_t> &solution) {
    indice h;
    if (solution.size() == values.size()) {
        for (std::size_t i = 1; i < values.size(); ++i)
            if (values[i] != 0 && !donnees[i] && values[i] != solution[i])
                h.fausses.push_back(static_cast<std::int16_t>(i));
        if (!h.fausses.empty()) {
            h.quoi = indice::genre::erreurs;
            return h;
        }
    }
    raisonneur solveur(links);
    if (!solveur.depart(values))
        return h;
    // A scan of singles may give several placements at once: the hint is the first of them.
    while (solveur.avance(h.etapes)) {
        for (std::size_t k = 0; k < h.etapes.size(); ++k) {
            if (h.etapes[k].cell != 0) {
                h.etapes.resize(k + 1);
                h.quoi = indice::genre::deduction;
                return h;
            }
        }
    }
    h.etapes.clear();
    return h;
}

std::vector<std::int16_t> solutiondesdonnees(const liensgrille &links, const std::vector<std::int16_t> &givens) {
    recherche search(links);
    std::vector<std::int16_t> solution;
    if (!search.depart(givens) || !search.premiere(solution) || !search.seule(solution))
        return {};
    return solution;
}
