/*
 * Checks that foldcompare, foldequal and foldequaln treat only a..z and A..Z as equal across case,
 * compare other bytes as unsigned, and order a prefix first. Each table pair is also checked
 * reversed and through foldequal, so the three answers must agree.
 */
#include <gtest/gtest.h>

#include "foundation/textfold.h"

namespace {
// Reduces a comparison result to -1, 0 or 1, since only its sign is checked; for example 42 gives
// 1 and -7 gives -1.
int sign(int v) { return (v > 0) - (v < 0); }
} // namespace

// Only a..z fold (so "_" sorts after "a", as after "A"); a byte of 0x80 and up sorts above every
// ASCII byte, and a prefix sorts first.
TEST(Textfold, CompareFoldsOnlyLettersAndOrdersBytesUnsigned) {
    struct cas {
        const char* a;
        const char* b;
        int expected;
    };
    // A null pointer compares like an empty string: {"", nullptr} gives 0 and {nullptr, "a"} gives
    // -1.
    const cas cases[] = {
        {"abc", "ABC", 0},        {"aBc:af", "AbC:AF", 0}, {"", nullptr, 0},        {nullptr, "a", -1},
        {"AB", "ABC", -1},        {"abc", "AB", 1},        {"a", "B", -1},          {"b", "A", 1},
        {"Z", "[", -1},           {"z", "[", -1},          {"_", "a", 1},          {"\xe9", "\xc9", 1},
        {"\xe0x", "\xe0X", 0},    {"z", "\x80", -1},       {"\xff", "\x7f", 1},     {"AAAAb", "aaaaC", -1},
        {"A9A9:AF", "a9a9:ab", 1}, {"B:AB", "BC:AF", -1},  {"x\xe9", "X\xe9y", -1},
    };
    for (const cas& c : cases) {
        const char* a = c.a ? c.a : "null";
        const char* b = c.b ? c.b : "null";
        EXPECT_EQ(sign(foldcompare(c.a, c.b)), c.expected) << a << " / " << b;
        // Swapping the operands must flip the sign, and equal pairs must stay at 0.
        EXPECT_EQ(sign(foldcompare(c.b, c.a)), -c.expected);
        EXPECT_EQ(foldequal(c.a, c.b), c.expected == 0);
    }
}

TEST(Textfold, EqualnLooksAtTheFirstBytesOnly) {
    EXPECT_TRUE(foldequaln("abcX", "ABCy", 3));
    EXPECT_FALSE(foldequaln("abcX", "ABCy", 4));
    EXPECT_TRUE(foldequaln("\xe9", "\xe9", 1));
    EXPECT_FALSE(foldequaln("\xe9", "\xc9", 1));
    // A length of 0 compares nothing, so any two strings are equal.
    EXPECT_TRUE(foldequaln("q", "r", 0));
}
