#pragma once

// tikogrid grade (FILE | --builtin ID): the grade of each level the grid has, then the grid's.
int gradecommand(int argc, char **argv);
