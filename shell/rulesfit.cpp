#include "shell/rulesfit.h"

#include <algorithm>

#include "shell/shellstate.h"

namespace {
constexpr int dpilayout = 100;
// Below this the texts would no longer be readable; the window then runs off the screen.
constexpr int dpiminimum = 50;
} // namespace

std::int16_t dpireglesvue = dpilayout;

void ajustereglesecran(int largeur, int hauteur) {
    const int dpi = std::min({dpilayout, largeur * dpilayout / fenetreglewid, hauteur * dpilayout / fenetreglehgt});
    dpireglesvue = static_cast<std::int16_t>(std::max(dpi, dpiminimum));
}

std::int16_t reglevue(std::int16_t pixels) {
    return static_cast<std::int16_t>(pixels * dpireglesvue / dpilayout);
}

std::int16_t reglewidvue() {
    return reglevue(fenetreglewid);
}

std::int16_t reglehgtvue() {
    return reglevue(fenetreglehgt);
}
