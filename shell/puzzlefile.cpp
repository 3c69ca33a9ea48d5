/*
 * Writes a kept puzzle as text lines and reads such a file back. lignespuzzle writes the heading,
 * then one "# name value" line per kept field, then the definition lines. lirepuzzle walks the
 * bytes line by line and checks the heading on the first line. It then hands "#" lines to
 * prendcommentaire and the other lines to estlignedefinition, filling a local fichierpuzzle. The
 * caller's puzzle changes only when the whole file reads and has a code, a grade and at least one
 * definition line.
 */
#include "shell/puzzlefile.h"

#include <limits>

#include "shell/puzzlecode.h"
#include "tools/tikogrid/definitiontext.h"

namespace {

// The first line must equal this exactly, once a trailing \r and trailing spaces are cut.
constexpr std::string_view entete = "# TIKO puzzle";

void ajoute(lichati &lines, const char *name, const std::string &value) {
    lines.padd(("# " + std::string(name) + " " + value).c_str());
}

// A number of at most 9 digits, or false.
bool entier(std::string_view text, std::int32_t &value) {
    // At most nine digits keeps the value below 2^31: 999,999,999 fits in int32. Signs are
    // refused, so the value is never negative.
    if (text.empty() || text.size() > 9)
        return false;
    std::int32_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    value = v;
    return true;
}

bool entiercourt(std::string_view text, std::int16_t &value) {
    std::int32_t v = 0;
    // This narrows the value to 0..32767; "40000" is refused.
    if (!entier(text, v) || v > std::numeric_limits<std::int16_t>::max())
        return false;
    value = static_cast<std::int16_t>(v);
    return true;
}

// A play state is letters and digits, as the grid model writes it.
bool etatvalide(std::string_view text) {
    // The length is capped at gstring::maxlen, and any character other than an ASCII letter or
    // digit is refused.
    if (text.size() > static_cast<std::size_t>(gstring::maxlen))
        return false;
    for (const char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// One "# name value" line into puzzle; lines of names the game does not know are passed over, so
// that a later game's file still reads.
bool prendcommentaire(std::string_view line, fichierpuzzle &puzzle, bool &code) {
    // This drops the '#' and any spaces after it. The name runs up to the first space; with no
    // space the value is empty, which every number reader refuses.
    line.remove_prefix(1);
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    const std::size_t blank = line.find(' ');
    const std::string_view name = line.substr(0, blank);
    const std::string_view value = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    if (name == "code") {
        codepuzzle lu;
        if (!lirecodepuzzle(value, lu))
            return false;
        // The code is kept in its single written form, so "HEX3/02/7" is stored as "hex3/2/7".
        puzzle.code = textecodepuzzle(lu);
        code = true;
        return true;
    }
    if (name == "grade")
        return entiercourt(value, puzzle.note) && puzzle.note >= 1 && puzzle.note <= notepuzzlemax;
    if (name == "state") {
        // etat is set before it is checked; on failure lirepuzzle discards the whole local copy
        // anyway.
        puzzle.etat = std::string(value);
        return etatvalide(value);
    }
    if (name == "time")
        return entier(value, puzzle.secondes);
    if (name == "best")
        return entier(value, puzzle.meilleur);
    if (name == "hints")
        return entier(value, puzzle.indices);
    if (name == "filled") {
        const std::size_t sep = value.find(' ');
        // "filled 12 40" gives 12 and 40. A missing second number, or more cells filled than there
        // are, is damage.
        return sep != std::string_view::npos && entiercourt(value.substr(0, sep), puzzle.remplies) &&
               entiercourt(value.substr(sep + 1), puzzle.cases) && puzzle.remplies <= puzzle.cases;
    }
    // A name the game does not know is accepted without reading it.
    return true;
}

} // namespace

void lignespuzzle(const fichierpuzzle &puzzle, lichati &lines) {
    // lines is cleared first, so it ends up holding this puzzle alone.
    lines.clear();
    lines.padd(std::string(entete).c_str());
    ajoute(lines, "code", puzzle.code);
    ajoute(lines, "grade", std::to_string(puzzle.note));
    ajoute(lines, "state", puzzle.etat);
    ajoute(lines, "time", std::to_string(puzzle.secondes));
    ajoute(lines, "best", std::to_string(puzzle.meilleur));
    ajoute(lines, "hints", std::to_string(puzzle.indices));
    ajoute(lines, "filled", std::to_string(puzzle.remplies) + " " + std::to_string(puzzle.cases));
    for (const lichati::lxnoeud *p = puzzle.lignes.head; p; p = p->next)
        lines.padd(p->text.adr());
}

lecturepuzzle lirepuzzle(std::string_view bytes, fichierpuzzle &puzzle, int &ligne) {
    ligne = 0;
    // A file over puzzleoctetsmax is treated as foreign, not damaged, with ligne left at 0.
    if (bytes.size() > puzzleoctetsmax)
        return lecturepuzzle::etrangere;
    fichierpuzzle lu;
    bool code = false;
    std::string definitions;
    int number = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find('\n', at);
        const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        std::string_view line = bytes.substr(at, stop - at);
        // When the bytes end without a line break, this steps past the end and stops the loop. A
        // final "\n" adds no empty line.
        at = stop + 1;
        ++number;
        // CRLF files read like LF files.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        while (!line.empty() && line.back() == ' ')
            line.remove_suffix(1);
        if (number == 1) {
            // The heading is checked before empty lines are skipped, so an empty first line makes
            // the file foreign.
            if (line != entete)
                return lecturepuzzle::etrangere;
            continue;
        }
        if (line.empty())
            continue;
        // A NUL byte anywhere in a line makes the file damaged at that line.
        if (line.find('\0') != std::string_view::npos) {
            ligne = number;
            return lecturepuzzle::abimee;
        }
        if (line.front() == '#') {
            if (!prendcommentaire(line, lu, code)) {
                ligne = number;
                return lecturepuzzle::abimee;
            }
            continue;
        }
        if (!estlignedefinition(std::string(line).c_str())) {
            ligne = number;
            return lecturepuzzle::abimee;
        }
        lu.lignes.padd(std::string(line).c_str());
        // Reaching lichati::maxcount lines counts as damage at the line that reached it.
        if (lu.lignes.effectif() >= lichati::maxcount) {
            ligne = number;
            return lecturepuzzle::abimee;
        }
    }
    // Empty bytes have no lines at all, so they are foreign.
    if (number == 0)
        return lecturepuzzle::etrangere;
    // The grade is 0 unless a "grade" line set it, so a file without one is damaged, and so is a
    // file with no code line or no definition line.
    if (!code || lu.note == 0 || lu.lignes.isempty())
        return lecturepuzzle::abimee;
    // The puzzle is moved in only here, so every other return leaves it as it was.
    puzzle = std::move(lu);
    return lecturepuzzle::bonne;
}
