#include "app/gameoptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

constexpr const char *aide =
    "usage: TIKO101 [--help | --version]\n"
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
    "Ctrl+Q quit. The mouse does all of it too; see 'man tiko101'.\n";

bool ecrandisponible() {
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && platform[0] != 0)
        return true;
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *value = std::getenv(name);
        if (value != nullptr && value[0] != 0)
            return true;
    }
    return false;
}

} // namespace

int gameoptions(int argc, char **argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(aide, stdout);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("TIKO101 %s\n", TIKO_VERSION);
        return 0;
    }
    if (!ecrandisponible()) {
        std::fprintf(stderr, "TIKO101: no display to open (DISPLAY is not set); start it from a desktop session\n");
        return 1;
    }
    return -1;
}
