/*
 * Keeps hint counts: one slot for each grid number 1 to nbchronos, and one for the made puzzle,
 * which also receives every number out of that range.
 */
#include "shell/hintcount.h"

#include "shell/shellstate.h"

namespace {
std::int16_t compteurs[nbchronos + 1] = {};
std::int16_t compteurpuzzle = 0;
} // namespace

std::int16_t &indicesutilises(std::int16_t grid) {
    if (grid < 1 || grid > nbchronos)
        return compteurpuzzle;
    return compteurs[grid];
}

std::int16_t &indicespuzzle() {
    return compteurpuzzle;
}
