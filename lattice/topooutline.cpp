#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/commaitems.h"
#include "foundation/textfold.h"
#include "lattice/clatichemin.h"
#include "lattice/topology.h"

namespace {
// Index 0..2 of an edge's direction letter A, B or C; -1 for anything else.
int letterof(const std::string &edge) {
    const char c = edge.empty() ? 0 : edge.back();
    return (c >= 'A' && c <= 'C') ? c - 'A' : -1;
}

// Each centre's relative edges, normalised, into the list of their letter, then each list sorted.
// Appending and sorting once gives what inserting in order would: equal names are equal bytes.
void spread(const lichati &hexagons, const gstring &relative, lichati *lists, bool once) {
    std::string edge;
    for (const lichati::lxnoeud *h = hexagons.head; h; h = h->next) {
        chaqueitem(relative.adr(), [&](const char *item) {
            edge.assign(h->text.adr()).append(item);
            edge.resize(std::min<std::size_t>(edge.size(), gstring::maxlen));
            chemieuxsegdec(edge, edge);
            const int letter = letterof(edge);
            if (letter < 0)
                return;
            if (once) {
                lists[letter].paddone(edge.c_str());
            } else {
                lists[letter].padd(edge.c_str());
            }
        });
    }
    for (int letter = 0; letter < 3; ++letter)
        lists[letter].trialpha();
}

// The name up to its first ":", leading blanks skipped, folded, after the key: what a run is
// found by.
void addstartkey(std::string &key, const char *name) {
    while (*name == ' ')
        ++name;
    for (; *name && *name != ':'; ++name)
        key += static_cast<char>(foldbyte(static_cast<unsigned char>(*name)));
}
} // namespace

void topotraquefauxext(lichati &inner, lichati &outer) {
    std::vector<const char *> left;
    for (const lichati::lxnoeud *p = outer.head; p; p = p->next) {
        if (inner.trouvexact(p->text.adr()) == 0)
            left.push_back(p->text.adr());
    }
    // An edge met twice in the outlines lies between two hexagons. The list is sorted, so equal
    // edges are neighbours; they pair from the end.
    std::vector<bool> kept(left.size(), true);
    for (std::size_t k = left.size(); k >= 2;) {
        if (foldequal(left[k - 1], left[k - 2])) {
            inner.padd(left[k - 1]);
            kept[k - 1] = kept[k - 2] = false;
            k -= 2;
        } else {
            --k;
        }
    }
    lichati rest;
    for (std::size_t k = 0; k < left.size(); ++k) {
        if (kept[k])
            rest.padd(left[k]);
    }
    outer = std::move(rest);
    inner.trikilldoubles();
    outer.trikilldoubles();
}

// Every edge continues at most one run and all edges of a list point the same way, so each run
// is a chain from an edge that continues nothing, kept at that edge's place in the sorted list.
void topocombinetop(lichati &edges) {
    edges.trikilldoubles();
    const std::size_t n = static_cast<std::size_t>(edges.effectif());
    std::vector<const char *> runs;
    // The keys end to end in one text, found through views of it once it is whole.
    std::string keys;
    std::vector<std::size_t> keyends(n + 1, 0);
    for (const lichati::lxnoeud *p = edges.head; p; p = p->next) {
        if (std::strchr(p->text.adr(), ':'))
            addstartkey(keys, p->text.adr());
        runs.push_back(p->text.adr());
        keyends[runs.size()] = keys.size();
    }
    std::unordered_map<std::string_view, std::size_t> bystart;
    bystart.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        if (std::strchr(runs[k], ':'))
            bystart.emplace(std::string_view(keys).substr(keyends[k], keyends[k + 1] - keyends[k]), k);
    }
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::vector<std::size_t> next(n, none);
    std::vector<bool> continues(n, false);
    std::string start, key;
    char end[clatichemin::fullroom + 1];
    for (std::size_t k = 0; k < n; ++k) {
        start.assign(runs[k]);
        start.erase(std::min(start.find(':'), start.size()), 1);
        topochemin.setchemin(start.c_str());
        topochemin.ecritdecompacte(end);
        key.clear();
        addstartkey(key, end);
        const auto found = bystart.find(key);
        if (found != bystart.end() && found->second != k) {
            next[k] = found->second;
            continues[found->second] = true;
        }
    }
    // Heads first; a closed loop (only from malformed names) starts at its first edge.
    std::vector<std::size_t> heads;
    for (std::size_t k = 0; k < n; ++k) {
        if (!continues[k])
            heads.push_back(k);
    }
    std::vector<bool> taken(n, false);
    std::vector<std::string> byhead(n);
    const auto follow = [&](std::size_t k) {
        std::string run = runs[k];
        taken[k] = true;
        for (std::size_t i = next[k]; i != none && !taken[i]; i = next[i]) {
            taken[i] = true;
            run += std::strchr(runs[i], ':') + 1;
        }
        byhead[k] = std::move(run);
    };
    for (const std::size_t k : heads)
        follow(k);
    for (std::size_t k = 0; k < n; ++k) {
        if (!taken[k]) {
            heads.push_back(k);
            follow(k);
        }
    }
    std::sort(heads.begin(), heads.end());
    lichati joined;
    for (const std::size_t k : heads)
        joined.padd(byhead[k].c_str());
    edges = std::move(joined);
}

void topocontourtritop(const lichati &hexagons, lichati &inner, lichati &outline) {
    topochainesdebase();
    lichati innerby[3], outerby[3];
    spread(hexagons, sixsegminternes, innerby, true);
    spread(hexagons, sixsegmexternes, outerby, false);
    inner.clear();
    outline.clear();
    for (int letter = 0; letter < 3; ++letter) {
        topotraquefauxext(innerby[letter], outerby[letter]);
        topocombinetop(innerby[letter]);
        topocombinetop(outerby[letter]);
        inner.mergeclean(innerby[letter]);
        outline.mergeclean(outerby[letter]);
    }
}
