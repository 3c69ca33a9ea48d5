#pragma once
#include <bit>
#include <cstdint>
#include <vector>

// A set of small numbers as bits, walked in increasing order: what a rung still has to look at,
// so that a scan costs what changed rather than the whole grid.
class ensemblebits {
  public:
    // Every number below n in the set.
    void remplis(std::size_t n) {
        taille = n;
        mots.assign((n + 63) / 64, ~std::uint64_t{0});
        if (n % 64 != 0)
            mots.back() = (std::uint64_t{1} << (n % 64)) - 1;
    }
    void mets(std::size_t i) { mots[i / 64] |= std::uint64_t{1} << (i % 64); }
    void ote(std::size_t i) { mots[i / 64] &= ~(std::uint64_t{1} << (i % 64)); }

    // The first number in the set not below i, or the size when there is none.
    std::size_t suivant(std::size_t i) const {
        std::size_t w = i / 64;
        if (w >= mots.size())
            return taille;
        std::uint64_t m = mots[w] & (~std::uint64_t{0} << (i % 64));
        while (m == 0) {
            if (++w == mots.size())
                return taille;
            m = mots[w];
        }
        return 64 * w + static_cast<std::size_t>(std::countr_zero(m));
    }
    std::size_t fin() const { return taille; }

  private:
    std::vector<std::uint64_t> mots;
    std::size_t taille = 0;
};
