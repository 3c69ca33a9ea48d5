#pragma once
#include <cstdint>

// The rungs of reasoning, easiest first, with the grade each one gives a puzzle that needs it.
// One list makes the enumeration, the words of the tool and the grades, so they cannot drift apart.
#define TIKO_ECHELONS(X) \
    X(single, 1)         \
    X(hidden, 1)         \
    X(subset, 2)         \
    X(overlap, 3)        \
    X(chain, 4)          \
    X(trial, 5)

enum class echelon : std::int8_t {
    aucun = 0, // no rung used yet
#define TIKO_ENUM(nom, note) nom,
    TIKO_ECHELONS(TIKO_ENUM)
#undef TIKO_ENUM
};

constexpr echelon premierechelon = echelon::single;
constexpr echelon dernierechelon = echelon::trial;

// The rung's word ("single", "hidden", ...), "none" for aucun.
const char *nomechelon(echelon e);

// The grade 1..5 a puzzle gets when e is the hardest rung it needs (1 when it needs none).
std::int16_t notedechelon(echelon e);

// The hardest rung a puzzle of grade note may use.
echelon plafonddenote(std::int16_t note);

// The grade's word: "easy", "medium", "hard", "expert", "extreme".
const char *nomnote(std::int16_t note);
constexpr std::int16_t notemax = 5;
