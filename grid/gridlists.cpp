/*
 * Builds, on demand, the lists that describe the grid's shape: cells, corner points, partial
 * hexagons, double neighbours, contour segments and surrounding cells. Each faut method does its
 * work once and sets its flag. The matching vide method clears the list and the flag, so the next
 * call rebuilds it. The point and neighbour builders call fautbasexhaustive first.
 */
#include "grid/clagritiko.h"
#include "lattice/topology.h"

void clagritiko::fautbasexhaustive() {
    if (basefaite)
        return;
    topocompletecases(lichemcases, lichemhexas);
    nbcases = lichemcases.effectif();
    // The partial hexagons are found among the corners of the cells: the point list, made once.
    topocalculipoint(lipoints, lichemcases);
    nbpoints = lipoints.effectif();
    pointsfaits = true;
    topoajoutcompartiels(lichemhexas, lichemhexapart, lichemcases, lipoints);
    // The hexagon list has just changed, so the crowding cached by declassecalc must be
    // recomputed.
    crowdingfait = false;
    nbhexacomplets = lichemhexas.effectif();
    nbhexapartiels = lichemhexapart.effectif();
    nbhexas = static_cast<std::int16_t>(nbhexacomplets + nbhexapartiels);
    basefaite = true;
}

void clagritiko::fautunelitipoint() {
    fautbasexhaustive();
    // fautbasexhaustive already builds the points, so this only recomputes them after
    // videlitipoint.
    if (pointsfaits)
        return;
    topocalculipoint(lipoints, lichemcases);
    pointsfaits = true;
    nbpoints = lipoints.effectif();
}

void clagritiko::fautunelistevoisidouble() {
    if (voisinsfaits)
        return;
    fautbasexhaustive();
    toponouvoisidouze(livoisins, lichemcases, lichemhexas, lichemhexapart);
    voisinsfaits = true;
}

void clagritiko::fautdeslistesegtour() {
    if (segmentsfaits)
        return;
    topocontourtritop(lichemhexas, liseginternes, lisegcontour);
    segmentsfaits = true;
}

void clagritiko::fautdeslistescasautour() {
    if (autourfaits)
        return;
    topocasesautourgri(licasestrous, licasesexter, lichemcases, lichemhexas);
    autourfaits = true;
}

void clagritiko::videlititri() {
    lichemcases.clear();
    nbcases = 0;
    // Clearing basefaite makes the next fautbasexhaustive rebuild the whole base, points included.
    basefaite = false;
    videlitipoint();
}

void clagritiko::videlitipoint() {
    lipoints.clear();
    nbpoints = 0;
    pointsfaits = false;
}

void clagritiko::videlitipartie() {
    lichemhexapart.clear();
    nbhexapartiels = 0;
}

void clagritiko::videlistevoisidouble() {
    livoisins.clear();
    voisinsfaits = false;
}

void clagritiko::videlisegmentour() {
    liseginternes.clear();
    lisegcontour.clear();
    segmentsfaits = false;
}

void clagritiko::videlicasesautour() {
    licasestrous.clear();
    licasesexter.clear();
    autourfaits = false;
}

void clagritiko::videlivalcafixes() {
    valdonnees.clear();
    avaldonnees = false;
}
