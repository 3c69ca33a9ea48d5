/*
 * English sentences that explain the solver's steps. motsdeletape picks a phrase builder by the
 * step's rung and fills it with the step's value, cells and hexagon. Shared helpers turn value
 * masks and cell lists into lists like "1, 2 and 5" and name cells by row and column. The cell
 * argument is used only for an overlap step, naming the cell that loses candidates.
 */
#include "tools/tikogrid/stepwords.h"

#include "solver/bits.h"

namespace {

// "1, 2 and 5".
std::string liste(const std::vector<std::string> &items, const char *et = " and ") {
    // The separator before the last item is et; the others are ", ". {"1","2","5"} gives "1, 2 and
    // 5", one item stands alone, and an empty list gives "".
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0)
            text += k + 1 == items.size() ? et : ", ";
        text += items[k];
    }
    return text;
}

// Lists the values from 1 to 6 whose bitde bit is in mask, in ascending order.
std::string valeurs(unsigned mask, const char *et = " and ") {
    std::vector<std::string> items;
    for (std::int16_t v = 1; v <= 6; ++v)
        if ((mask & bitde(v)) != 0)
            items.push_back(std::to_string(v));
    return liste(items, et);
}

std::string cases(const clagritiko &grid, const std::vector<std::int16_t> &cells, const char *et = " and ") {
    std::vector<std::string> items;
    for (const std::int16_t c : cells)
        items.push_back(nomdecase(grid, c));
    return liste(items, et);
}

// Names the first hexagon of the step, or hexagon 0 when it lists none.
std::string hexagone(const etape &e) {
    return "hexagon " + std::to_string(e.hexagons.empty() ? 0 : e.hexagons[0]);
}

std::string simple(const clagritiko &grid, const etape &e) {
    const std::string debut = "only " + std::to_string(e.value) + " fits in " + nomdecase(grid, e.cell);
    // These are the bits of 63 found neither in e.valeurs nor in the placed value's bit: the
    // candidates the step itself did not account for.
    const auto ecartees = static_cast<unsigned>(63 & ~e.valeurs & ~bitde(e.value));
    // An empty e.valeurs means no neighbour value explains the placement, only earlier
    // eliminations.
    if (e.valeurs == 0)
        return debut + ": its other candidates were ruled out before";
    std::string text = debut + ": the cells sharing its hexagons hold " + valeurs(e.valeurs);
    // The verb follows the count: "5 was" for one value, "5 and 6 were" for more.
    if (ecartees != 0)
        text += ", and " + valeurs(ecartees) + (nbbits(ecartees) == 1 ? " was" : " were") + " ruled out before";
    return text;
}

// The chain assumes e.cells[0] holds valeurschaine[0], and each later cell is a consequence. The
// last clause is the contradiction: either a cell left with no value or a hexagon with no place
// for e.valeurs. It needs e.cells non-empty and valeurschaine at least as long as e.cells.
std::string chaine(const clagritiko &grid, const etape &e) {
    std::string text = "if " + nomdecase(grid, e.cells[0]) + " held " + std::to_string(e.valeurschaine[0]);
    std::vector<std::string> suites;
    for (std::size_t k = 1; k < e.cells.size(); ++k)
        suites.push_back(nomdecase(grid, e.cells[k]) + " would be " + std::to_string(e.valeurschaine[k]));
    suites.push_back(e.contradiction != 0
                         ? nomdecase(grid, e.contradiction) + " would have no value left"
                         : hexagone(e) + " would have no place for " + valeurs(e.valeurs));
    return text + ", then " + liste(suites);
}

} // namespace

// The cell number indexes tabcases directly.
std::string nomdecase(const clagritiko &grid, std::int16_t cell) {
    const structcase &c = grid.tabcases[static_cast<std::size_t>(cell)];
    return "L" + std::to_string(c.ligne) + " C" + std::to_string(c.colonne);
}

// Only the overlap rung uses cell. echelon::aucun, and any rung not listed, gives an empty string.
std::string motsdeletape(const clagritiko &grid, const etape &e, std::int16_t cell) {
    switch (e.rung) {
    case echelon::single:
        return simple(grid, e);
    case echelon::hidden:
        return std::to_string(e.value) + " has no other place in " + hexagone(e) + " than " + nomdecase(grid, e.cell);
    case echelon::subset:
        // cache selects the hidden form, where the values confine the cells. Otherwise the cells
        // confine the values, which are then removed from the rest of the hexagon.
        if (e.cache)
            return valeurs(e.valeurs) + " can only go in " + cases(grid, e.cells) + " in " + hexagone(e) +
                   ", so those cells hold nothing else";
        return cases(grid, e.cells) + " take " + valeurs(e.valeurs) + " between them, so no other cell of " +
               hexagone(e) + " can";
    case echelon::overlap:
        return valeurs(e.valeurs) + " must go in " + cases(grid, e.cells, " or ") + " in " + hexagone(e) +
               ", and each of them shares a hexagon with " + nomdecase(grid, cell);
    case echelon::chain:
        return chaine(grid, e);
    case echelon::trial:
        return "guessing: of " + valeurs(e.valeurs) + " in " + nomdecase(grid, e.cell) + " only " +
               std::to_string(e.value) + " leads to a solution";
    case echelon::aucun:
        break;
    }
    return std::string();
}
