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
    std::vector<std::int16_t> hexagonesdegroupe; // the complete hexagon of each group, or -1
    // The lattice has fillings of period 3 where every hexagon holds 1..6: an A-B cell at point
    // i*A + j*B holds value a[(i - j) mod 3], an A-F cell b[(i - j) mod 3], for a and b that
    // share out 1..6. A search may follow one where nothing else tells it a value. For each cell,
    // its class 0..5 there (3 for A-F cells, + (i - j) mod 3; -1 for a name that is no place),
    // and the cells of its class around it (its orientation, one step of length sqrt(3) away).
    // Read from the cells' names.
    std::vector<std::int8_t> classes;
    std::vector<std::vector<std::int16_t>> semblables;
};
