// Trial, the last resort: the position is settled by search, and the open cell with the fewest
// candidates takes its value in the one solution.
#include "solver/bits.h"
#include "solver/raisonneur.h"
#include "solver/recherche.h"

void raisonneur::essai(std::vector<etape> &found) {
    if (solutions < 0) {
        recherche search(liens);
        if (!search.depart(valeur) || !search.premiere(solution))
            solutions = 0;
        else
            solutions = search.seule(solution) ? 1 : 2;
    }
    if (solutions != 1)
        return;
    std::size_t choix = 0;
    for (std::size_t i = 1; i < valeur.size(); ++i)
        if (valeur[i] == 0 && (choix == 0 || nbbits(domaine[i]) < nbbits(domaine[choix])))
            choix = i;
    if (choix == 0)
        return;
    etape e;
    e.rung = echelon::trial;
    e.cell = static_cast<std::int16_t>(choix);
    e.value = solution[choix];
    e.valeurs = domaine[choix];
    e.cells.push_back(e.cell);
    found.push_back(std::move(e));
}
