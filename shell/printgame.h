#pragma once
#include <cstdint>

// The grid in play on paper: Ctrl+P or the P button (beside ?) opens the print box
// (platform/printing.h) on its page, blank or as played, drawn in ink by the window's own drawing.

// The command of the key and of the button.
inline constexpr std::uint16_t commandeimprimer = 46;

// The print box of the grid in play; nothing outside play.
void imprimegrille();
