#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/lichati.h"

// What tikogrid takes from a definition file: at most this many bytes and text lines.
constexpr std::size_t definitionmaxbytes = 1024 * 1024;
constexpr int definitionmaxlines = lichati::maxcount;

// Whether a text line, trailing blanks trimmed, is one grid definition line that declares a
// hexagon or a cell and holds nothing the line reader would pass over.
bool estlignedefinition(const char *line);

// The definition lines of the bytes of a definition file, appended to lines: one per text line
// (line breaks LF, CR, CR LF or LF CR), trailing blanks trimmed, empty lines skipped; lines that
// begin with "#" are comments; a line "ID: TEXT" of a grid table gives the definition lines of
// its stored text (at most tikocrypmax bytes, as the game holds it). Answers the empty text, or the reason the bytes are no definition (with the
// line number where one line is at fault, also given in fautive when asked) and leaves lines as
// they were.
std::string lignesdutexte(std::string_view bytes, lichati &lines, int *fautive = nullptr);
