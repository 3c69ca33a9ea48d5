#pragma once
#include <cstdint>
#include <vector>

#include "solver/etape.h"
#include "solver/liensgrille.h"

// What a hint shows the player, from their position.
struct indice {
    enum class genre : std::int8_t {
        deduction, // the steps that lead to a placement, the placement last
        erreurs,   // values of the player's that the solution does not hold
        aucun,     // no single solution from here
    };
    genre quoi = genre::aucun;
    std::vector<etape> etapes;
    std::vector<std::int16_t> fausses;
};

// The hint for a position: values (index 1..cells, 0 for an empty cell), which of them are givens,
// and the grid's solution from its givens (empty when it has none or several). The player's
// wrong values come first; otherwise the reasoning from the position up to its next placement.
indice prochainindice(const liensgrille &links, const std::vector<std::int16_t> &values,
                      const std::vector<bool> &donnees, const std::vector<std::int16_t> &solution);

// The one solution of the givens, or empty when they have none or several.
std::vector<std::int16_t> solutiondesdonnees(const liensgrille &links, const std::vector<std::int16_t> &givens);
