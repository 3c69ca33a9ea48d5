/*
 * Holds a lattice path as six step counts, one per direction A to F, and converts it between text,
 * normal form and coordinates. setchemin parses letters and count digits into counts. bonchemin
 * reduces them to a shortest equivalent by cancelling opposite steps and merging steps two
 * directions apart. The write and give methods then print the full form, with each letter
 * repeated, or the compact form, a letter with a count up to 9, caching one of them in text.
 * Coordinates are weighted sums of the counts by the direction vectors.
 */
#include <algorithm>
#include <iterator>
#include <limits>

#include "lattice/clatichemin.h"

namespace {
// Counts saturate at the largest int16_t value, 32767.
constexpr std::int32_t maxcount = std::numeric_limits<std::int16_t>::max();
constexpr char letters[] = "ABCDEF";

// Direction index of a path letter; lower case reads as upper case, as every name compares folded.
int directionof(char c) {
    if (c >= 'A' && c <= 'F')
        return c - 'A';
    if (c >= 'a' && c <= 'f')
        return c - 'a';
    return -1;
}

void addsteps(std::int16_t &count, std::int32_t steps) {
    // The sum is taken in 32 bits, so an overflowing total stops at maxcount instead of wrapping.
    count = static_cast<std::int16_t>(std::min(count + steps, maxcount));
}

// Offsets wrap in 16 bits; the products are summed wide so the wrap is the only loss.
std::int16_t weightedsum(const std::int16_t *counts, const std::int16_t *steps) {
    std::int64_t sum = 0;
    for (int i = 0; i < 6; ++i)
        sum += static_cast<std::int64_t>(counts[i]) * steps[i];
    return static_cast<std::int16_t>(sum);
}

// Only whole chunks are written: a form cut at its room stays a path, never a letter missing its digit.
void writecompact(const std::int16_t *counts, char *buffer) {
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        for (int left = counts[i]; left > 0;) {
            const int chunk = std::min(left, 9);
            // A single step is written as the letter alone and more as letter and digit: 12 steps
            // of A give A9A3.
            const int width = chunk > 1 ? 2 : 1;
            if (n + width > clatichemin::compactroom) {
                buffer[n] = 0;
                return;
            }
            buffer[n++] = letters[i];
            if (chunk > 1)
                buffer[n++] = static_cast<char>('0' + chunk);
            left -= chunk;
        }
    }
    buffer[n] = 0;
}
} // namespace

void clatichemin::setchemin(const char *path) {
    std::fill(std::begin(counts), std::end(counts), std::int16_t{0});
    int current = -1;
    for (const char *p = path ? path : ""; *p; ++p) {
        const int direction = directionof(*p);
        if (direction >= 0) {
            // A run of one letter counts at once: the sum stops at the same bound.
            const char *last = p;
            while (last[1] == *p)
                ++last;
            current = direction;
            // Each repeat of the letter counts one, and a following digit d adds d-1, so A3 gives
            // 3 and AA3 gives 4.
            addsteps(counts[current], static_cast<std::int32_t>(last - p + 1));
            p = last;
        } else if (*p >= '1' && *p <= '9') {
            // A count digit with no letter before it has no direction to count for.
            if (current >= 0)
                addsteps(counts[current], *p - '1');
        } else {
            // Any other character ends the path, and the rest is ignored.
            break;
        }
    }
    // The cached text belongs to the old counts.
    if (text.notempty())
        text.clear();
    normalised = false;
    fullready = false;
    compactready = false;
}

void clatichemin::bonchemin() {
    if (normalised)
        return;
    // Whole runs cancel or merge at once, so a path of tens of thousands of steps costs a few rounds.
    std::int32_t c[6];
    // Worked on in 32 bits, since merging can push a count past 32767 before the final clamp.
    std::copy(std::begin(counts), std::end(counts), c);
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 0; i < 3; ++i) {
            // Opposite directions (A and D, B and E, C and F) cancel in pairs.
            const std::int32_t m = std::min(c[i], c[i + 3]);
            if (m > 0) {
                c[i] -= m;
                c[i + 3] -= m;
                changed = true;
            }
        }
        for (int i = 0; i < 6; ++i) {
            // Two steps two directions apart equal one step in the direction between them: A 3 and
            // C 2 become A 1 and B 2.
            const int far = (i + 2) % 6;
            const std::int32_t m = std::min(c[i], c[far]);
            if (m > 0) {
                c[i] -= m;
                c[far] -= m;
                c[(i + 1) % 6] += m;
                changed = true;
            }
        }
    }
    for (int i = 0; i < 6; ++i)
        counts[i] = static_cast<std::int16_t>(std::min(c[i], maxcount));
    normalised = true;
    fullready = false;
    compactready = false;
}

void clatichemin::ecritcompacte(char *buffer) {
    bonchemin();
    writecompact(counts, buffer);
}

void clatichemin::givecompacte(gstring &target) {
    bonchemin();
    if (!compactready) {
        char buffer[compactroom + 1];
        ecritcompacte(buffer);
        text.set(buffer);
        compactready = true;
        // text holds one form at a time, so caching the compact form drops the full one.
        fullready = false;
    }
    target.set(text.adr());
}

void clatichemin::ecritdecompacte(char *buffer) {
    bonchemin();
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        // The full form is cut off at fullroom characters.
        const int take = std::min<int>(counts[i], fullroom - n);
        std::fill(buffer + n, buffer + n + take, letters[i]);
        n += take;
    }
    buffer[n] = 0;
}

void clatichemin::givedecompacte(gstring &target) {
    bonchemin();
    if (!fullready) {
        char buffer[fullroom + 1];
        ecritdecompacte(buffer);
        text.set(buffer);
        fullready = true;
        compactready = false;
    }
    target.set(text.adr());
}

std::int16_t clatichemin::valcheminx() const {
    // Each count is multiplied by the x part of its direction vector, and the sum is wrapped to
    // int16_t.
    return weightedsum(counts, directions.x);
}

std::int16_t clatichemin::valcheminy() const {
    return weightedsum(counts, directions.y);
}

std::int16_t clatichemin::valducheminx(const char *path) {
    setchemin(path);
    return valcheminx();
}

std::int16_t clatichemin::valducheminy(const char *path) {
    setchemin(path);
    return valcheminy();
}

std::int16_t clatichemin::valchemincasix(std::int16_t kind) const {
    return static_cast<std::int16_t>(valcheminx() + directions.relatcentx(kind));
}

std::int16_t clatichemin::valchemincasy(std::int16_t kind) const {
    return static_cast<std::int16_t>(valcheminy() + directions.relatcenty(kind));
}

std::int16_t clatichemin::givesixtriangles(pointpix *points19, std::int32_t cx, std::int32_t cy) const {
    for (int k = 0; k < 6; ++k) {
        const int next = (k + 1) % 6;
        // Triangle k is the centre with vertices k and k+1, with 5 wrapping to 0; point 18 closes
        // the outline at the centre.
        points19[3 * k] = {cx, cy};
        points19[3 * k + 1] = {cx + directions.x[k], cy + directions.y[k]};
        points19[3 * k + 2] = {cx + directions.x[next], cy + directions.y[next]};
    }
    points19[18] = {cx, cy};
    return 4;
}

std::int16_t clatichemin::givesixcentres(pointpix *points6, std::int32_t cx, std::int32_t cy) const {
    for (int k = 0; k < 6; ++k) {
        const int next = (k + 1) % 6;
        // Each point is offset from the centre by a third of the sum of two neighbouring direction
        // vectors.
        points6[k] = {cx + (directions.x[k] + directions.x[next]) / 3,
                      cy - (directions.y[k] + directions.y[next]) / 3};
    }
    return 6;
}
