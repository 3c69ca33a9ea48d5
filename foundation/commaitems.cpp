/*
 * Splits the first comma item off a text, trims its spaces and points past the comma to the rest.
 */
#include "foundation/commaitems.h"

#include <cstring>

premieritem::premieritem(const char* text) {
    const char* comma = std::strchr(text, ',');
    const char* end = comma ? comma : text + std::strlen(text);
    first = text;
    while (first < end && *first == ' ') ++first;
    last = end;
    while (last > first && last[-1] == ' ') --last;
    rest = comma ? comma + 1 : end;
    while (*rest == ' ') ++rest;
}
