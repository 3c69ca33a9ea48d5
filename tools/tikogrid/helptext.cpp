/*
 * Holds tikogrid's help texts and answers the help and version requests that main tries before any
 * subcommand. helpcommand answers -1 when argv[1] is no such request, so main goes on to its
 * subcommand table. Otherwise it prints and answers the exit code. The aides table pairs each
 * subcommand name with its paragraph. General help prints the heading and then every paragraph in
 * table order, while "help NAME" prints just the one whose name matches.
 */
#include "tools/tikogrid/helptext.h"

#include <cstdio>
#include <cstring>

namespace {

// One help entry: the subcommand name "help NAME" matches, and its paragraph, which ends in a
// newline.
struct aide {
    const char *name;
    const char *text;
};

// Printed before the paragraphs; its last line introduces them.
constexpr const char *entete =
    "usage: tikogrid SUBCOMMAND ARGUMENTS\n"
    "       tikogrid help [SUBCOMMAND] | --help | --version\n"
    "\n"
    "Prints what TIKO's own libraries make of a grid definition, in a fixed format.\n"
    "FILE holds one definition line per text line (trailing blanks trimmed, empty lines\n"
    "skipped); '-' reads standard input; --builtin ID takes a built-in grid's lines, or\n"
    "with hexN (N 2 to 5) those of a hexagon of N rings.\n"
    "A list is its items each followed by ','. Exit 0 done, 1 an input that cannot be read,\n"
    "2 wrong usage.\n"
    "\n"
    "subcommands:\n";

// "help NAME" finds a subcommand only if its name appears here. The order here is the order of the
// general help.
constexpr aide aides[] = {
    {"topology",
     "tikogrid topology (FILE | --builtin ID)\n"
     "  The grid's name lists, one line each: cells, hexagons, partial, points, one\n"
     "  'neighbours:' line per neighbour entry, inner and outline edges, holes,\n"
     "  exterior, and the crowding class of the hexagon list ('NAME N: LIST').\n"},
    {"model",
     "tikogrid model (FILE | --builtin ID) [--level L] [--state TEXT]\n"
     "  Loads the grid as the game's first display does (size 40) at level L (1..7) and\n"
     "  with the play state TEXT, then prints one line per cell\n"
     "  ('cell I NAME: row R col C value V given F possibles M marks U neighbours LIST'),\n"
     "  the 'level:' line (asked, effective, shown, threshold, offset) and the 'state:' line.\n"},
    {"check",
     "tikogrid check (FILE | --builtin ID)\n"
     "  For levels 1 to 7 in turn: 'level L: effective E threshold T givens G solutions S',\n"
     "  S the number of solutions counted up to 2 (0, 1 or 2+).\n"},
    {"solve",
     "tikogrid solve (FILE | --builtin ID) [--level L] [--state TEXT]\n"
     "  Loads the position as model does and solves it as a player would, easiest rung\n"
     "  first: 'step N RUNG place CELL V -- WORDS' or one 'step N RUNG remove CELL VALUES\n"
     "  -- WORDS' line per cell; RUNG single, hidden, subset, overlap, chain or trial.\n"
     "  Then 'result solved|several|none', 'grade G NAME' (0 none without one solution)\n"
     "  and 'state TEXT', the end position as a play state.\n"},
    {"grade",
     "tikogrid grade (FILE | --builtin ID)\n"
     "  For each level the grid has: 'level L grade G NAME steps S hardest RUNG'; then\n"
     "  'grid grade G NAME', its highest level's. Grades: 1 easy, 2 medium, 3 hard,\n"
     "  4 expert, 5 extreme; 0 none for a level without exactly one solution.\n"},
    {"make",
     "tikogrid make (FILE | --builtin ID) --as NAME [--seed N] [--grade G]\n"
     "  A new built-in grid NAME on the shape of the definition, filled and given its\n"
     "  values from the seed N (default 1): data-file lines for the built-in grids, its\n"
     "  figures on '#' comment lines. With G (1..5) the grid grades G at its highest\n"
     "  level and no level grades easier than the one below; at most 64 fillings are\n"
     "  tried. Exit 1 when no filling, or no grid of grade G, is found.\n"},
    {"builtin",
     "tikogrid builtin [ID]\n"
     "  Without ID the ten built-in grids, 'ID LEVEL offered K' (K its grid button 1..5,\n"
     "  0 when not offered); with ID that grid's definition lines as the game loads them.\n"},
    {"scramble",
     "tikogrid scramble TEXT\n"
     "  TEXT in the scrambled form the program stores its texts in.\n"},
    {"unscramble",
     "tikogrid unscramble TEXT\n"
     "  The clear form of a stored, scrambled TEXT.\n"},
    {"render",
     "tikogrid render (FILE | --builtin ID) [--level L] [--state TEXT] [--style game|print]\n"
     "                [--size S] [--scale R] [--paper a4|letter] --out PNG|PDF\n"
     "  The grid as the game draws it (background and values); works without a display.\n"
     "  Into a PNG: cell size S pixels, at R device pixels per pixel (1 to 4, default 1).\n"
     "  Into a file named *.pdf: one vector page of a4 (default) or letter paper, the grid\n"
     "  as large as fits up to 20 mm a cell and its name under it, fonts embedded.\n"
     "  --style print: white cells, black lines, givens bold; game (default): its colours.\n"},
    {"book",
     "tikogrid book (FILE | --builtin ID) --grade G --count N [--seed S] [--paper a4|letter] --out PDF\n"
     "  N new puzzles (1 to 200) on the shape at grade G (1 easy to 4 expert), from the\n"
     "  seeds S, S+1, ... (S 1 by default) as make --grade makes them, printed in ink on\n"
     "  PDF pages of a4 (default) or letter paper, as many to a page as keep cells of\n"
     "  10 mm at least, each captioned with its puzzle code SHAPE/G/SEED (the code the\n"
     "  game takes) and grade; their solutions, smaller, on the last pages.\n"},
};

bool egal(const char *a, const char *b) {
    return std::strcmp(a, b) == 0;
}

// Always answers 0, the exit code for a request that was served.
int aidegenerale() {
    std::fputs(entete, stdout);
    for (const aide &a : aides)
        std::fputs(a.text, stdout);
    return 0;
}

} // namespace

int helpcommand(int argc, char **argv) {
    // With no word after the program name there is nothing to answer, and main decides.
    if (argc < 2)
        return -1;
    const char *demande = argv[1];
    if (egal(demande, "--version")) {
        // TIKO_VERSION goes through %s, so it must expand to a C string.
        std::printf("tikogrid %s\n", TIKO_VERSION);
        return 0;
    }
    // "help" with nothing after it is the same as --help. "help NAME" goes on below.
    if (egal(demande, "--help") || egal(demande, "-h") || (egal(demande, "help") && argc == 2))
        return aidegenerale();
    // Any other first word, such as a subcommand name, is left to main.
    if (!egal(demande, "help"))
        return -1;
    // argc is at least 3 here, because "help" alone was handled above, so argv[2] exists. Any
    // words after argv[2] are ignored.
    for (const aide &a : aides)
        if (egal(argv[2], a.name)) {
            std::fputs(a.text, stdout);
            return 0;
        }
    // An unknown name is wrong usage, hence 2 rather than 1.
    std::fprintf(stderr, "tikogrid: no subcommand '%s'; 'tikogrid --help' lists them\n", argv[2]);
    return 2;
}
