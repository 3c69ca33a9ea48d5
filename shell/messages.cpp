/*
 * Builds the game's message texts by number, in English or French as globish chooses, and shows
 * them in the platform's message box. createmsg picks one builder per number. Most builders join
 * the decrypted pieces of a stored list as paragraphs, while the grid, load, congratulation and
 * cell-count texts place the caller's data between pieces. Every box goes through boite, which
 * adds system modality and the language and takes its title from winboxident.
 */
#include "shell/messages.h"

#include "platform/messagebox.h"
#include "shell/decryptiko.h"
#include "shell/shellstate.h"
#include "storedtexts.h"

#include <cstring>

// The title of every box; if it is still empty at the first box, it is set to ceprog.
gstring winboxident;

namespace {

const storedlist &selonlangue(const storedlist &fr, const storedlist &en) {
    return globish ? en : fr;
}

const char *piece(const storedlist &list, std::int16_t k) {
    return decryptiko(storedtext(list, k));
}

// The texts of a list as paragraphs.
void paragraphes(gstring &out, const storedlist &list) {
    for (std::int16_t k = 0; k < list.count; ++k) {
        // Pieces are separated by one blank line, with nothing before the first: three pieces give
        // a, blank line, b, blank line, c. An empty list appends nothing.
        if (k > 0)
            out.cat("\n\n");
        out.cat(piece(list, k));
    }
}

void grilledejaenjeu(gstring &out, const char *data) {
    if (globish) {
        out.set("Grid #", data, " is already in use.");
        out.cat("\n\nReload grid #", data);
    } else {
        // In French, the order is piece 0, data, piece 1, a blank line, piece 2, then data again.
        // Both languages end with " ?".
        out.set(piece(cryptmsg1fr, 0), " ", data);
        out.cat(" ", piece(cryptmsg1fr, 1));
        out.cat("\n\n", piece(cryptmsg1fr, 2));
        out.cat(" ", data);
    }
    out.cat(" ?");
}

void chargergrille(gstring &out, const char *data) {
    if (globish)
        out.set("Load Grid #", data);
    else
        out.set(piece(cryptmsg4fr, 0), " ", data);
    out.cat(" ?");
}

void felicitations(gstring &out, const char *data) {
    out.set(piece(selonlangue(cryptmsg5fr, cryptmsg5en), 0));
    // data replaces the first "zukv" only when it is at most four characters long; longer data
    // leaves the stored text as it is.
    if (std::strlen(data) <= std::strlen("zukv"))
        out.replaceone("zukv", data);
    out.cat("\n\n*** BRAVO ***");
}

void grilleetcases(gstring &out, const char *data, const char *extra) {
    out.set(globish ? "Grid: " : "Grille ", data, "\n");
    out.cat(extra, globish ? " cells." : " cases.");
}

short boite(const char *text, unsigned flags) {
    if (winboxident.isempty())
        winboxident = ceprog;
    // box_systemmodal is always added, so every box is system-modal whatever flags the caller
    // passes.
    return messagebox(text, winboxident.adr(), flags | box_systemmodal,
                      globish ? boxlanguage_english : boxlanguage_french);
}

} // namespace

void createmsg(gstring &out, std::int16_t number, const char *data, const char *extra) {
    // Copies, since the caller may pass a text of out itself.
    const gstring d(data);
    const gstring e(extra);
    out.clear();
    // Numbers 1 to 12 each build a text; any other number leaves out empty. Only message 6 reads
    // extra.
    switch (number) {
    case 1:
        grilledejaenjeu(out, d.adr());
        break;
    case 2:
        paragraphes(out, selonlangue(cryptmsg2fr, cryptmsg2en));
        break;
    case 3:
        paragraphes(out, selonlangue(cryptmsg3fr, cryptmsg3en));
        break;
    case 4:
        chargergrille(out, d.adr());
        break;
    case 5:
        felicitations(out, d.adr());
        break;
    case 6:
        grilleetcases(out, d.adr(), e.adr());
        break;
    case 7:
        paragraphes(out, selonlangue(cryptmsg7fr, cryptmsg7en));
        break;
    case 8:
        // French has no stored list for message 8, so it gets a single fixed text instead.
        if (globish)
            paragraphes(out, cryptmsg8en);
        else
            out.set(noncrypte("Retour valeurs fixes?"));
        break;
    case 9:
        paragraphes(out, selonlangue(cryptmsg9fr, cryptmsg9en));
        break;
    case 10:
        paragraphes(out, selonlangue(cryptmsg10fr, cryptmsg10en));
        break;
    case 11:
        paragraphes(out, selonlangue(cryptmsg11fr, cryptmsg11en));
        break;
    case 12:
        paragraphes(out, selonlangue(cryptmsg12fr, cryptmsg12en));
        break;
    default:
        break;
    }
}

short winvalider(const char *text, unsigned flags) {
    // Zero flags gives the exclamation icon; any other flags takes its place, and the OK button is
    // always kept.
    return boite(text, box_ok | (flags == 0 ? box_iconexclamation : flags));
}

short winboxerreur(const char *text) {
    return winvalider(text, box_iconstop);
}

bool winboxouinon(const char *text, unsigned flags) {
    // True only for answer_yes; every other answer reads as no.
    return boite(text, box_yesno | (flags == 0 ? box_iconquestion : flags)) == answer_yes;
}

bool winboxokcancel(const char *text, unsigned flags) {
    // True only for answer_ok; every other answer reads as cancel.
    return boite(text, box_okcancel | (flags == 0 ? box_iconquestion : flags)) == answer_ok;
}
