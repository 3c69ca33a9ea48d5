#pragma once
#include <cstdint>

#include "drawing/claminibitmap.h"

// The rules pages: the page shown and the first and last pages the buttons turn between.
extern std::int16_t reglepage;
extern std::int16_t reglepadeb;
extern std::int16_t reglepafin;
// The picture of the page in view, at the size it is drawn at, and its page (0 for none).
extern claminibitmap pageregvue;
extern std::int16_t pageregnum;
extern char grivide;

// Draws page 1..9 on the window device's context, filling the rules client area: the cyan
// background, the picture stretched over it, the overlay and the page number. Any other page
// draws nothing.
void pagereglaffi(std::int16_t page);
// Lets the picture of the page in view go, once the pages are left.
void lacherpagereg();
// The page's overlay in the current language; reglepafin becomes the last page.
void pageregledef(std::int16_t page);
// The "<" and ">" buttons of the rules pages: one page back or on, within the first and last pages.
void pagereglepreced();
void pagereglesuivante();
