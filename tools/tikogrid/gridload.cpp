/*
 * Loads a grid into a page as the game's first display does, reads the options that choose the
 * level and play state, and prints the loaded page. takemodeloptions relies on readlevel. It
 * leaves level 0 and state null when an option is absent, and chargepremieraffichage then skips
 * those steps. ecritmodele reads only what a prior chargepremieraffichage has put into the page.
 */
#include "tools/tikogrid/gridload.h"

#include <cstring>
#include <string>

#include "grid/candidatemasks.h"

void chargepremieraffichage(clagripagebase &page, const char *name, const lichati &lines, std::int16_t level,
                            const char *state) {
    globinitticalcul();
    page.setnom(name);
    // Clearing first lets the same page be reloaded, once per level in notesdesniveaux, without
    // the lines piling up.
    page.lignesdef.clear();
    for (const lichati::lxnoeud *p = lines.head; p; p = p->next)
        page.lignesdef.padd(p->text.adr());
    page.niveaupage = 100;
    page.anglepage = 0;
    page.taillecase = 40;
    page.metgrillenhexa();
    if (level != 0)
        page.setnidem(level);
    page.ajustepossicase();
    if (state != nullptr)
        page.setactudatabis(state);
    page.debutdaffichagrille();
    page.ajustepossicase();
}

bool readlevel(const char *text, std::int16_t &level) {
    // Exactly one digit from 1 to 7: "0", "8" and "07" are refused.
    if (text[0] < '1' || text[0] > '7' || text[1] != 0)
        return false;
    level = static_cast<std::int16_t>(text[0] - '0');
    return true;
}

bool takemodeloptions(int argc, char **argv, int at, std::int16_t &level, const char *&state) {
    // Options come in pairs, so a lone trailing word fails. The level == 0 and state == nullptr
    // tests make a repeated option fail, so the caller must start with 0 and null. Example:
    // "--level 3 --level 4" fails on the second pair because level is already 3.
    for (; at < argc; at += 2) {
        if (at + 1 >= argc)
            return false;
        if (std::strcmp(argv[at], "--level") == 0 && level == 0 && readlevel(argv[at + 1], level))
            continue;
        if (std::strcmp(argv[at], "--state") == 0 && state == nullptr) {
            state = argv[at + 1];
            continue;
        }
        return false;
    }
    return true;
}

void ecritmodele(std::FILE *out, const clagripagebase &page) {
    std::int16_t i = 1;
    // Walks the cell names and the cell indices together, starting at 1, and stops at whichever
    // ends first.
    for (const lichati::lxnoeud *p = page.lichemcases.head; p && page.estcase(i); p = p->next, ++i) {
        const structcase &c = page.tabcases[static_cast<std::size_t>(i)];
        std::string voisins;
        // Twelve neighbour slots; 0 marks an empty one. Each neighbour is printed followed by a
        // comma, as the help describes lists.
        for (std::int16_t k = 0; k < 12; ++k) {
            const std::int16_t n = page.casevoisine(i, k);
            if (n != 0)
                voisins += std::to_string(n) + ",";
        }
        std::fprintf(out, "cell %d %s: row %d col %d value %d given %d possibles %d marks %d neighbours %s\n",
                     i, p->text.adr(), c.ligne, c.colonne, c.valeur, c.fixe ? 1 : 0, c.possibles, c.possuser,
                     voisins.c_str());
    }
    std::fprintf(out, "level: asked %d effective %d shown %d threshold %d offset %d\n", page.niveaunominal,
                 page.niveaueffectif, page.niveauaffiche, page.niveaucalcule, page.declassement);
    gstring state;
    page.getactudata(3, state);
    std::fprintf(out, "state: %s\n", state.adr());
}
