#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "grid/clagritiko.h"

// What a search needs of a grid, read once: the cells each cell must differ from, the complete
// hexagons (each holds every value once), the hexagons of three or more cells (their cells all
// differ) and, per cell, those it lies in; for each of them its number in the grid model, which
// is how a step names it to whoever shows the step.
class liensgrille {
  public:
    // Builds the neighbour table of the grid when it is missing.
    explicit liensgrille(clagritiko &grid);

    std::vector<std::vector<std::int16_t>> voisins;
    std::vector<std::array<std::int16_t, 6>> hexagones;
    std::vector<std::vector<std::int16_t>> hexagonesdecase;
    std::vector<std::vector<std::int16_t>> groupes;
    std::vector<std::vector<std::int16_t>> groupesdecase;
    std::vector<std::int16_t> numerosgroupes;   // the model's hexagon number of each group
    std::vector<std::int16_t> groupesdhexagones; // the group of each complete hexagon
};
