/*
 * Turns command-line arguments into a grid definition's lines. takedefinition picks either a path
 * (or "-" for standard input) or a "--builtin ID" pair and moves the argument index past it.
 * readdefinition then fills the same definitioninput's lines and name, from the file or from the
 * built-in shapes. Each failure prints one line on standard error and answers 1.
 */
#include "tools/tikogrid/definitioninput.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "shell/puzzlecode.h"
#include "tools/tikogrid/definitiontext.h"

namespace {
// At most one byte beyond the cap, so an endless input (/dev/zero) is refused at once.
bool litoctets(std::FILE *f, std::string &bytes) {
    char buffer[65536];
    std::size_t n = 0;
    // The append is clamped to the room left below cap+1. Example: with 10 bytes short of the cap
    // and a full 65536-byte read, min gives 11, so bytes ends at cap+1 and the loop stops.
    while (bytes.size() <= definitionmaxbytes && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, std::min(n, definitionmaxbytes + 1 - bytes.size()));
    // Stopping at the cap is no error here; the oversize is reported later by lignesdutexte.
    return !std::ferror(f);
}

int readfile(const char *path, definitioninput &input) {
    const bool stdinput = std::strcmp(path, "-") == 0;
    // A folder opens for reading on Linux but yields nothing; it is no definition.
    std::error_code error;
    if (!stdinput && std::filesystem::is_directory(path, error)) {
        std::fprintf(stderr, "tikogrid: cannot read %s: it is a folder\n", path);
        return 1;
    }
    std::FILE *f = stdinput ? stdin : std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "tikogrid: cannot read %s: %s\n", path, std::strerror(errno));
        return 1;
    }
    std::string bytes;
    const bool read = litoctets(f, bytes);
    // errno is taken before fclose, which could change it.
    const int readerror = errno;
    // Standard input is not ours to close.
    if (!stdinput)
        std::fclose(f);
    if (!read) {
        std::fprintf(stderr, "tikogrid: cannot read %s: %s\n", path, std::strerror(readerror));
        return 1;
    }
    // On a fault, lignesdutexte leaves input.lines as they were.
    const std::string fault = lignesdutexte(bytes, input.lines);
    if (!fault.empty()) {
        std::fprintf(stderr, "tikogrid: %s: %s\n", path, fault.c_str());
        return 1;
    }
    // The name is set only once the lines are in.
    input.name.set(path);
    return 0;
}

int readbuiltin(const char *id, definitioninput &input) {
    if (!lignesdeforme(id, input.lines)) {
        std::fprintf(stderr, "tikogrid: no built-in grid is named %s\n", id);
        return 1;
    }
    input.name.set(id);
    return 0;
}
} // namespace

bool takedefinition(int argc, char **argv, int &at, definitioninput &input) {
    if (at >= argc)
        return false;
    if (std::strcmp(argv[at], "--builtin") == 0) {
        // A "--builtin" without an ID fails and leaves at unchanged.
        if (at + 1 >= argc)
            return false;
        input.builtin = true;
        input.source = argv[at + 1];
        at += 2;
        return true;
    }
    // Options are not file names; "-" alone is standard input.
    if (argv[at][0] == '-' && argv[at][1] != 0)
        return false;
    input.builtin = false;
    input.source = argv[at];
    ++at;
    return true;
}

int readdefinition(definitioninput &input) {
    return input.builtin ? readbuiltin(input.source, input) : readfile(input.source, input);
}
