/*
 * Runs a clause-learning search over six boolean variables per cell, "cell c holds v", with
 * literal 2x for "holds" and 2x+1 for "does not". depart builds the clauses and the level-0 facts;
 * restreint, question and exclut then adjust them at level 0. poursuit drives everything: propage
 * assigns what the clauses and the built-in cell rules force. A conflict goes through analyse,
 * revient and a learnt clause; otherwise a new level starts with a hypothesis or with choisit's
 * literal. trace, valeur, niveau and raison are shared by all steps, as are the per-cell bucket
 * lists and the activity heap that pick cells.
 */
#include "solver/recherchesat.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// The Luby sequence 1, 1, 2, 1, 1, 2, 4, ...: the failures between two fresh starts, in units.
long luby(long i) {
    // Finds the smallest complete tree of size 2^k - 1 that covers index i, then descends into the
    // subtree holding i. Example: i = 3 grows taille to 7 (puissance 2), then 3 (puissance 1, i
    // 0), then 1 (puissance 0), and answers 1.
    long taille = 1;
    long puissance = 0;
    while (taille < i + 1) {
        ++puissance;
        taille = 2 * taille + 1;
    }
    while (taille - 1 != i) {
        taille = (taille - 1) >> 1;
        --puissance;
        i = i % taille;
    }
    return 1L << puissance;
}

// A restart comes after luby(k) * 100 failures, so the first comes after 100.
constexpr long uniterelance = 100;
// The variable bump increment is divided by this at each failure, so later bumps outweigh earlier
// ones by about 5% per failure.
constexpr double declin = 0.95;
// The same growth for learnt clause activity, slower at 0.1% per failure.
constexpr float declinclause = 0.999f;

} // namespace

recherchesat::recherchesat(const liensgrille &links) : liens(links) {}

// Needs at least two literals, since both lits[0] and lits[1] are watched; each watcher's guard is
// the other watched literal. Callers handle single literals with fait or pose instead. Answers the
// clause's index.
std::int32_t recherchesat::ajouteclause(const std::vector<litteral> &lits, bool learnt) {
    const auto c = static_cast<std::int32_t>(debut.size());
    debut.push_back(static_cast<std::uint32_t>(litteraux.size()));
    taille.push_back(static_cast<std::uint32_t>(lits.size()));
    litteraux.insert(litteraux.end(), lits.begin(), lits.end());
    activiteclause.push_back(0);
    apprise.push_back(learnt ? 1 : 0);
    effacee.push_back(0);
    veille[static_cast<std::size_t>(lits[0])].push_back({c, lits[1]});
    veille[static_cast<std::size_t>(lits[1])].push_back({c, lits[0]});
    if (learnt)
        ++apprises;
    return c;
}

// The cell in the bucket of its values left, or in none once it holds one.
void recherchesat::range(std::size_t cell) {
    // The wanted bucket is -1 for a cell that holds a value, else its count of open values, 0..6,
    // which indexes the seven heads.
    const std::int32_t voulu = tenue[cell] != 0 ? -1 : ouvertes[cell];
    if (seau[cell] == voulu)
        return;
    const auto c = static_cast<std::int32_t>(cell);
    // Unlinks the cell from its current bucket; with no predecessor it was that bucket's head.
    if (seau[cell] >= 0) {
        const std::int32_t p = precedente[cell];
        const std::int32_t s = suivante[cell];
        if (p >= 0)
            suivante[static_cast<std::size_t>(p)] = s;
        else
            tetes[static_cast<std::size_t>(seau[cell])] = s;
        if (s >= 0)
            precedente[static_cast<std::size_t>(s)] = p;
    }
    seau[cell] = voulu;
    // Pushes the cell at the head of its new bucket, so the most recently filed cell is met first.
    if (voulu >= 0) {
        const std::int32_t t = tetes[static_cast<std::size_t>(voulu)];
        precedente[cell] = -1;
        suivante[cell] = t;
        if (t >= 0)
            precedente[static_cast<std::size_t>(t)] = c;
        tetes[static_cast<std::size_t>(voulu)] = c;
    }
}

void recherchesat::pose(litteral l, std::int32_t why) {
    const std::int32_t x = variable(l);
    const auto at = static_cast<std::size_t>(x);
    // An even literal sets the variable to 1, an odd one to -1; the level is the number of levels
    // opened so far.
    valeur[at] = (l & 1) != 0 ? -1 : 1;
    niveau[at] = niveauactuel();
    raison[at] = why;
    trace.push_back(l);
    const std::size_t cell = cellulede(x);
    // Every assigned variable of the cell, true or false, lowers its count of open values. Only a
    // true one marks the cell as held and records its value: variable 13 is cell 3, value 13 % 6 +
    // 1 = 2.
    --ouvertes[cell];
    if ((l & 1) == 0) {
        tenue[cell] = 1;
        ++tenues;
        derniere[cell] = static_cast<std::int8_t>(x % 6 + 1);
    }
    range(cell);
}

// l made true because cause is: the two-literal clause "not cause or l", kept as its literal.
bool recherchesat::implique(litteral l, litteral cause) {
    // When l is already false, the conflict is the two literals l and "not cause", both false now.
    // Otherwise the reason is stored as -2 - cause, always -2 or less, which raisonde turns back
    // into cause.
    const std::int8_t v = vaut(l);
    if (v > 0)
        return true;
    if (v < 0) {
        conflit.assign({l, contraire(cause)});
        return false;
    }
    pose(l, -2 - cause);
    return true;
}

bool recherchesat::propage() {
    // tete is the first trace entry not yet propagated; entries before it have been processed.
    while (tete < trace.size()) {
        const litteral p = trace[tete++];
        // These constraints have no stored clauses. x % 6 is the value's index, and base is the
        // cell's first variable. Neighbour cells from liens.voisins are numbered from 1, hence b -
        // 1.
        if ((p & 1) == 0) {
            // The cell holds the value: it holds no other, and no cell it constrains holds it.
            const std::int32_t x = variable(p);
            const std::int32_t base = x - x % 6;
            for (std::int32_t w = base; w < base + 6; ++w)
                if (w != x && !implique(2 * w + 1, p))
                    return false;
            const std::int32_t v = x % 6;
            for (const std::int16_t b : liens.voisins[cellulede(x)])
                if (!implique(2 * ((b - 1) * 6 + v) + 1, p))
                    return false;
        }
        // The watchers of the literal that has just turned false; the loop compacts them in place,
        // copying the kept ones from i down to j.
        const litteral faux = contraire(p);
        std::vector<veilleur> &ws = veille[static_cast<std::size_t>(faux)];
        std::size_t i = 0;
        std::size_t j = 0;
        bool echec = false;
        while (i < ws.size()) {
            const veilleur w = ws[i++];
            // Watchers of deleted clauses are dropped here, by not being copied, rather than when
            // reduit deletes the clause.
            if (effacee[static_cast<std::size_t>(w.clause)] != 0)
                continue;
            if (vaut(w.garde) > 0) {
                ws[j++] = w;
                continue;
            }
            litteral *lits = &litteraux[debut[static_cast<std::size_t>(w.clause)]];
            const std::uint32_t n = taille[static_cast<std::size_t>(w.clause)];
            // Puts the false literal in slot 1, so slot 0 is the clause's other watched literal.
            if (lits[0] == faux)
                std::swap(lits[0], lits[1]);
            const veilleur nouveau{w.clause, lits[0]};
            // The other watched literal is true: the clause stays watched here, now guarded by
            // that literal.
            if (lits[0] != w.garde && vaut(lits[0]) > 0) {
                ws[j++] = nouveau;
                continue;
            }
            bool ailleurs = false;
            // Looks for a literal that is not false to watch instead. It moves into slot 1 and
            // gets the watcher, faux moves to slot k, and this list no longer keeps the watcher.
            for (std::uint32_t k = 2; k < n; ++k) {
                if (vaut(lits[k]) >= 0) {
                    lits[1] = lits[k];
                    lits[k] = faux;
                    veille[static_cast<std::size_t>(lits[1])].push_back(nouveau);
                    ailleurs = true;
                    break;
                }
            }
            if (ailleurs)
                continue;
            // No replacement was found: every other literal is false, so the clause is either a
            // conflict or forces lits[0].
            ws[j++] = nouveau;
            if (vaut(lits[0]) < 0) {
                conflit.assign(lits, lits + n);
                echec = true;
                // Copies the watchers not yet visited, so the resize below does not lose them.
                while (i < ws.size())
                    ws[j++] = ws[i++];
            } else {
                pose(lits[0], w.clause);
            }
        }
        ws.resize(j);
        if (echec)
            return false;
    }
    return true;
}

// The literals that made var's value, all false: those of its clause but its own.
void recherchesat::raisonde(std::int32_t var, std::vector<litteral> &out) const {
    // Clause reasons hold their implied literal in slot 0, both from propagation and from
    // learning, so the rest are the false causes. Choices and facts (-1) have none. For -2 - cause
    // the single cause is "not cause", which is false.
    out.clear();
    const std::int32_t r = raison[static_cast<std::size_t>(var)];
    if (r >= 0) {
        const litteral *lits = &litteraux[debut[static_cast<std::size_t>(r)]];
        out.assign(lits + 1, lits + taille[static_cast<std::size_t>(r)]);
    } else if (r <= -2) {
        out.push_back(contraire(-2 - r));
    }
}

void recherchesat::monte(std::int32_t var) {
    const auto at = static_cast<std::size_t>(var);
    // The cell's heap entry is moved to match its raised activity. When either value passes 1e100,
    // both arrays and the increment are scaled by 1e-100, so their ratios stay the same.
    activite[at] += increment;
    activitecase[cellulede(var)] += increment;
    actives.releve(static_cast<std::int32_t>(cellulede(var)));
    if (activite[at] > 1e100 || activitecase[cellulede(var)] > 1e100) {
        for (double &a : activite)
            a *= 1e-100;
        for (double &a : activitecase)
            a *= 1e-100;
        increment *= 1e-100;
    }
}

// The clause learnt from the conflict: the literals below the current level that led to it, and
// the one literal of this level that all its paths go through; answers the level to go back to.
std::int32_t recherchesat::analyse() {
    // Slot 0 is kept for the asserting literal. chemins counts the marked literals of the current
    // level not yet resolved. Level-0 literals are skipped because they are false in every search.
    apprendre.assign(1, 0);
    std::vector<litteral> lits = conflit;
    std::int32_t chemins = 0;
    litteral p = -1;
    std::size_t index = trace.size();
    for (;;) {
        for (const litteral q : lits) {
            const std::int32_t x = variable(q);
            const auto at = static_cast<std::size_t>(x);
            if (vu[at] != 0 || niveau[at] == 0)
                continue;
            vu[at] = 1;
            monte(x);
            if (niveau[at] >= niveauactuel())
                ++chemins;
            else
                apprendre.push_back(q);
        }
        // Walks back the trace to the latest marked literal. When no other path of this level is
        // left, that literal is the one all paths cross, and its negation becomes apprendre[0].
        do {
            p = trace[--index];
        } while (vu[static_cast<std::size_t>(variable(p))] == 0);
        vu[static_cast<std::size_t>(variable(p))] = 0;
        if (--chemins == 0)
            break;
        const std::int32_t r = raison[static_cast<std::size_t>(variable(p))];
        // Only learnt clauses gain activity, with the same rescaling scheme as monte but at 1e20.
        if (r >= 0 && apprise[static_cast<std::size_t>(r)] != 0) {
            activiteclause[static_cast<std::size_t>(r)] += incrementclause;
            if (activiteclause[static_cast<std::size_t>(r)] > 1e20f) {
                for (float &a : activiteclause)
                    a *= 1e-20f;
                incrementclause *= 1e-20f;
            }
        }
        raisonde(variable(p), lits);
    }
    apprendre[0] = contraire(p);

    // The literals that others of the clause imply are left out.
    avider.clear();
    std::uint32_t niveaux = 0;
    for (std::size_t i = 1; i < apprendre.size(); ++i) {
        avider.push_back(variable(apprendre[i]));
        niveaux |= 1u << (niveau[static_cast<std::size_t>(variable(apprendre[i]))] & 31);
    }
    std::size_t j = 1;
    for (std::size_t i = 1; i < apprendre.size(); ++i) {
        const std::int32_t x = variable(apprendre[i]);
        // Choices and facts have no reason and are always kept.
        if (raison[static_cast<std::size_t>(x)] == -1 || !redondant(apprendre[i], niveaux))
            apprendre[j++] = apprendre[i];
    }
    apprendre.resize(j);
    for (const std::int32_t x : avider)
        vu[static_cast<std::size_t>(x)] = 0;

    // A single literal means a level-0 fact, so the search goes back to level 0.
    if (apprendre.size() == 1)
        return 0;
    // Moves the literal of the highest level to slot 1, so it is watched, and goes back to that
    // level. After revient only apprendre[0] is open, and the clause forces it.
    std::size_t plushaut = 1;
    for (std::size_t i = 2; i < apprendre.size(); ++i)
        if (niveau[static_cast<std::size_t>(variable(apprendre[i]))] >
            niveau[static_cast<std::size_t>(variable(apprendre[plushaut]))])
            plushaut = i;
    std::swap(apprendre[1], apprendre[plushaut]);
    return niveau[static_cast<std::size_t>(variable(apprendre[1]))];
}

// Whether l's value follows from literals of the learnt clause alone.
bool recherchesat::redondant(litteral l, std::uint32_t niveaux) {
    // Follows reasons depth-first. A cause fails when it is a choice, or when its level's bit is
    // not in niveaux. On failure, only the marks this call added, past haut, are undone. Marks
    // from a successful call stay, so later calls stop at those variables at once.
    pileanalyse.assign(1, l);
    const std::size_t haut = avider.size();
    while (!pileanalyse.empty()) {
        const litteral q = pileanalyse.back();
        pileanalyse.pop_back();
        raisonde(variable(q), causes);
        for (const litteral c : causes) {
            const auto at = static_cast<std::size_t>(variable(c));
            if (vu[at] != 0 || niveau[at] == 0)
                continue;
            if (raison[at] != -1 && ((1u << (niveau[at] & 31)) & niveaux) != 0) {
                vu[at] = 1;
                pileanalyse.push_back(c);
                avider.push_back(variable(c));
                continue;
            }
            for (std::size_t k = haut; k < avider.size(); ++k)
                vu[static_cast<std::size_t>(avider[k])] = 0;
            avider.resize(haut);
            return false;
        }
    }
    return true;
}

void recherchesat::revient(std::int32_t niveauvise) {
    // debutsniveaux[k] is the trace length when level k + 1 opened. For example, from level 3 to
    // level 1, everything from debutsniveaux[1] onward is undone.
    if (niveauactuel() <= niveauvise)
        return;
    const auto depuis = static_cast<std::size_t>(debutsniveaux[static_cast<std::size_t>(niveauvise)]);
    for (std::size_t k = trace.size(); k > depuis; --k) {
        const litteral l = trace[k - 1];
        const auto x = static_cast<std::size_t>(variable(l));
        // niveau is left as it is, and derniere keeps the cell's last value for choisit. A cell
        // that loses its value goes back into the heap and into its bucket.
        valeur[x] = 0;
        raison[x] = -1;
        const std::size_t cell = cellulede(variable(l));
        ++ouvertes[cell];
        if ((l & 1) == 0) {
            tenue[cell] = 0;
            --tenues;
            actives.ajoute(static_cast<std::int32_t>(cell));
        }
        range(cell);
    }
    trace.resize(depuis);
    tete = depuis;
    debutsniveaux.resize(static_cast<std::size_t>(niveauvise));
}

// Half the learnt clauses go, the least used in recent failures first; two-literal ones and those
// that are the reason of a value stay.
void recherchesat::reduit() {
    // A learnt clause that is a current reason is kept. The literal it implied is in slot 0, so
    // checking that one variable's reason is enough.
    std::vector<std::int32_t> candidates;
    for (std::size_t c = 0; c < debut.size(); ++c) {
        if (apprise[c] == 0 || effacee[c] != 0 || taille[c] <= 2)
            continue;
        const auto x = static_cast<std::size_t>(variable(litteraux[debut[c]]));
        if (valeur[x] != 0 && raison[x] == static_cast<std::int32_t>(c))
            continue;
        candidates.push_back(static_cast<std::int32_t>(c));
    }
    // Sorts by activity, least active first; the stable sort leaves equal activities in index
    // order. With 7 candidates, 3 are deleted. Deleting only sets a flag, and the literals stay
    // stored.
    std::stable_sort(candidates.begin(), candidates.end(), [this](std::int32_t a, std::int32_t b) {
        return activiteclause[static_cast<std::size_t>(a)] < activiteclause[static_cast<std::size_t>(b)];
    });
    for (std::size_t k = 0; k < candidates.size() / 2; ++k) {
        effacee[static_cast<std::size_t>(candidates[k])] = 1;
        --apprises;
    }
}

// The cell to choose in: looking for any solution, the open cell with the fewest values left, the
// most met in failures among them (a first solution is found where the grid is tightest);
// asking about a cell, the open cell most met in failures, so that a proof stays where it is hard
// instead of filling the rest of the grid between two failures. -1 when every cell holds a value.
std::int32_t recherchesat::caseachoisir() {
    // Scans buckets from 0 values left upward and stops after the first bucket that is not empty.
    // In it, the strictly highest activity wins, and on ties the cell met first in the list.
    if (hypotheses.empty()) {
        std::int32_t cell = -1;
        for (std::size_t b = 0; b < tetes.size() && cell < 0; ++b) {
            for (std::int32_t c = tetes[b]; c >= 0; c = suivante[static_cast<std::size_t>(c)])
                if (cell < 0 ||
                    activitecase[static_cast<std::size_t>(c)] > activitecase[static_cast<std::size_t>(cell)])
                    cell = c;
        }
        return cell;
    }
    // Cells that came to hold a value stay in actives until they reach its top; they are removed
    // there.
    while (!actives.estvide() && tenue[static_cast<std::size_t>(actives.sommet())] != 0)
        actives.retiresommet();
    return actives.estvide() ? -1 : actives.sommet();
}

// The choice: in caseachoisir()'s cell, the guide's value, else the value it held in the fullest
// position met, else the value it held last, else the one its class's cells around it hold most,
// else its value in the filling of period 3 of the givens, else the value most met in failures.
// -1 when every cell holds a value.
recherchesat::litteral recherchesat::choisit() {
    const std::int32_t cell = caseachoisir();
    if (cell < 0)
        return -1;
    const auto at = static_cast<std::size_t>(cell);
    // Cells are numbered from 1, so the cell's variables start at (cell - 1) * 6. Each tried value
    // v from 1 to 6 maps to the literal 2 * (base + v - 1), "holds".
    const std::int32_t base = (cell - 1) * 6;
    if (guide != nullptr && at < guide->size()) {
        const std::int32_t v = (*guide)[at];
        if (v >= 1 && v <= 6 && valeur[static_cast<std::size_t>(base + v - 1)] == 0)
            return 2 * (base + v - 1);
    }
    // The value it held when the search came nearest a solution: the cells filled then agreed.
    if (const std::int32_t v = cible[at]; v >= 1 && valeur[static_cast<std::size_t>(base + v - 1)] == 0)
        return 2 * (base + v - 1);
    // The value it held last, as the search's latest attempt at this part of the grid left it.
    if (const std::int32_t v = derniere[at]; v >= 1 && valeur[static_cast<std::size_t>(base + v - 1)] == 0)
        return 2 * (base + v - 1);
    // voix counts, for each value, the cells of liens.semblables that hold it.
    int voix[6] = {};
    for (const std::int16_t o : liens.semblables[at])
        for (std::int32_t v = 0; v < 6; ++v)
            if (valeur[static_cast<std::size_t>((o - 1) * 6 + v)] > 0)
                ++voix[v];
    const std::int8_t classe = liens.classes[at];
    const std::int32_t periodique = classe >= 0 ? periode[static_cast<std::size_t>(classe)] : -1;
    std::int32_t choix = -1;
    // Most votes win. On equal votes the periodic value wins and is never displaced afterwards;
    // otherwise the higher variable activity wins. Example: votes 2 for values 0 and 3, periodic
    // value 3: value 0 is taken first, then replaced by 3.
    for (std::int32_t v = 0; v < 6; ++v) {
        const auto x = static_cast<std::size_t>(base + v);
        if (valeur[x] != 0)
            continue;
        if (choix < 0 || voix[v] > voix[choix]) {
            choix = v;
            continue;
        }
        if (voix[v] < voix[choix] || choix == periodique)
            continue;
        if (v == periodique || activite[x] > activite[static_cast<std::size_t>(base + choix)])
            choix = v;
    }
    return 2 * (base + choix);
}

void recherchesat::depart(const std::vector<std::uint8_t> &domaines,
                          const std::vector<std::int16_t> *guidage) {
    // Cells are numbered 1..cellules, which leaves voisins[0] and every per-cell slot 0 unused.
    cellules = liens.voisins.size() - 1;
    const std::size_t variables = cellules * 6;
    guide = guidage;
    fin = verdict::inconnu;
    contradictoire = false;
    hypotheses.clear();
    trouvee.clear();
    litteraux.clear();
    debut.clear();
    taille.clear();
    activiteclause.clear();
    apprise.clear();
    effacee.clear();
    apprises = 0;
    veille.assign(2 * variables, {});
    valeur.assign(variables, 0);
    niveau.assign(variables, 0);
    raison.assign(variables, -1);
    trace.clear();
    debutsniveaux.clear();
    tete = 0;
    ouvertes.assign(cellules + 1, 6);
    tenue.assign(cellules + 1, 0);
    derniere.assign(cellules + 1, 0);
    cible.assign(cellules + 1, 0);
    tenues = 0;
    plustenues = 0;
    seau.assign(cellules + 1, -1);
    tetes.fill(-1);
    suivante.assign(cellules + 1, -1);
    precedente.assign(cellules + 1, -1);
    activite.assign(variables, 0);
    activitecase.assign(cellules + 1, 0);
    increment = 1;
    incrementclause = 1;
    echecs = 0;
    relances = 0;
    // luby(0) is 1, so the first restart comes after 100 failures.
    avantrelance = luby(0) * uniterelance;
    vu.assign(variables, 0);

    // Until failures say otherwise, the first cells chosen among equals are met breadth-first
    // from cell 1, so that the filled cells grow as one region.
    std::vector<std::int32_t> largeur;
    // Breadth-first over each part of the neighbour graph in turn. The seed activities fall from
    // 1e-3 in visit order, all below the first bump of 1. With 4 cells they are 1e-3, 7.5e-4, 5e-4
    // and 2.5e-4.
    std::vector<std::uint8_t> atteinte(cellules + 1, 0);
    for (std::size_t source = 1; source <= cellules; ++source) {
        if (atteinte[source] != 0)
            continue;
        atteinte[source] = 1;
        largeur.push_back(static_cast<std::int32_t>(source));
        for (std::size_t k = largeur.size() - 1; k < largeur.size(); ++k) {
            for (const std::int16_t b : liens.voisins[static_cast<std::size_t>(largeur[k])]) {
                if (atteinte[static_cast<std::size_t>(b)] == 0) {
                    atteinte[static_cast<std::size_t>(b)] = 1;
                    largeur.push_back(b);
                }
            }
        }
    }
    for (std::size_t k = 0; k < largeur.size(); ++k)
        activitecase[static_cast<std::size_t>(largeur[k])] =
            1e-3 * static_cast<double>(largeur.size() - k) / static_cast<double>(largeur.size());
    actives.vide(cellules);
    // Filed in reverse, so the first cell visited ends up at the head of bucket 6.
    for (std::size_t k = largeur.size(); k > 0; --k) {
        range(static_cast<std::size_t>(largeur[k - 1]));
        actives.ajoute(largeur[k - 1]);
    }

    // Each cell holds one of its candidates; each complete hexagon holds each value.
    std::vector<litteral> faits;
    std::vector<litteral> lits;
    for (std::size_t c = 1; c <= cellules; ++c) {
        // A missing entry counts as no candidate at all, which makes the candidates contradictory.
        const unsigned d = c < domaines.size() ? domaines[c] & 63u : 0u;
        lits.clear();
        for (std::int32_t v = 0; v < 6; ++v) {
            const litteral l = 2 * (static_cast<std::int32_t>(c - 1) * 6 + v);
            // An excluded value becomes the fact "does not hold". A lone candidate becomes a fact.
            // Two or more form a clause.
            if ((d & (1u << v)) != 0)
                lits.push_back(l);
            else
                faits.push_back(l + 1);
        }
        if (lits.empty()) {
            contradictoire = true;
            fin = verdict::aucune;
            return;
        }
        if (lits.size() == 1)
            faits.push_back(lits[0]);
        else
            ajouteclause(lits, false);
    }
    // For each hexagon and each value, one clause says at least one of its six cells holds that
    // value.
    for (const std::array<std::int16_t, 6> &hexa : liens.hexagones) {
        for (std::int32_t v = 0; v < 6; ++v) {
            lits.clear();
            for (const std::int16_t c : hexa)
                lits.push_back(2 * ((c - 1) * 6 + v));
            ajouteclause(lits, false);
        }
    }
    // The learnt clause cap starts at a third of the clauses so far plus 5000, and poursuit raises
    // it by 10% after each reduction.
    plafondappris = static_cast<double>(debut.size()) / 3 + 5000;

    // The filling of period 3 that agrees with the most cells of one candidate.
    std::array<std::array<int, 6>, 6> accords{};
    for (std::size_t c = 1; c <= cellules && c < domaines.size(); ++c) {
        const unsigned d = domaines[c] & 63u;
        if (liens.classes[c] >= 0 && d != 0 && (d & (d - 1)) == 0)
            ++accords[static_cast<std::size_t>(liens.classes[c])]
                     [static_cast<std::size_t>(std::countr_zero(d))];
    }
    // Tries all 720 assignments of values to classes. The strict comparison keeps the first of
    // them, in permutation order, on ties.
    std::array<std::int32_t, 6> essai = {0, 1, 2, 3, 4, 5};
    int meilleur = -1;
    do {
        int n = 0;
        for (std::size_t k = 0; k < 6; ++k)
            n += accords[k][static_cast<std::size_t>(essai[k])];
        if (n > meilleur) {
            meilleur = n;
            periode = essai;
        }
    } while (std::next_permutation(essai.begin(), essai.end()));
    // Facts are only assigned here; they propagate at the next poursuit.
    for (const litteral l : faits)
        fait(l);
}

// l holds in every solution: a fact of level 0.
void recherchesat::fait(litteral l) {
    // A fact already false makes the candidates contradictory for good; a fact already true is
    // skipped. Callers are at level 0, so the fact lands on level 0.
    if (vaut(l) < 0) {
        contradictoire = true;
        fin = verdict::aucune;
    } else if (vaut(l) == 0) {
        pose(l, -1);
    }
}

void recherchesat::restreint(const std::vector<std::uint8_t> &domaines) {
    // Goes back to level 0 first, so the new facts hold in every later search.
    revient(0);
    for (std::size_t c = 1; c <= cellules && c < domaines.size(); ++c)
        for (std::int32_t v = 0; v < 6; ++v)
            if ((domaines[c] & (1u << v)) == 0)
                fait(2 * (static_cast<std::int32_t>(c - 1) * 6 + v) + 1);
}

void recherchesat::question(std::size_t cell, std::uint8_t ecartees,
                            const std::vector<std::int16_t> *guidage) {
    revient(0);
    guide = guidage;
    trouvee.clear();
    // The contradiction flag survives every question, so each later question answers no solution.
    fin = contradictoire ? verdict::aucune : verdict::inconnu;
    hypotheses.clear();
    // Each value in ecartees becomes a "does not hold" hypothesis. Cell 0 or a cell out of range
    // leaves none, which asks for any solution.
    if (cell >= 1 && cell <= cellules)
        for (std::int32_t v = 0; v < 6; ++v)
            if ((ecartees & (1u << v)) != 0)
                hypotheses.push_back(2 * (static_cast<std::int32_t>(cell - 1) * 6 + v) + 1);
}

void recherchesat::exclut(const std::vector<std::int16_t> &connue) {
    revient(0);
    std::vector<litteral> lits;
    // Builds the clause "some cell differs". Literals already false at level 0 are left out. One
    // already true means the clause already holds, so nothing is added.
    for (std::size_t c = 1; c <= cellules && c < connue.size(); ++c) {
        const std::int32_t v = connue[c];
        if (v < 1 || v > 6)
            continue;
        const litteral l = 2 * (static_cast<std::int32_t>(c - 1) * 6 + v - 1) + 1;
        if (vaut(l) == 0)
            lits.push_back(l);
        else if (vaut(l) > 0)
            return; // already differs at level 0
    }
    // No literal left, including when connue names no value: no other solution exists.
    if (lits.empty()) {
        contradictoire = true;
        fin = verdict::aucune;
    } else if (lits.size() == 1) {
        fait(lits[0]);
    } else {
        ajouteclause(lits, false);
    }
}

recherchesat::verdict recherchesat::poursuit(long plusechecs) {
    // -1 means no limit, since echecs only counts up from 0.
    const long limite = plusechecs > 0 ? echecs + plusechecs : -1;
    while (fin == verdict::inconnu) {
        if (!propage()) {
            // A conflict at level 0 involves no choice or hypothesis, so the candidates have no
            // solution at all.
            if (niveauactuel() == 0) {
                contradictoire = true;
                fin = verdict::aucune;
                break;
            }
            // Snapshots the values held whenever a conflict finds more held cells than any before.
            if (tenues > plustenues) {
                plustenues = tenues;
                for (std::size_t c = 1; c <= cellules; ++c)
                    cible[c] = tenue[c] != 0 ? derniere[c] : 0;
            }
            const std::int32_t retour = analyse();
            revient(retour);
            // A single learnt literal is a fact, posed after revient has gone back to level 0.
            if (apprendre.size() == 1) {
                pose(apprendre[0], -1);
            } else {
                const std::int32_t c = ajouteclause(apprendre, true);
                pose(apprendre[0], c);
            }
            increment /= declin;
            incrementclause /= declinclause;
            ++echecs;
            // A restart goes back to level 0 and keeps the learnt clauses; the hypothesis levels
            // are opened again in order.
            if (--avantrelance <= 0) {
                avantrelance = luby(++relances) * uniterelance;
                revient(0);
            }
            // The cap grows with the trace size, so deep positions allow more learnt clauses.
            if (static_cast<double>(apprises) >= plafondappris + static_cast<double>(trace.size())) {
                reduit();
                plafondappris *= 1.1;
            }
            // The state is left mid-search, and the next call goes on from it.
            if (echecs == limite)
                return verdict::inconnu;
            continue;
        }
        // The question's literals first, each on a level of its own: one found false answers it.
        if (static_cast<std::size_t>(niveauactuel()) < hypotheses.size()) {
            const litteral h = hypotheses[static_cast<std::size_t>(niveauactuel())];
            if (vaut(h) < 0) {
                fin = verdict::aucune;
                break;
            }
            debutsniveaux.push_back(static_cast<std::int32_t>(trace.size()));
            if (vaut(h) == 0)
                pose(h, -1);
            continue;
        }
        const litteral l = choisit();
        if (l < 0) {
            // Variable x belongs to cell x / 6 + 1 and holds value x % 6 + 1.
            trouvee.assign(cellules + 1, 0);
            for (std::size_t x = 0; x < valeur.size(); ++x)
                if (valeur[x] > 0)
                    trouvee[x / 6 + 1] = static_cast<std::int16_t>(x % 6 + 1);
            fin = verdict::solution;
            break;
        }
        // Each choice opens a new level and has no reason (-1).
        debutsniveaux.push_back(static_cast<std::int32_t>(trace.size()));
        pose(l, -1);
    }
    return fin;
}
