/*
 * The `tikogrid render` subcommand draws one loaded grid either as a PNG picture or as a single
 * PDF page, chosen by the name given to --out. rendercommand reads the option pairs and rejects
 * any that do not fit the output kind. It then reads the definition, loads it into the first page
 * of grilleram and lays that page out at a cell size. The PDF path hands the page to renderpdf.
 * The PNG path sizes the output device to the grid's frame plus a margin, paints the layers and
 * saves grilletout. The file-scope tailleaffichee is written by --size and read later on the PNG
 * path.
 */
#include "tools/tikogrid/rendercommand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "drawing/clagripage.h"
#include "drawing/devices.h"
#include "drawing/gamecolours.h"
#include "drawing/gridview.h"
#include "drawing/offscreenlayers.h"
#include "drawing/paperdrawing.h"
#include "platform/gdiobjects.h"
#include "tools/tikogrid/definitioninput.h"
#include "tools/tikogrid/gridload.h"
#include "tools/tikogrid/paperoutput.h"
#include "tools/tikogrid/subcommand.h"

#include <string>

namespace {
// Printed through usage() whenever an option is missing, repeated, unknown or has a bad value.
constexpr const char *usageline =
    "tikogrid render (FILE | --builtin ID) [--level L] [--state TEXT] [--style game|print] [--size S] "
    "[--scale R] [--paper a4|letter] --out PNG|PDF";
// Inclusive bounds for --size, checked by readsize.
constexpr std::int16_t smallestsize = 10;
constexpr std::int16_t largestsize = 200;
// The largest picture side the drawing's 16-bit coordinates allow.
constexpr std::int32_t largestside = 16000;
// A PDF page draws the grid at a cell size of the game's, scaled to the paper: the cells at most
// this large (mm).
constexpr std::int16_t pdfcellsize = 40;
// Passed to disposegrilles as the largest size of a cell on paper, so a small grid is not blown up
// to fill the page.
constexpr double pdflargestcell = 20;

// readsize writes straight into this value when --size is given and valid; otherwise it stays 40.
// It is the PNG cell size and also appears in the too-large message.
std::int16_t tailleaffichee = 40;

// Device pixels per pixel of the picture, as on a high-density screen.
constexpr double smallestscale = 1;
// A --scale value must lie in this inclusive range; in rendercommand a scale of 0 means none was
// asked.
constexpr double largestscale = 4;

// Accepts the whole text only: "2.5" passes, "2x" fails because end stops at 'x', and "0.5" fails
// the range test. The negated test also rejects NaN. On failure scale is left untouched, so it
// stays 0.
bool readscale(const char *text, double &scale) {
    char *end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != 0 || !(value >= smallestscale && value <= largestscale))
        return false;
    scale = value;
    return true;
}

// Accepts a whole decimal number from 10 to 200. "abc" fails because end == text, "30px" fails on
// the trailing text, and "5" fails the range test. size is written only on success.
bool readsize(const char *text, std::int16_t &size) {
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || value < smallestsize || value > largestsize)
        return false;
    size = static_cast<std::int16_t>(value);
    return true;
}

// The grid alone on a page of the paper, as large as fits up to pdflargestcell mm a cell, its name
// (and the level asked) under it.
int renderpdf(clagripage &page, const char *name, std::int16_t level, papier paper, const char *out) {
    std::string caption = name;
    // Level 0 means no level was asked, so the caption is only the name; otherwise a separator and
    // "level L" are added.
    if (level != 0)
        caption += " \x97 level " + std::to_string(level);
    // The grid's ink is taken from the page before the drawing callback runs, and disposegrilles
    // uses it for the layout.
    const encregrille ink = encredelagrille(page);
    // ecritpdf gets the file, the paper, a title of "TIKO " plus the caption, and a callback that
    // draws the one page and reports success.
    const bool written = ecritpdf(out, paper, ("TIKO " + caption).c_str(), [&](feuilles &sheets) {
        // The usable box is the sheet less margepapier on every side.
        const double width = sheets.largeurmm - 2 * margepapier;
        const double height = sheets.hauteurmm - 2 * margepapier;
        // The layout gives the millimetres per pixel that fit the grid and its legend band into
        // the box without going past pdflargestcell per cell.
        const dispositionpapier layout =
            disposegrilles(width, height, ink, page.taillecase, bandelegende, 0, 0, pdflargestcell, 1);
        grilledansboite(page, sheets, margepapier, margepapier, width, height, layout.mmparpixel, caption.c_str(),
                        false);
        return true;
    });
    // Any write failure is reported by cannotwrite, whose result becomes the exit status.
    return written ? 0 : cannotwrite(out);
}
} // namespace

int rendercommand(int argc, char **argv) {
    definitioninput input;
    int at = 0;
    // takedefinition consumes FILE or --builtin ID and leaves at on the first option.
    if (!takedefinition(argc, argv, at, input))
        return usage(usageline);
    // Each option starts at an unset marker (0, nullptr or false). A second use of the same option
    // fails its test and falls through to usage, so "--level 2 --level 3" is rejected.
    std::int16_t level = 0;
    const char *state = nullptr;
    const char *out = nullptr;
    bool sized = false;
    double scale = 0;
    bool styled = false;
    bool print = false;
    bool papered = false;
    papier paper = papier::a4;
    // Options always come as name and value; a lone trailing name gives usage.
    for (; at < argc; at += 2) {
        if (at + 1 >= argc)
            return usage(usageline);
        const char *option = argv[at];
        const char *value = argv[at + 1];
        if (std::strcmp(option, "--level") == 0 && level == 0 && readlevel(value, level))
            continue;
        if (std::strcmp(option, "--state") == 0 && state == nullptr) {
            state = value;
            continue;
        }
        if (std::strcmp(option, "--size") == 0 && !sized && readsize(value, tailleaffichee)) {
            sized = true;
            continue;
        }
        if (std::strcmp(option, "--scale") == 0 && scale == 0 && readscale(value, scale))
            continue;
        if (std::strcmp(option, "--style") == 0 && !styled && readstyle(value, print)) {
            styled = true;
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
        // Reached by an unknown option, a repeated one or a value its reader refused.
        return usage(usageline);
    }
    if (out == nullptr)
        return usage(usageline);
    // A picture's size and density are a PNG's; the paper is a PDF's.
    const bool pdf = pdfname(out);
    // A PDF takes no --size or --scale, and a PNG takes no --paper. For example, "--out g.pdf
    // --size 30" prints usage.
    if (pdf ? sized || scale != 0 : papered)
        return usage(usageline);
    // The definition is read only after every option has been accepted.
    const int status = readdefinition(input);
    if (status != 0)
        return status;

    // The first page of grilleram is the working page: it is made current, then loaded with the
    // asked level and state.
    clagripage &page = grilleram[0];
    page.setgrillactu(0);
    chargepremieraffichage(page, input.name.adr(), input.lines, level, state);
    // The page uses pdfcellsize for a PDF and tailleaffichee for a PNG.
    page.settaillemmpix(0, pdf ? pdfcellsize : tailleaffichee);
    page.setmodaffi(6);
    page.debutdaffichagrille();

    // The encrepapier object exists only when the print style is asked, and it lives until
    // renderpdf returns.
    if (pdf) {
        startdrawing(page.taillecase);
        std::optional<encrepapier> ink;
        if (print)
            ink.emplace();
        return renderpdf(page, input.name.adr(), level, paper, out);
    }

    // posicadremax gives the grid's extent, with top above bottom. A margin of 4 is added on each
    // side, so a frame from left -100 to right 300 gives a width of 408.
    cadrepix frame;
    page.posicadremax(frame);
    const std::int32_t margin = 4;
    const std::int32_t width = frame.right - frame.left + 2 * margin;
    const std::int32_t height = frame.top - frame.bottom + 2 * margin;
    // Above 16000 the int16_t casts below would not hold the sizes, so such a grid is refused with
    // status 1.
    if (width > largestside || height > largestside) {
        std::fprintf(stderr, "tikogrid: %s is too large to render at size %d\n", input.name.adr(),
                     tailleaffichee);
        return 1;
    }

    // With no --scale the drawing ratio is 1.
    startdrawing(tailleaffichee);
    setdrawingratio(scale == 0 ? 1 : scale);
    std::optional<encrepapier> ink;
    if (print)
        ink.emplace();
    // fenecrout becomes the current device at 96 dpi, with sheet and page both the size of the
    // picture. The centre offsets put the frame's left and top edges margin pixels inside the
    // picture; with left -100, centrex is 104.
    pdevactu = &fenecrout;
    fenecrout.setdpi(96, 96);
    fenecrout.setfeuillepix(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
    fenecrout.setpagepix(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
    fenecrout.centrex = static_cast<std::int16_t>(margin - frame.left);
    fenecrout.centrey = static_cast<std::int16_t>(margin + frame.top);
    // The page is bound to fenecrout before setlocagrille places the grid on it.
    page.setindice(0);
    page.setdevice(0, &fenecrout);
    page.setlocagrille(fenecrout);

    // On paper, the window's background around the grid is white.
    if (print)
        fondecran = rgb(255, 255, 255);
    // This comes after the print style has set fondecran, so the background is created in the
    // colour already chosen.
    creafenetrefondtaille(width, height);
    // ouvrecouches and fermecouches bracket the drawing of the grid on the same device.
    peinturecouches paint = ouvrecouches(nullptr, 0, page, fenecrout);
    page.dessingrifin(fenecrout, 0, rgb(0, 0, 255), rgb(0, 0, 255));
    fermecouches(paint, fenecrout);
    // The picture saved is grilletout, the bitmap the layers were painted into.
    if (!savebitmappng(grilletout, out))
        return cannotwrite(out);
    return 0;
}
