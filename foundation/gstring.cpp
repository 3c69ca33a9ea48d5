/*
 * A heap string of bytes capped at maxlen whose buffer is never null: each constructor and each
 * move leaves an allocated, terminated buffer. Most changes build a new buffer and hand it to
 * take, which frees the old one, so arguments that point into the current text stay readable until
 * the copy is done. Comparisons and searches fold case through textfold.
 */
#include "foundation/gstring.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "foundation/commaitems.h"
#include "foundation/textfold.h"

namespace {

const char* nonnull(const char* t) { return t ? t : ""; }

char* newbuffer(const char* data, std::size_t n) {
    // Longer input is cut to maxlen bytes rather than refused.
    if (n > static_cast<std::size_t>(gstring::maxlen)) n = gstring::maxlen;
    char* buffer = new char[n + 1];
    if (n > 0) std::memcpy(buffer, data, n);
    buffer[n] = 0;
    return buffer;
}

// Position of the first folded occurrence of needle in hay at or after from, or -1.
int foldfind(const std::string& hay, const char* needle, std::size_t from) {
    const std::size_t n = std::strlen(needle);
    for (std::size_t i = from; i + n <= hay.size(); ++i) {
        if (foldequaln(hay.data() + i, needle, static_cast<int>(n))) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

gstring::gstring() : text(newbuffer("", 0)) {}

gstring::gstring(const char* t) : text(newbuffer(nonnull(t), std::strlen(nonnull(t)))) {}

gstring::gstring(const gstring& other) : text(newbuffer(other.text, std::strlen(other.text))) {}

// The moved-from string keeps an empty buffer, never a null one, so it can still be read and
// destroyed.
gstring::gstring(gstring&& other) noexcept : text(std::exchange(other.text, newbuffer("", 0))) {}

gstring& gstring::operator=(const gstring& other) {
    if (this != &other) set(other.text);
    return *this;
}

gstring& gstring::operator=(gstring&& other) noexcept {
    // The other string receives this one's old text and frees it when it is destroyed.
    if (this != &other) std::swap(text, other.text);
    return *this;
}

gstring::~gstring() { delete[] text; }

void gstring::take(char* buffer) {
    delete[] text;
    text = buffer;
}

void gstring::assign(const char* const* parts, int count) {
    // The parts joined straight into the new buffer; one of them may be this string's own text,
    // which is let go only after.
    std::size_t total = 0;
    // Null parts count as empty. The total is capped, and copying stops once the buffer is full,
    // so later parts are dropped.
    for (int i = 0; i < count; ++i) total += std::strlen(nonnull(parts[i]));
    total = std::min(total, static_cast<std::size_t>(maxlen));
    char* buffer = new char[total + 1];
    std::size_t at = 0;
    for (int i = 0; i < count && at < total; ++i) {
        const std::size_t n = std::min(std::strlen(nonnull(parts[i])), total - at);
        std::memcpy(buffer + at, nonnull(parts[i]), n);
        at += n;
    }
    buffer[total] = 0;
    // The old text is freed only at this point, which is what lets cat pass text itself as the
    // first part.
    take(buffer);
}

void gstring::clear() { take(newbuffer("", 0)); }

void gstring::set(const char* a) {
    const char* parts[] = {a};
    assign(parts, 1);
}

void gstring::set(const char* a, const char* b) {
    const char* parts[] = {a, b};
    assign(parts, 2);
}

void gstring::set(const char* a, const char* b, const char* c) {
    const char* parts[] = {a, b, c};
    assign(parts, 3);
}

void gstring::cat(const char* a) { set(text, a); }

void gstring::cat(const char* a, const char* b) { set(text, a, b); }

void gstring::setmange(gstring& source, std::int16_t n) {
    if (n <= 0) {
        clear();
        return;
    }
    // Both halves are copied before either string changes, so this also works when source is this
    // string.
    const std::string whole(source.text);
    const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(n), whole.size());
    const std::string head = whole.substr(0, k);
    source.set(whole.c_str() + k);
    set(head.c_str());
}

void gstring::setxdiese(const char* pattern, std::int32_t number) {
    std::string s(nonnull(pattern));
    const std::size_t at = s.find('#');
    // Only the first '#' is replaced: "# of #" with 3 gives "3 of #". The two-number form then
    // fills the next '#', giving "3 of 7".
    if (at != std::string::npos) s.replace(at, 1, vi(number).text);
    set(s.c_str());
}

void gstring::setxdiese(const char* pattern, std::int32_t number1, std::int32_t number2) {
    setxdiese(pattern, number1);
    setxdiese(text, number2);
}

void gstring::setrepet(std::int16_t n, const char* t) {
    std::string s;
    const std::string unit(nonnull(t));
    // The loop stops once the text passes maxlen and never runs on an empty unit; set then cuts
    // off the excess.
    for (int i = 0; i < n && !unit.empty() && s.size() <= static_cast<std::size_t>(maxlen); ++i) s += unit;
    set(s.c_str());
}

void gstring::depilefrom(gstring& source) {
    const premieritem taken(source.text);
    // The item and the rest are both copied out of source's buffer before source.take frees it.
    char* item = newbuffer(taken.first, static_cast<std::size_t>(taken.last - taken.first));
    source.take(newbuffer(taken.rest, std::strlen(taken.rest)));
    take(item);
}

void gstring::depilufrom(gstring& source) {
    depilefrom(source);
    for (char* p = text; *p; ++p) *p = static_cast<char>(foldbyte(static_cast<unsigned char>(*p)));
}

void gstring::padding(std::int16_t n) {
    const int missing = n - len();
    if (missing <= 0) return;
    const std::string s = std::string(text) + std::string(static_cast<std::size_t>(missing), ' ');
    set(s.c_str());
}

void gstring::addarea(std::int16_t n) {
    if (n <= 0) return;
    const std::size_t length = std::strlen(text);
    // The buffer is zero-filled, so the text keeps its length and the n spare bytes read as
    // terminators.
    char* buffer = new char[length + static_cast<std::size_t>(n) + 1]();
    std::memcpy(buffer, text, length);
    take(buffer);
}

bool gstring::uqual(const char* t) const { return foldequal(text, t); }

bool gstring::replacefrom(const char* oldtext, const char* newtext, int from, int* after) {
    if (nonnull(oldtext)[0] == 0) return false;
    std::string s(text);
    const int at = foldfind(s, oldtext, static_cast<std::size_t>(from));
    if (at < 0) return false;
    const std::string inserted(nonnull(newtext));
    s.replace(static_cast<std::size_t>(at), std::strlen(oldtext), inserted);
    set(s.c_str());
    *after = at + static_cast<int>(inserted.size());
    return true;
}

// The arguments are copied first: they may point into this text, which each replacement frees.
void gstring::replaceone(const char* oldtext, const char* newtext) {
    const std::string o(nonnull(oldtext)), n(nonnull(newtext));
    int after = 0;
    replacefrom(o.c_str(), n.c_str(), 0, &after);
}

void gstring::replaceall(const char* oldtext, const char* newtext) {
    const std::string o(nonnull(oldtext)), n(nonnull(newtext));
    int from = 0;
    while (from <= len() && replacefrom(o.c_str(), n.c_str(), from, &from)) {
    }
}

std::int16_t gstring::len() const { return static_cast<std::int16_t>(std::strlen(text)); }

gstring vi(std::int32_t number) { return gstring(std::to_string(number).c_str()); }
