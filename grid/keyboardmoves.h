#pragma once
#include <cstdint>

#include "grid/clagritiko.h"

// Where the keyboard cursor goes from a cell. Left and right follow the row of triangles, up and
// down cross to the cell of the same column in the next row (across the horizontal edge, or
// apex to apex); when that cell is not in the grid, the nearest cell lying that way is taken.
enum class sensclavier { gauche, droite, haut, bas };

// The cell reached from cell in that direction; cell itself when no cell lies that way, and
// cell 1 when cell is not a cell of the grid (0 for a grid without cells). Needs the cells'
// rows, columns and centres (a first display computes them).
std::int16_t casedanslesens(const clagritiko &grid, std::int16_t cell, sensclavier sens);
