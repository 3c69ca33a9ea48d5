/*
 * Builds the French or English sentences that describe a solver's step. Each sentence comes from a
 * stored, decrypted phrase whose %X markers remplis fills from a lambda. parolesdetapes keeps the
 * grid, the language and whether hexagons are numbered. mots picks the phrase from the step's
 * rung; single and chain steps go to simple and chaine, which build several phrases and nest them.
 * Lists of values or cells are joined with ", " and, before the last item, a stored linking
 * phrase.
 */
#include "shell/stepwords.h"

#include "shell/decryptiko.h"
#include "shell/storedlist.h"
#include "solver/bits.h"
#include "storedtexts.h"

namespace {

// The phrase with each %X replaced by what fill gives for X; other characters as they are.
template <typename F> std::string remplis(const std::string &modele, F fill) {
    std::string text;
    for (std::size_t k = 0; k < modele.size(); ++k) {
        // A % as the last character has nothing to fill and is copied as a plain %: "a%" stays
        // "a%".
        if (modele[k] == '%' && k + 1 < modele.size()) {
            text += fill(modele[++k]);
            continue;
        }
        text += modele[k];
    }
    return text;
}

} // namespace

// Any nonzero langue takes the English list.
std::string phrasede(phrase p, int langue, const char *nombre) {
    const storedlist &textes = langue != 0 ? crypthinten : crypthintfr;
    const std::string modele = decryptiko(storedtext(textes, static_cast<std::int16_t>(p)));
    // Only %n is replaced, and only when nombre is given. Every other marker is written back
    // unchanged, so a later remplis on the result can still fill it.
    return remplis(modele, [&](char x) { return x == 'n' && nombre != nullptr ? std::string(nombre) : std::string("%") + x; });
}

std::string nomdenote(std::int16_t note, int langue) {
    if (note < 1 || note > notemax)
        return std::string();
    // The grades follow phrase::notes in order: grade 1 is phrase::notes and grade 3 is two
    // further on.
    return phrasede(static_cast<phrase>(static_cast<int>(phrase::notes) + note - 1), langue);
}

std::string parolesdetapes::nomdecase(std::int16_t cell) const {
    // The index is not checked here; cell must be a valid index into tabcases.
    const structcase &c = grille.tabcases[static_cast<std::size_t>(cell)];
    return "L" + std::to_string(c.ligne) + " C" + std::to_string(c.colonne);
}

std::string parolesdetapes::liste(const std::vector<std::string> &items, phrase lien) const {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // For items a, b, c this gives "a, b" followed by the linking phrase and then "c". The
        // linking phrase is inserted as stored, so any spacing comes from the stored text. One
        // item gets no separator, and no items give an empty string.
        if (k > 0)
            text += k + 1 == items.size() ? phrasede(lien, langue) : ", ";
        text += items[k];
    }
    return text;
}

std::string parolesdetapes::valeurs(unsigned mask, phrase lien) const {
    std::vector<std::string> items;
    // Only values 1 to 6 are looked at: a mask holding the bits of 2 and 5 gives "2", the "and"
    // phrase, then "5".
    for (std::int16_t v = 1; v <= 6; ++v)
        if ((mask & bitde(v)) != 0)
            items.push_back(std::to_string(v));
    return liste(items, lien);
}

std::string parolesdetapes::cases(const std::vector<std::int16_t> &cells, phrase lien) const {
    std::vector<std::string> items;
    for (const std::int16_t c : cells)
        items.push_back(nomdecase(c));
    return liste(items, lien);
}

std::string parolesdetapes::hexagone(const etape &e) const {
    if (!numerotes)
        return phrasede(phrase::hexagoneteinte, langue);
    // An empty hexagon list gives the number 0.
    return phrasede(phrase::hexagonenumero, langue, std::to_string(e.hexagons.empty() ? 0 : e.hexagons[0]).c_str());
}

std::string parolesdetapes::simple(const etape &e) const {
    // These are the values whose bit is inside 63 but in neither e.valeurs nor the bit of e.value.
    const auto ecartees = static_cast<unsigned>(63 & ~e.valeurs & ~bitde(e.value));
    const auto fill = [&](char x) {
        // Any marker other than v and c becomes the list of e.valeurs.
        return x == 'v' ? std::to_string(e.value) : x == 'c' ? nomdecase(e.cell) : valeurs(e.valeurs);
    };
    // A step with no listed values uses the phrase for a value that stands alone.
    if (e.valeurs == 0)
        return remplis(phrasede(phrase::singleseul, langue), fill);
    std::string text = remplis(phrasede(phrase::single, langue), fill);
    // One left-out value takes the singular phrase and several take the plural. Every marker in
    // that phrase becomes the list of left-out values.
    if (ecartees != 0)
        text += remplis(phrasede(nbbits(ecartees) == 1 ? phrase::singleecartee : phrase::singleecartees, langue),
                        [&](char) { return valeurs(ecartees); });
    return text;
}

std::string parolesdetapes::chaine(const etape &e) const {
    std::vector<std::string> suites;
    // Index 0 opens the sentence, so the links start at 1, each with its own cell and value.
    // valeurschaine needs at least as many entries as cells.
    for (std::size_t k = 1; k < e.cells.size(); ++k)
        suites.push_back(remplis(phrasede(phrase::chainmaillon, langue), [&](char x) {
            return x == 'c' ? nomdecase(e.cells[k]) : std::to_string(e.valeurschaine[k]);
        }));
    // A nonzero contradiction ends the chain on a cell left with no value. Otherwise it ends on a
    // hexagon left with no place for the values.
    if (e.contradiction != 0)
        suites.push_back(remplis(phrasede(phrase::chainsansvaleur, langue),
                                 [&](char) { return nomdecase(e.contradiction); }));
    else
        suites.push_back(remplis(phrasede(phrase::chainsansplace, langue),
                                 [&](char x) { return x == 'h' ? hexagone(e) : valeurs(e.valeurs); }));
    return remplis(phrasede(phrase::chain, langue), [&](char x) {
        // %c and %v take the first cell and its value; any other marker takes all the links joined
        // with the "and" phrase.
        return x == 'c' ? nomdecase(e.cells[0]) : x == 'v' ? std::to_string(e.valeurschaine[0]) : liste(suites, phrase::et);
    });
}

std::string parolesdetapes::mots(const etape &e, std::int16_t cell) const {
    // What each % of a step's phrase stands for.
    const auto fill = [&](char x) {
        switch (x) {
        // A step with a cell gives its single value; one with cell 0 gives its list of values.
        case 'v': return e.cell != 0 ? std::to_string(e.value) : valeurs(e.valeurs);
        case 'c': return nomdecase(cell);
        case 'l': return valeurs(e.valeurs);
        // Overlap steps join their cells with "or"; the others use "and".
        case 'C': return cases(e.cells, e.rung == echelon::overlap ? phrase::ou : phrase::et);
        case 'h': return hexagone(e);
        default: return std::string("%") + x;
        }
    };
    switch (e.rung) {
    case echelon::single: return simple(e);
    case echelon::hidden: return remplis(phrasede(phrase::hidden, langue), fill);
    case echelon::subset: return remplis(phrasede(e.cache ? phrase::subsetcache : phrase::subset, langue), fill);
    case echelon::overlap: return remplis(phrasede(phrase::overlap, langue), fill);
    case echelon::chain: return chaine(e);
    case echelon::trial: return remplis(phrasede(phrase::trial, langue), fill);
    // Aucun, and any rung not listed, gives an empty string.
    case echelon::aucun: break;
    }
    return std::string();
}
