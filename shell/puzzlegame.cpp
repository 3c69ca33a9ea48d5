#include "shell/puzzlegame.h"

#include <algorithm>
#include <random>
#include <vector>

#include "drawing/clagripage.h"
#include "drawing/mousecursors.h"
#include "drawing/offscreenlayers.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/puzzleboxes.h"
#include "shell/besttimes.h"
#include "shell/builtingrids.h"
#include "shell/chronometre.h"
#include "shell/hintcount.h"
#include "shell/messages.h"
#include "shell/puzzlecode.h"
#include "shell/puzzlefile.h"
#include "shell/puzzlemaker.h"
#include "shell/puzzlestore.h"
#include "shell/puzzletexts.h"
#include "shell/settingsfile.h"
#include "shell/shellstate.h"
#include "shell/startupwindow.h"
#include "shell/tooltip.h"
#include "shell/tooltiptexts.h"

namespace {

// What is kept of the puzzle in play.
fichierpuzzle puzzleactu;
std::string codedelaligne;
// The box's last choices, offered again.
int formechoisie = 2;
int notechoisie = 1;
constexpr std::uint32_t grainemax = 99999;

void copiepuzzle(const fichierpuzzle &from, fichierpuzzle &to) {
    to.code = from.code;
    to.note = from.note;
    to.etat = from.etat;
    to.secondes = from.secondes;
    to.meilleur = from.meilleur;
    to.indices = from.indices;
    to.remplies = from.remplies;
    to.cases = from.cases;
    if (&from.lignes == &to.lignes)
        return;
    to.lignes.clear();
    for (const lichati::lxnoeud *p = from.lignes.head; p; p = p->next)
        to.lignes.padd(p->text.adr());
}

void dire(const std::string &text) {
    winvalider(text.c_str(), box_iconexclamation);
}

// The page in play takes the puzzle's grid at its highest level.
void chargepage(const fichierpuzzle &p) {
    setmode(4);
    montrefendem();
    killfenetrefond();
    clagripage &page = grilleram[0];
    page.lignesdef.clear();
    for (const lichati::lxnoeud *l = p.lignes.head; l; l = l->next)
        page.lignesdef.padd(l->text.adr());
    page.setnom(p.code.c_str());
    page.metgrillenhexa();
    // Level 7 is known only once the cells carry their givens' codes; the level is applied before
    // the play is given back, so that the play meets the givens it was made on.
    page.fautappliquerniveau();
    page.setnidem(7);
    page.fautappliquerniveau();
    page.ajustepossicase();
    puzzlenjeu = 1;
    posiregok = 0;
    hexadernier = hexavantder = hexantepen = 0;
}

// Plays the puzzle from what its file keeps: play, time, undo history cleared.
void jouepuzzle(const fichierpuzzle &p) {
    sablierdeb();
    if (&p != &puzzleactu)
        copiepuzzle(p, puzzleactu);
    chargepage(puzzleactu);
    puzzledureglage.set(puzzleactu.code.c_str());
    chronopuzzle.clear();
    chronopuzzle.ajoutsec(puzzleactu.secondes);
    indicespuzzle() = static_cast<std::int16_t>(std::min<std::int32_t>(puzzleactu.indices, INT16_MAX));
    affichronocourt();
    grilleram[0].setactudatabis(puzzleactu.etat.c_str());
    boutondefaire.clear();
    ptgriactu->setmodaffi(6);
    textipenvoi();
    raffiboutons = 1;
    reaffigri();
    chronometrer(1);
    sablierfin();
}

// What the page shows now, into what is kept.
void relevepuzzle() {
    clagripage &page = grilleram[0];
    gstring etat;
    page.getactudata(3, etat);
    puzzleactu.etat = etat.adr();
    puzzleactu.secondes = chronopuzzle.getsec();
    puzzleactu.indices = indicespuzzle();
    // The cells the player has to fill, and those filled.
    std::int16_t remplies = 0;
    std::int16_t vides = 0;
    for (std::int16_t i = 1; i <= page.nbcases; ++i) {
        if (page.casestfixe(i))
            continue;
        ++vides;
        remplies = static_cast<std::int16_t>(remplies + (page.getcaseval(i) != 0));
    }
    puzzleactu.remplies = remplies;
    puzzleactu.cases = vides;
}

// The lines of the definition file the player chooses, and its name as the texts spell it; false
// when none is chosen or after telling why it is no shape.
bool fichierchoisi(lichati &forme, std::string &nom) {
    std::string chemin;
    return boitefichier(textepuzzle(texte_nouvelle, 11), textepuzzle(texte_nouvelle, 12),
                        globish ? boxlanguage_english : boxlanguage_french, chemin, nom) &&
           litforme(chemin, nom, forme);
}

// The shape of a code: its name's lines, or those of the player's file it was made on, chosen now
// in the game, told of at start-up; false after telling why there is none.
bool formeducode(const codepuzzle &code, bool enjeu, lichati &forme) {
    if (!estformefichier(code.forme))
        return lignesdeforme(code.forme.c_str(), forme);
    if (!enjeu) {
        dire(textecodepuzzle(code) + "\n\n" + textepuzzle(texte_ennui, 14));
        return false;
    }
    std::string nom;
    if (!fichierchoisi(forme, nom))
        return false;
    if (formedefichier(forme) == code.forme)
        return true;
    dire(textepuzzle(texte_mots, 0) + " " + nom + " " + textepuzzle(texte_ennui, 13) + " " + textecodepuzzle(code) + ".");
    return false;
}

// Resumes the kept puzzle of the code, or makes it on its shape (the lines of a player's file
// when given, else those its name gives) behind the busy sign when avecattente; a kept file that
// does not read is told of and left, and nothing is played.
void prendpuzzle(const codepuzzle &code, bool avecattente, const lichati *fichier = nullptr) {
    const std::string chemin = cheminpuzzle(code);
    fichierpuzzle garde;
    if (fileexists(chemin)) {
        if (litpuzzle(chemin, garde))
            jouepuzzle(garde);
        return;
    }
    lichati forme;
    if (fichier == nullptr && !formeducode(code, avecattente, forme))
        return;
    grillefabriquee made;
    fichierpuzzle nouveau;
    const fabrication f = fabriquepuzzle(code, fichier != nullptr ? *fichier : forme, avecattente, made, nouveau.lignes);
    if (f == fabrication::annulee)
        return;
    if (f == fabrication::aucune) {
        dire(textecodepuzzle(code) + "\n\n" + textepuzzle(texte_ennui, 2));
        return;
    }
    nouveau.code = textecodepuzzle(code);
    nouveau.note = code.note;
    jouepuzzle(nouveau);
    relevepuzzle();
    gardepuzzle(puzzleactu);
}

bool litcode(const std::string &text, codepuzzle &code) {
    if (lirecodepuzzle(text, code))
        return true;
    dire(textepuzzle(texte_ennui, 0) + " " + text + "\n\n" + textepuzzle(texte_ennui, 1));
    return false;
}

// The shapes the box offers, as shown, and their names in codes: the built-in grids by their
// names, then the hexagons; last, without a name, a definition file of the player's.
std::vector<std::string> formesoffertes(std::vector<std::string> &noms) {
    std::vector<std::string> formes;
    for (const grilleinterne &g : grillesinternes) {
        formes.emplace_back(g.nom);
        noms.emplace_back(g.nom);
    }
    for (std::int16_t n = anneauxmin; n <= anneauxmax; ++n) {
        noms.push_back("hex" + std::to_string(n));
        formes.push_back(textepuzzle(texte_nouvelle, 4) + " " + std::to_string(n) + " " +
                         textepuzzle(texte_nouvelle, 5) + " (" + noms.back() + ")");
    }
    formes.push_back(textepuzzle(texte_nouvelle, 10));
    return formes;
}

std::uint32_t grainenouvelle() {
    std::random_device hasard;
    return hasard() % grainemax + 1;
}

std::vector<std::string> ligneliste(const fichierpuzzle &p) {
    return {p.code, nomdenote(p.note), std::to_string(p.remplies) + " / " + std::to_string(p.cases),
            texteduree(p.secondes), p.meilleur > 0 ? texteduree(p.meilleur) : "-"};
}

} // namespace

void textipuzzles() {
    montooltip.settextip(commandenouvelle, textepuzzle(texte_tip, 0).c_str());
    std::string liste = textepuzzle(texte_tip, 1);
    if (puzzlenjeu)
        liste += " " + textepuzzle(texte_tip, 2) + " " + puzzleactu.code;
    montooltip.settextip(commandepuzzles, liste.c_str());
}

std::string codenjeu() {
    return puzzlenjeu ? puzzleactu.code : std::string();
}

void nouvellegrille() {
    chronometrer(0);
    boitenouvelle boite;
    boite.titre = textepuzzle(texte_nouvelle, 0);
    boite.etiquetteforme = textepuzzle(texte_nouvelle, 1);
    boite.etiquettenote = textepuzzle(texte_nouvelle, 2);
    boite.etiquettecode = textepuzzle(texte_nouvelle, 3);
    boite.remarque = textepuzzle(texte_nouvelle, 6);
    boite.ok = textepuzzle(texte_nouvelle, 7);
    boite.annuler = textepuzzle(texte_nouvelle, 8);
    std::vector<std::string> noms;
    boite.formes = formesoffertes(noms);
    for (std::int16_t n = 1; n <= notepuzzlemax; ++n)
        boite.notes.push_back(nomdenote(n));
    // The puzzle in play's shape and grade are offered first.
    codepuzzle enjeu;
    if (puzzlenjeu && lirecodepuzzle(puzzleactu.code, enjeu)) {
        formechoisie = static_cast<int>(std::find(noms.begin(), noms.end(), enjeu.forme) - noms.begin());
        notechoisie = enjeu.note - 1;
        boite.enjeu = textepuzzle(texte_nouvelle, 9) + " " + puzzleactu.code;
    }
    boite.forme = formechoisie;
    boite.note = notechoisie;
    if (boitenouvellegrille(boite)) {
        std::string texte = boite.code;
        texte.erase(0, texte.find_first_not_of(' '));
        const bool choixvalable = boite.forme >= 0 && boite.forme < static_cast<int>(boite.formes.size()) &&
                                  boite.note >= 0 && boite.note < notepuzzlemax;
        if (texte.empty() && choixvalable) {
            formechoisie = boite.forme;
            notechoisie = boite.note;
        }
        codepuzzle code;
        if (!texte.empty()) {
            if (litcode(texte, code))
                prendpuzzle(code, true);
        } else if (choixvalable) {
            const bool dujoueur = boite.forme == static_cast<int>(noms.size());
            lichati forme;
            std::string nom;
            if (!dujoueur || fichierchoisi(forme, nom)) {
                code.forme = dujoueur ? formedefichier(forme) : noms[static_cast<std::size_t>(boite.forme)];
                code.note = static_cast<std::int16_t>(boite.note + 1);
                code.graine = grainenouvelle();
                prendpuzzle(code, true, dujoueur ? &forme : nullptr);
            }
        }
    }
    chronometrer(1);
}

void listepuzzles() {
    chronometrer(0);
    int choisie = 0;
    for (;;) {
        const std::vector<puzzlegarde> gardes = puzzlesgardes();
        boiteliste boite;
        boite.titre = textepuzzle(texte_liste, 0);
        for (std::int16_t k = 1; k <= 5; ++k)
            boite.colonnes.push_back(textepuzzle(texte_liste, k));
        boite.reprendre = textepuzzle(texte_liste, 6);
        boite.supprimer = textepuzzle(texte_liste, 7);
        boite.fermer = textepuzzle(texte_liste, 8);
        boite.vide = textepuzzle(texte_liste, 9);
        for (std::size_t k = 0; k < gardes.size(); ++k) {
            const fichierpuzzle &p = gardes[k].puzzle;
            // The puzzle in play shows its play as it is now.
            if (puzzlenjeu && p.code == puzzleactu.code) {
                relevepuzzle();
                boite.lignes.push_back(ligneliste(puzzleactu));
                if (choisie == 0)
                    choisie = static_cast<int>(k);
            } else {
                boite.lignes.push_back(ligneliste(p));
            }
        }
        boite.choisie = choisie;
        const reponseliste reponse = boitelistepuzzles(boite);
        if (reponse == reponseliste::fermer || boite.choisie < 0 || boite.choisie >= static_cast<int>(gardes.size()))
            break;
        const puzzlegarde &garde = gardes[static_cast<std::size_t>(boite.choisie)];
        if (reponse == reponseliste::reprendre) {
            fichierpuzzle relu;
            if (litpuzzle(garde.chemin, relu))
                jouepuzzle(relu);
            break;
        }
        supprimepuzzle(garde);
        choisie = std::max(0, boite.choisie - 1);
    }
    chronometrer(1);
}

void demandepuzzle(const char *code) {
    codedelaligne = code != nullptr ? code : "";
}

void reprisepuzzle() {
    codepuzzle code;
    if (!codedelaligne.empty()) {
        if (litcode(codedelaligne, code))
            prendpuzzle(code, false);
        return;
    }
    // The puzzle last played comes back only from its file: a puzzle is never made at start-up
    // unasked.
    if (puzzledureglage.isempty() || !lirecodepuzzle(puzzledureglage.adr(), code))
        return;
    fichierpuzzle garde;
    if (litpuzzle(cheminpuzzle(code), garde))
        jouepuzzle(garde);
}

bool rechargepuzzle() {
    if (!puzzlenjeu)
        return false;
    chargepage(puzzleactu);
    ptgriactu->setmodaffi(6);
    affichronocourt();
    return true;
}

void sauvepuzzle() {
    if (!puzzlenjeu)
        return;
    relevepuzzle();
    gardepuzzle(puzzleactu);
}


void textebravo(gstring &out) {
    std::int32_t secondes = 0;
    std::int32_t meilleur = 0;
    bool record = false;
    if (puzzlenjeu) {
        out.set(textepuzzle(texte_bravo, 0).c_str(), " ", puzzleactu.code.c_str());
        out.cat(" ", textepuzzle(texte_bravo, 1).c_str());
        out.cat("\n\n*** BRAVO ***");
        relevepuzzle();
        secondes = puzzleactu.secondes;
        record = avechrono && secondes > 0 && (puzzleactu.meilleur == 0 || secondes < puzzleactu.meilleur);
        if (record)
            puzzleactu.meilleur = secondes;
        meilleur = puzzleactu.meilleur;
        // A solved puzzle is kept solved, with its best time.
        gardepuzzle(puzzleactu);
    } else {
        createmsg(out, 5, vi(grillenjeu).adr());
        const durelapsed *enjeu = chronoenjeu();
        secondes = enjeu != nullptr ? enjeu->getsec() : 0;
        const clagripage &page = grilleram[0];
        record = avechrono && secondes > 0 && noterecord(page.nom.adr(), page.niveauaffiche, secondes);
        meilleur = recordde(page.nom.adr(), page.niveauaffiche);
    }
    if (!avechrono || meilleur <= 0)
        return;
    out.cat("\n\n");
    if (record)
        out.cat(textepuzzle(texte_mots, 2).c_str(), "\n");
    out.cat(textepuzzle(texte_mots, 1).c_str(), (" " + texteduree(meilleur)).c_str());
}
