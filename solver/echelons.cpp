/*
 * Looks up each rung's word and grade in a table built from the TIKO_ECHELONS list in its order,
 * easiest first, and maps grades back to rungs and words.
 */
#include "solver/echelons.h"

namespace {
struct fiche {
    echelon e;
    const char *nom;
    std::int16_t note;
};
constexpr fiche fiches[] = {
#define TIKO_FICHE(nom, note) {echelon::nom, #nom, note},
    TIKO_ECHELONS(TIKO_FICHE)
#undef TIKO_FICHE
};
constexpr const char *nomsnotes[notemax] = {"easy", "medium", "hard", "expert", "extreme"};
} // namespace

const char *nomechelon(echelon e) {
    for (const fiche &f : fiches)
        if (f.e == e)
            return f.nom;
    return "none";
}

std::int16_t notedechelon(echelon e) {
    for (const fiche &f : fiches)
        if (f.e == e)
            return f.note;
    return 1;
}

// The last rung in list order whose grade is at most note: note 2 gives subset, since single and
// hidden are 1 and overlap is 3. Note 0 matches none, so it gives premierechelon.
echelon plafonddenote(std::int16_t note) {
    echelon plafond = premierechelon;
    for (const fiche &f : fiches)
        if (f.note <= note)
            plafond = f.e;
    return plafond;
}

const char *nomnote(std::int16_t note) {
    // Any grade outside 1..notemax, 0 included, gives "none".
    return note >= 1 && note <= notemax ? nomsnotes[note - 1] : "none";
}
