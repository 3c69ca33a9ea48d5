#include <algorithm>
#include <string>
#include <unordered_set>

#include "lattice/clatichemin.h"

// Six less the most neighbouring centres any hexagon has, at most 3: the more crowded the
// hexagons, the lower.
std::int16_t clatichemin::valeurdeclasst(const lichati &hexagons) {
    // Compact forms hold only upper-case letters and digits: their folded equality is equality.
    char compact[compactroom + 1];
    std::unordered_set<std::string> centres;
    for (const lichati::lxnoeud *h = hexagons.head; h; h = h->next) {
        setchemin(h->text.adr());
        ecritcompacte(compact);
        centres.insert(compact);
    }
    std::string step;
    int most = 0;
    for (const lichati::lxnoeud *h = hexagons.head; h; h = h->next) {
        int around = 0;
        for (const char letter : {'A', 'B', 'C', 'D', 'E', 'F'}) {
            step.assign(h->text.adr()).append(1, letter);
            step.resize(std::min<std::size_t>(step.size(), gstring::maxlen));
            setchemin(step.c_str());
            ecritcompacte(compact);
            if (centres.count(compact) > 0)
                ++around;
        }
        most = std::max(most, around);
    }
    return static_cast<std::int16_t>(std::min(3, 6 - most));
}
