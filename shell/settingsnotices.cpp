/*
 * Builds the texts of the settings-file boxes from stored French or English lists, chosen by
 * globish at each call, and shows them as message boxes. raison turns a system error into a stored
 * reason, or into the system's own text when the error is not listed. souci joins the file's name,
 * one line per problem bit, and a closing text chosen by the caller.
 */
#include "shell/settingsnotices.h"

#include "foundation/gstring.h"
#include "platform/messagebox.h"
#include "shell/decryptiko.h"
#include "shell/messages.h"
#include "shell/shellstate.h"
#include "storedtexts.h"

#include <cerrno>
#include <cstring>

namespace {

// The errno values our own texts name, in the order of the reason lists; then the read-only file.
constexpr int raisonsconnues[] = {EACCES, EPERM, EROFS,   ENOSPC, EDQUOT,      EISDIR,
                                  ENOENT, ENOTDIR, ELOOP, EIO,    ENAMETOOLONG};
// The read-only text sits one past the errno texts: with these 11 entries it is text 11.
constexpr std::int16_t raisonlectureseule = static_cast<std::int16_t>(std::size(raisonsconnues));

const char *texte(const storedlist &fr, const storedlist &en, std::int16_t k) {
    return decryptiko(storedtext(globish ? en : fr, k));
}

gstring raison(int erreur, bool lectureseule) {
    gstring out;
    // A read-only file wins over erreur, because k already holds its slot and the search never
    // runs. An errno that is not listed leaves k at -1, and strerror gives the text.
    std::int16_t k = lectureseule ? raisonlectureseule : -1;
    for (std::int16_t i = 0; k < 0 && i < raisonlectureseule; ++i)
        if (raisonsconnues[i] == erreur)
            k = i;
    if (k >= 0)
        out.set(texte(cryptraisonfr, cryptraisonen, k));
    else
        out.set(std::strerror(erreur));
    return out;
}

// "Reason: ..." as the last paragraph.
void ajouteraison(gstring &out, int erreur, bool lectureseule) {
    out.cat("\n\n", texte(cryptechecsauvefr, cryptechecsauveen, 2));
    out.cat(" ", raison(erreur, lectureseule).adr());
    out.cat(".");
}

// The file's name, the problems one a line, then the closing text k of the list and the backup.
gstring souci(const char *path, std::uint16_t soucis, int erreur, std::int16_t k, const char *backup) {
    gstring out;
    out.set(texte(cryptsoucifr, cryptsoucien, 0), " ", path);
    out.cat(" ", texte(cryptsoucifr, cryptsoucien, 1));
    // Bit b picks problem text b, from souci_illisible (bit 0) to souci_octetnul (bit 6);
    // souci_coupe, which is 4, is bit 2. Only the unreadable and foreign lines take an addition.
    for (std::int16_t bit = 0; bit < 7; ++bit) {
        if ((soucis & (1u << bit)) == 0)
            continue;
        out.cat("\n- ", texte(cryptproblemefr, cryptproblemeen, bit));
        if ((1u << bit) == souci_illisible)
            out.cat(" ", raison(erreur, false).adr());
        else if ((1u << bit) == souci_etranger)
            out.cat(" ", goodname.adr());
    }
    out.cat("\n\n", texte(cryptsoucifr, cryptsoucien, k));
    out.cat(" ", backup);
    out.cat(".");
    return out;
}

} // namespace

gstring texteraison(int erreur) {
    return raison(erreur, false);
}

void diresoucilecture(const char *path, std::uint16_t soucis, int erreur, const char *backup) {
    // Text 2 closes the start-of-run notice, and text 3 closes the question asked before a save.
    winvalider(souci(path, soucis, erreur, 2, backup).adr(), box_iconexclamation);
}

bool demanderemplacer(const char *path, std::uint16_t soucis, int erreur, const char *backup) {
    // box_defbutton2 makes the second button the default one.
    return winboxouinon(souci(path, soucis, erreur, 3, backup).adr(), box_iconexclamation | box_defbutton2);
}

void direechecsauve(const char *path, int erreur, bool lectureseule) {
    gstring out;
    out.set(texte(cryptechecsauvefr, cryptechecsauveen, 0), " ", path);
    out.cat(" ", texte(cryptechecsauvefr, cryptechecsauveen, 1));
    ajouteraison(out, erreur, lectureseule);
    winboxerreur(out.adr());
}

void direechecbak(const char *path, const char *backup, int erreur) {
    gstring out;
    out.set(texte(cryptechecbakfr, cryptechecbaken, 0), " ", path);
    out.cat(" ", texte(cryptechecbakfr, cryptechecbaken, 1));
    out.cat(" ", backup);
    out.cat(".");
    out.cat(" ", texte(cryptechecbakfr, cryptechecbaken, 2));
    ajouteraison(out, erreur, false);
    winboxerreur(out.adr());
}
