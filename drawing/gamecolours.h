#pragma once
#include "platform/colours.h"

#include <cstdint>

// The colours the grid renderer reads, set by the colour sets below.
extern colour grisvingt;
extern colour gristrente;
extern colour grissoixante;
extern colour grisquatvingt;
extern colour grispapier;
extern colour fuchsia;
extern colour griscontour;     // outline and inner edges
extern colour grisinterne;     // holes
extern colour grischiffrefixe; // given values
extern colour grischiffrejoue; // values the player placed
extern colour grisfondcase;    // cell background
extern colour cjeutourcase;    // cell border
extern colour cjeucapossible;
extern colour cjeumarque;      // the player's candidate marks
extern bool chiffresfixesgras; // givens drawn bold
extern bool centrespleins;     // hexagon centres filled with their pen's colour, not the context's brush

void jeucouleurs();
void grisoubleu();
void bonnesdemocouleurs();
// The background colour of one cell of a page: the colour it is given.
colour coulfondecase(std::int16_t page, std::int16_t cell, colour c);

// The ink for paper while it lives (tikogrid's print style, the game's printed pages): white
// cells, black lines and outline, light grey holes, givens black and bold, hexagon centres filled
// black, the player's values and marks dark grey, what a printer and a pencil like. The colours before it come back after it.
class encrepapier {
  public:
    encrepapier();
    ~encrepapier();
    encrepapier(const encrepapier &) = delete;
    encrepapier &operator=(const encrepapier &) = delete;

  private:
    colour avant[8] = {};
    bool grasavant = false;
    bool pleinsavant = false;
};
