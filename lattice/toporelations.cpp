/*
 * Derives the names around one point or cell: each relative name from topology.h is appended to a
 * base and the result is normalised with chemieuxcasedec. The vector forms reuse their strings'
 * room from call to call, while the gstring forms build a fresh vector and join it as comma items.
 * Cell relations take the point part of the cell name as base and pick the ":AF" or ":AB" table by
 * kindaf.
 */
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/commaitems.h"
#include "foundation/textfold.h"
#include "foundation/texttools.h"
#include "lattice/clatichemin.h"
#include "lattice/topology.h"

namespace {
// The point part of a cell name: everything before its ":".
std::string_view pointpart(const char *cell) {
    // A null cell reads as empty. The view points into the caller's text and covers all of it when
    // there is no ":".
    const char *name = cell ? cell : "";
    return std::string_view(name, std::strcspn(name, ":"));
}

// Each item of the relative list appended to the base, normalised, one entry each.
void relative(std::vector<std::string> &names, std::string_view base, const char *items) {
    // Strings already in the table are overwritten in place and keep their room. The table grows
    // only past its size and is cut to the item count at the end, so a shorter list leaves no
    // stale names behind.
    std::size_t n = 0;
    chaqueitem(items, [&](const char *item) {
        if (n == names.size())
            names.emplace_back();
        std::string &name = names[n++];
        name.assign(base).append(item);
        chemieuxcasedec(name, name);
    });
    names.resize(n);
}

// The names as comma items.
void joined(gstring &target, const std::vector<std::string> &names) {
    std::string text;
    for (const std::string &name : names)
        text.append(name).append(1, ',');
    target.set(text.c_str());
}

bool kindaf(const char *cell) {
    return finli(cell, ":AF");
}
} // namespace

void topocasespotcethexa(std::vector<std::string> &six, const char *centre) {
    // topochainesdebase runs first, so sixcasesdunhexa is built before it is read.
    topochainesdebase();
    relative(six, centre ? centre : "", sixcasesdunhexa.adr());
}

void topocasespotcethexa(gstring &target, const char *centre) {
    std::vector<std::string> six;
    topocasespotcethexa(six, centre);
    joined(target, six);
}

std::int16_t nbrecasesreelleshexa(const char *centre, const lichati &cells) {
    // One table per thread, its room reused across the many calls from the list loops. The count
    // runs from 0 to the number of items.
    thread_local std::vector<std::string> six;
    topocasespotcethexa(six, centre);
    std::int16_t n = 0;
    for (const std::string &cell : six)
        if (cells.trouvexact(cell.c_str()) > 0)
            ++n;
    return n;
}

void topogivetroispointscase(std::vector<std::string> &three, const char *cell) {
    relative(three, pointpart(cell), kindaf(cell) ? xtroissommetscaf : xtroissommetscab);
}

void topogivetroispointscase(gstring &target, const char *cell) {
    std::vector<std::string> three;
    topogivetroispointscase(three, cell);
    joined(target, three);
}

void topogivetroisvoisicase(gstring &target, const char *cell) {
    std::vector<std::string> three;
    relative(three, pointpart(cell), kindaf(cell) ? xtroiscasevoisicaf : xtroiscasevoisicab);
    joined(target, three);
}

std::int16_t topodistanseg(const char *path, const char *letters) {
    // A local path rather than the shared topochemin, so the name functions' scratch path is left
    // untouched.
    clatichemin steps;
    steps.setchemin(path);
    // The sum is kept in 32 bits, then narrowed. Letters are folded, other characters are skipped,
    // and a repeated letter counts again: with counts A=2 and B=1, "ab" gives 3 and "AA" gives 4.
    // Null letters give 0.
    std::int32_t sum = 0;
    for (const char *p = letters ? letters : ""; *p; ++p) {
        const unsigned char letter = foldbyte(static_cast<unsigned char>(*p));
        if (letter >= 'A' && letter <= 'F')
            sum += steps.counts[letter - 'A'];
    }
    return static_cast<std::int16_t>(sum);
}
