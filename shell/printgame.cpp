#include "shell/printgame.h"

#include <string>

#include "drawing/clagripage.h"
#include "drawing/gamecolours.h"
#include "drawing/paperdrawing.h"
#include "platform/printing.h"
#include "shell/chronometre.h"
#include "shell/decryptiko.h"
#include "shell/hintplay.h"
#include "shell/puzzlecode.h"
#include "shell/puzzlegame.h"
#include "shell/shellstate.h"
#include "shell/stepwords.h"
#include "storedtexts.h"

namespace {

// The texts of resources/texts/printing.txt, in their order.
enum texteimpression : std::int16_t {
    impr_titre,
    impr_vierge,
    impr_joue,
    impr_grille,
    impr_niveau,
    impr_puzzle,
    impr_piedpuzzle,
};

std::string texte(texteimpression k) {
    const storedlist &textes = globish ? cryptimpren : cryptimprfr;
    return k < textes.count ? decryptiko(storedtext(textes, k)) : std::string();
}

// A cell of the page is at most this large (mm): a small grid stays the size a hand writes in.
constexpr double caseplusgrande = 20;
constexpr double hauteurpied = 3.5;

// What the page is headed with: the grid's name (a made puzzle's code) with its level, and its
// grade when it has one.
std::string entete() {
    clagripage &page = grilleram[0];
    std::string titre = "TIKO \x97 ";
    if (puzzlenjeu) {
        const std::string code = codenjeu();
        titre += texte(impr_puzzle) + " " + code;
        codepuzzle lu;
        if (lirecodepuzzle(code, lu) && lu.note > 0)
            titre += phrasede(phrase::tiretnote, globish, nomdenote(lu.note, globish).c_str());
        return titre;
    }
    gstring niveau;
    page.libgriniveaubis(niveau, 11, "");
    titre += texte(impr_grille) + " " + page.nom.adr() + ", " + texte(impr_niveau) + " " + niveau.adr();
    const std::int16_t note = notedelagrille();
    if (note != 0)
        titre += phrasede(phrase::tiretnote, globish, nomdenote(note, globish).c_str());
    return titre;
}

// The page: the heading and the choice, the grid as large as fits, in ink; under a made puzzle,
// how its code gives it again.
bool dessinepage(feuilles &sheets, bool joue) {
    clagripage &page = grilleram[0];
    const encrepapier encre;
    const double haut = entetepapier(sheets, entete().c_str(), texte(joue ? impr_joue : impr_vierge).c_str());
    const double pied = puzzlenjeu ? hauteurpied + 4 : 0;
    const double largeur = sheets.largeurmm - 2 * margepapier;
    const double hauteur = sheets.hauteurmm - haut - margepapier - pied;
    const dispositionpapier place =
        disposegrilles(largeur, hauteur, encredelagrille(page), page.taillecase, 0, 0, 0, caseplusgrande, 1);
    grilledansboite(page, sheets, margepapier, haut, largeur, hauteur, place.mmparpixel, "", !joue);
    if (puzzlenjeu)
        textepapier(sheets, sheets.largeurmm / 2, sheets.hauteurmm - margepapier - hauteurpied, hauteurpied,
                    texte(impr_piedpuzzle).c_str(), calage::centre, false);
    return true;
}

} // namespace

void imprimegrille() {
    if (mode != 4 || !grilleram[0].estcase(1))
        return;
    chronometrer(0);
    boiteimpression boite;
    boite.titre = texte(impr_titre);
    boite.vierge = texte(impr_vierge);
    boite.commejoue = texte(impr_joue);
    boite.langue = globish ? boxlanguage_english : boxlanguage_french;
    // A file name cannot hold the slashes of a code.
    boite.document = std::string("TIKO ") + (puzzlenjeu ? codenjeu() : grilleram[0].nom.adr());
    for (char &c : boite.document)
        if (c == '/')
            c = '_';
    boiteimprimer(boite, dessinepage);
    chronometrer(1);
}
