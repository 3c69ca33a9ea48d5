/*
 * Shows the hint text in a single popup box that is created on first use and reused after that.
 * Each call measures the text, with the optional footer after a blank line, and picks the first
 * place around the main window where the whole box fits on screen. It then moves the box there and
 * shows it. Hiding only hides the window and empties the stored text, which textedupanneau returns
 * to say what is shown.
 */
#include "shell/hintpanel.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "shell/tooltip.h"

namespace {

constexpr std::int16_t largeurtexte = 300;
constexpr std::int16_t marge = 6;
constexpr std::int16_t ecart = 8; // between the window and the box
constexpr const char *classeindice = "WKTHINT";
constexpr unsigned jaunepale = 255u | 250u << 8 | 215u << 16;

winhandle boite = nullptr;
winhandle texte = nullptr;
std::string montre; // the words in the box

// True when the box lies wholly on the screen, taking screenwidth and screenheight as the right
// and bottom bounds.
bool tient(int x, int y, int w, int h) {
    return x >= screenleft() && y >= screentop() && x + w <= screenwidth() && y + h <= screenheight();
}

} // namespace

void montrepanneau(winhandle window, const std::string &text, const std::string &pied) {
    const std::string tout = pied.empty() ? text : text + "\n\n" + pied;
    const auto hauteur = static_cast<std::int16_t>(guitextheight(tout.c_str(), largeurtexte) + 4);
    const auto w = static_cast<std::int16_t>(largeurtexte + 2 * marge);
    const auto h = static_cast<std::int16_t>(hauteur + 2 * marge);
    const winrect r = getwinrect(window);
    // Beside the window where the screen has room, else over its right edge, kept on the screen.
    const int places[4][2] = {{r.right + ecart, r.top},
                              {r.left - ecart - w, r.top},
                              {r.left, r.bottom + ecart},
                              {r.left, r.top - ecart - h}};
    // This is the fallback when no place fits: right of the window, pulled left so the box ends on
    // screen. For example, with a screen width of 1920, w of 312 and a window right edge of 1800,
    // x is min(1808, 1608) = 1608.
    int x = std::min<int>(r.right + ecart, screenwidth() - w);
    int y = r.top;
    for (const auto &p : places) {
        if (tient(p[0], p[1], w, h)) {
            x = p[0];
            y = p[1];
            break;
        }
    }
    x = std::max<int>(x, screenleft());
    // The inner max keeps the upper bound from falling below screentop when the box is taller than
    // the screen, so the box's top stays visible.
    y = std::clamp<int>(y, screentop(), std::max<int>(screentop(), screenheight() - h));
    if (boite == nullptr) {
        // If creating the class or the window fails, nothing is shown; boite stays null, so the
        // next call tries again.
        if (!creawinklassepopup(classeindice, jaunepale))
            return;
        boite = createwin(classeindice, "", style_popupbordered, static_cast<std::int16_t>(x),
                          static_cast<std::int16_t>(y), w, h);
        if (boite == nullptr)
            return;
        texte = createstatic(boite, 1, "", marge, marge, largeurtexte, hauteur, ctl_visible | ctl_wrap);
        setguifont(texte);
    }
    // Set on every successful call, so textedupanneau returns the text now in the box.
    montre = tout;
    setwintext(texte, tout.c_str());
    setwinpos(texte, marge, marge, largeurtexte, hauteur, pos_show);
    setwinpos(boite, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), w, h, pos_show);
}

void cachepanneau() {
    if (boite != nullptr)
        showwin(boite, false);
    montre.clear();
}

const std::string &textedupanneau() {
    return montre;
}
