// Chains: "if this cell held v, then ... a contradiction": the supposition followed by singles and
// hidden singles, round after round; the shortest chain found removes v from the cell.
#include <algorithm>

#include "solver/bits.h"
#include "solver/raisonneur.h"

namespace {
// Rounds a chain may take: past this a player no longer follows it in the head.
constexpr int longueurchaine = 6;
// Suppositions are made in cells of few candidates, as a player makes them, and a wide-open
// position does not try every value of every cell.
constexpr int candidatsmax = 3;
} // namespace

int raisonneur::suppose(std::int16_t cell, std::int16_t v, int profondeur, etape &e) {
    file.assign(1, {cell, v, 0, -1});
    pile.clear();
    int trouve = -1;
    std::size_t fautif = 0;
    std::int16_t sanscase = 0;  // a cell left with no value
    std::int16_t sansplace = -1; // or a complete hexagon left with no place for a value
    std::int16_t valeursansplace = 0;

    // Values that lost a place in the hexagons of cell: each one with a single place left is
    // forced there, one with none ends the chain.
    auto hexagones = [&](std::int16_t c, std::uint8_t perdues, std::size_t from) {
        for (const std::int16_t h : liens.hexagonesdecase[static_cast<std::size_t>(c)]) {
            const auto &hexa = liens.hexagones[static_cast<std::size_t>(h)];
            unsigned une = 0;  // values with a place left
            unsigned deux = 0; // values with two or more
            for (const std::int16_t p : hexa) {
                const unsigned d = domaine[static_cast<std::size_t>(p)];
                deux |= une & d;
                une |= d;
            }
            if (const unsigned sans = perdues & ~une; sans != 0) {
                sansplace = h;
                valeursansplace = valeurde(static_cast<std::uint8_t>(sans));
                return false;
            }
            if (file[from].profondeur >= profondeur)
                continue;
            for (unsigned m = perdues & ~deux; m != 0; m &= m - 1) {
                const std::int16_t w = valeurde(static_cast<std::uint8_t>(m));
                const auto ou = *std::find_if(hexa.begin(), hexa.end(), [&](std::int16_t p) {
                    return (domaine[static_cast<std::size_t>(p)] & bitde(w)) != 0;
                });
                if (valeur[static_cast<std::size_t>(ou)] == 0)
                    file.push_back({ou, w, file[from].profondeur + 1, static_cast<int>(from)});
            }
        }
        return true;
    };

    for (std::size_t k = 0; k < file.size() && trouve < 0; ++k) {
        const auto [c, w, d, parent] = file[k];
        const auto at = static_cast<std::size_t>(c);
        const std::uint8_t bit = bitde(w);
        if (valeur[at] == w)
            continue;
        if (valeur[at] != 0 || (domaine[at] & bit) == 0) {
            sanscase = c;
            trouve = d, fautif = k;
            break;
        }
        pile.push_back({c, domaine[at], valeur[at]});
        const auto perdues = static_cast<std::uint8_t>(domaine[at] & ~bit);
        valeur[at] = w;
        domaine[at] = bit;
        if (!hexagones(c, perdues, k)) {
            trouve = d, fautif = k;
            break;
        }
        for (const std::int16_t n : liens.voisins[at]) {
            const auto un = static_cast<std::size_t>(n);
            if (valeur[un] != 0 || (domaine[un] & bit) == 0)
                continue;
            pile.push_back({n, domaine[un], valeur[un]});
            domaine[un] &= static_cast<std::uint8_t>(~bit);
            if (domaine[un] == 0) {
                sanscase = n;
            } else {
                if (nbbits(domaine[un]) == 1 && d < profondeur)
                    file.push_back({n, valeurde(domaine[un]), d + 1, static_cast<int>(k)});
                if (hexagones(n, bit, k))
                    continue;
            }
            trouve = d, fautif = k;
            break;
        }
    }
    for (auto t = pile.rbegin(); t != pile.rend(); ++t) {
        domaine[static_cast<std::size_t>(t->cell)] = t->domaine;
        valeur[static_cast<std::size_t>(t->cell)] = t->valeur;
    }
    if (trouve < 0)
        return -1;

    e = etape();
    e.rung = echelon::chain;
    std::vector<int> chemin;
    for (int k = static_cast<int>(fautif); k >= 0; k = file[static_cast<std::size_t>(k)].parent)
        chemin.push_back(k);
    for (auto k = chemin.rbegin(); k != chemin.rend(); ++k) {
        e.cells.push_back(file[static_cast<std::size_t>(*k)].cell);
        e.valeurschaine.push_back(file[static_cast<std::size_t>(*k)].value);
    }
    if (sansplace >= 0) {
        e.hexagons.push_back(liens.numerosgroupes[static_cast<std::size_t>(liens.groupesdhexagones[static_cast<std::size_t>(sansplace)])]);
        e.valeurs = bitde(valeursansplace);
    } else {
        e.contradiction = sanscase;
    }
    e.retraits.push_back({cell, bitde(v)});
    return trouve;
}

bool raisonneur::toujoursvaine(const vaine &s, int borne) const {
    if (borne > s.borne)
        return false;
    for (const std::int16_t g : s.groupes)
        if (marquegroupe[static_cast<std::size_t>(g)] > s.quand)
            return false;
    return true;
}

void raisonneur::notevaine(vaine &s, int borne) {
    s.quand = horloge;
    s.borne = borne;
    s.groupes.clear();
    ++marquevue;
    for (const trace &t : pile)
        for (const std::int16_t g : liens.groupesdecase[static_cast<std::size_t>(t.cell)])
            if (groupevu[static_cast<std::size_t>(g)] != marquevue) {
                groupevu[static_cast<std::size_t>(g)] = marquevue;
                s.groupes.push_back(g);
            }
}

void raisonneur::chaines(std::vector<etape> &found) {
    etape meilleure;
    etape e;
    int court = -1;
    // Bounds that grow, so that a short chain is found without following every supposition far;
    // within a pass only a chain shorter than the best so far is followed.
    for (const int borne : {1, 3, longueurchaine}) {
        for (std::size_t i = 1; i < valeur.size() && court != 0; ++i) {
            if (valeur[i] != 0 || nbbits(domaine[i]) > candidatsmax)
                continue;
            for (std::int16_t v = 1; v <= 6 && court != 0; ++v) {
                if ((domaine[i] & bitde(v)) == 0)
                    continue;
                const int jusqua = court < 0 ? borne : court - 1;
                vaine &passee = vaines[6 * i + static_cast<std::size_t>(v - 1)];
                if (toujoursvaine(passee, jusqua))
                    continue;
                const int d = suppose(static_cast<std::int16_t>(i), v, jusqua, e);
                if (d < 0)
                    notevaine(passee, jusqua);
                if (d >= 0 && (court < 0 || d < court)) {
                    court = d;
                    meilleure = std::move(e);
                }
            }
        }
        if (court >= 0) {
            found.push_back(std::move(meilleure));
            return;
        }
    }
}
