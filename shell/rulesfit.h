#pragma once
#include <cstdint>

// The rules pages are laid out on 800 x 600 pixels at 100 dots per inch. On a usable screen too
// small for that window (a dense screen at a large scale) they are drawn whole at fewer dots per
// inch, so that the page and its buttons stay on the screen.
extern std::int16_t dpireglesvue;

// Chooses dpireglesvue for the room the usable screen leaves the rules client area.
void ajustereglesecran(int largeur, int hauteur);
// The rules client area at dpireglesvue.
std::int16_t reglewidvue();
std::int16_t reglehgtvue();
// A laid-out length or position on the pages, at dpireglesvue.
std::int16_t reglevue(std::int16_t pixels);
