#include "grid/keyboardmoves.h"

#include <cstdlib>

namespace {

bool horizontal(sensclavier sens) {
    return sens == sensclavier::gauche || sens == sensclavier::droite;
}

// The step of the column (left, right) or of the row (up, down; rows grow downward).
int pas(sensclavier sens) {
    return sens == sensclavier::gauche || sens == sensclavier::haut ? -1 : 1;
}

} // namespace

std::int16_t casedanslesens(const clagritiko &grid, std::int16_t cell, sensclavier sens) {
    if (!grid.estcase(cell))
        return grid.estcase(1) ? 1 : 0;
    const structcase &de = grid.tabcases[static_cast<std::size_t>(cell)];
    const int ligne = horizontal(sens) ? de.ligne : de.ligne + pas(sens);
    const int colonne = horizontal(sens) ? de.colonne + pas(sens) : de.colonne;
    for (std::int16_t i = 1; i <= grid.nbcases; ++i) {
        const structcase &c = grid.tabcases[static_cast<std::size_t>(i)];
        if (c.ligne == ligne && c.colonne == colonne)
            return i;
    }
    // None next to it: the nearest cell that way, the distance across the way counting double so
    // that the cursor keeps to its row or column where it can; the lower index on a tie.
    std::int16_t meilleure = cell;
    long plusproche = 0;
    for (std::int16_t i = 1; i <= grid.nbcases; ++i) {
        const structcase &c = grid.tabcases[static_cast<std::size_t>(i)];
        const long dx = static_cast<long>(c.x) - de.x;
        const long dy = static_cast<long>(c.y) - de.y;
        const bool auloin = horizontal(sens) ? dx * pas(sens) > 0 : (c.ligne - de.ligne) * pas(sens) > 0;
        if (!auloin)
            continue;
        const long d = horizontal(sens) ? std::labs(dx) + 2 * std::labs(dy) : std::labs(dy) + 2 * std::labs(dx);
        if (meilleure == cell || d < plusproche) {
            meilleure = i;
            plusproche = d;
        }
    }
    return meilleure;
}
