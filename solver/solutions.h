#pragma once
#include <cstdint>
#include <vector>

#include "solver/liensgrille.h"
#include "solver/recherchesat.h"

// Finding solutions with both searches. Each question goes to both for a short turn, the one likelier
// to settle it first, then to the learning search for as long as the answer takes: both settle
// every question, so the answer is the same whichever does. The depth-first search, with its
// propagation over whole hexagons, finds a first solution at once where that propagation leaves
// little to choose, and seldom later; the learning search, which keeps what it learnt from one
// question to the next, is the quicker to prove a value forced or to find a solution near a known
// one, and never runs for minutes into a corner of a large open grid as the depth-first one can.
// Turns are counted in choices or failures, never in time, so that every machine answers the same
// way.
constexpr long premiertour = 1000;

// The candidates of values (index 1..cells, 0 for an empty cell): a value's bit alone, every bit
// for an empty cell or a value out of 1..6 (which the depth-first search reads as empty too).
std::vector<std::uint8_t> domainesdesvaleurs(const std::vector<std::int16_t> &values);

// One solution of values (index 1..cells, 0 for an empty cell) into solution, false when there is
// none. apprentie: a learning search started from candidates that every solution of values keeps,
// to go on with what it learnt, or null for one of its own when the depth-first turn runs out.
bool premieresolution(const liensgrille &links, const std::vector<std::int16_t> &values, recherchesat *apprentie,
                      std::vector<std::int16_t> &solution);

// Whether a solution of the candidates (index 1..cells, bit v-1 for value v) differs from known in
// some cell, searched for at most echecs failures (0: until settled), in a search of its own.
recherchesat::verdict autresolution(const liensgrille &links, const std::vector<std::uint8_t> &domaines,
                                    const std::vector<std::int16_t> &known, long echecs);
