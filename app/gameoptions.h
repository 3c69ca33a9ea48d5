#pragma once

// What the game's command line asks before any window: --help and --version answer on standard
// output, and with no display to open (none set, or one that cannot be reached) the game says so
// in one line. Answers the exit code, or -1 to go on and start the game.
int gameoptions(int argc, char **argv);
