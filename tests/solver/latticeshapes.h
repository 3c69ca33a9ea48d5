#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "foundation/lichati.h"
#include "grid/candidatemasks.h"
#include "grid/clagritiko.h"
#include "solver/liensgrille.h"

// The path of lattice point i*A + j*B in runs of at most nine steps (the model's names keep paths
// of up to 80 steps), as tools/benchgrids writes it.
inline std::string cheminpoint(int i, int j) {
    const auto compact = [](char letter, int count) {
        std::string chunks;
        for (; count > 0; count -= std::min(count, 9)) {
            chunks += letter;
            if (std::min(count, 9) > 1)
                chunks += std::to_string(std::min(count, 9));
        }
        return chunks;
    };
    return compact(i >= 0 ? 'A' : 'D', std::abs(i)) + compact(j >= 0 ? 'B' : 'E', std::abs(j));
}

// The definition of a disc of hexagons, as tools/benchgrids/disc.py RADIUS writes it: a hexagon at
// every lattice point within radius steps of the origin.
inline lichati disque(int radius) {
    lichati lines;
    for (int i = -radius; i <= radius; ++i) {
        for (int j = -radius; j <= radius; ++j) {
            const int d = i * j >= 0 ? std::abs(i) + std::abs(j) : std::max(std::abs(i), std::abs(j));
            if (d <= radius)
                lines.padd(("X" + cheminpoint(i, j)).c_str());
        }
    }
    return lines;
}

// A parallelogram of longueur hexagons along A by largeur along B, centred on the origin: the
// shape that tools/benchgrids/strip.py's combs of strips one hexagon apart fill, the hexagons
// between two strips being complete too.
inline lichati parallelogrammecentre(int longueur, int largeur) {
    lichati lines;
    for (int i = -(longueur / 2); i < longueur - longueur / 2; ++i)
        for (int j = -(largeur / 2); j < largeur - largeur / 2; ++j)
            lines.padd(("X" + cheminpoint(i, j)).c_str());
    return lines;
}

// A shape (a disc of the radius, or any definition) made into a grid as the game makes one, with
// its cells' links.
struct grilleforme {
    clagritiko grille;
    liensgrille liens;
    explicit grilleforme(int radius) : grilleforme(disque(radius)) {}
    explicit grilleforme(const lichati &shape) : liens((construit(grille, shape), grille)) {}
    std::size_t cases() const { return static_cast<std::size_t>(grille.nbcases); }

  private:
    static void construit(clagritiko &g, const lichati &shape) {
        globinitticalcul();
        g.setfromgrivecdef(shape);
        g.debutdaffichagrille();
    }
};
