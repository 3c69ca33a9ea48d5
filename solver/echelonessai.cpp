// Trial, the last resort: the open cell with the fewest candidates has its other candidates tried
// by search; when none leads to a solution its value is placed, when one does the puzzle has
// several.
#include "solver/bits.h"
#include "solver/raisonneur.h"
#include "solver/recherche.h"

void raisonneur::essai(std::vector<etape> &found) {
    recherche search(liens);
    // One solution, found once: every later position still holds it, as steps are sound.
    if (solutions < 0)
        solutions = search.depart(valeur) && search.premiere(solution) ? 1 : 0;
    if (solutions == 0)
        return;
    std::size_t choix = 0;
    for (std::size_t i = 1; i < valeur.size(); ++i)
        if (valeur[i] == 0 && (choix == 0 || nbbits(domaine[i]) < nbbits(domaine[choix])))
            choix = i;
    if (choix == 0)
        return;
    // A solution where the cell holds another value, searched from the one known: none, and
    // the cell's value is forced; one, and the puzzle has several.
    if (!search.depart(valeur) || !search.seulesans(solution, static_cast<std::int16_t>(choix), 0)) {
        solutions = 2;
        return;
    }
    etape e;
    e.rung = echelon::trial;
    e.cell = static_cast<std::int16_t>(choix);
    e.value = solution[choix];
    e.valeurs = domaine[choix];
    e.cells.push_back(e.cell);
    found.push_back(std::move(e));
}
