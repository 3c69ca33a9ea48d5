#pragma once
#include <cstdint>
#include <vector>

#include "grid/clagritiko.h"
#include "solver/etape.h"
#include "solver/liensgrille.h"
#include "solver/raisonneur.h"

// The values of a grid's cells (index 1..cells, 0 for an empty cell): what the solver starts from.
// The player's marks play no part.
std::vector<std::int16_t> valeursdescases(const clagritiko &grid);

// The values of a grid's givens (index 1..cells, 0 for any other cell): the puzzle itself.
std::vector<std::int16_t> valeursdonnees(const clagritiko &grid);

// A position solved through to its end.
struct bilan {
    issue fin = issue::aucune;
    std::vector<etape> etapes;
    std::vector<std::int16_t> valeurs; // the end position
    echelon plusdur = echelon::aucun;
    // 1..5 for a position with one solution (the hardest rung it needs); 0 for one without.
    std::int16_t note = 0;
};

bilan resousposition(const liensgrille &links, const std::vector<std::int16_t> &values);
