// Overlap: a value must go into one of the cells left for it in a complete hexagon, so a cell
// outside that every one of them constrains cannot take it.
#include <algorithm>

#include "solver/bits.h"
#include "solver/raisonneur.h"

void raisonneur::recouvrements(std::vector<etape> &found) {
    std::vector<std::int16_t> places;
    // A hexagon where nothing was found is looked at again once one of its cells changes: its
    // targets only lose candidates meanwhile.
    for (std::size_t h = arecouvrements.suivant(0); h < arecouvrements.fin(); h = arecouvrements.suivant(h + 1)) {
        const auto &hexa = liens.hexagones[h];
        for (std::int16_t v = 1; v <= 6; ++v) {
            const std::uint8_t bit = bitde(v);
            places.clear();
            for (const std::int16_t c : hexa)
                if ((domaine[static_cast<std::size_t>(c)] & bit) != 0)
                    places.push_back(c);
            if (places.size() < 2)
                continue;
            etape e;
            for (const std::int16_t c : liens.voisins[static_cast<std::size_t>(places[0])]) {
                const auto at = static_cast<std::size_t>(c);
                if (valeur[at] != 0 || (domaine[at] & bit) == 0 ||
                    std::find(hexa.begin(), hexa.end(), c) != hexa.end())
                    continue;
                const bool partout = std::all_of(places.begin() + 1, places.end(), [&](std::int16_t p) {
                    const auto &autour = liens.voisins[static_cast<std::size_t>(p)];
                    return std::find(autour.begin(), autour.end(), c) != autour.end();
                });
                if (partout)
                    e.retraits.push_back({c, bit});
            }
            if (e.retraits.empty())
                continue;
            e.rung = echelon::overlap;
            e.valeurs = bit;
            e.cells = places;
            e.hexagons.push_back(liens.numerosgroupes[static_cast<std::size_t>(liens.groupesdhexagones[h])]);
            found.push_back(std::move(e));
            return;
        }
        arecouvrements.ote(h);
    }
}
