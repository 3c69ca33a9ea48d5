#include "solver/recherche.h"

#include <algorithm>
#include <array>
#include <bit>

#include "solver/bits.h"

recherche::recherche(const liensgrille &links, bool singles) : liens(links), seulementsingles(singles) {}

bool recherche::depart(const std::vector<std::int16_t> &values) {
    const std::size_t n = liens.voisins.size();
    domaine.assign(n, 63);
    domaine[0] = 0;
    valeur.assign(n, 0);
    poids.assign(n, 1);
    touchees.clear();
    danstouchees.assign(n, 0);
    rang.assign(n, -1);
    pile.clear();
    attente.clear();
    groupesarevoir.clear();
    arevoir.assign(liens.groupes.size(), false);
    ecarts.clear();
    connu = nullptr;
    for (std::size_t i = 1; i < n && i < values.size(); ++i) {
        if (values[i] >= 1 && values[i] <= 6)
            attente.emplace_back(static_cast<std::int16_t>(i), bitde(values[i]));
    }
    const bool coherent = restreint(0, 0);
    pile.clear();
    return coherent;
}

int recherche::placees() const {
    return static_cast<int>(
        std::count_if(valeur.begin() + 1, valeur.end(), [](std::uint8_t v) { return v != 0; }));
}

void recherche::revient(repere r) {
    while (pile.size() > r.traces) {
        const trace &t = pile.back();
        const auto at = static_cast<std::size_t>(t.cell);
        domaine[at] = t.domaine;
        valeur[at] = t.valeur;
        if (valeur[at] == 0 && !fraiche(at))
            touche(at);
        pile.pop_back();
    }
    ecarts.resize(r.ecarts);
}

// Cell 0 (no cell) takes any mask unchanged, so restreint(0, 0) runs what is waiting. Cells are
// restricted first; a hexagon is looked at as a whole once its cells have settled down.
bool recherche::restreint(std::int16_t cell, std::uint8_t mask) {
    if (cell > 0)
        attente.emplace_back(cell, mask);
    for (;;) {
        bool coherent = true;
        if (!attente.empty()) {
            const auto [c, m] = attente.back();
            attente.pop_back();
            coherent = applique(c, m);
        } else if (!groupesarevoir.empty()) {
            const std::int16_t g = groupesarevoir.back();
            groupesarevoir.pop_back();
            arevoir[static_cast<std::size_t>(g)] = false;
            coherent = hall(liens.groupes[static_cast<std::size_t>(g)]);
        } else {
            return true;
        }
        if (!coherent) {
            attente.clear();
            for (const std::int16_t g : groupesarevoir)
                arevoir[static_cast<std::size_t>(g)] = false;
            groupesarevoir.clear();
            return false;
        }
    }
}

bool recherche::applique(std::int16_t cell, std::uint8_t mask) {
    const auto at = static_cast<std::size_t>(cell);
    const std::uint8_t avant = domaine[at];
    const auto apres = static_cast<std::uint8_t>(avant & mask);
    if (apres == avant)
        return true;
    if (apres == 0)
        return echec(at);
    pile.push_back({cell, avant, valeur[at]});
    domaine[at] = apres;
    touche(at);
    if (connu && valeur[at] == 0) {
        const std::uint8_t sien = bitde((*connu)[at]);
        if ((avant & sien) != 0 && (apres & sien) == 0)
            ecarts.push_back(cell);
    }
    if (valeur[at] == 0 && nbbits(apres) == 1) {
        valeur[at] = static_cast<std::uint8_t>(std::countr_zero(apres) + 1);
        for (const std::int16_t n : liens.voisins[at]) {
            if ((domaine[static_cast<std::size_t>(n)] & apres) != 0)
                attente.emplace_back(n, static_cast<std::uint8_t>(~apres));
        }
    }
    if (!seulementsingles) {
        for (const std::int16_t g : liens.groupesdecase[at]) {
            if (!arevoir[static_cast<std::size_t>(g)]) {
                arevoir[static_cast<std::size_t>(g)] = true;
                groupesarevoir.push_back(g);
            }
        }
        return true;
    }
    // Every value this cell lost may have one place left, or none, in its complete hexagons.
    const auto perdu = static_cast<std::uint8_t>(avant & ~apres);
    for (const std::int16_t h : liens.hexagonesdecase[at]) {
        const std::array<std::int16_t, 6> &hexa = liens.hexagones[static_cast<std::size_t>(h)];
        for (unsigned pertes = perdu; pertes != 0; pertes &= pertes - 1) {
            const auto bit = static_cast<std::uint8_t>(pertes & (~pertes + 1));
            int places = 0;
            std::int16_t ou = 0;
            for (const std::int16_t c : hexa) {
                if ((domaine[static_cast<std::size_t>(c)] & bit) != 0) {
                    ++places;
                    ou = c;
                }
            }
            if (places == 0) {
                for (const std::int16_t c : hexa)
                    echec(static_cast<std::size_t>(c));
                return false;
            }
            if (places == 1 && domaine[static_cast<std::size_t>(ou)] != bit)
                attente.emplace_back(ou, bit);
        }
    }
    return true;
}

// Every set of cells of the hexagon against the candidates they share: fewer candidates than
// cells is a contradiction; as many, and the other cells lose them.
bool recherche::hall(const std::vector<std::int16_t> &groupe) {
    std::array<std::int16_t, 6> ouvertes{};
    std::array<std::uint8_t, 6> domaines{};
    unsigned k = 0;
    for (const std::int16_t c : groupe) {
        if (valeur[static_cast<std::size_t>(c)] == 0) {
            ouvertes[k] = c;
            domaines[k++] = domaine[static_cast<std::size_t>(c)];
        }
    }
    if (k < 2)
        return true;
    std::array<std::uint8_t, 64> reunion{};
    const unsigned tous = (1u << k) - 1;
    for (unsigned s = 1; s <= tous; ++s) {
        reunion[s] = static_cast<std::uint8_t>(reunion[s & (s - 1)] |
                                               domaines[static_cast<std::size_t>(std::countr_zero(s))]);
        const int valeurs = nbbits(reunion[s]);
        const int cellules = nbbits(s);
        if (valeurs < cellules) {
            for (unsigned i = 0; i < k; ++i)
                echec(static_cast<std::size_t>(ouvertes[i]));
            return false;
        }
        if (valeurs > cellules || s == tous)
            continue;
        for (unsigned i = 0; i < k; ++i) {
            if ((s & (1u << i)) == 0 && (domaines[i] & reunion[s]) != 0)
                attente.emplace_back(ouvertes[i], static_cast<std::uint8_t>(~reunion[s]));
        }
    }
    return true;
}

bool recherche::echec(std::size_t cell) {
    ++poids[cell];
    touche(cell);
    return false;
}

void recherche::touche(std::size_t cell) {
    if (danstouchees[cell] == 0) {
        danstouchees[cell] = 1;
        touchees.push_back(static_cast<std::int16_t>(cell));
    }
}

// The open cells grouped by the neighbour links between open cells.
std::vector<std::vector<std::int16_t>> recherche::composantes() const {
    std::vector<std::vector<std::int16_t>> parts;
    std::vector<bool> vu(valeur.size(), false);
    for (std::size_t s = 1; s < valeur.size(); ++s) {
        if (vu[s] || valeur[s] != 0)
            continue;
        std::vector<std::int16_t> part{static_cast<std::int16_t>(s)};
        vu[s] = true;
        for (std::size_t k = 0; k < part.size(); ++k) {
            for (const std::int16_t n : liens.voisins[static_cast<std::size_t>(part[k])]) {
                const auto u = static_cast<std::size_t>(n);
                if (vu[u] || valeur[u] != 0)
                    continue;
                vu[u] = true;
                part.push_back(n);
            }
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

bool recherche::premiere(std::vector<std::int16_t> &solution, std::mt19937 *rng, long budget, bool *abandon) {
    hasard = rng;
    if (abandon != nullptr)
        *abandon = false;
    long total = budget > 0 ? budget : -1; // choices left over all the searches; -1: no end
    solution.assign(valeur.begin(), valeur.end());
    for (const std::vector<std::int16_t> &part : composantes()) {
        trouvees = 0;
        bool court = false;
        // Searches that start again with a doubled budget: the failures met so far steer each
        // new start to the hardest place first, where an early wrong choice would cost most.
        for (std::size_t k = 0; k < part.size(); ++k)
            rang[static_cast<std::size_t>(part[k])] = static_cast<int>(k);
        for (long relance = 256 + static_cast<long>(part.size()); trouvees == 0; relance *= 2) {
            borne = true;
            reste = total >= 0 ? std::min(relance, total) : relance;
            const long accorde = reste;
            const repere r = marque();
            explore(part);
            revient(r);
            court = reste < 0;
            if (total >= 0)
                total -= std::min(accorde, accorde - reste);
            if (trouvees == 0 && (!court || total == 0))
                break;
        }
        for (const std::int16_t c : part)
            rang[static_cast<std::size_t>(c)] = -1;
        if (trouvees == 0) {
            if (abandon != nullptr)
                *abandon = court;
            return false;
        }
        for (const std::int16_t c : part)
            solution[static_cast<std::size_t>(c)] = trouvee[static_cast<std::size_t>(c)];
    }
    return true;
}

// The open cell of the part with the fewest candidates for the failures already met there,
// among those the one with the most placed neighbours, the first in the part's order on a tie.
// A fresh cell scores above any other, so only the touched ones are looked at, unless none is
// open: then the first open cell of the part.
std::int16_t recherche::choisit(const std::vector<std::int16_t> &part) {
    std::int16_t choix = 0;
    int moins = 1 << 20;
    for (std::size_t k = 0; k < touchees.size();) {
        const auto at = static_cast<std::size_t>(touchees[k]);
        if (valeur[at] != 0 || fraiche(at)) {
            danstouchees[at] = 0;
            touchees[k] = touchees.back();
            touchees.pop_back();
            continue;
        }
        ++k;
        if (rang[at] < 0)
            continue;
        const int base = nbbits(domaine[at]) * 4096 / poids[at];
        if (base - 12 > moins)
            continue;
        int placees = 0;
        for (const std::int16_t n : liens.voisins[at])
            placees += valeur[static_cast<std::size_t>(n)] != 0 ? 1 : 0;
        const int score = base - placees;
        if (score < moins || (score == moins && rang[at] < rang[static_cast<std::size_t>(choix)])) {
            moins = score;
            choix = static_cast<std::int16_t>(at);
        }
    }
    if (choix != 0)
        return choix;
    for (const std::int16_t i : part)
        if (valeur[static_cast<std::size_t>(i)] == 0)
            return i;
    return 0;
}

// Depth-first search for one solution of a part: the cell chosen as above, so the search grows
// from what is known and turns to where it fails.
void recherche::explore(const std::vector<std::int16_t> &part) {
    const std::int16_t choix = choisit(part);
    if (choix == 0) {
        if (++trouvees == 1)
            trouvee = valeur;
        return;
    }
    if (borne && --reste < 0)
        return;
    std::array<std::int16_t, 6> order = {1, 2, 3, 4, 5, 6};
    if (hasard)
        std::shuffle(order.begin(), order.end(), *hasard);
    for (const std::int16_t v : order) {
        if (trouvees > 0 || epuise())
            break;
        if ((domaine[static_cast<std::size_t>(choix)] & bitde(v)) == 0)
            continue;
        const repere r = marque();
        if (restreint(choix, bitde(v)))
            explore(part);
        revient(r);
    }
}

void recherche::suit(const std::vector<std::int16_t> &known) {
    connu = &known;
    ecarts.clear();
}

// Whether a solution of the current state differs from the known one. While some open cell has
// lost its known value, one of them must take another value: the search branches on the one with
// the fewest candidates. Once none has, the known values of the open cells complete a solution.
bool recherche::autre() {
    std::int16_t choix = 0;
    int moins = 1 << 20;
    for (const std::int16_t i : ecarts) {
        const auto at = static_cast<std::size_t>(i);
        if (valeur[at] != 0)
            continue;
        const int score = nbbits(domaine[at]) * 4096 / poids[at];
        if (score < moins) {
            moins = score;
            choix = i;
        }
    }
    if (choix == 0)
        return true;
    if (borne && --reste < 0)
        return false;
    for (std::int16_t v = 1; v <= 6; ++v) {
        if ((domaine[static_cast<std::size_t>(choix)] & bitde(v)) == 0)
            continue;
        const repere r = marque();
        const bool trouve = restreint(choix, bitde(v)) && autre();
        revient(r);
        if (trouve)
            return true;
        if (epuise())
            return false;
    }
    return false;
}

bool recherche::seule(const std::vector<std::int16_t> &known, long total, bool *abandon) {
    suit(known);
    if (abandon != nullptr)
        *abandon = false;
    // The open cell with the fewest candidates first, with a budget that doubles at each search
    // that runs out and starts small again once a cell is settled: a settled cell keeps its value
    // and shortens the searches around it. The budget grows past any search, so every cell ends
    // settled or some solution differs.
    std::vector<bool> remis(valeur.size(), false);
    long budget = 16;
    for (;;) {
        std::size_t i = 0;
        int moins = 1 << 20;
        for (std::size_t k = 1; k < valeur.size(); ++k) {
            if (valeur[k] != 0 || remis[k])
                continue;
            int score = nbbits(domaine[k]) * 16;
            for (const std::int16_t n : liens.voisins[k])
                score -= valeur[static_cast<std::size_t>(n)] != 0 ? 1 : 0;
            if (score < moins) {
                moins = score;
                i = k;
            }
        }
        if (i == 0) {
            if (std::find(remis.begin(), remis.end(), true) == remis.end())
                return true;
            remis.assign(remis.size(), false);
            continue;
        }
        const auto cell = static_cast<std::int16_t>(i);
        const std::uint8_t sien = bitde(known[i]);
        borne = total > 0 || budget < (1L << 40);
        reste = total > 0 ? std::min(budget, total) : budget;
        const long accorde = reste;
        const repere r = marque();
        const bool differe = restreint(cell, static_cast<std::uint8_t>(~sien)) && autre();
        revient(r);
        if (differe)
            return false;
        if (total > 0) {
            total -= std::min(accorde, accorde - reste);
            if (epuise() && total <= 0) {
                if (abandon != nullptr)
                    *abandon = true;
                return false;
            }
        }
        if (epuise()) {
            remis[i] = true;
            budget *= 2;
        } else {
            restreint(cell, sien);
            remis.assign(remis.size(), false);
            budget = 16;
        }
    }
}

bool recherche::seulesans(const std::vector<std::int16_t> &known, std::int16_t cell, long budget,
                          bool *abandon) {
    suit(known);
    borne = budget > 0;
    reste = budget;
    if (abandon != nullptr)
        *abandon = false;
    if (!restreint(cell, static_cast<std::uint8_t>(~bitde(known[static_cast<std::size_t>(cell)]))))
        return true;
    if (autre())
        return false;
    if (abandon != nullptr)
        *abandon = epuise();
    return !epuise();
}
