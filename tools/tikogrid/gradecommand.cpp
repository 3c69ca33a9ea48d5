#include "tools/tikogrid/gradecommand.h"

#include <cstdio>
#include <optional>

#include "solver/notation.h"
#include "tools/tikogrid/definitioninput.h"
#include "tools/tikogrid/gridload.h"
#include "tools/tikogrid/subcommand.h"

namespace {
constexpr const char *usageline = "tikogrid grade (FILE | --builtin ID)";
}

int gradecommand(int argc, char **argv) {
    definitioninput input;
    int at = 0;
    if (!takedefinition(argc, argv, at, input) || at != argc)
        return usage(usageline);
    const int status = readdefinition(input);
    if (status != 0)
        return status;

    // Every level through one page, as the game reloads a grid (and as check does).
    static clagripagebase page;
    std::optional<liensgrille> links;
    std::int16_t note = 0;
    for (std::int16_t level = 1; level <= 7; ++level) {
        chargepremieraffichage(page, input.name.adr(), input.lines, level, nullptr);
        // Level 7 exists only on a grid whose givens carry both of its codes.
        if (level == 7 && page.niveauaffiche != 7)
            break;
        if (!links)
            links.emplace(page);
        const bilan b = resousposition(*links, valeursdescases(page));
        std::printf("level %d grade %d %s steps %zu hardest %s\n", level, b.note, nomnote(b.note), b.etapes.size(),
                    nomechelon(b.plusdur));
        note = b.note;
    }
    std::printf("grid grade %d %s\n", note, nomnote(note));
    return 0;
}
