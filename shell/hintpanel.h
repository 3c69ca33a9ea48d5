#pragma once
#include <string>

#include "platform/messages.h"

// The hint's words in a small box beside the main window, where it covers none of the grid when
// the screen has room: right of the window, else left, below or above it.
void montrepanneau(winhandle window, const std::string &text, const std::string &pied);
void cachepanneau();
// The words shown, empty when the box is hidden.
const std::string &textedupanneau();
