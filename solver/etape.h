#pragma once
#include <cstdint>
#include <vector>

#include "solver/echelons.h"

// Candidates taken from one cell: bit v-1 for value v.
struct retrait {
    std::int16_t cell = 0;
    std::uint8_t valeurs = 0;
};

// One deduction, as data: whoever shows it phrases it and highlights its cells and hexagons.
// Cells are numbered as in the grid model, hexagons by the model's hexagon numbers.
struct etape {
    echelon rung = echelon::aucun;
    std::int16_t cell = 0;  // the cell placed; 0 for a step that only removes candidates
    std::int16_t value = 0; // the value placed
    std::vector<retrait> retraits;

    // What justifies it:
    // single: the cells that hold the other values (one per value, the values in `valeurs`), the
    //   hexagons of the cell; the values missing from `valeurs` were removed by earlier steps;
    // hidden: the other cells of the hexagon, the hexagon; `valeurs` the value;
    // subset: the cells of the subset, its hexagon; `valeurs` the subset's values; `cache` when
    //   those values have no other place in the hexagon (the hidden form);
    // overlap: the cells left for the value in the hexagon, that hexagon; `valeurs` the value;
    // chain: the supposed cell then the cells the supposition forces, in order, with their values
    //   in `valeurschaine`; the chain ends at `contradiction` (a cell left with no value) or at
    //   hexagon `hexagons[0]` left with no place for `valeurs`;
    // trial: the cell guessed.
    std::vector<std::int16_t> cells;
    std::vector<std::int16_t> hexagons;
    std::uint8_t valeurs = 0;
    bool cache = false;
    std::vector<std::int16_t> valeurschaine;
    std::int16_t contradiction = 0;
};
