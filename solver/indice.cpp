#include "solver/indice.h"

#include "solver/raisonneur.h"
#include "solver/notation.h"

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
    // The reasoning solver ends solved only on the one solution: cheaper here than a search that
    // proves it alone.
    const bilan b = resousposition(links, givens);
    return b.fin == issue::resolue ? b.valeurs : std::vector<std::int16_t>{};
}
