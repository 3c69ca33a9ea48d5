#pragma once
#include <cstdint>

#include "platform/paperpages.h"

// What render and book share to put grids on paper: the drawing's start without a display, the
// paper and style options, and the error of a file that cannot be written.

// Qt's offscreen platform when there is no display to open, then the drawing's colours of a grid
// in play at the cell size (the view the renderer reads).
void startdrawing(std::int16_t cellsize);

// "a4" or "letter".
bool readpaper(const char *text, papier &paper);
// "game" (the game's colours) or "print" (paper ink: white cells, black lines, givens bold).
bool readstyle(const char *text, bool &print);
// Whether the output file's name ends in ".pdf", in any case.
bool pdfname(const char *path);

// Says on standard error that the file cannot be written; answers 1.
int cannotwrite(const char *path);
