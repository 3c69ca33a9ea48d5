/*
 * Implements "tikogrid grade". It takes exactly one definition argument and grades each level
 * through notesdesniveaux, printing one line per level from the callback. It then prints the last
 * grade as the grid's.
 */
#include "tools/tikogrid/gradecommand.h"

#include <cstdio>

#include "tools/tikogrid/definitioninput.h"
#include "tools/tikogrid/levelgrades.h"
#include "tools/tikogrid/subcommand.h"

namespace {
constexpr const char *usageline = "tikogrid grade (FILE | --builtin ID)";
}

int gradecommand(int argc, char **argv) {
    definitioninput input;
    int at = 0;
    // at != argc refuses any word after the definition.
    if (!takedefinition(argc, argv, at, input) || at != argc)
        return usage(usageline);
    const int status = readdefinition(input);
    if (status != 0)
        return status;

    // The page is held in static storage rather than on the stack, and notesdesniveaux reloads it
    // for each level.
    static clagripagebase page;
    const std::vector<std::int16_t> notes = notesdesniveaux(
        page, input.name.adr(), input.lines,
        [](std::int16_t level, const liensgrille &, const std::vector<std::int16_t> &, const bilan &b) {
            std::printf("level %d grade %d %s steps %zu hardest %s\n", level, b.note, nomnote(b.note),
                        b.etapes.size(), nomechelon(b.plusdur));
        });
    // notesdesniveaux stops early only at level 7, so notes holds at least six grades, and back()
    // is the highest level's.
    std::printf("grid grade %d %s\n", notes.back(), nomnote(notes.back()));
    return 0;
}
