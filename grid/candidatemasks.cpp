/*
 * Builds the value masks, where value v owns bit v-1 and its inverse is that mask taken from
 * touslespossibles. globinitticalcul fills the tables once per process, and possunevaleur and
 * possunevalinv read them, answering 0 for values outside 0..7.
 */
#include "grid/candidatemasks.h"

#include <mutex>

#include "lattice/topology.h"

std::int16_t masquevaleur[8];
std::int16_t masquevalinv[8];

// Once per process: a puzzle is made on a thread of its own while the window's thread reads the
// tables.
void globinitticalcul() {
    static std::once_flag fait;
    std::call_once(fait, [] {
        globinittikotopo();
        titabrapidite();
    });
}

void titabrapidite() {
    for (int v = 1; v <= 7; ++v) {
        // For example, v = 3 gives the mask 4.
        masquevaleur[v] = static_cast<std::int16_t>(1 << (v - 1));
        masquevalinv[v] = possiblinverse(masquevaleur[v]);
    }
    masquevaleur[0] = 0;
    masquevalinv[0] = 0;
    // Value 7 keeps its mask 64 but gets no inverse.
    masquevalinv[7] = 0;
}

std::int16_t possunevaleur(std::int16_t v) {
    return (v >= 0 && v <= 7) ? masquevaleur[v] : 0;
}

std::int16_t possunevalinv(std::int16_t v) {
    return (v >= 0 && v <= 7) ? masquevalinv[v] : 0;
}

std::int16_t possiblinverse(std::int16_t mask) {
    // The subtraction removes the bits of mask only when every one of them is set in
    // touslespossibles.
    return static_cast<std::int16_t>(touslespossibles - mask);
}

std::int16_t shortet(std::int16_t a, std::int16_t b) {
    return static_cast<std::int16_t>(a & b);
}

std::int16_t shortou(std::int16_t a, std::int16_t b) {
    return static_cast<std::int16_t>(a | b);
}
