/*
 * Implements "tikogrid make". It takes a definition followed by --as, --seed and --grade pairs,
 * then reads the definition. It asks fabriquegrille for a grid built from the seed, optionally at
 * a grade. The figures of the result go out as '#' comment lines, followed by one "NAME: TEXT"
 * line per text made.
 */
#include "tools/tikogrid/makecommand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "solver/echelons.h"
#include "solver/gridmaker.h"
#include "tools/tikogrid/definitioninput.h"
#include "tools/tikogrid/subcommand.h"

namespace {
constexpr const char *usageline = "tikogrid make (FILE | --builtin ID) --as NAME [--seed N] [--grade G]";

// Seven figures, one for each level from 1 to 7.
void printfigures(const char *label, const std::int16_t (&figures)[7]) {
    std::printf("# %s:", label);
    for (const std::int16_t f : figures)
        std::printf(" %d", f);
    std::printf("\n");
}
} // namespace

int makecommand(int argc, char **argv) {
    definitioninput input;
    int at = 0;
    if (!takedefinition(argc, argv, at, input))
        return usage(usageline);
    const char *name = nullptr;
    unsigned long seed = 1;
    std::int16_t note = 0;
    // Pairs are taken while two words remain, and a later repeat overrides an earlier one. A lone
    // trailing word leaves at below argc and fails below.
    for (; at + 1 < argc; at += 2) {
        if (std::strcmp(argv[at], "--as") == 0)
            name = argv[at + 1];
        else if (std::strcmp(argv[at], "--seed") == 0)
            seed = std::strtoul(argv[at + 1], nullptr, 10);
        else if (std::strcmp(argv[at], "--grade") == 0 && argv[at + 1][0] >= '1' &&
                 argv[at + 1][0] <= '0' + notemax && argv[at + 1][1] == 0)
            note = static_cast<std::int16_t>(argv[at + 1][0] - '0');
        else
            return usage(usageline);
    }
    if (at != argc || name == nullptr)
        return usage(usageline);
    // The definition is read only after the whole command line is accepted, so a usage error is
    // reported before any file error.
    const int status = readdefinition(input);
    if (status != 0)
        return status;

    grillefabriquee made;
    // A note of 0 asks for no particular grade.
    if (!fabriquegrille(input.lines, static_cast<std::uint32_t>(seed), made, note)) {
        if (note == 0)
            std::fprintf(stderr, "tikogrid: %s: no filling found for this shape with seed %lu\n",
                         input.name.adr(), seed);
        else
            std::fprintf(stderr, "tikogrid: %s: no puzzle of grade %d found in %d fillings with seed %lu\n",
                         input.name.adr(), note, essaisgrade, seed);
        return 1;
    }
    std::printf(
        "# %s from %s, seed %lu: cells %d, hexagons %d complete %d partial, hole cells %d, offset %d\n", name,
        input.name.adr(), seed, made.cells, made.complete, made.partial, made.holes, made.offset);
    printfigures("givens at levels 1-7", made.givens);
    printfigures("settled by propagation alone at levels 1-7", made.settled);
    std::printf("# grades at levels 1-%d:", made.niveaux);
    // made.notes is indexed from 0, so level L is at L - 1.
    for (std::int16_t level = 1; level <= made.niveaux; ++level)
        std::printf(" %d", made.notes[level - 1]);
    std::printf("\n# grid grade %d %s\n", made.note, nomnote(made.note));
    // Each text is written in the "ID: TEXT" form that lignesdutexte takes as a table line. The
    // figures before it sit on '#' lines, which it skips as comments.
    for (const std::string &text : made.texts)
        std::printf("%s: %s\n", name, text.c_str());
    return 0;
}
