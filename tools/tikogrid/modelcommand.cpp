/*
 * Implements "tikogrid model". It takes a definition and the optional level and state, loads the
 * grid as the game's first display does, and prints the model of the page.
 */
#include "tools/tikogrid/modelcommand.h"

#include <cstdio>

#include "tools/tikogrid/definitioninput.h"
#include "tools/tikogrid/gridload.h"
#include "tools/tikogrid/subcommand.h"

namespace {
constexpr const char *usageline = "tikogrid model (FILE | --builtin ID) [--level L] [--state TEXT]";
} // namespace

int modelcommand(int argc, char **argv) {
    definitioninput input;
    int at = 0;
    if (!takedefinition(argc, argv, at, input))
        return usage(usageline);
    std::int16_t level = 0;
    const char *state = nullptr;
    // Level 0 and a null state mean "not given"; chargepremieraffichage then skips them.
    if (!takemodeloptions(argc, argv, at, level, state))
        return usage(usageline);
    const int status = readdefinition(input);
    if (status != 0)
        return status;

    // The page is held in static storage rather than on the stack.
    static clagripagebase page;
    chargepremieraffichage(page, input.name.adr(), input.lines, level, state);
    ecritmodele(stdout, page);
    return 0;
}
