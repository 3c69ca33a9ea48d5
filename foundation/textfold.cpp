/*
 * Compares texts byte by byte under foldbyte, with a null text read as the empty one.
 */
#include "foundation/textfold.h"

static const char* nonnull(const char* t) { return t ? t : ""; }

// Equal bytes are equal folded, so only the bytes that differ are folded.
int foldcompare(const char* a, const char* b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(nonnull(a));
    const unsigned char* q = reinterpret_cast<const unsigned char*>(nonnull(b));
    for (;; ++p, ++q) {
        if (*p == *q) {
            if (*p == 0) return 0;
            continue;
        }
        // NUL folds to itself, so a shorter text gives a negative difference where it ends: "ab"
        // against "ABC" ends on 0 - 'C'.
        const int d = foldbyte(*p) - foldbyte(*q);
        if (d != 0) return d;
    }
}

bool foldequal(const char* a, const char* b) { return foldcompare(a, b) == 0; }

// An n of zero or less answers true.
bool foldequaln(const char* a, const char* b, int n) {
    for (int i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y && foldbyte(x) != foldbyte(y)) return false;
    }
    return true;
}
