#pragma once
#include <cstdint>
#include <string>

// The texts of made and kept puzzles in the game's language (resources/texts/puzzles.txt).
enum listepuzzle : std::int16_t {
    texte_nouvelle,
    texte_note,
    texte_attente,
    texte_liste,
    texte_ennui,
    texte_mots,
    texte_tip,
    texte_bravo,
};

// Text k of the list ("" for one it does not hold).
std::string textepuzzle(listepuzzle liste, std::int16_t k);

// The name of grade 1 to 5 in the game's language.
std::string nomdenote(std::int16_t note);
// A duration as the chronometer shows it, blanks in front left out.
std::string texteduree(std::int32_t secondes);
