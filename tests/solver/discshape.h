#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "foundation/lichati.h"
#include "grid/candidatemasks.h"
#include "grid/clagritiko.h"
#include "solver/liensgrille.h"

// The definition of a disc of hexagons, as tools/benchgrids/disc.py RADIUS writes it: a hexagon at
// every lattice point i*A + j*B within radius steps of the origin, its path in runs of at most
// nine steps (the model's names keep paths of up to 80 steps).
inline lichati disque(int radius) {
    const auto compact = [](char letter, int count) {
        std::string chunks;
        for (; count > 0; count -= std::min(count, 9)) {
            chunks += letter;
            if (std::min(count, 9) > 1)
                chunks += std::to_string(std::min(count, 9));
        }
        return chunks;
    };
    lichati lines;
    for (int i = -radius; i <= radius; ++i) {
        for (int j = -radius; j <= radius; ++j) {
            const int d = i * j >= 0 ? std::abs(i) + std::abs(j) : std::max(std::abs(i), std::abs(j));
            if (d <= radius)
                lines.padd(("X" + compact(i >= 0 ? 'A' : 'D', std::abs(i)) + compact(j >= 0 ? 'B' : 'E', std::abs(j)))
                               .c_str());
        }
    }
    return lines;
}

// A disc made into a grid as the game makes one, with its cells' links.
struct grilledisque {
    clagritiko grille;
    liensgrille liens;
    explicit grilledisque(int radius) : liens((construit(grille, radius), grille)) {}
    std::size_t cases() const { return static_cast<std::size_t>(grille.nbcases); }

  private:
    static void construit(clagritiko &g, int radius) {
        globinitticalcul();
        g.setfromgrivecdef(disque(radius));
        g.debutdaffichagrille();
    }
};
