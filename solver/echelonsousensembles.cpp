// Subsets: n open cells of a hexagon whose candidates together are n values keep those values to
// themselves; in a complete hexagon, n values with only n cells left for them keep those cells.
#include <algorithm>
#include <array>

#include "solver/bits.h"
#include "solver/raisonneur.h"

namespace {
// The masks 1..63 by their number of bits, then by value.
constexpr std::array<std::uint8_t, 63> parnombre = [] {
    std::array<std::uint8_t, 63> t{};
    std::size_t k = 0;
    for (unsigned n = 1; n <= 6; ++n)
        for (unsigned m = 1; m < 64; ++m)
            if (static_cast<unsigned>(std::popcount(m)) == n)
                t[k++] = static_cast<std::uint8_t>(m);
    return t;
}();

struct cellsouvertes {
    std::int16_t cells[6] = {};
    std::uint8_t domaines[6] = {};
    unsigned k = 0;
    std::uint8_t placees = 0; // values held in the hexagon
};

// Whether the subset s of the open cells (naked) or of the values (hidden) removes anything; the
// removals are then in e. A subset with fewer values than cells, or the reverse, is a
// contradiction.
bool retraitsde(const cellsouvertes &o, unsigned s, bool cache, etape &e, bool &contradiction) {
    const auto taille = static_cast<unsigned>(nbbits(s));
    unsigned cellules = 0;
    std::uint8_t valeurs = 0;
    if (cache) {
        valeurs = static_cast<std::uint8_t>(s);
        for (unsigned i = 0; i < o.k; ++i)
            if ((o.domaines[i] & s) != 0)
                cellules |= 1u << i;
    } else {
        cellules = s;
        for (unsigned i = 0; i < o.k; ++i)
            if ((s & (1u << i)) != 0)
                valeurs |= o.domaines[i];
    }
    const auto autre = static_cast<unsigned>(nbbits(cache ? cellules : valeurs));
    if (autre != taille) {
        contradiction = autre < taille;
        return false;
    }
    // Naked: the other cells lose the values; hidden: the subset's cells lose the other values.
    for (unsigned i = 0; i < o.k; ++i) {
        const bool dedans = (cellules & (1u << i)) != 0;
        const auto perte = static_cast<std::uint8_t>(o.domaines[i] & (cache ? ~valeurs : valeurs));
        if (perte != 0 && dedans == cache)
            e.retraits.push_back({o.cells[i], perte});
    }
    if (e.retraits.empty())
        return false;
    e.rung = echelon::subset;
    e.cache = cache;
    e.valeurs = valeurs;
    for (unsigned i = 0; i < o.k; ++i)
        if ((cellules & (1u << i)) != 0)
            e.cells.push_back(o.cells[i]);
    return true;
}
} // namespace

void raisonneur::sousensembles(std::vector<etape> &found) {
    // Pairs before triples, and so on, in any hexagon: a smaller subset is easier to see. A
    // hexagon where nothing was found stays passed over until one of its cells changes.
    etape meilleure;
    unsigned plus = 6; // the size of the best subset so far
    for (std::size_t g = asousensembles.suivant(0); g < asousensembles.fin() && plus > 2;
         g = asousensembles.suivant(g + 1)) {
        const std::vector<std::int16_t> &groupe = liens.groupes[g];
        cellsouvertes o;
        for (const std::int16_t c : groupe) {
            const auto at = static_cast<std::size_t>(c);
            if (valeur[at] == 0) {
                o.cells[o.k] = c;
                o.domaines[o.k++] = domaine[at];
            } else {
                o.placees |= bitde(valeur[at]);
            }
        }
        const bool entier = plus >= o.k; // every size is looked at
        bool trouve = false;
        etape e;
        for (const std::uint8_t s : parnombre) {
            const auto taille = static_cast<unsigned>(nbbits(s));
            if (taille < 2)
                continue;
            if (taille >= std::min(o.k, plus))
                break;
            const bool naked = s < (1u << o.k) && retraitsde(o, s, false, e, contradiction);
            const bool hidden = !naked && groupe.size() == 6 && (s & o.placees) == 0 &&
                                retraitsde(o, s, true, e, contradiction);
            if (contradiction)
                return;
            if (naked || hidden) {
                e.hexagons.push_back(liens.numerosgroupes[g]);
                meilleure = std::move(e);
                plus = taille;
                trouve = true;
                break;
            }
        }
        if (!trouve && entier)
            asousensembles.ote(g);
    }
    if (plus < 6)
        found.push_back(std::move(meilleure));
}
