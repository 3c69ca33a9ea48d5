#pragma once
#include <cstdint>

// Hints shown on each built-in grid 1 to 5 (index 0 unused, as other numbers: the made puzzle's
// count), kept with the saved play; and on the made puzzle in play.
std::int16_t &indicesutilises(std::int16_t grid);
std::int16_t &indicespuzzle();
