// tikogrid: the grid author's tool. Each subcommand prints what the game's own libraries make of
// a grid definition, in a fixed format.
#include <cstdio>
#include <cstring>

#include "tools/tikogrid/bookcommand.h"
#include "tools/tikogrid/builtincommand.h"
#include "tools/tikogrid/checkcommand.h"
#include "tools/tikogrid/gradecommand.h"
#include "tools/tikogrid/helptext.h"
#include "tools/tikogrid/makecommand.h"
#include "tools/tikogrid/modelcommand.h"
#include "tools/tikogrid/rendercommand.h"
#include "tools/tikogrid/scramblecommand.h"
#include "tools/tikogrid/solvecommand.h"
#include "tools/tikogrid/subcommand.h"
#include "tools/tikogrid/topologycommand.h"
#include "tools/tikogrid/unscramblecommand.h"

namespace {
// Pairs the word typed as argv[1] with the function that runs it.
struct subcommand {
    const char* name;
    subcommandrun run;
};

// The first name that matches wins; the order here is also the order of the usage listing.
constexpr subcommand subcommands[] = {
    {"topology", topologycommand},
    {"scramble", scramblecommand},
    {"unscramble", unscramblecommand},
    {"model", modelcommand},
    {"check", checkcommand},
    {"solve", solvecommand},
    {"grade", gradecommand},
    {"make", makecommand},
    {"builtin", builtincommand},
    {"render", rendercommand},
    {"book", bookcommand},
};

int generalusage() {
    std::fprintf(stderr, "usage: tikogrid SUBCOMMAND ARGUMENTS\nsubcommands:");
    for (const subcommand& s : subcommands) std::fprintf(stderr, " %s", s.name);
    std::fprintf(stderr, "\n'tikogrid --help' tells what each one does\n");
    return 2;
}
} // namespace

// Shared by the subcommands for a bad command line; 2 is the exit code for wrong usage.
int usage(const char* line) {
    std::fprintf(stderr, "usage: %s\n", line);
    return 2;
}

int main(int argc, char** argv) {
    if (argc < 2) return generalusage();
    // Help and version requests are answered before the table, so "help", "--help", "-h" and
    // "--version" never reach a subcommand.
    const int asked = helpcommand(argc, argv);
    if (asked >= 0) return asked;
    for (const subcommand& s : subcommands) {
        // The subcommand sees its own arguments from index 0. Example: "tikogrid grade f.txt"
        // calls gradecommand(1, {"f.txt"}), which is why the subcommands start at 0.
        if (std::strcmp(argv[1], s.name) == 0) return s.run(argc - 2, argv + 2);
    }
    return generalusage();
}
