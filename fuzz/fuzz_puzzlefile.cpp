// A kept puzzle's file and a puzzle code, as the game reads them from outside: what reads is
// written back the same, and reads again to the same puzzle; the code's written form reads back
// to the same code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/puzzlecode.h"
#include "shell/puzzlefile.h"

namespace {

std::string texte(const lichati &lines) {
    std::string out;
    for (const lichati::lxnoeud *p = lines.head; p; p = p->next)
        out += std::string(p->text.adr()) + "\r\n";
    return out;
}

void code(std::string_view bytes) {
    codepuzzle lu;
    if (!lirecodepuzzle(bytes, lu))
        return;
    codepuzzle relu;
    if (!lirecodepuzzle(textecodepuzzle(lu), relu) || textecodepuzzle(relu) != textecodepuzzle(lu) ||
        nomfichierpuzzle(relu).find('/') != std::string::npos)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (size < 64)
        code(bytes);
    fichierpuzzle puzzle;
    int ligne = 0;
    if (lirepuzzle(bytes, puzzle, ligne) != lecturepuzzle::bonne)
        return 0;
    lichati lines;
    lignespuzzle(puzzle, lines);
    const std::string ecrit = texte(lines);
    fichierpuzzle relu;
    if (lirepuzzle(ecrit, relu, ligne) != lecturepuzzle::bonne)
        std::abort();
    lichati encore;
    lignespuzzle(relu, encore);
    if (texte(encore) != ecrit)
        std::abort();
    return 0;
}
