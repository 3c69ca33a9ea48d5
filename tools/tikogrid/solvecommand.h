#pragma once

// tikogrid solve (FILE | --builtin ID) [--level L] [--state TEXT]: each step of the reasoned solve
// of the loaded position, then its result, grade and end position.
int solvecommand(int argc, char **argv);
