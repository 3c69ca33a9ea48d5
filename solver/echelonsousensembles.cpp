// Subsets: n open cells of a hexagon whose candidates together are n values keep those values to
// themselves; in a complete hexagon, n values with only n cells left for them keep those cells.
#include "solver/bits.h"
#include "solver/raisonneur.h"

void raisonneur::sousensembles(std::vector<etape> &found) {
    for (std::size_t g = 0; g < liens.groupes.size(); ++g) {
        const std::vector<std::int16_t> &groupe = liens.groupes[g];
        std::int16_t ouvertes[6] = {};
        unsigned k = 0;
        std::uint8_t places = 0; // values held in the hexagon
        for (const std::int16_t c : groupe) {
            if (valeur[static_cast<std::size_t>(c)] == 0)
                ouvertes[k++] = c;
            else
                places |= bitde(valeur[static_cast<std::size_t>(c)]);
        }
        if (k < 3)
            continue;
        const std::int16_t numero = liens.numerosgroupes[g];
        const bool complet = groupe.size() == 6;
        // Smaller subsets first: a pair is easier to see than a triple.
        for (unsigned taille = 2; taille < k; ++taille) {
            for (unsigned s = 1; s < (1u << k); ++s) {
                if (static_cast<unsigned>(nbbits(s)) != taille)
                    continue;
                std::uint8_t reunion = 0;
                for (unsigned i = 0; i < k; ++i)
                    if ((s & (1u << i)) != 0)
                        reunion |= domaine[static_cast<std::size_t>(ouvertes[i])];
                if (static_cast<unsigned>(nbbits(reunion)) < taille) {
                    contradiction = true;
                    return;
                }
                if (static_cast<unsigned>(nbbits(reunion)) == taille) {
                    etape e;
                    e.rung = echelon::subset;
                    e.valeurs = reunion;
                    e.hexagons.push_back(numero);
                    for (unsigned i = 0; i < k; ++i) {
                        const std::int16_t c = ouvertes[i];
                        const auto autres = static_cast<std::uint8_t>(domaine[static_cast<std::size_t>(c)] & reunion);
                        if ((s & (1u << i)) != 0)
                            e.cells.push_back(c);
                        else if (autres != 0)
                            e.retraits.push_back({c, autres});
                    }
                    if (!e.retraits.empty())
                        found.push_back(std::move(e));
                }
            }
            if (!complet)
                continue;
            // The hidden form: taille values not yet placed, and the cells left for them.
            for (unsigned m = 1; m < 64; ++m) {
                if (static_cast<unsigned>(nbbits(m)) != taille || (m & places) != 0)
                    continue;
                etape e;
                e.rung = echelon::subset;
                e.cache = true;
                e.valeurs = static_cast<std::uint8_t>(m);
                e.hexagons.push_back(numero);
                for (unsigned i = 0; i < k; ++i)
                    if ((domaine[static_cast<std::size_t>(ouvertes[i])] & m) != 0)
                        e.cells.push_back(ouvertes[i]);
                if (e.cells.size() < taille) {
                    contradiction = true;
                    return;
                }
                if (e.cells.size() > taille)
                    continue;
                for (const std::int16_t c : e.cells) {
                    const auto autres = static_cast<std::uint8_t>(domaine[static_cast<std::size_t>(c)] & ~m);
                    if (autres != 0)
                        e.retraits.push_back({c, autres});
                }
                if (!e.retraits.empty())
                    found.push_back(std::move(e));
            }
        }
    }
}
