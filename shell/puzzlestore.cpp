/*
 * Reads, writes, lists and deletes kept puzzle files in the puzzles folder, and reads the player's
 * shape files, telling the player of each failure in a message box. lis reads raw bytes up to a
 * size cap, and lecture turns a path into a parsed fichierpuzzle or a one-paragraph reason; the
 * public functions build on those two. Before a file is replaced or deleted it is read again and
 * its code compared, so only a file holding the same puzzle's code is touched.
 */
#include "shell/puzzlestore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/messagebox.h"
#include "platform/process.h"
#include "shell/messages.h"
#include "shell/puzzletexts.h"
#include "shell/safesave.h"
#include "shell/settingsnotices.h"
#include "tools/tikogrid/definitiontext.h"

namespace {

constexpr const char *extension = ".txt";

std::string fichier(const std::string &path) {
    return textepuzzle(texte_mots, 0) + " " + path;
}

std::string raison(int erreur) {
    return texteraison(erreur).adr();
}

// Why a file that opened does not read, as one paragraph.
std::string pourquoi(const std::string &path, lecturepuzzle lecture, int ligne) {
    std::string text = fichier(path) + " ";
    // Only a damaged file with a known line names it, as in text 4 followed by 7 and a full stop;
    // a damaged file without a line takes text 11, and any other result but bonne takes text 3.
    if (lecture == lecturepuzzle::abimee && ligne > 0)
        text += textepuzzle(texte_ennui, 4) + " " + std::to_string(ligne) + ".";
    else if (lecture == lecturepuzzle::abimee)
        text += textepuzzle(texte_ennui, 11);
    else
        text += textepuzzle(texte_ennui, 3);
    return text;
}

// 0, or the errno of a failed read; at most one buffer beyond the cap.
int lis(const std::string &path, std::string &bytes, std::size_t cap) {
    // Cleared so that a failed fopen or fread that leaves errno unset is told as EIO rather than
    // as a stale value.
    errno = 0;
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return errno != 0 ? errno : EIO;
    char buffer[65536];
    std::size_t n = 0;
    // The cap is checked before each read, so at most one buffer goes past it: with a cap of 100,
    // the first read keeps up to 65536 bytes and the loop then stops.
    while (bytes.size() <= cap && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    // Reaching end of file is not an error; only ferror turns the read into a failure.
    const int rc = std::ferror(f) ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(f);
    return rc;
}

// The reason path does not read, empty when it reads.
std::string lecture(const std::string &path, fichierpuzzle &puzzle) {
    std::error_code error;
    // A folder is refused with EISDIR's reason before any open is tried.
    if (std::filesystem::is_directory(path, error))
        return fichier(path) + " " + textepuzzle(texte_ennui, 6) + " " + raison(EISDIR) + ".";
    std::string bytes;
    const int rc = lis(path, bytes, puzzleoctetsmax);
    if (rc != 0)
        return fichier(path) + " " + textepuzzle(texte_ennui, 6) + " " + raison(rc) + ".";
    int ligne = 0;
    const lecturepuzzle lu = lirepuzzle(bytes, puzzle, ligne);
    return lu == lecturepuzzle::bonne ? std::string() : pourquoi(path, lu, ligne);
}

void dire(const std::string &text) {
    winvalider(text.c_str(), box_iconexclamation);
}

} // namespace

bool litforme(const std::string &path, const std::string &nom, lichati &forme) {
    std::string bytes;
    const int rc = lis(path, bytes, definitionmaxbytes);
    if (rc != 0) {
        dire(fichier(nom) + " " + textepuzzle(texte_ennui, 6) + " " + raison(rc) + ".");
        return false;
    }
    int ligne = 0;
    // lignesdutexte reports trouble as a non-empty string, and ligne names the line only when it
    // is above 0.
    if (!lignesdutexte(bytes, forme, &ligne).empty()) {
        std::string text = fichier(nom) + " " + textepuzzle(texte_ennui, 12);
        if (ligne > 0)
            text += " (" + textepuzzle(texte_mots, 4) + " " + std::to_string(ligne) + ")";
        dire(text + ".");
        return false;
    }
    return true;
}

std::string cheminpuzzle(const codepuzzle &code) {
    return std::string(dossierpuzzles) + "/" + nomfichierpuzzle(code);
}

bool litpuzzle(const std::string &path, fichierpuzzle &puzzle, bool muet) {
    const std::string fault = lecture(path, puzzle);
    if (fault.empty())
        return true;
    if (!muet)
        dire(fault + "\n\n" + textepuzzle(texte_ennui, 5));
    return false;
}

bool gardepuzzle(const fichierpuzzle &puzzle) {
    codepuzzle code;
    // The file name is made from the code, so a code that does not parse writes nothing and tells
    // nothing.
    if (!lirecodepuzzle(puzzle.code, code))
        return false;
    std::error_code error;
    // create_directory leaves error clear when the folder already exists, so only a real failure
    // stops here.
    std::filesystem::create_directory(dossierpuzzles, error);
    if (error) {
        dire(textepuzzle(texte_ennui, 7) + " " + raison(error.value()) + ".\n\n" + textepuzzle(texte_ennui, 10));
        return false;
    }
    const std::string path = cheminpuzzle(code);
    nettoiefichiersur(path.c_str());
    // Only the game's own file of the same puzzle is replaced.
    if (fileexists(path) || std::filesystem::is_symlink(path, error)) {
        fichierpuzzle ancien;
        const std::string fault = lecture(path, ancien);
        // A file that does not read, or that holds another code, is left as it is and the save
        // fails; the same code means this puzzle's older save, which is then overwritten.
        if (!fault.empty() || ancien.code != puzzle.code) {
            dire((fault.empty() ? pourquoi(path, lecturepuzzle::etrangere, 0) : fault) + "\n\n" +
                 textepuzzle(texte_ennui, 5) + " " + textepuzzle(texte_ennui, 10));
            return false;
        }
    }
    lichati lines;
    lignespuzzle(puzzle, lines);
    return ecrirefichiersur(lines, path.c_str(), 0, 0);
}

std::vector<puzzlegarde> puzzlesgardes() {
    std::vector<std::string> chemins;
    std::error_code error;
    // A missing folder sets error at once and gives an empty list; a later error stops the walk,
    // keeping the names gathered so far.
    for (std::filesystem::directory_iterator it(dossierpuzzles, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The name must be longer than the extension, so a file named only .txt is skipped.
        if (name.size() > std::string(extension).size() && name.ends_with(extension))
            chemins.push_back(std::string(dossierpuzzles) + "/" + name);
    }
    // Every path shares the folder prefix, so sorting the paths orders the puzzles by file name.
    std::sort(chemins.begin(), chemins.end());
    std::vector<puzzlegarde> gardes;
    std::string fautes;
    for (const std::string &chemin : chemins) {
        nettoiefichiersur(chemin.c_str());
        puzzlegarde garde;
        garde.chemin = chemin;
        const std::string fault = lecture(chemin, garde.puzzle);
        if (fault.empty())
            gardes.push_back(std::move(garde));
        else
            fautes += fault + "\n";
    }
    if (!fautes.empty())
        dire(fautes + "\n" + textepuzzle(texte_ennui, 5));
    return gardes;
}

bool supprimepuzzle(const puzzlegarde &garde) {
    const std::string question = textepuzzle(texte_ennui, 8) + " " + garde.puzzle.code + " ?";
    if (!winboxouinon(question.c_str(), box_iconquestion | box_defbutton2))
        return false;
    // Read again: only the game's own file, as listed, is deleted.
    fichierpuzzle encore;
    // litpuzzle tells the player when the reread fails; a code that differs from the listed one
    // deletes nothing.
    if (!litpuzzle(garde.chemin, encore) || encore.code != garde.puzzle.code)
        return false;
    std::error_code error;
    // remove returns false without an error when the file is already gone; that case is told with
    // ENOENT's reason.
    if (!std::filesystem::remove(garde.chemin, error) || error) {
        dire(fichier(garde.chemin) + " " + textepuzzle(texte_ennui, 9) + " " +
             raison(error ? error.value() : ENOENT) + ".");
        return false;
    }
    return true;
}
