/*
 * Reads a grid's values into the cell-indexed vectors the solver takes, and runs one solver over a
 * position to its end, keeping its steps, end position, hardest rung and grade.
 */
#include "solver/notation.h"

std::vector<std::int16_t> valeursdescases(const clagritiko &grid) {
    std::vector<std::int16_t> values(static_cast<std::size_t>(grid.nbcases) + 1, 0);
    for (std::int16_t i = 1; i <= grid.nbcases; ++i)
        values[static_cast<std::size_t>(i)] = grid.getcaseval(i);
    return values;
}

std::vector<std::int16_t> valeursdonnees(const clagritiko &grid) {
    std::vector<std::int16_t> values(static_cast<std::size_t>(grid.nbcases) + 1, 0);
    for (std::int16_t i = 1; i <= grid.nbcases; ++i)
        if (grid.casestfixe(i))
            values[static_cast<std::size_t>(i)] = grid.getcaseval(i);
    return values;
}

bilan resousposition(const liensgrille &links, const std::vector<std::int16_t> &values) {
    bilan b;
    raisonneur solveur(links);
    solveur.depart(values);
    b.fin = solveur.resous(b.etapes);
    b.valeurs = solveur.valeurs();
    b.plusdur = solveur.plusdur();
    // Only a solved position is graded; one with no solution, several, or a stuck ladder keeps
    // note 0.
    b.note = b.fin == issue::resolue ? notedechelon(b.plusdur) : 0;
    return b;
}
