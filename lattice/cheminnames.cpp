#include <algorithm>
#include <string>

#include "foundation/texttools.h"
#include "lattice/clatichemin.h"

thread_local clatichemin topochemin;

namespace {
struct suffixrule {
    const char *ending;
    const char *replacement;
};

// Replaces the ending of the name by the first rule whose ending it carries, each rule tested on the
// result of the ones before.
void applyrules(std::string &name, const suffixrule *rules, int count) {
    for (int i = 0; i < count; ++i) {
        if (finli(name.c_str(), rules[i].ending)) {
            const std::size_t n = std::char_traits<char>::length(rules[i].ending);
            name.replace(name.size() - n, n, rules[i].replacement);
        }
    }
}

// What a gstring keeps of a text.
void cut(std::string &s) {
    if (s.size() > static_cast<std::size_t>(gstring::maxlen))
        s.resize(gstring::maxlen);
}

void fincase(std::string &s) {
    static const suffixrule rules[] = {{":BC", "C:AF"}, {":CD", "D:AB"}, {":DE", "D:AF"}, {":EF", "E:AB"}};
    const std::size_t colon = s.find(':');
    if (colon != std::string::npos) {
        std::sort(s.begin() + static_cast<std::ptrdiff_t>(colon) + 1, s.end(), [](char a, char b) {
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        });
        applyrules(s, rules, 4);
    }
    cut(s);
}

void finseg(std::string &s) {
    static const suffixrule rules[] = {{":D", "D:A"}, {":E", "E:B"}, {":F", "F:C"}};
    applyrules(s, rules, 3);
    cut(s);
}

// The path before ":" in canonical full form, the part from ":" on kept as it is.
void normalisepath(std::string &s) {
    char full[clatichemin::fullroom + 1];
    topochemin.setchemin(s.c_str());
    topochemin.ecritdecompacte(full);
    s.replace(0, std::min(s.find(':'), s.size()), full);
    cut(s);
}

// The names are worked on in a string kept from call to call.
std::string &scratch(const char *name) {
    thread_local std::string s;
    s.assign(name ? name : "");
    return s;
}
} // namespace

void normafincase(gstring &target, const char *name) {
    std::string &s = scratch(name);
    fincase(s);
    target.set(s.c_str());
}

void normafinseg(gstring &target, const char *name) {
    std::string &s = scratch(name);
    finseg(s);
    target.set(s.c_str());
}

// Only the full form exists for names; the mode is kept for the callers that pass "D".
void chemieuxcase(char, gstring &target, const char *name) {
    std::string &s = scratch(name);
    chemieuxcasedec(s, s);
    target.set(s.c_str());
}

void chemieuxcasedec(gstring &target, const char *name) {
    chemieuxcase('D', target, name);
}

void chemieuxcasedec(std::string &target, const std::string &name) {
    if (&target != &name)
        target = name;
    fincase(target);
    normalisepath(target);
}

void chemieuxseg(char, gstring &target, const char *name) {
    std::string &s = scratch(name);
    chemieuxsegdec(s, s);
    target.set(s.c_str());
}

void chemieuxsegdec(gstring &target, const char *name) {
    chemieuxseg('D', target, name);
}

void chemieuxsegdec(std::string &target, const std::string &name) {
    if (&target != &name)
        target = name;
    finseg(target);
    normalisepath(target);
}
