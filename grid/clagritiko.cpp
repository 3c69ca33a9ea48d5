/*
 * Constructs, resets and resizes the grid model. clear('N') first empties every derived list and
 * table; clear('C') resets the done flags and nominal levels. Both modes then zero the counts and
 * restore the defaults and the size of 40. Changes of size or angle go to the geometry objects,
 * then geretaille recomputes.
 */
#include "grid/clagritiko.h"

clagritiko::clagritiko() {
    clear('C');
    settaillepix(40);
}

clagritiko::~clagritiko() {
    clear('N');
}

void clagritiko::clear(char mode) {
    // Mode 'C' only resets flags. Any mode other than 'C' or 'N' does just the common reset below.
    if (mode == 'C') {
        basefaite = pointsfaits = voisinsfaits = segmentsfaits = autourfaits = false;
        tabcasesfaite = tabhexasfaite = coordfaites = false;
        tabvoisinsfaite = tabvoisinsremplie = false;
        avaldonnees = valplacees = false;
        crowdingfait = false;
        niveaunominal = 6;
        niveaueffectif = 6;
    } else if (mode == 'N') {
        videlitikototale();
    }
    // The neighbour table goes with its flags, so no flag ever announces a table that is gone.
    killtablecommune();
    nbhexacomplets = nbhexapartiels = nbhexas = nbcases = nbpoints = 0;
    nblignes = nbcolonnes = 0;
    angle = 0;
    declassement = 0;
    nivajour = false;
    niveauapplique = 0;
    interdouze = true;
    nom.clear();
    niveauvoulu = 100;
    niveaucalcule = 100;
    settaillepix(40);
}

// Empties every derived table and list but keeps lichemhexas, the hexagon list they are derived
// from, so they can be rebuilt from it.
void clagritiko::vidertoutsauflitiko() {
    killtabledescases();
    killtabledeshexas();
    killtablecommune();
    videlititri();
    videlitipartie();
    videlistevoisidouble();
    videlisegmentour();
    videlicasesautour();
    videlivalcafixes();
    valplacees = false;
}

void clagritiko::videlitikototale() {
    vidertoutsauflitiko();
    lichemhexas.clear();
    // The crowding value is worked out from the hexagon list, so it goes out of date with it.
    crowdingfait = false;
    nbhexas = 0;
    nbhexacomplets = 0;
}

void clagritiko::setnom(const char *text) {
    nom.set(text);
}

void clagritiko::settaillepix(std::int16_t size) {
    taillepix = size;
    geretaille();
}

void clagritiko::setangle(std::int16_t degrees) {
    angle = degrees;
    directions.setangle(degrees);
    gravcases.setangle(degrees);
    gravhexas.setangle(degrees);
    // geretaille runs last, after the directions and both geometries have taken the new angle.
    geretaille();
}

clatichemin &clagritiko::tichemad() {
    // Answers the path held by the cell geometry, not this object's own clatichemin base.
    return gravcases.chemin;
}
