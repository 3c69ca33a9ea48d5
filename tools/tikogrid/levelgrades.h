#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/lichati.h"
#include "grid/clagripagebase.h"
#include "solver/notation.h"

// What each level gives: its number, the position the game shows at it (values of the cells),
// the links of the grid and the solve of that position.
using parniveau = std::function<void(std::int16_t level, const liensgrille &links,
                                     const std::vector<std::int16_t> &values, const bilan &b)>;

// Every level the grid has (1..6, and 7 when its givens carry both of that level's codes), each
// loaded through one page as the game reloads a grid and solved (levels that show the same values
// share one solve); answers their grades in order.
std::vector<std::int16_t> notesdesniveaux(clagripagebase &page, const char *name, const lichati &lines,
                                          const parniveau &each = {});
