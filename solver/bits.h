#pragma once
#include <array>
#include <bit>
#include <cstdint>

// Candidate masks: bit v-1 for value v.
inline std::uint8_t bitde(std::int16_t value) {
    return static_cast<std::uint8_t>(1u << (value - 1));
}

// Set bits of the 6-bit masks, read from a table: the counts are the searches' inner loop.
inline constexpr std::array<std::uint8_t, 64> bitsdesmasques = [] {
    std::array<std::uint8_t, 64> t{};
    for (unsigned m = 1; m < 64; ++m)
        t[m] = static_cast<std::uint8_t>(t[m & (m - 1)] + 1);
    return t;
}();

inline int nbbits(unsigned mask) {
    return bitsdesmasques[mask & 63];
}

// The lowest value of a mask.
inline std::int16_t valeurde(std::uint8_t mask) {
    return static_cast<std::int16_t>(std::countr_zero(static_cast<unsigned>(mask)) + 1);
}
