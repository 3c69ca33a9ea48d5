/*
 * Setup and option readers that render and book share. startdrawing must run before any drawing.
 * It chooses Qt's offscreen platform when no display is set, starts the platform and stores the
 * cell size. The renderview hook later hands that size back to whoever reads the view.
 */
#include "tools/tikogrid/paperoutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "drawing/devices.h"
#include "drawing/gamecolours.h"
#include "drawing/gridview.h"
#include "platform/gdiobjects.h"
#include "platform/window.h"

namespace {
// Read by renderview; 40 until startdrawing sets it.
std::int16_t viewsize = 40;

// A grid in play, without arrows or constraint view, at the asked size.
etatvue renderview() {
    etatvue view;
    view.mainone = true;
    view.taillechoisie = viewsize;
    return view;
}
} // namespace

void startdrawing(std::int16_t cellsize) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Kept in static storage so they stay valid after startdrawing returns.
    static int argc = 1;
    static char name[] = "tikogrid";
    static char *argv[] = {name, nullptr};
    platformstart(argc, argv);
    // The size is stored before the hook that reads it is installed.
    viewsize = cellsize;
    lireetatvue = renderview;
    jeucouleurs();
    bonnesdemocouleurs();
}

bool readpaper(const char *text, papier &paper) {
    if (std::strcmp(text, "a4") == 0)
        paper = papier::a4;
    else if (std::strcmp(text, "letter") == 0)
        paper = papier::letter;
    else
        return false;
    return true;
}

bool readstyle(const char *text, bool &print) {
    if (std::strcmp(text, "game") == 0)
        print = false;
    else if (std::strcmp(text, "print") == 0)
        print = true;
    else
        return false;
    return true;
}

bool pdfname(const char *path) {
    const std::size_t n = std::strlen(path);
    // Case-insensitive compare on the last four characters. Example: "Grid.PDF" has n = 8 and
    // compares ".PDF", so it matches.
    return n >= 4 && strcasecmp(path + n - 4, ".pdf") == 0;
}

int cannotwrite(const char *path) {
    std::fprintf(stderr, "tikogrid: cannot write %s\n", path);
    return 1;
}
