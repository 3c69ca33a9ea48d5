#pragma once

// tikogrid's own words about itself: --help, help SUBCOMMAND and --version.

// Answers the exit code when argv[1] asks for help or the version (0, or 2 for help on an
// unknown subcommand); -1 when it asks for neither.
int helpcommand(int argc, char **argv);
