#pragma once

// Makes the Qt application object without the desktop services the game has no use for, which
// would cost the start-up a wait on the desktop bus and memory for the whole run.
void startqt(int& argc, char** argv);
