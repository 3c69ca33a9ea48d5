#pragma once

// Lowers the calling thread's scheduling priority, so that long work beside the window's thread
// leaves the window the processor first.
void prioritebasse();
