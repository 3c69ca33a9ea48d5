#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "grid/clagritiko.h"

// The number of ways, counted up to limit, to put a value 1..6 in every cell so that no two
// cells sharing a complete or partial hexagon hold the same value, every shown given kept.
// Builds the neighbour table of the grid when it is missing; changes no cell.
std::int16_t comptesolutions(clagritiko &grid, std::int16_t limit);

// What the search needs of a grid, read once: the cells each cell must differ from and the
// complete hexagons. The grid maker counts and fills through it many times over.
class liensgrille {
  public:
    // Builds the neighbour table of the grid when it is missing.
    explicit liensgrille(clagritiko &grid);
    // Solutions keeping the values given (index 1..cells, 0 for an empty cell), up to limit.
    // With a budget of choices (0: none), a search that runs out of it answers limit.
    std::int16_t compte(const std::vector<std::int16_t> &values, std::int16_t limit, long budget = 0) const;
    // A complete filling by propagation and backtracking, the values tried in an order drawn
    // from rng; false when none is found within budget choices.
    bool remplit(std::vector<std::int16_t> &values, std::mt19937 &rng, long budget) const;

    std::vector<std::vector<std::int16_t>> voisins;
    std::vector<std::array<std::int16_t, 6>> hexagones;
};
