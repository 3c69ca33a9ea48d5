#include "solver/gridmaker.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "grid/candidatemasks.h"
#include "grid/clagritiko.h"
#include "solver/liensgrille.h"
#include "solver/notation.h"
#include "solver/raisonneur.h"
#include "solver/recherche.h"

namespace {

constexpr std::size_t storedroom = 151;
constexpr std::int16_t codes[6] = {100, 95, 90, 85, 80, 75};

std::string compacte(const char *path) {
    clatichemin c;
    c.setchemin(path);
    gstring s;
    c.givecompacte(s);
    return s.adr();
}

// Appends item to the texts, opening a new text (that repeats the level item) when it would not fit.
void ajoute(std::vector<std::string> &texts, const std::string &item, const std::string &levelitem) {
    if (texts.empty() || texts.back().size() + item.size() + 1 > storedroom)
        texts.push_back(levelitem.empty() ? std::string() : levelitem + ",");
    texts.back() += item + ",";
}

void ecrittextes(const clagritiko &g, const std::vector<std::int16_t> &val,
                 const std::vector<std::int16_t> &code, std::vector<std::string> &texts) {
    for (const lichati::lxnoeud *p = g.lichemhexas.head; p; p = p->next)
        ajoute(texts, "X" + compacte(p->text.adr()), "");
    for (const std::int16_t c : {120, 100, 95, 90, 85, 80, 75}) {
        const std::string levelitem = "%" + std::to_string(c);
        bool opened = false;
        std::int16_t i = 1;
        for (const lichati::lxnoeud *p = g.lichemcases.head; p; p = p->next, ++i) {
            if (code[static_cast<std::size_t>(i)] != c)
                continue;
            const std::string name = p->text.adr();
            const std::size_t colon = name.find(':');
            const std::string item = compacte(name.substr(0, colon).c_str()) +
                                     (name.substr(colon) == ":AB" ? "W" : "V") +
                                     static_cast<char>('P' + val[static_cast<std::size_t>(i)] - 1) + "K";
            if (!opened) {
                if (texts.empty() || texts.back().size() + levelitem.size() + item.size() + 2 > storedroom)
                    texts.push_back(std::string());
                texts.back() += levelitem + ",";
                opened = true;
            }
            ajoute(texts, item, levelitem);
        }
    }
}

// The figures of each level as the grid model computes its levels from the codes the givens
// carry: givens shown, empty cells settled by singles alone, grade.
void chiffresniveaux(clagritiko &g, const liensgrille &links, const std::vector<std::int16_t> &val,
                     const std::vector<std::int16_t> &code, grillefabriquee &made) {
    const std::size_t n = val.size() - 1;
    for (std::size_t i = 1; i <= n; ++i)
        g.tabcases[i].nivdef = code[i];
    recherche singles(links, true);
    for (std::int16_t level = 1; level <= 7; ++level) {
        g.bonsniveaux(level);
        made.offset = g.declassement;
        const std::int16_t threshold = g.niveaucalcule;
        std::vector<std::int16_t> shown(n + 1, 0);
        for (std::size_t i = 1; i <= n; ++i)
            if (code[i] >= threshold)
                shown[i] = val[i], ++made.givens[level - 1];
        // Empty cells settled by singles alone: a cell left with one value, or a value left with
        // one place in a complete hexagon.
        singles.depart(shown);
        made.settled[level - 1] = static_cast<std::int16_t>(singles.placees() - made.givens[level - 1]);
        // Level 7 exists only when the givens carry both of its codes.
        if (level == 7 && g.niveauaffiche != 7)
            break;
        made.niveaux = level;
        made.notes[level - 1] = resousposition(links, shown).note;
        made.note = made.notes[level - 1];
    }
}

// Whether the givens without cell still make the puzzle asked for: for an ungraded or extreme
// puzzle, one solution (a short search proves it); for a graded one, a solve with no rung harder
// than the grade allows.
bool retirable(recherche &search, raisonneur &solveur, const std::vector<std::int16_t> &givens,
               const std::vector<std::int16_t> &val, std::int16_t cell, std::int16_t note) {
    if (note == 0 || note == notemax)
        return search.depart(givens) && search.seulesans(val, cell, 100);
    std::vector<etape> steps;
    solveur.depart(givens);
    return solveur.resous(steps, plafonddenote(note)) == issue::resolue;
}

} // namespace

bool fabriquegrille(const lichati &shape, std::uint32_t seed, grillefabriquee &made, std::int16_t note,
                    const std::atomic<bool> *arret) {
    const auto arrete = [arret] { return arret != nullptr && arret->load(std::memory_order_relaxed); };
    globinitticalcul();
    clagritiko g;
    g.setfromgrivecdef(shape);
    g.debutdaffichagrille();
    g.fautdeslistescasautour();
    const liensgrille links(g);
    recherche search(links);
    raisonneur solveur(links);
    const std::size_t n = static_cast<std::size_t>(g.nbcases);
    std::mt19937 rng(seed);
    // Each try draws on from the same generator, so a seed names one puzzle on any machine.
    for (int essai = 0; essai < (note == 0 ? 1 : essaisgrade); ++essai) {
        std::vector<std::int16_t> val;
        if (n == 0 || !search.depart(std::vector<std::int16_t>(n + 1, 0)) || !search.premiere(val, &rng, 1000000))
            return false;

        std::vector<std::int16_t> order;
        for (std::int16_t i = 1; i <= g.nbcases; ++i)
            order.push_back(i);
        std::shuffle(order.begin(), order.end(), rng);
        std::vector<std::int16_t> givens = val;
        std::vector<std::int16_t> removed;
        for (const std::int16_t i : order) {
            if (arrete())
                return false;
            const auto at = static_cast<std::size_t>(i);
            givens[at] = 0;
            // A search that runs out of its budget keeps the given: uniqueness is never assumed. A
            // small budget keeps the grid one that a short search proves unique, so checking it
            // stays quick.
            if (retirable(search, solveur, givens, val, i, note))
                removed.push_back(i);
            else
                givens[at] = val[at];
        }

        std::vector<std::int16_t> code(n + 1, 0);
        for (std::size_t i = 1; i <= n; ++i)
            code[i] = givens[i] != 0 ? 120 : 0;
        const std::size_t slice = std::max<std::size_t>(1, n / 15);
        std::reverse(removed.begin(), removed.end());
        for (std::size_t k = 0; k < removed.size() && k / slice < 6; ++k)
            code[static_cast<std::size_t>(removed[k])] = codes[k / slice];

        made = grillefabriquee();
        ecrittextes(g, val, code, made.texts);
        made.cells = g.nbcases;
        made.complete = g.nbhexacomplets;
        made.partial = g.nbhexapartiels;
        made.holes = g.licasestrous.effectif();
        chiffresniveaux(g, links, val, code, made);
        if (note == 0 || gradue(made, note))
            return true;
    }
    return false;
}

bool gradue(const grillefabriquee &made, std::int16_t note) {
    if (made.note != note)
        return false;
    for (std::int16_t level = 1; level <= made.niveaux; ++level) {
        if (made.notes[level - 1] == 0 || (level > 1 && made.notes[level - 1] < made.notes[level - 2]))
            return false;
    }
    return true;
}
