#pragma once
#include <cstdint>
#include <vector>

#include <cstdio>

#include "foundation/gstring.h"

// What reading a file into a chain met: whether it opened, and what was left out of the chain.
struct bilanlecture {
    int erreur = 0;            // errno of a failed open or read, 0 otherwise
    bool ouvert = false;
    bool tropgrand = false;    // bytes beyond the cap were not read
    bool troplignes = false;   // lines beyond what a chain holds were left out
    bool lignelongue = false;  // a line was cut at the longest text
    bool octetnul = false;     // NUL bytes were left out
    bool sansfin = false;      // the last line has no line end
    // Every byte of the file is in the chain, but for line ends and trailing blanks.
    bool entier() const { return ouvert && erreur == 0 && !tropgrand && !troplignes && !lignelongue && !octetnul; }
};

// A singly linked chain of owned strings, addressed by 1-based position; 0 means "not found".
// Searches use folded equality, the sorted operations folded order. A chain holds at most
// 32 767 entries (the positions are 16-bit); further appends are ignored.
// The chain knows its end and its count; positional access and exact searches go through
// a table of nodes and a hash of the folded texts, built on first use, kept up to date by
// appends and dropped by any other change, so building a list and looking names up in it
// stay linear. Sorting is stable: folded-equal entries keep their order.
class lichati {
public:
    static constexpr int maxcount = 32767;

    struct lxnoeud {
        gstring text;
        lxnoeud* next = nullptr;
    };

    lxnoeud* head = nullptr;

    lichati() = default;
    lichati(const lichati&) = delete;
    lichati& operator=(const lichati&) = delete;
    lichati(lichati&& other) noexcept;
    lichati& operator=(lichati&& other) noexcept;
    ~lichati();

    void clear();
    std::int16_t effectif() const { return count; }
    bool isempty() const { return head == nullptr; }
    bool notempty() const { return head != nullptr; }
    // The text of entry k, or null when there is none.
    const char* adr(std::int16_t k) const;

    void padd(const char* t);
    void padd(const char* a, const char* b);
    void paddone(const char* t);
    void pinsert(const char* t);
    std::int16_t pinsertone(const char* t);
    std::int16_t trouvexact(const char* t) const;
    std::int16_t trouvedeb(const char* t) const;
    void gpopto(gstring& target);
    void kill(std::int16_t k);
    void modif(std::int16_t k, const char* t);
    void trialpha();
    void trikilldoubles();
    void mergeclean(lichati& other);
    void mergekeep(const lichati& other);
    void moveitemto(lichati& other, std::int16_t k);
    void movetogstring(gstring& target);
    // Appends the non-empty lines (trailing blanks trimmed) of a text file; CR, LF or CR LF ends.
    void addfromfilebkill(const char* path);
    // As addfromfilebkill, reading at most maxbytes bytes, and tells what the chain could not hold.
    bilanlecture addfromfilebilan(const char* path, long maxbytes);
    // Writes every entry followed by CR LF; false when the file could not be written whole.
    bool copycreafile(const char* path) const;
    // The same lines into a file open for writing; false when a write failed.
    bool copytofile(std::FILE* f) const;

private:
    lxnoeud* last = nullptr;
    std::int16_t count = 0;
    // Node k at nodes[k - 1]; valid only when indexed.
    mutable std::vector<lxnoeud*> nodes;
    // Open addressing over positions (0 = empty slot): the first position of each folded text.
    mutable std::vector<std::int16_t> buckets;
    // The folded hash of entry k at hashes[k - 1], kept with the buckets: a search compares
    // texts only where the hashes agree, and a rehash reads them rather than hashing again.
    mutable std::vector<std::uint32_t> hashes;
    mutable bool indexed = false;

    lxnoeud* node(std::int16_t k) const;
    void append(lxnoeud* n);
    void insertsorted(lxnoeud* n);
    lxnoeud* unlink(std::int16_t k);
    void changed();
    void relink(lxnoeud* first);
    void buildindex() const;
    void rehash() const;
    void indexlast() const;
    void hashinsert(std::int16_t k) const;
    void dropbuckets() const;
};
