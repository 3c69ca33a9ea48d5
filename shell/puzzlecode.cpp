/*
 * Reads, writes and names puzzle codes, and gives the definition lines of a shape. lirecodepuzzle
 * splits a trimmed text at exactly two slashes and accepts three kinds of shape: a built-in name,
 * hexN, or file- followed by eight hex digits. Each is stored in one spelling, so textecodepuzzle
 * writes a single text per puzzle. formedefichier names a player's shape by a digest of its lines.
 * lignesdeforme builds the hexN lines by walking lattice paths outward and hands every other name
 * to the built-in table.
 */
#include "shell/puzzlecode.h"

#include <cstdio>
#include <set>
#include <vector>

#include "foundation/textfold.h"
#include "lattice/clatichemin.h"
#include "shell/builtingrids.h"

namespace {

constexpr const char *prefixehexagone = "hex";
constexpr const char *prefixefichier = "file-";
constexpr std::size_t chiffresfichier = 8;

// The built-in identifier spelt as the table spells it, or null.
const char *nominterne(std::string_view name) {
    // The comparison folds case, and the table's own spelling is returned, so "HEX" style variants
    // of a built-in name read as one name.
    const std::string text(name);
    for (const grilleinterne &g : grillesinternes)
        if (foldequal(text.c_str(), g.nom))
            return g.nom;
    return nullptr;
}

// Digits only, at least one: their value, false beyond the maximum.
bool nombre(std::string_view text, std::uint64_t maximum, std::uint64_t &value) {
    // Each digit is checked against maximum at once, so with the maximums passed here the value
    // stays far below the 64-bit limit. Leading zeros pass: "007" reads as 7.
    if (text.empty() || text.size() > 20)
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > maximum)
            return false;
    }
    return true;
}

// The rings of "hexN", or 0.
std::int16_t anneaux(std::string_view forme) {
    const std::string prefixe(prefixehexagone);
    // The prefix folds case, and "hex" alone is too short. "Hex3" gives 3, while "hex1" and "hex6"
    // give 0 because they fall outside anneauxmin..anneauxmax.
    if (forme.size() <= prefixe.size() || !foldequal(std::string(forme.substr(0, prefixe.size())).c_str(), prefixe.c_str()))
        return 0;
    std::uint64_t n = 0;
    if (!nombre(forme.substr(prefixe.size()), anneauxmax, n) || n < static_cast<std::uint64_t>(anneauxmin))
        return 0;
    return static_cast<std::int16_t>(n);
}

// "file-" and eight hexadecimal digits, spelt in small letters; empty for anything else.
std::string nomfichier(std::string_view forme) {
    const std::string prefixe(prefixefichier);
    if (forme.size() != prefixe.size() + chiffresfichier ||
        !foldequal(std::string(forme.substr(0, prefixe.size())).c_str(), prefixe.c_str()))
        return std::string();
    std::string nom = prefixe;
    for (const char c : forme.substr(prefixe.size())) {
        // Only A to F are lowered: "FILE-00AB12CD" gives "file-00ab12cd", and a G anywhere gives
        // an empty result.
        const char petite = (c >= 'A' && c <= 'F') ? static_cast<char>(c + ('a' - 'A')) : c;
        if (!((petite >= '0' && petite <= '9') || (petite >= 'a' && petite <= 'f')))
            return std::string();
        nom += petite;
    }
    return nom;
}

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string();
    // Only spaces are trimmed; tabs stay and make the code unreadable.
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

std::string pleine(const std::string &path) {
    clatichemin c;
    c.setchemin(path.c_str());
    gstring s;
    c.givedecompacte(s);
    return s.adr();
}

std::string compacte(const std::string &path) {
    clatichemin c;
    c.setchemin(path.c_str());
    gstring s;
    c.givecompacte(s);
    return s.adr();
}

// The hexagons centred on the points at most rings - 1 steps from the origin: a hexagon of
// 6 rings² cells.
void lignesdhexagone(std::int16_t rings, lichati &lines) {
    // This is a breadth-first walk. Each step extends every border path by the six directions A to
    // F, and a point is kept only the first time its pleine form is seen. The resulting order is
    // the origin, then each ring outward.
    std::set<std::string> vus{pleine("")};
    std::vector<std::string> ordre{pleine("")};
    std::vector<std::string> bord = ordre;
    for (std::int16_t pas = 1; pas < rings; ++pas) {
        std::vector<std::string> suivant;
        for (const std::string &p : bord)
            for (const char *d : {"A", "B", "C", "D", "E", "F"}) {
                const std::string q = pleine(p + d);
                if (vus.insert(q).second) {
                    suivant.push_back(q);
                    ordre.push_back(q);
                }
            }
        bord = suivant;
    }
    lines.clear();
    // Each point becomes a line made of "X" and its compact path.
    for (const std::string &p : ordre)
        lines.padd(("X" + compacte(p)).c_str());
}

} // namespace

bool lirecodepuzzle(std::string_view text, codepuzzle &code) {
    // Exactly two slashes are required: "hex3/2/7" reads, but "hex3/2" and "hex3/2/7/1" do not.
    const std::string t = trim(text);
    const std::size_t a = t.find('/');
    const std::size_t b = a == std::string::npos ? a : t.find('/', a + 1);
    if (b == std::string::npos || t.find('/', b + 1) != std::string::npos)
        return false;
    const std::string_view forme = std::string_view(t).substr(0, a);
    std::uint64_t note = 0;
    std::uint64_t graine = 0;
    // The grade must be from 1 to notepuzzlemax, and the seed at most UINT32_MAX: "hex3/0/5" is
    // refused.
    if (!nombre(std::string_view(t).substr(a + 1, b - a - 1), notepuzzlemax, note) || note < 1 ||
        !nombre(std::string_view(t).substr(b + 1), UINT32_MAX, graine))
        return false;
    codepuzzle lu;
    // Built-in names are tried first, so a built-in name keeps its table spelling even if it also
    // looks like another kind.
    if (const char *nom = nominterne(forme))
        lu.forme = nom;
    else if (const std::int16_t n = anneaux(forme); n > 0)
        lu.forme = prefixehexagone + std::to_string(n);
    else if (std::string nom = nomfichier(forme); !nom.empty())
        lu.forme = std::move(nom);
    else
        return false;
    lu.note = static_cast<std::int16_t>(note);
    lu.graine = static_cast<std::uint32_t>(graine);
    // code is written only here, so every false return leaves it unchanged.
    code = lu;
    return true;
}

std::string textecodepuzzle(const codepuzzle &code) {
    // std::to_string drops leading zeros, so "HEX3/02/007" is read and then written back as
    // "hex3/2/7".
    return code.forme + "/" + std::to_string(code.note) + "/" + std::to_string(code.graine);
}

std::string nomfichierpuzzle(const codepuzzle &code) {
    return code.forme + "_" + std::to_string(code.note) + "_" + std::to_string(code.graine) + ".txt";
}

// FNV-1a over the lines as they stand, each ended by a line break: the same on any machine.
std::string formedefichier(const lichati &lines) {
    std::uint32_t h = 2166136261u;
    const auto mele = [&h](unsigned char c) { h = (h ^ c) * 16777619u; };
    for (const lichati::lxnoeud *p = lines.head; p; p = p->next) {
        for (const char *c = p->text.adr(); *c != 0; ++c)
            mele(static_cast<unsigned char>(*c));
        // Ending each line with a line break keeps ["ab","c"] and ["a","bc"] apart.
        mele('\n');
    }
    char chiffres[chiffresfichier + 1];
    // "%08x" pads to eight small hex digits, which is the form nomfichier accepts, so
    // estformefichier recognises every result.
    std::snprintf(chiffres, sizeof chiffres, "%08x", static_cast<unsigned>(h));
    return prefixefichier + std::string(chiffres);
}

bool estformefichier(const std::string &forme) {
    return !nomfichier(forme).empty();
}

bool lignesdeforme(const char *forme, lichati &lines) {
    if (forme == nullptr)
        return false;
    if (const std::int16_t n = anneaux(forme); n > 0) {
        lignesdhexagone(n, lines);
        return true;
    }
    // Any name that is not hexN goes to the built-in table, which decides whether it is a shape.
    return lignesgrilleinterne(forme, lines);
}
