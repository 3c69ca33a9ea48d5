#pragma once
#include <cstdint>

#include "foundation/gstring.h"
#include "shell/durelapsed.h"
#include "platform/messages.h"

// The chronometer static of the button column, null until it exists, and the text shown last.
extern winhandle hbtchrono;
extern gstring grup;

// The counter of the grid in play: the made puzzle's, or the built-in grid's; null for none.
durelapsed *chronoenjeu();
// Starts (on) the counter of the grid in play while it is shown and not complete, stops all
// others; nothing when the chronometer is not in use.
void chronometrer(char on);
// Shows the time of the grid in play in the static when it has changed.
void affichronocourt();
// Timer 1 of the main window, which runs only while a counter runs: shows the time and waits for
// the next second of the running counter.
void chronotick();

// The static (identifier 27) at its place in the button column, only when the chronometer is in
// use.
void creechronostatic(winhandle parent, std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height);
void arretechronotimer(winhandle window);
