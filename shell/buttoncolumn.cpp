/*
 * Layout positions of the button column, which createwinboutons sets as it lays out.
 */
#include "shell/buttoncolumn.h"

std::int16_t xprembou = 40;
std::int16_t xboutaxe = 55;
std::int16_t ytopbou = 20;
std::int16_t yhgtbou = 20;
std::int16_t tabou = 15;
std::int16_t ysuibou = 20;
std::int16_t versy = 6;
std::int16_t gr1y = 40;
std::int16_t gr6y = 146;
std::int16_t bt3y = 274;
