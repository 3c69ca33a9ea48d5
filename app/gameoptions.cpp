/*
 * Handles the game's command line before any window opens. Only argv[1] is examined for a flag,
 * and --help wins over everything else. Help and version print to standard output and give exit
 * code 0. A bad --puzzle gives 2. A valid code is handed on, and the run falls through to the
 * display check like a plain start. If no display can be opened, the reason is printed and the
 * code is 1. Otherwise -1 tells main to start the game.
 */
#include "app/gameoptions.h"
#include "platform/displaycheck.h"
#include "shell/puzzlecode.h"
#include "shell/puzzlegame.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The text --help prints, kept verbatim on standard output.
constexpr const char *aide =
    "usage: TIKO101 [--help | --version | --puzzle CODE]\n"
    "\n"
    "TIKO, a number-placement puzzle on a lattice of triangles: write 1 to 6 into the empty\n"
    "cells so that no two cells of one hexagon hold the same number.\n"
    "Installed, start it as 'tiko101', which runs it in ~/.local/share/tiko101; the settings\n"
    "file TIKO101.TXT (language, window, cell size, play and time of every grid) is written\n"
    "into the current folder when the player saves (S).\n"
    "\n"
    "Keys: 1-6 choose a number, 0 Delete Backspace the eraser, arrows move the cursor,\n"
    "Space Enter play at the cursor, Shift+1-6 toggle a mark, Ctrl+Z undo, Ctrl+Y or\n"
    "Ctrl+Shift+Z redo, F1 rules, PageUp PageDown turn the pages, Escape back to the grid,\n"
    "Ctrl+Q quit, Ctrl+N a new puzzle, Ctrl+P print the grid (or save it as a PDF file).\n"
    "The mouse does all of it too; see 'man tiko101'.\n"
    "\n"
    "--puzzle CODE plays the made puzzle CODE, SHAPE/GRADE/SEED (for instance 1605-5/2/48213):\n"
    "SHAPE a built-in grid's name or hex2 to hex5, GRADE 1 (easy) to 4 (expert). The same code\n"
    "gives the same puzzle on any machine; made puzzles are kept in the folder puzzles/.\n";

} // namespace

int gameoptions(int argc, char **argv) {
    // Arguments after --help or -h are ignored, so "--help --version" prints only the help.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(aide, stdout);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        // TIKO_VERSION is a string macro supplied by the build, printed through %s.
        std::printf("TIKO101 %s\n", TIKO_VERSION);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--puzzle") == 0) {
        codepuzzle code;
        // Exactly two arguments are accepted, so a missing code or any extra argument fails. The
        // exit code 2 keeps a usage error apart from the display failure's 1.
        if (argc != 3 || !lirecodepuzzle(argv[2], code)) {
            std::fprintf(stderr, "TIKO101: --puzzle wants one code SHAPE/GRADE/SEED, for instance 1605-5/2/48213\n");
            return 2;
        }
        // The request carries the code as textecodepuzzle writes it, not the player's raw text.
        demandepuzzle(textecodepuzzle(code).c_str());
    }
    // An empty reason means a display is available.
    const std::string pasdecran = nodisplayreason();
    if (!pasdecran.empty()) {
        std::fprintf(stderr, "TIKO101: %s\n", pasdecran.c_str());
        return 1;
    }
    // -1 cannot clash with the codes 0, 1 and 2 returned above.
    return -1;
}
