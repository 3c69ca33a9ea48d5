#include "tools/tikogrid/bookcommand.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drawing/clagripage.h"
#include "drawing/gamecolours.h"
#include "drawing/paperdrawing.h"
#include "lattice/lignesdef.h"
#include "shell/puzzlecode.h"
#include "solver/echelons.h"
#include "solver/gridmaker.h"
#include "solver/liensgrille.h"
#include "solver/notation.h"
#include "solver/solutions.h"
#include "tools/tikogrid/definitioninput.h"
#include "tools/tikogrid/paperoutput.h"
#include "tools/tikogrid/subcommand.h"

namespace {
constexpr const char *usageline =
    "tikogrid book (FILE | --builtin ID) --grade G --count N [--seed S] [--paper a4|letter] --out PDF";
constexpr long mostpuzzles = 200;
// The drawing's cell size, a size of the game's, scaled to the paper.
constexpr std::int16_t bookcellsize = 40;
// Puzzles are written in: cells of 10 mm at least (a digit of 5.5 mm), 18 mm at most; the
// solutions are read only: 5 to 8 mm.
constexpr double puzzlecellmin = 10;
constexpr double puzzlecellmax = 18;
constexpr double solutioncellmin = 5;
constexpr double solutioncellmax = 8;
constexpr double slotgap = 6;

// One puzzle of the book: its code, its definition lines and its solution (values of the cells 1..).
struct bookpuzzle {
    std::string code;
    lichati lines;
    std::vector<std::int16_t> solution;
};

bool readnumber(const char *text, unsigned long largest, unsigned long &value) {
    if (text[0] < '0' || text[0] > '9')
        return false;
    char *end = nullptr;
    errno = 0;
    const unsigned long v = std::strtoul(text, &end, 10);
    if (*end != 0 || errno != 0 || v > largest)
        return false;
    value = v;
    return true;
}

// The made grid's texts as definition lines, each word with its level suffix, as the game takes
// a made puzzle (shell/puzzlemaker.cpp).
void madelines(const grillefabriquee &made, lichati &lines) {
    lines.clear();
    lichati one;
    for (const std::string &text : made.texts) {
        givelignesdef(text.c_str(), one);
        lines.mergeclean(one);
    }
}

// The page takes the puzzle at its highest level, as the game's page does (shell/puzzlegame.cpp).
void loadpuzzle(clagripage &page, const bookpuzzle &puzzle) {
    // Built afresh each time, so that no value of a solution drawn before stays.
    grilledeja.clear();
    page.lignesdef.clear();
    for (const lichati::lxnoeud *l = puzzle.lines.head; l; l = l->next)
        page.lignesdef.padd(l->text.adr());
    page.setnom(puzzle.code.c_str());
    page.metgrillenhexa();
    page.fautappliquerniveau();
    page.setnidem(7);
    page.fautappliquerniveau();
    page.ajustepossicase();
    page.settaillemmpix(0, bookcellsize);
    page.setmodaffi(6);
    page.debutdaffichagrille();
}

// The only solution of the page's givens; empty when the search finds none.
std::vector<std::int16_t> solve(clagripage &page) {
    const liensgrille links(page);
    std::vector<std::int16_t> solution;
    if (!premieresolution(links, valeursdonnees(page), nullptr, solution))
        solution.clear();
    return solution;
}

// The shape's name in a code, as the game names it: a built-in grid's (or hexN) spelt as the table
// spells it, a file's by the digest of its lines.
std::string shapename(const definitioninput &input) {
    codepuzzle code;
    if (input.builtin && lirecodepuzzle(std::string(input.name.adr()) + "/1/1", code))
        return code.forme;
    return formedefichier(input.lines);
}

std::string pagenumber(int page, int pages) {
    return "page " + std::to_string(page) + "/" + std::to_string(pages);
}
} // namespace

int bookcommand(int argc, char **argv) {
    definitioninput input;
    int at = 0;
    if (!takedefinition(argc, argv, at, input))
        return usage(usageline);
    unsigned long grade = 0;
    unsigned long count = 0;
    unsigned long seed = 1;
    bool seeded = false;
    bool papered = false;
    papier paper = papier::a4;
    const char *out = nullptr;
    for (; at < argc; at += 2) {
        if (at + 1 >= argc)
            return usage(usageline);
        const char *option = argv[at];
        const char *value = argv[at + 1];
        if (std::strcmp(option, "--grade") == 0 && grade == 0 && readnumber(value, notepuzzlemax, grade) &&
            grade >= 1)
            continue;
        if (std::strcmp(option, "--count") == 0 && count == 0 && readnumber(value, mostpuzzles, count) && count >= 1)
            continue;
        if (std::strcmp(option, "--seed") == 0 && !seeded && readnumber(value, 0xFFFFFFFFul, seed)) {
            seeded = true;
            continue;
        }
        if (std::strcmp(option, "--paper") == 0 && !papered && readpaper(value, paper)) {
            papered = true;
            continue;
        }
        if (std::strcmp(option, "--out") == 0 && out == nullptr && value[0] != 0) {
            out = value;
            continue;
        }
        return usage(usageline);
    }
    if (grade == 0 || count == 0 || out == nullptr)
        return usage(usageline);
    // The seeds S .. S + N - 1 are seeds of codes.
    if (seed + count - 1 > 0xFFFFFFFFul)
        return usage(usageline);
    const int status = readdefinition(input);
    if (status != 0)
        return status;

    const std::string shape = shapename(input);
    const auto note = static_cast<std::int16_t>(grade);
    std::vector<bookpuzzle> puzzles(count);
    clagripage &page = grilleram[0];
    page.setgrillactu(0);
    for (unsigned long k = 0; k < count; ++k) {
        const auto s = static_cast<std::uint32_t>(seed + k);
        grillefabriquee made;
        if (!fabriquegrille(input.lines, s, made, note)) {
            std::fprintf(stderr, "tikogrid: %s: no puzzle of grade %d found in %d fillings with seed %u\n",
                         input.name.adr(), note, essaisgrade, s);
            return 1;
        }
        bookpuzzle &p = puzzles[k];
        p.code = shape + "/" + std::to_string(note) + "/" + std::to_string(s);
        madelines(made, p.lines);
        loadpuzzle(page, p);
        p.solution = solve(page);
    }

    startdrawing(bookcellsize);
    encrepapier ink;
    const std::string gradename = nomnote(note);
    const std::string title = "TIKO " + shape + " \x97 " + gradename;
    loadpuzzle(page, puzzles[0]);
    const encregrille box = encredelagrille(page);

    const bool written = ecritpdf(out, paper, title.c_str(), [&](feuilles &sheets) {
        const double width = sheets.largeurmm - 2 * margepapier;
        const double top = margepapier + hauteurentete + 5;
        const double height = sheets.hauteurmm - top - margepapier;
        const double band = bandelegende;
        const dispositionpapier puzzlelayout = disposegrilles(width, height, box, bookcellsize, band, slotgap,
                                                              puzzlecellmin, puzzlecellmax, static_cast<int>(count));
        const dispositionpapier solutionlayout = disposegrilles(
            width, height, box, bookcellsize, band, slotgap, solutioncellmin, solutioncellmax, static_cast<int>(count));
        const int perpuzzlepage = puzzlelayout.parfeuille();
        const int persolutionpage = solutionlayout.parfeuille();
        const int puzzlepages = (static_cast<int>(count) + perpuzzlepage - 1) / perpuzzlepage;
        const int solutionpages = (static_cast<int>(count) + persolutionpage - 1) / persolutionpage;
        const int pages = puzzlepages + solutionpages;
        int sheet = 0;
        // The puzzles, then their solutions on the last pages.
        for (const bool solutions : {false, true}) {
            const dispositionpapier &layout = solutions ? solutionlayout : puzzlelayout;
            const int per = layout.parfeuille();
            for (std::size_t k = 0; k < puzzles.size(); ++k) {
                const int slot = static_cast<int>(k % static_cast<std::size_t>(per));
                if (slot == 0) {
                    if (sheet > 0 && !sheets.suivante())
                        return false;
                    ++sheet;
                    const std::string heading = solutions ? title + " \x97 solutions" : title;
                    entetepapier(sheets, heading.c_str(), pagenumber(sheet, pages).c_str());
                }
                bookpuzzle &p = puzzles[k];
                loadpuzzle(page, p);
                if (solutions)
                    for (std::int16_t i = 1; i <= page.nbcases && static_cast<std::size_t>(i) < p.solution.size(); ++i)
                        if (!page.casestfixe(i))
                            page.setcaseval(i, p.solution[static_cast<std::size_t>(i)]);
                const double x = margepapier + (slot % layout.colonnes) * (layout.slotlargeur + slotgap);
                const double y = top + (slot / layout.colonnes) * (layout.slothauteur + slotgap);
                const std::string caption = solutions ? p.code : p.code + " \x97 " + gradename;
                grilledansboite(page, sheets, x, y, layout.slotlargeur, layout.slothauteur, layout.mmparpixel,
                                caption.c_str(), false);
            }
        }
        return true;
    });
    return written ? 0 : cannotwrite(out);
}
