#include "shell/hintplay.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/clagripage.h"
#include "drawing/devices.h"
#include "shell/hintcount.h"
#include "shell/hintpanel.h"
#include "shell/playinput.h"
#include "shell/shellstate.h"
#include "shell/stepwords.h"
#include "shell/tooltip.h"
#include "shell/undoredo.h"
#include "solver/indice.h"
#include "solver/notation.h"

namespace {

// What the solver knows of the grid in play: its links, and for each level (threshold) the
// solve of its givens: their solution and grade. Made again for another grid.
class connaissance {
  public:
    std::string nom;
    std::int16_t cellules = -1;
    std::unique_ptr<liensgrille> liens;
    std::map<std::int16_t, bilan> niveaux;

    // The solve of the givens at the level shown, made once.
    const bilan &donnees(clagripage &page) {
        if (!liens || nom != page.nom.adr() || cellules != page.nbcases) {
            nom = page.nom.adr();
            cellules = page.nbcases;
            liens = std::make_unique<liensgrille>(page);
            niveaux.clear();
        }
        const auto found = niveaux.find(page.niveaucalcule);
        if (found != niveaux.end())
            return found->second;
        bilan b = resousposition(*liens, valeursdonnees(page));
        b.etapes.clear();
        if (b.fin != issue::resolue)
            b.valeurs.clear();
        return niveaux[page.niveaucalcule] = std::move(b);
    }
};

connaissance savoir;

// The hint on screen.
class indicejeu {
  public:
    bool actif = false;
    indice::genre quoi = indice::genre::aucun;
    std::int16_t cible = 0;
    std::int16_t valeur = 0;
    std::vector<std::int16_t> justifiees;
    std::vector<std::int16_t> hexagones; // the cells of the hexagons that justify it
    std::vector<std::int16_t> fausses;
};

indicejeu actuel;

// A sentence: the clause with its first letter in capitals and a full stop.
std::string phrasecomplete(std::string clause) {
    if (!clause.empty() && clause[0] >= 'a' && clause[0] <= 'z')
        clause[0] = static_cast<char>(clause[0] - 'a' + 'A');
    return clause + ".";
}

// At most three sentences: the first step that removes candidates, how many more there were,
// and the placement.
std::string texteindice(const clagripage &page, const indice &h) {
    const int langue = globish;
    if (h.quoi == indice::genre::erreurs) {
        const std::string n = std::to_string(h.fausses.size());
        const bool une = h.fausses.size() == 1;
        return phrasecomplete(phrasede(une ? phrase::unefausse : phrase::fausses, langue, n.c_str())) + " " +
               phrasecomplete(phrasede(une ? phrase::retirerfausse : phrase::retirerfausses, langue));
    }
    if (h.quoi == indice::genre::aucun)
        return phrasecomplete(phrasede(phrase::sansindice, langue));
    const parolesdetapes paroles(page, langue, false);
    const etape &pose = h.etapes.back();
    std::string text;
    if (h.etapes.size() > 1) {
        const etape &premiere = h.etapes.front();
        text += phrasecomplete(paroles.mots(premiere, premiere.retraits.front().cell)) + " ";
        if (h.etapes.size() > 2)
            text += phrasecomplete(phrasede(phrase::etapesensuite, langue, std::to_string(h.etapes.size() - 2).c_str())) + " ";
    }
    return text + phrasecomplete(paroles.mots(pose, pose.cell));
}

void cellulesdeshexagones(const liensgrille &links, const std::vector<std::int16_t> &numeros,
                          std::vector<std::int16_t> &cells) {
    for (std::size_t g = 0; g < links.groupes.size(); ++g)
        if (std::find(numeros.begin(), numeros.end(), links.numerosgroupes[g]) != numeros.end())
            cells.insert(cells.end(), links.groupes[g].begin(), links.groupes[g].end());
}

void montre(winhandle window) {
    clagripage &page = grilleram[0];
    const std::vector<std::int16_t> &solution = savoir.donnees(page).valeurs;
    std::vector<bool> donnees(static_cast<std::size_t>(page.nbcases) + 1, false);
    for (std::int16_t i = 1; i <= page.nbcases; ++i)
        donnees[static_cast<std::size_t>(i)] = page.casestfixe(i);
    const indice h = prochainindice(*savoir.liens, valeursdescases(page), donnees, solution);
    actuel = indicejeu();
    actuel.actif = true;
    actuel.quoi = h.quoi;
    actuel.fausses = h.fausses;
    if (h.quoi == indice::genre::deduction) {
        const etape &pose = h.etapes.back();
        actuel.cible = pose.cell;
        actuel.valeur = pose.value;
        for (const etape &e : h.etapes) {
            actuel.justifiees.insert(actuel.justifiees.end(), e.cells.begin(), e.cells.end());
            cellulesdeshexagones(*savoir.liens, e.hexagons, actuel.hexagones);
        }
    }
    // On a made puzzle grillenjeu is still the built-in grid played last: the puzzle counts its own.
    if (h.quoi != indice::genre::aucun)
        ++(puzzlenjeu ? indicespuzzle() : indicesutilises(grillenjeu));
    // Only a deduction is played by H again; the wrong values' text says what H does to them.
    montrepanneau(window, texteindice(page, h),
                  h.quoi == indice::genre::deduction ? phrasede(phrase::piedindice, globish) : std::string());
    reaffigri();
}

// The placement as the player makes it with the keyboard: the number, then the cell.
void joue() {
    const std::int16_t cible = actuel.cible;
    const std::int16_t valeur = actuel.valeur;
    rangeindice();
    cliquechiffre('T', valeur);
    casactu = cible;
    grilleram[0].ajustepossicase();
    posevaleur();
}

void retirefausses() {
    std::vector<std::pair<std::int16_t, std::int16_t>> erasures;
    for (const std::int16_t c : actuel.fausses) {
        erasures.emplace_back(grilleram[0].getcaseval(c), c);
        grilleram[0].setcaseval(c, 0);
    }
    rangeindice();
    memorisgroupe(erasures);
}

// A cell's triangle drawn inside itself, drawn toward its centre by the given share.
void contour(clagripage &page, std::int16_t cell, double serre, std::int16_t width, colour c) {
    pointpix points[5];
    page.givecasepoints(cell, points);
    double cx = 0, cy = 0;
    for (int k = 0; k < 3; ++k)
        cx += points[k].x / 3.0, cy += points[k].y / 3.0;
    dcpoint corners[4];
    for (int k = 0; k < 4; ++k) {
        const pointpix &p = points[k % 3];
        corners[k] = {static_cast<std::int16_t>(cx + (p.x - cx) * serre), static_cast<std::int16_t>(cy + (p.y - cy) * serre)};
    }
    pdevactu->setgeocrayonpix(width, c);
    pdevactu->devepolygopix(0, 0, corners, 4);
}

} // namespace

bool indiceaffiche() {
    return actuel.actif;
}

void rangeindice() {
    if (!actuel.actif)
        return;
    actuel = indicejeu();
    cachepanneau();
    reaffigri();
}

void demandeindice(winhandle window) {
    if (mode != 4 || !grilleram[0].estcase(1))
        return;
    if (actuel.actif && actuel.quoi == indice::genre::deduction) {
        joue();
        return;
    }
    if (actuel.actif && actuel.quoi == indice::genre::erreurs) {
        retirefausses();
        return;
    }
    montre(window);
}

std::int16_t notedelagrille() {
    clagripage &page = grilleram[0];
    if (!page.estcase(1))
        return 0;
    return savoir.donnees(page).note;
}

namespace {
std::int16_t zone[4] = {};
}

void zoneniveau(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    zone[0] = x1, zone[1] = y1, zone[2] = x2, zone[3] = y2;
    montooltip.addboutcoo(identniveau, x1, x2, y1, y2);
}

void preparetexteniveau(std::int16_t x, std::int16_t y) {
    if (mode != 4 || x < zone[0] || x > zone[2] || y < zone[1] || y > zone[3])
        return;
    const std::int16_t note = notedelagrille();
    gstring niveau;
    grilleram[0].libgriniveaubis(niveau, 11, "");
    // Without one solution the level has no grade: the level alone.
    std::string text = phrasede(phrase::niveau, globish, niveau.adr());
    if (note != 0)
        text += phrasede(phrase::tiretnote, globish, nomdenote(note, globish).c_str());
    montooltip.settextip(identniveau, text.c_str());
}

void dessineindice() {
    if (!actuel.actif || mode != 4)
        return;
    clagripage &page = grilleram[0];
    const std::int16_t taille = page.taillecase;
    pdevactu->transpabrosse();
    for (const std::int16_t c : actuel.hexagones)
        contour(page, c, 0.86, static_cast<std::int16_t>(std::max(2, taille / 20)), rgb(120, 180, 255));
    for (const std::int16_t c : actuel.justifiees)
        contour(page, c, 0.72, static_cast<std::int16_t>(std::max(2, taille / 14)), rgb(0, 80, 230));
    if (actuel.cible != 0)
        contour(page, actuel.cible, 0.9, static_cast<std::int16_t>(std::max(3, taille / 10)), rgb(0, 170, 0));
    for (const std::int16_t c : actuel.fausses)
        contour(page, c, 0.9, static_cast<std::int16_t>(std::max(3, taille / 10)), rgb(230, 0, 0));
}
