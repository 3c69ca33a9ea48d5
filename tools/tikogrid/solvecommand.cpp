/*
 * The `tikogrid solve` subcommand loads a position and prints how the solver reasons it out. The
 * definition and model options are parsed first, then the position is loaded into a static
 * clagripagebase. resousposition runs on that page's links and current cell values. Each step
 * becomes one or more lines, followed by the result, the grade and the end state. The end state is
 * written back into the page's values, and its marks are cleared before getactudata turns it into
 * text.
 */
#include "tools/tikogrid/solvecommand.h"

#include <cstdio>

#include "shell/stepwords.h"
#include "solver/notation.h"
#include "tools/tikogrid/definitioninput.h"
#include "tools/tikogrid/gridload.h"
#include "tools/tikogrid/subcommand.h"

namespace {
constexpr const char *usageline = "tikogrid solve (FILE | --builtin ID) [--level L] [--state TEXT]";

// issue::aucune and issue::bloquee both print as "none".
const char *motdissue(issue fin) {
    switch (fin) {
    case issue::resolue:
        return "solved";
    case issue::plusieurs:
        return "several";
    case issue::aucune:
    case issue::bloquee:
        break;
    }
    return "none";
}

// A step with a non-zero cell places a value and prints one "place" line. Any other step prints
// one "remove" line per retrait, all sharing its number, with steps counted from 1. The digits are
// the values v from 1 to 6 whose bit v-1 is set, so valeurs 0b010100 prints "35".
void ecritetapes(const clagripagebase &page, const std::vector<etape> &steps) {
    const parolesdetapes paroles(page, 1, true);
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const etape &e = steps[n];
        if (e.cell != 0) {
            std::printf("step %zu %s place %d %d -- %s\n", n + 1, nomechelon(e.rung), e.cell, e.value,
                        paroles.mots(e, e.cell).c_str());
            continue;
        }
        for (const retrait &r : e.retraits) {
            std::string digits;
            for (std::int16_t v = 1; v <= 6; ++v)
                if ((r.valeurs & (1 << (v - 1))) != 0)
                    digits += static_cast<char>('0' + v);
            std::printf("step %zu %s remove %d %s -- %s\n", n + 1, nomechelon(e.rung), r.cell, digits.c_str(),
                        paroles.mots(e, r.cell).c_str());
        }
    }
}
} // namespace

int solvecommand(int argc, char **argv) {
    definitioninput input;
    int at = 0;
    std::int16_t level = 0;
    const char *state = nullptr;
    if (!takedefinition(argc, argv, at, input) || !takemodeloptions(argc, argv, at, level, state))
        return usage(usageline);
    const int status = readdefinition(input);
    if (status != 0)
        return status;

    // Only one page object is used; it persists for the program's lifetime.
    static clagripagebase page;
    chargepremieraffichage(page, input.name.adr(), input.lines, level, state);
    // The links are built from the page after it is loaded and before the solve.
    const liensgrille links(page);
    const bilan b = resousposition(links, valeursdescases(page));
    ecritetapes(page, b.etapes);
    std::printf("result %s\n", motdissue(b.fin));
    std::printf("grade %d %s\n", b.note, nomnote(b.note));
    // The end position as a play state: its values, no marks.
    for (std::int16_t i = 1; i <= page.nbcases; ++i)
        page.setcaseval(i, b.valeurs[static_cast<std::size_t>(i)]);
    // The solved values are copied into cells 1 to nbcases, indexed by cell number. Clearing the
    // user marks then leaves the state as values alone.
    page.razallpuser();
    gstring text;
    // The text form from getactudata with argument 3 is printed as the state line.
    page.getactudata(3, text);
    std::printf("state %s\n", text.adr());
    return 0;
}
