/*
 * Fetches the stored texts of the puzzle screens in the game's language and formats grades and
 * durations. The table's rows follow listepuzzle's order, with French in the first column and
 * English in the second, chosen by globish. An index outside a list gives an empty string.
 */
#include "shell/puzzletexts.h"

#include "shell/decryptiko.h"
#include "shell/durelapsed.h"
#include "shell/shellstate.h"
#include "storedtexts.h"

namespace {

const storedlist *listes[][2] = {
    {&cryptnouvfr, &cryptnouven}, {&cryptnotefr, &cryptnoteen}, {&cryptattentefr, &cryptattenteen},
    {&cryptlistefr, &cryptlisteen}, {&cryptennuifr, &cryptennuien}, {&cryptmotsfr, &cryptmotsen},
    {&crypttippuzfr, &crypttippuzen}, {&cryptbravofr, &cryptbravoen},
};

} // namespace

std::string textepuzzle(listepuzzle liste, std::int16_t k) {
    const storedlist &textes = *listes[liste][globish ? 1 : 0];
    if (k < 0 || k >= textes.count)
        return std::string();
    return decryptiko(storedtext(textes, k));
}

std::string nomdenote(std::int16_t note) {
    // Grades start at 1 and texts at 0, so grade 3 reads text 2.
    return textepuzzle(texte_note, static_cast<std::int16_t>(note - 1));
}

std::string texteduree(std::int32_t secondes) {
    durelapsed d;
    d.clear();
    d.ajoutsec(secondes);
    gstring text;
    d.affiduresec(text);
    std::string out(text.adr());
    // find_first_not_of gives npos on an all-blank text, and erase then empties it.
    out.erase(0, out.find_first_not_of(' '));
    return out;
}
