#pragma once
#include <cstdint>

#include "platform/messages.h"

// The hint: the key H or its button shows the next deduction from the player's position (or the
// player's wrong values first); pressed again it plays the placement (or takes the wrong values
// out) as the player would. Anything else the player does puts it away.

// The hint button's command identifier, and the tooltip zone of the level shown.
inline constexpr std::uint16_t identindice = 44;
inline constexpr std::int16_t identniveau = 45;

void demandeindice(winhandle window);
// Puts the hint away, if one is shown.
void rangeindice();
bool indiceaffiche();

// The hint's outlines on the window device, after the grid's own drawing.
void dessineindice();

// The grade of the grid in play at the level shown, 0 when it has not one solution; computed
// once per grid and level.
std::int16_t notedelagrille();
// The level's tooltip zone, over the level shown in the column; its text ("Level 4 — hard") is
// made when the mouse comes over it.
void zoneniveau(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void preparetexteniveau(std::int16_t x, std::int16_t y);
