/*
 * Replaces the settings file through its real path without ever leaving it half written. The path
 * is resolved and checked writable. A file the start-of-run read found wrong is kept as ".bak"
 * once the player agrees, and then the lines go through ecrireatomique. Each failure shows its box
 * and answers false; nettoiefichiersur clears what is left beside both names.
 */
#include "shell/safesave.h"

#include "platform/process.h"
#include "platform/savefile.h"
#include "shell/settingsnotices.h"

#include <string>

namespace {

constexpr const char *baksuffix = ".bak";

} // namespace

bool ecrirefichiersur(const lichati &lines, const char *path, std::uint16_t soucis, int erreur) {
    if (path == nullptr || path[0] == 0)
        return false;
    std::string cible;
    int rc = cheminreel(path, cible);
    if (rc != 0) {
        direechecsauve(path, rc, false);
        return false;
    }
    bool lectureseule = false;
    rc = fichierinscriptible(cible, lectureseule);
    if (rc != 0) {
        direechecsauve(path, rc, lectureseule);
        return false;
    }
    const std::string backup = cible + baksuffix;
    // Only a flagged file that still exists makes the player choose and is backed up; a clean file
    // is written over directly.
    if (soucis != 0 && fileexists(cible)) {
        if (!demanderemplacer(path, soucis, erreur, backup.c_str()))
            return false;
        rc = garderbak(cible, backup);
        if (rc != 0) {
            direechecbak(path, backup.c_str(), rc);
            return false;
        }
    }
    rc = ecrireatomique(cible, [&lines](std::FILE *f) { return lines.copytofile(f); });
    if (rc != 0) {
        direechecsauve(path, rc, false);
        return false;
    }
    return true;
}

void nettoiefichiersur(const char *path) {
    std::string cible;
    if (path == nullptr || path[0] == 0 || cheminreel(path, cible) != 0)
        return;
    supprimetemporaires(cible);
    supprimetemporaires(cible + baksuffix);
}
