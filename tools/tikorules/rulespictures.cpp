#include "tools/tikorules/rulespictures.h"

#include "drawing/colourshades.h"
#include "drawing/rulesdrawing.h"
#include "tools/tikorules/picturegrid.h"

namespace {
constexpr colour rouge = rgb(255, 0, 0);
constexpr colour vert = rgb(0, 200, 0);
constexpr colour orange = rgb(255, 150, 0);
constexpr colour cyan = rgb(0, 255, 255);
constexpr colour rose = rgb(255, 170, 210);

// The page is 203 x 152 mm around its centre.
constexpr float bordx = 102;
constexpr float bordy = 77;
// The title band of the pages after the first, and the box of their example grid.
constexpr float bandebas = 58;
constexpr float grillex = -50;
constexpr float grilley = 4;
constexpr float grillelarge = 90;
constexpr float grillehaute = 92;
// The whole left half below the band, down to the page buttons at its lower left corner, for
// grids whose cells would be too small to read in the usual box.
constexpr float moitiegauche = -101;
constexpr float moitiedroite = -1;
constexpr float moitiehaut = bandebas - 2;
constexpr float moitiebas = -46;

picturegrid grilleagauche(const char *id, std::int16_t niveau) {
    picturegrid grid;
    grid.id = id;
    grid.niveau = niveau;
    grid.xmm = grillex;
    grid.ymm = grilley;
    grid.largeurmm = grillelarge;
    grid.hauteurmm = grillehaute;
    return grid;
}

// A grid fitted to the box between the given bounds, in millimetres from the page centre.
picturegrid grilledans(const char *id, std::int16_t niveau, float gauche, float droite, float haut, float bas) {
    picturegrid grid = grilleagauche(id, niveau);
    grid.xmm = (gauche + droite) / 2;
    grid.ymm = (haut + bas) / 2;
    grid.largeurmm = droite - gauche;
    grid.hauteurmm = haut - bas;
    return grid;
}

void fondpage(picturesurface &surface) {
    surface.aplat(-bordx, -bordy, bordx, bordy, nuancegris(10));
    surface.aplat(-bordx, bandebas, bordx, bordy, cyan);
}

void pagetitre(picturesurface &surface) {
    surface.aplat(-bordx, -bordy, bordx, bordy, cyan);
    surface.aplat(-bordx, bordy - 2 * bordy / 5, bordx, bordy, rose);
    const char *ids[3] = {"1239-1", "1805-18", "1222-65"};
    const float xs[3] = {-66, 0, 66};
    // The star's arms reach between the other two's ears, where their boxes leave room.
    const float largeurs[3] = {64, 84, 64};
    for (int k = 0; k < 3; ++k) {
        picturegrid grid;
        grid.id = ids[k];
        grid.niveau = 3;
        grid.xmm = xs[k];
        grid.ymm = -14;
        grid.largeurmm = largeurs[k];
        grid.hauteurmm = 86;
        // The holes of the title page's grids are grey.
        grid.trous = nuancegris(45);
        dessinegrille(surface, grid);
    }
}

void troishexagones(picturesurface &surface, const char *rouges, const char *verts, const char *oranges) {
    entoure(surface, rouges, rouge);
    entoure(surface, verts, vert);
    if (oranges != nullptr)
        entoure(surface, oranges, orange);
}

// Four grids over the whole left half, two columns wide: on the left, clear of the page buttons,
// the hexagon and the ring; on the right, which reaches the bottom of the page, the turtle with
// the height its many cells need, then the flower, whose central hexagon is outlined.
void autresgrilles(picturesurface &surface) {
    const float milieu = (moitiegauche + moitiedroite) / 2;
    const float coupe = (moitiehaut + moitiebas) / 2;
    const float coupedroite = -13;
    const struct {
        const char *id;
        std::int16_t niveau;
        float gauche, droite, haut, bas;
    } grilles[] = {
        {"1932-4", 2, moitiegauche, milieu - 1, moitiehaut, coupe + 1},
        {"1939-2", 4, moitiegauche, milieu - 1, coupe - 1, moitiebas},
        {"1803-12", 3, milieu + 1, moitiedroite, moitiehaut, coupedroite + 1},
        {"1605-5", 5, milieu + 1, moitiedroite, coupedroite - 1, -bordy + 2},
    };
    for (const auto &g : grilles)
        dessinegrille(surface, grilledans(g.id, g.niveau, g.gauche, g.droite, g.haut, g.bas));
    entoure(surface, hexacomplet(1), rouge);
}

// Over the grid, moved left from its centre by the least that leaves every number whole.
constexpr float questiondecale = -3.4f;

void pointdinterrogation(picturesurface &surface) {
    surface.device.setlocal(0, 0);
    reglepoli.set("Arial");
    reglecrayon(1, rouge);
    regletexte(grillex + questiondecale, grilley, 0, 75, 0, 900, 1, "?");
}
} // namespace

void dessineimage(picturesurface &surface, std::int16_t page) {
    if (page == 1) {
        pagetitre(surface);
        return;
    }
    fondpage(surface);
    picturegrid grid;
    switch (page) {
    case 2:
        dessinegrille(surface, grilleagauche("1251-1", 2));
        troishexagones(surface, hexacomplet(2), hexavoisin(hexacomplet(2)), nullptr);
        break;
    case 3:
        dessinegrille(surface, grilleagauche("1251-2", 3));
        troishexagones(surface, hexacomplet(1), hexapartiel(false), nullptr);
        break;
    case 4:
        dessinegrille(surface, grilleagauche("1805-18", 4));
        troishexagones(surface, hexacomplet(1), hexapartiel(true), hexapartiel(false));
        break;
    case 5:
        grid = grilleagauche("1251-3", 4);
        grid.jouees = 6;
        dessinegrille(surface, grid);
        troishexagones(surface, hexacomplet(3), hexavoisin(hexacomplet(3)), nullptr);
        break;
    case 6:
        grid = grilledans("1939-2", 6, moitiegauche, moitiedroite, moitiehaut, moitiebas);
        grid.marquees = 60;
        dessinegrille(surface, grid);
        entoure(surface, hexacomplet(1), vert);
        break;
    case 7: {
        dessinegrille(surface, grilleagauche("1605-5", 4));
        const char *premier = hexacomplet(1);
        const char *second = hexavoisin(premier);
        troishexagones(surface, premier, second, hexavoisin(second, premier));
        break;
    }
    case 8:
        autresgrilles(surface);
        break;
    case 9:
        grid = grilleagauche("1222-65", 5);
        grid.jouees = 10;
        dessinegrille(surface, grid);
        pointdinterrogation(surface);
        break;
    default:
        break;
    }
}
