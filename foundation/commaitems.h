#pragma once
#include <string>

// The first comma item of a text: its bytes from first to last, blanks trimmed, and the rest
// after its comma, leading blanks skipped (empty when there is no comma).
struct premieritem {
    const char* first;
    const char* last;
    const char* rest;
    explicit premieritem(const char* text);
};

// Calls f with each comma item of the text as repeated gstring::depilefrom takes them off while
// the rest is not empty, without building the rests. The item is in a string the calls share;
// the text must stay as it is until the last call.
template <typename F> void chaqueitem(const char* text, F f) {
    std::string item;
    for (const char* rest = text ? text : ""; *rest;) {
        const premieritem taken(rest);
        item.assign(taken.first, taken.last);
        f(item.c_str());
        rest = taken.rest;
    }
}
