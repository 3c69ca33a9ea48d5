#include "shell/chronometre.h"

#include "platform/controls.h"
#include "platform/ticks.h"
#include "platform/window.h"
#include "shell/shellstate.h"

winhandle hbtchrono = nullptr;
gstring grup;

namespace {

constexpr std::uint16_t chronotimer = 1;
constexpr std::uint16_t chronostatic = 27;
// Wakes a little after the second changes, so that the tick finds the new second.
constexpr std::int32_t apreslaseconde = 5;

// The timer runs only while a counter runs, and then wakes when its shown second changes.
void armechrono() {
    const durelapsed *enjeu = chronoenjeu();
    if (enjeu == nullptr || !enjeu->running) {
        killtimer(hwndmainwin, chronotimer);
        return;
    }
    const std::uint32_t ecoule = gettickcount() - enjeu->start;
    settimer(hwndmainwin, chronotimer, chronodelai - static_cast<std::int32_t>(ecoule % chronodelai) + apreslaseconde);
}

} // namespace

durelapsed *chronoenjeu() {
    if (puzzlenjeu)
        return &chronopuzzle;
    return grillenjeu >= 1 && grillenjeu <= nbchronos ? &resolutime[grillenjeu] : nullptr;
}

void chronometrer(char on) {
    if (!avechrono)
        return;
    durelapsed *enjeu = chronoenjeu();
    for (std::int16_t i = 1; i <= grinombre && i <= nbchronos; ++i)
        if (&resolutime[i] != enjeu)
            resolutime[i].suspendre();
    if (&chronopuzzle != enjeu)
        chronopuzzle.suspendre();
    // Only an unsolved grid on show counts: a box closed over the rules pages must not restart
    // it, and a solved grid given back after a reload of an unsolved state is stopped.
    if (enjeu != nullptr) {
        if (on && mode == 4 && !grilleram[0].cestfini())
            enjeu->demarrer();
        else
            enjeu->suspendre();
    }
    armechrono();
}

void affichronocourt() {
    durelapsed *enjeu = chronoenjeu();
    if (!avechrono || enjeu == nullptr)
        return;
    gstring text;
    enjeu->affiduresec(text);
    const int n = 4 - text.len() / 2;
    if (n > 0) {
        gstring blanks;
        blanks.setrepet(static_cast<std::int16_t>(n), " ");
        text.set(blanks.adr(), text.adr());
    }
    if (text.uqual(grup.adr()))
        return;
    grup = text;
    setwintext(hbtchrono, grup.adr());
}

void creechronostatic(winhandle parent, std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height) {
    if (!avechrono || !bonpourcreaboutons)
        return;
    hbtchrono = createstatic(parent, chronostatic, "", x, y, width, height, ctl_visible | ctl_centred);
    setguifont(hbtchrono);
    // The new static shows nothing yet: the next tick must write the time even if it is unchanged.
    grup.clear();
}

void chronotick() {
    affichronocourt();
    armechrono();
}

void arretechronotimer(winhandle window) {
    killtimer(window, chronotimer);
}
