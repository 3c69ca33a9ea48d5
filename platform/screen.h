#pragma once
#include <cstdint>

// The part of the primary screen windows may use (without panels), in logical pixels: its left
// and top edges, and its right and bottom edges (left or top plus the size); 0 when there is no
// screen.
std::int16_t screenleft();
std::int16_t screentop();
std::int16_t screenwidth();
std::int16_t screenheight();

// The mouse position in screen pixels.
void cursorpos(std::int16_t& x, std::int16_t& y);

// The system's colour for button faces, as red | green << 8 | blue << 16.
unsigned buttonfacecolour();
