/*
 * Keeps the best solve times in one map keyed "rec", grid, ":", level, filled from the settings
 * parameters' lines and written back as "key=seconds" lines. A time replaces the kept one only
 * when none is kept or it is shorter.
 */
#include "shell/besttimes.h"

#include <map>
#include <string>

#include "foundation/texttools.h"

namespace {

constexpr const char *prefixe = "rec";

std::map<std::string, std::int32_t> records;

// A null grid counts as empty: grid "G1" at level 3 gives the key "recG1:3".
std::string cle(const char *grille, std::int16_t niveau) {
    return std::string(prefixe) + (grille != nullptr ? grille : "") + ":" + std::to_string(niveau);
}

} // namespace

void lirerecords(const paraliti &params) {
    records.clear();
    for (const lichati::lxnoeud *p = params.lines.head; p != nullptr; p = p->next) {
        const std::string line = p->text.adr();
        const std::size_t egal = line.find('=');
        if (!debuli(line.c_str(), prefixe) || egal == std::string::npos)
            continue;
        std::string name = line.substr(0, egal);
        // Spaces before the '=' are dropped so that the key matches what cle builds.
        name.erase(name.find_last_not_of(' ') + 1);
        const std::int32_t secondes = params.getival(name.c_str());
        // Zero or negative values are not kept, as recordde gives 0 for "none".
        if (secondes > 0)
            records[name] = secondes;
    }
}

void ecrirerecords(lichati &lines) {
    for (const auto &[name, secondes] : records)
        lines.padd((name + "=" + std::to_string(secondes)).c_str());
}

std::int32_t recordde(const char *grille, std::int16_t niveau) {
    const auto it = records.find(cle(grille, niveau));
    return it == records.end() ? 0 : it->second;
}

bool noterecord(const char *grille, std::int16_t niveau, std::int32_t secondes) {
    const std::int32_t avant = recordde(grille, niveau);
    // An equal time is not a new best.
    if (avant > 0 && avant <= secondes)
        return false;
    records[cle(grille, niveau)] = secondes;
    return true;
}
