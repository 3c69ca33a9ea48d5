/*
 * Reports whether the locale variables name French.
 */
#include "platform/desktoplanguage.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

bool desktopisfrench()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first set, non-empty variable decides alone.
        if (value != nullptr && value[0] != 0)
            return std::strncmp(value, "fr", 2) == 0;
    }
    return false;
}
