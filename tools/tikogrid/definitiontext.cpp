#include "tools/tikogrid/definitiontext.h"

#include <cstring>

#include "foundation/textfold.h"
#include "lattice/clagridefiligne.h"
#include "lattice/lignesdef.h"
#include "shell/decryptiko.h"

namespace {
bool pathbyte(char c) {
    return (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9');
}

bool lettre(char c) {
    return c >= 'A' && c <= 'Z';
}

void blancs(const char *&p) {
    while (*p == ' ')
        ++p;
}

bool prend(const char *&p, const char *mark) {
    const char *q = p;
    blancs(q);
    const std::size_t n = std::strlen(mark);
    if (std::strncmp(q, mark, n) != 0)
        return false;
    p = q + n;
    blancs(p);
    return true;
}

// A level part "%N" ("-" allowed, no digits reads as 0) ending the line, or nothing.
bool finniveau(const char *p) {
    blancs(p);
    if (*p == 0)
        return true;
    if (*p != '%')
        return false;
    ++p;
    blancs(p);
    if (*p == '-')
        ++p;
    while (*p >= '0' && *p <= '9')
        ++p;
    blancs(p);
    return *p == 0;
}

// The shape of the line, folded to upper case: [X] path [W|V [value [state [%level]]] | :AB | :AF] [%level].
bool formeligne(const char *p) {
    prend(p, "X");
    while (pathbyte(*p))
        ++p;
    if (prend(p, "W") || prend(p, "V")) {
        if (*p == 0)
            return true;
        if (!lettre(p[0]))
            return false;
        if (p[1] == 0)
            return true;
        return lettre(p[1]) && finniveau(p + 2);
    }
    if (prend(p, ":AB") || prend(p, ":AF"))
        return finniveau(p);
    return finniveau(p);
}

// "ID: TEXT": a word without blanks, then a colon and a blank (or the end of the line).
const char *textedetable(const std::string &line) {
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string::npos || line.find(' ') < colon)
        return nullptr;
    if (colon + 1 == line.size())
        return "";
    return line[colon + 1] == ' ' ? line.c_str() + colon + 2 : nullptr;
}

bool commentaire(const std::string &line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line[first] == '#';
}

std::string fautive(int number) {
    return "line " + std::to_string(number) + ": not a grid definition line";
}

// The definition lines of one text line added to lines, counted in added; false when it is
// neither a comment, a definition line nor a table line whose items are all definition lines.
bool prendligne(const std::string &line, lichati &lines, int &added) {
    if (commentaire(line))
        return true;
    // The game's texts hold no more; a longer line would be cut, not read.
    if (line.find('\0') != std::string::npos || line.size() > static_cast<std::size_t>(gstring::maxlen))
        return false;
    if (estlignedefinition(line.c_str())) {
        lines.padd(line.c_str());
        ++added;
        return true;
    }
    // A table line holds one stored text, which the game unscrambles into an area of tikocrypmax.
    const char *stored = textedetable(line);
    if (stored == nullptr || std::strlen(stored) > static_cast<std::size_t>(tikocrypmax))
        return false;
    lichati items;
    givelignesdef(stored, items);
    for (const lichati::lxnoeud *p = items.head; p; p = p->next, ++added)
        if (!estlignedefinition(p->text.adr()))
            return false;
    lines.mergeclean(items);
    return true;
}
} // namespace

bool estlignedefinition(const char *line) {
    std::string folded(line);
    if (folded.size() > static_cast<std::size_t>(gstring::maxlen))
        return false;
    for (char &c : folded)
        c = static_cast<char>(foldbyte(static_cast<unsigned char>(c)));
    if (!formeligne(folded.c_str()))
        return false;
    clagridefiligne parsed;
    parsed.setfromlignecond(folded.c_str());
    return parsed.hexa || parsed.cellule;
}

std::string lignesdutexte(std::string_view bytes, lichati &lines, int *ligne) {
    if (bytes.size() > definitionmaxbytes)
        return "more than " + std::to_string(definitionmaxbytes) + " bytes: not a grid definition";
    lichati found;
    int count = 0;
    int number = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", at);
        const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        std::string line(bytes.substr(at, stop - at));
        at = stop;
        if (at < bytes.size()) {
            const char pair = bytes[at] == '\n' ? '\r' : '\n';
            ++at;
            if (at < bytes.size() && bytes[at] == pair)
                ++at;
        }
        if (++number > definitionmaxlines)
            return "more than " + std::to_string(definitionmaxlines) + " lines: not a grid definition";
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.empty())
            continue;
        if (!prendligne(line, found, count)) {
            if (ligne != nullptr)
                *ligne = number;
            return fautive(number);
        }
        // Beyond this the chain could not hold them all.
        if (count >= definitionmaxlines)
            return "more than " + std::to_string(definitionmaxlines - 1) + " definition lines";
    }
    if (found.isempty())
        return "no grid cells";
    lines.mergeclean(found);
    return std::string();
}
