#pragma once
#include "platform/paperpages.h"

#include <cstdint>

class clagripage;

// Grids and texts on paper: the window's own drawing of a grid put on a sheet of a paged device
// (paperpages.h), and the layout of grids on sheets. Lengths on the sheet are millimetres from
// its top-left corner; lengths of the drawing are its pixels at the page's cell size.

// The box of the grid's ink in the drawing's pixels, from the grid's origin, y pointing up (the
// cells and the outline's width around them): tighter than posicadremax, which leaves a cell's
// room around the cell centres.
class encregrille {
  public:
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    std::int32_t largeur() const { return right - left; }
    std::int32_t hauteur() const { return top - bottom; }
};
encregrille encredelagrille(clagripage &page);

// Draws the grid of a loaded page at its cell size on the sheet, the top-left corner of its ink
// box at (xmm, ymm), each pixel of the drawing mmparpixel millimetres: the holes and cells, then
// the values, marks, hexagon centres and outline in a fresh context, as the window's two layers
// are drawn (gridbackground.cpp, gridforeground.cpp), with the colours in force (see encrepapier).
// fixesseuls: the givens alone, no value or mark of the player's. The page, the window's device
// and the view the shell gives are left as they were.
void dessinegrillepapier(clagripage &page, feuilles &sheets, double xmm, double ymm, double mmparpixel,
                         bool fixesseuls);

// Where a line of text stands from its x: its left end, its middle or its right end.
enum class calage : std::int16_t { gauche, centre, droite };

// One line of text (Windows-1252) in black, in the drawing's face: its top at ymm, x set by
// calage, hauteurmm from the top of its highest letters to the bottom of its lowest, bold or not.
// Answers its width in millimetres.
double textepapier(feuilles &sheets, double xmm, double ymm, double hauteurmm, const char *text, calage where,
                   bool gras);

// How grids of one ink box share sheets: columns and rows on a sheet, and the millimetres per
// pixel of the drawing; each grid takes a slot with a caption band under it.
class dispositionpapier {
  public:
    int colonnes = 1;
    int lignes = 1;
    double mmparpixel = 0;
    double slotlargeur = 0; // mm
    double slothauteur = 0; // mm, the caption band included

    int parfeuille() const { return colonnes * lignes; }
};

// The layout that puts the most grids (up to combien) in a box of the sheet, largeur x hauteur mm,
// with a gap of ecartmm between slots and a caption band of legendemm under each grid, cells (of
// taillecase pixels) at least casemin and at most casemax millimetres; among layouts of as many
// grids, the one with the largest cells. One grid per sheet, as large as fits, when even one
// grid alone would have smaller cells.
dispositionpapier disposegrilles(double largeur, double hauteur, const encregrille &encre, std::int16_t taillecase,
                                 double legendemm, double ecartmm, double casemin, double casemax, int combien);

// The margin around a sheet's content, and the heights of a heading's and a caption's text (mm).
constexpr double margepapier = 15;
constexpr double hauteurentete = 5;
constexpr double hauteurlegende = 4;
constexpr double ecartlegende = 2;
// The band a caption takes under its grid.
constexpr double bandelegende = ecartlegende + hauteurlegende;

// A sheet's heading at the top margin: gauche in bold from the left margin, droite (when not
// empty) ending at the right margin. Answers where the content below it starts (mm from the top).
double entetepapier(feuilles &sheets, const char *gauche, const char *droite);

// The page's grid centred in a box of the sheet (x, y, largeur x hauteur mm) at mmparpixel, with
// its caption (when not empty) centred under it; fixesseuls as for dessinegrillepapier.
void grilledansboite(clagripage &page, feuilles &sheets, double x, double y, double largeur, double hauteur,
                     double mmparpixel, const char *legende, bool fixesseuls);
