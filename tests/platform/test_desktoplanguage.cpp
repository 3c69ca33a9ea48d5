/*
 * Checks desktopisfrench against the four usual locale variables, setting or unsetting each of
 * them before every call.
 */
#include <gtest/gtest.h>

#include "platform/desktoplanguage.h"

#include <cstdlib>

// The first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set and not empty decides.
TEST(DesktopLanguage, TheFirstVariableSetDecides) {
    struct cas {
        const char *language, *lcall, *lcmessages, *lang;
        bool french;
    };
    // With LANGUAGE "en:fr" and a French LANG the answer is false, so only the first language in a
    // list counts.
    const cas table[] = {
        {nullptr, nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", true},
        {nullptr, nullptr, nullptr, "C.UTF-8", false},
        {"", "", "", "fr_CA.UTF-8", true},
        {nullptr, "en_GB.UTF-8", nullptr, "fr_FR.UTF-8", false},
        {nullptr, nullptr, "fr_BE.UTF-8", "en_US.UTF-8", true},
        {"fr:en", "C", nullptr, nullptr, true},
        {"en:fr", nullptr, nullptr, "fr_FR.UTF-8", false},
        {nullptr, nullptr, nullptr, "french", true},
    };
    const char *names[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const cas &c : table) {
        const char *values[4] = {c.language, c.lcall, c.lcmessages, c.lang};
        for (int k = 0; k < 4; ++k) {
            // A null entry unsets the variable, so the runner's own environment cannot decide the
            // answer; an empty string is set but passed over.
            if (values[k] != nullptr)
                setenv(names[k], values[k], 1);
            else
                unsetenv(names[k]);
        }
        EXPECT_EQ(desktopisfrench(), c.french) << (c.lang != nullptr ? c.lang : "-");
    }
}
