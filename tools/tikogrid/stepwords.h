#pragma once
#include <string>

#include "grid/clagritiko.h"
#include "solver/etape.h"

// A cell as the player finds it: "L3 C5", its row and column.
std::string nomdecase(const clagritiko &grid, std::int16_t cell);

// The words of a step in English, for the line of the step that concerns cell (the placed cell,
// or one of the cells that lose candidates).
std::string motsdeletape(const clagritiko &grid, const etape &e, std::int16_t cell);
