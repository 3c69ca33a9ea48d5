/*
 * A singly linked list of gstring entries with 1-based positions, a count and a tail pointer,
 * holding at most maxcount entries. Two lazy caches sit beside it: nodes maps positions to nodes,
 * and buckets with hashes is an open-addressed hash of folded texts that stores positions, with 0
 * marking an empty slot. changed drops both caches whenever positions may shift, while dropbuckets
 * drops only the hash. append extends whichever caches exist, and lookups rebuild whatever is
 * missing.
 */
#include "foundation/lichati.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "foundation/textfold.h"

namespace {

// Eight bytes folded at once: the high bit of a byte's low seven bits plus an offset tells
// whether it is at least 'a', or more than 'z', without a carry into the next byte.
std::uint64_t foldword(std::uint64_t x) {
    // Example: 'b' (0x62) plus 0x1F sets the high bit, while 'b' plus 5 does not, so the 0x80
    // shifted down to 0x20 flips it to 'B'. Bytes whose own high bit is set stay as they are, and
    // no seven-bit byte plus either offset passes 0xFF.
    constexpr std::uint64_t ones = 0x0101010101010101u, high = 0x8080808080808080u;
    const std::uint64_t low = x & ~high;
    const std::uint64_t fromA = low + ones * (0x80 - 'a');
    const std::uint64_t pastz = low + ones * (0x80 - 'z' - 1);
    return x ^ ((fromA & ~pastz & ~x & high) >> 2);
}

// Any hash of the folded text does: the positions found do not depend on it.
std::uint32_t foldhash(const char* t) {
    const std::size_t n = std::strlen(t ? t : "");
    std::uint64_t h = n;
    for (std::size_t i = 0; i < n; i += 8) {
        std::uint64_t w = 0;
        if (n - i >= 8) {
            std::memcpy(&w, t + i, 8);
        } else {
            for (std::size_t k = i; k < n; ++k) w = w << 8 | static_cast<unsigned char>(t[k]);
        }
        h = (h ^ foldword(w)) * 0x9E3779B97F4A7C15u;
        h ^= h >> 32;
    }
    h *= 0xBF58476D1CE4E5B9u;
    return static_cast<std::uint32_t>(h ^ (h >> 31));
}

} // namespace

lichati::lichati(lichati&& other) noexcept
    : head(std::exchange(other.head, nullptr)), last(std::exchange(other.last, nullptr)),
      count(std::exchange(other.count, std::int16_t{0})) {
    // The moved-from list is left empty, and its caches are dropped with its content.
    other.changed();
}

lichati& lichati::operator=(lichati&& other) noexcept {
    if (this != &other) {
        clear();
        head = std::exchange(other.head, nullptr);
        last = std::exchange(other.last, nullptr);
        count = std::exchange(other.count, std::int16_t{0});
        other.changed();
    }
    return *this;
}

lichati::~lichati() { clear(); }

void lichati::clear() {
    while (head) delete std::exchange(head, head->next);
    last = nullptr;
    count = 0;
    changed();
}

void lichati::changed() {
    indexed = false;
    nodes.clear();
    dropbuckets();
}

void lichati::dropbuckets() const {
    buckets.clear();
    hashes.clear();
}

// Takes a chain of nodes as the whole content, counting it and finding its end.
void lichati::relink(lxnoeud* first) {
    head = first;
    last = nullptr;
    count = 0;
    for (lxnoeud* p = head; p; p = p->next) {
        last = p;
        ++count;
    }
    changed();
}

void lichati::buildindex() const {
    nodes.clear();
    nodes.reserve(static_cast<std::size_t>(count));
    for (lxnoeud* p = head; p; p = p->next) nodes.push_back(p);
    indexed = true;
    dropbuckets();
}

// The hash is sized for twice the entries and filled from the node table.
void lichati::rehash() const {
    std::size_t size = 16;
    while (size < 2 * nodes.size()) size *= 2;
    // The size is a power of two, at least 16 and at least twice the entries. This keeps the mask
    // valid and half the slots empty, so every probe reaches an empty slot.
    buckets.assign(size, 0);
    // Only hashes not yet computed are added, since indexlast may already have pushed the newest
    // one.
    for (std::size_t k = hashes.size(); k < nodes.size(); ++k)
        hashes.push_back(foldhash(nodes[k]->text.adr()));
    // Positions go in from the first, so among folded-equal entries the earliest one is found.
    for (std::size_t k = 1; k <= nodes.size(); ++k) hashinsert(static_cast<std::int16_t>(k));
}

// Keeps the earlier position when a folded-equal text is already there.
void lichati::hashinsert(std::int16_t k) const {
    const std::size_t mask = buckets.size() - 1;
    const std::uint32_t h = hashes[static_cast<std::size_t>(k - 1)];
    const char* t = nodes[static_cast<std::size_t>(k - 1)]->text.adr();
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const std::int16_t at = buckets[i];
        if (at == 0) {
            buckets[i] = k;
            return;
        }
        const std::size_t j = static_cast<std::size_t>(at - 1);
        if (hashes[j] == h && foldequal(nodes[j]->text.adr(), t)) return;
    }
}

void lichati::indexlast() const {
    if (!indexed) return;
    nodes.push_back(last);
    // With no hash table there is nothing to extend; trouvexact builds one when it is needed.
    if (buckets.empty()) return;
    hashes.push_back(foldhash(last->text.adr()));
    // Past half full, the table doubles in size and is refilled; otherwise only the new position
    // is probed in.
    if (2 * nodes.size() > buckets.size()) {
        rehash();
    } else {
        hashinsert(count);
    }
}

lichati::lxnoeud* lichati::node(std::int16_t k) const {
    if (k <= 0 || k > count) return nullptr;
    // The last entry comes from the tail pointer and the first eight come from walking the list,
    // so neither builds the table; any other position builds it.
    if (k == count) return last;
    if (!indexed) {
        if (k <= 8) {
            lxnoeud* p = head;
            for (std::int16_t i = 1; i < k; ++i) p = p->next;
            return p;
        }
        buildindex();
    }
    return nodes[static_cast<std::size_t>(k - 1)];
}

const char* lichati::adr(std::int16_t k) const {
    const lxnoeud* p = node(k);
    return p ? p->text.adr() : nullptr;
}

void lichati::append(lxnoeud* n) {
    // A full list deletes the node it is given, so the list takes ownership of the node either
    // way.
    if (count >= maxcount) {
        delete n;
        return;
    }
    n->next = nullptr;
    (last ? last->next : head) = n;
    last = n;
    ++count;
    indexlast();
}

void lichati::padd(const char* t) { append(new lxnoeud{gstring(t), nullptr}); }

void lichati::padd(const char* a, const char* b) {
    gstring joined;
    joined.set(a, b);
    append(new lxnoeud{std::move(joined), nullptr});
}

void lichati::paddone(const char* t) {
    if (trouvexact(t) == 0) padd(t);
}

// Before the first entry not smaller than the new one, so equal entries go after it.
void lichati::insertsorted(lxnoeud* n) {
    if (count >= maxcount) {
        delete n;
        return;
    }
    lxnoeud** link = &head;
    while (*link && foldcompare((*link)->text.adr(), n->text.adr()) < 0) link = &(*link)->next;
    n->next = *link;
    *link = n;
    if (!n->next) last = n;
    ++count;
    // An insert shifts the positions after it, so both caches are dropped.
    changed();
}

void lichati::pinsert(const char* t) { insertsorted(new lxnoeud{gstring(t), nullptr}); }

std::int16_t lichati::pinsertone(const char* t) {
    if (trouvexact(t) != 0) return 0;
    pinsert(t);
    return 1;
}

std::int16_t lichati::trouvexact(const char* t) const {
    // Answers the 1-based position of the first folded-equal entry, or 0 when there is none; the
    // probe ends at an empty slot.
    if (!head) return 0;
    if (!indexed) buildindex();
    if (buckets.empty()) rehash();
    const std::size_t mask = buckets.size() - 1;
    const std::uint32_t h = foldhash(t);
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const std::int16_t at = buckets[i];
        if (at == 0) return 0;
        const std::size_t j = static_cast<std::size_t>(at - 1);
        if (hashes[j] == h && foldequal(nodes[j]->text.adr(), t)) return at;
    }
}

std::int16_t lichati::trouvedeb(const char* t) const {
    const char* wanted = t ? t : "";
    const std::size_t n = std::strlen(wanted);
    std::int16_t k = 1;
    // The wanted text holds no NUL byte, so an entry shorter than it differs at its own NUL at the
    // latest, where the comparison stops.
    for (const lxnoeud* p = head; p; p = p->next, ++k) {
        const char* e = p->text.adr();
        while (*e == ' ') ++e;
        if (foldequaln(e, wanted, static_cast<int>(n))) return k;
    }
    return 0;
}

void lichati::gpopto(gstring& target) {
    if (!head) {
        target.clear();
        return;
    }
    lxnoeud* first = std::exchange(head, head->next);
    // The text is moved out before its node is deleted.
    target = std::move(first->text);
    delete first;
    if (!head) last = nullptr;
    --count;
    changed();
}

// Unlinks entry k (1 <= k <= count) and gives it back.
lichati::lxnoeud* lichati::unlink(std::int16_t k) {
    // The predecessor comes from node, which may build the position table just before changed
    // drops it.
    lxnoeud* prev = k == 1 ? nullptr : node(static_cast<std::int16_t>(k - 1));
    lxnoeud*& link = prev ? prev->next : head;
    lxnoeud* n = std::exchange(link, link->next);
    if (n == last) last = prev;
    n->next = nullptr;
    --count;
    changed();
    return n;
}

void lichati::kill(std::int16_t k) {
    if (k >= 1 && k <= count) delete unlink(k);
}

void lichati::modif(std::int16_t k, const char* t) {
    if (lxnoeud* p = node(k)) {
        p->text.set(t);
        // Positions stay the same, so the node table is kept; only the hash, which depends on the
        // text, is dropped.
        dropbuckets();
    }
}

// Stable, so folded-equal entries keep their order. The entries already in order from the head
// on are left as they are and the rest, sorted, is merged into them: what sorting them all gives.
void lichati::trialpha() {
    if (count < 2) return;
    std::size_t inorder = 1;
    // inorder counts the sorted run from the head: for B, D, A, C it is 2.
    for (const lxnoeud* p = head; p->next; p = p->next, ++inorder)
        if (foldcompare(p->next->text.adr(), p->text.adr()) < 0) break;
    if (inorder == static_cast<std::size_t>(count)) return;
    struct entree {
        const char* text;
        lxnoeud* node;
    };
    std::vector<entree> order;
    order.reserve(static_cast<std::size_t>(count));
    for (lxnoeud* p = head; p; p = p->next) order.push_back({p->text.adr(), p});
    const auto before = [](const entree& a, const entree& b) { return foldcompare(a.text, b.text) < 0; };
    const auto middle = order.begin() + static_cast<std::ptrdiff_t>(inorder);
    std::stable_sort(middle, order.end(), before);
    // inplace_merge places equal entries from the run before those from the rest, which keeps the
    // whole sort stable.
    std::inplace_merge(order.begin(), middle, order.end(), before);
    for (std::size_t k = 0; k + 1 < order.size(); ++k) order[k].node->next = order[k + 1].node;
    order.back().node->next = nullptr;
    relink(order.front().node);
}

void lichati::trikilldoubles() {
    trialpha();
    for (lxnoeud* p = head; p && p->next;) {
        if (foldequal(p->text.adr(), p->next->text.adr())) {
            // After the sort, folded-equal entries are adjacent, and the first of each run is
            // kept.
            delete std::exchange(p->next, p->next->next);
        } else {
            p = p->next;
        }
    }
    relink(head);
}

void lichati::mergeclean(lichati& other) {
    if (&other == this) return;
    while (other.head && count < maxcount) {
        // Nodes move without being copied; once this list is full, other.clear deletes the rest.
        lxnoeud* n = std::exchange(other.head, other.head->next);
        append(n);
    }
    other.clear();
}

void lichati::mergekeep(const lichati& other) {
    if (&other == this) {
        // The count is taken first, so the copies appended here are not copied again.
        const std::int16_t n = count;
        lxnoeud* p = head;
        for (std::int16_t i = 0; i < n && p; ++i, p = p->next) padd(p->text.adr());
        return;
    }
    for (const lxnoeud* p = other.head; p && count < maxcount; p = p->next) padd(p->text.adr());
}

void lichati::moveitemto(lichati& other, std::int16_t k) {
    if (k <= 0 || k > count || &other == this) return;
    other.append(unlink(k));
}

void lichati::movetogstring(gstring& target) {
    std::string joined;
    for (const lxnoeud* p = head; p; p = p->next) {
        // Each entry is followed by a comma, the last one too: a and b give "a,b,".
        joined += p->text.adr();
        joined += ',';
    }
    clear();
    target.set(joined.c_str());
}
