#pragma once
#include <string>

// Whether the game can open a display, asked before Qt is, which would abort with its own
// message; empty when it can, otherwise one line saying why not.
std::string nodisplayreason();
// The line for a display that was set but cannot be reached.
std::string unreachabledisplay();
