// tikoicon OUTDIR: the program's icon, a hexagon of six triangles carrying the picker's numbers,
// as tiko101.svg and as tiko101-N.png for each hicolor size, all from one drawing description.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/drawcontext.h"
#include "platform/gdiobjects.h"
#include "platform/window.h"

namespace {

constexpr colour fond = rgb(153, 153, 255);
constexpr colour cellule = rgb(230, 230, 230);
constexpr colour contour = rgb(0, 0, 255);
constexpr colour chiffre = rgb(255, 0, 255);
// The PNG sides written, one file each.
constexpr int tailles[] = {16, 24, 32, 48, 64, 128, 256};
// Numbers of the triangles counter-clockwise from the one right of the top, as on the picker.
constexpr int numeros[6] = {1, 6, 5, 4, 3, 2};

// The icon drawn on a side of n: corners of the hexagon and where each digit stands.
struct dessin {
    // The side of the square picture, in pixels.
    double n;
    double cx, cy, rayon, trait, police; // police: the digits' cell height
    // Corner k sits at 60k degrees around the centre. y is subtracted because image y grows
    // downward, so k = 0 is the right corner and k = 1 the upper right. Corner 6 equals corner 0,
    // which closes the last triangle.
    double coinx(int k) const { return cx + rayon * std::cos(M_PI / 3 * k); }
    double coiny(int k) const { return cy - rayon * std::sin(M_PI / 3 * k); }
    // A digit stands at the centroid of triangle k, the mean of the centre and corners k and k+1.
    double chiffrex(int k) const { return (cx + coinx(k) + coinx(k + 1)) / 3; }
    double chiffrey(int k) const { return (cy + coiny(k) + coiny(k + 1)) / 3; }
    // Digits only where they can be read.
    bool avecchiffres() const { return n >= 48; }
};

// At n = 256 the centre is 128 and the radius 120.32; the stroke is 6.4 and the digit cell 51.2.
// At n = 16 the stroke would be 0.4, so the max raises it to 1.
dessin pour(double n) {
    return dessin{n, n / 2, n / 2, n * 0.47, std::max(1.0, n / 40), n * 0.2};
}

// The three low bytes of c, lowest first, as two hex digits each; "#" plus six digits plus the
// terminator fills the 8 chars.
std::string hexa(colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}

// The SVG is always drawn at 256 and always carries the digits, whatever avecchiffres says. The
// font size is the digit cell divided by 1.15. Success also needs fclose to succeed.
bool ecritsvg(const std::string &path) {
    const dessin d = pour(256);
    std::FILE *f = std::fopen(path.c_str(), "w");
    if (f == nullptr)
        return false;
    std::fprintf(f, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n");
    std::fprintf(f, "  <rect width=\"256\" height=\"256\" fill=\"%s\"/>\n", hexa(fond).c_str());
    for (int k = 0; k < 6; ++k)
        std::fprintf(f,
                     "  <polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f\" fill=\"%s\" stroke=\"%s\" "
                     "stroke-width=\"%.1f\" stroke-linejoin=\"round\"/>\n",
                     d.cx, d.cy, d.coinx(k), d.coiny(k), d.coinx(k + 1), d.coiny(k + 1), hexa(cellule).c_str(),
                     hexa(contour).c_str(), d.trait);
    for (int k = 0; k < 6; ++k)
        std::fprintf(f,
                     "  <text x=\"%.1f\" y=\"%.1f\" font-family=\"Arial, Liberation Sans, sans-serif\" "
                     "font-size=\"%.0f\" font-weight=\"bold\" fill=\"%s\" text-anchor=\"middle\" "
                     "dominant-baseline=\"central\">%d</text>\n",
                     d.chiffrex(k), d.chiffrey(k), d.police / 1.15, hexa(chiffre).c_str(), numeros[k]);
    std::fprintf(f, "</svg>\n");
    return std::fclose(f) == 0;
}

// Rounds to the nearest pixel.
std::int16_t px(double v) {
    return static_cast<std::int16_t>(std::lround(v));
}

// Draws through a memory DC into a new bitmap. The background is filled first, then the six
// triangles as closed four-point outlines. Digits are added only from 48 up, centred across and
// raised half their height so they sit on the centroid. The font is created even when unused so
// the clean-up list is the same every time. The DC is deleted, then each object, after the save.
bool ecritpng(int n, const std::string &path) {
    const dessin d = pour(n);
    const dchandle dc = creatememdc();
    const gdihandle bitmap = createbitmap(static_cast<std::int16_t>(n), static_cast<std::int16_t>(n));
    selectobject(dc, bitmap);
    const gdihandle pinceaufond = createpen(1, fond);
    const gdihandle brossefond = createsolidbrush(fond);
    selectobject(dc, pinceaufond);
    selectobject(dc, brossefond);
    rectangle(dc, 0, 0, static_cast<std::int16_t>(n + 1), static_cast<std::int16_t>(n + 1));
    const gdihandle pinceau = createpen(px(d.trait), contour);
    const gdihandle brosse = createsolidbrush(cellule);
    selectobject(dc, pinceau);
    selectobject(dc, brosse);
    for (int k = 0; k < 6; ++k) {
        const dcpoint triangle[4] = {{px(d.cx), px(d.cy)},
                                     {px(d.coinx(k)), px(d.coiny(k))},
                                     {px(d.coinx(k + 1)), px(d.coiny(k + 1))},
                                     {px(d.cx), px(d.cy)}};
        polygon(dc, triangle, 4);
    }
    const gdihandle police = createfont(px(d.police), 0, 0, false, 700, "Arial");
    if (d.avecchiffres()) {
        selectobject(dc, police);
        settextcolour(dc, chiffre);
        setbackopaque(dc, false);
        settextcentred(dc, true);
        for (int k = 0; k < 6; ++k) {
            std::int16_t w = 0, h = 0;
            const char texte[2] = {static_cast<char>('0' + numeros[k]), 0};
            textextent(dc, texte, w, h);
            textout(dc, px(d.chiffrex(k)), px(d.chiffrey(k) - h / 2.0), texte);
        }
    }
    const bool fait = savebitmappng(bitmap, path.c_str());
    deletedc(dc);
    for (const gdihandle h : {bitmap, pinceaufond, brossefond, pinceau, brosse, police})
        deleteobject(h);
    return fait;
}

} // namespace

// A wrong argument count exits with 2 and a write failure with 1.
int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tikoicon OUTDIR\n");
        return 2;
    }
    // Drawn off screen: the build may have no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // These are static so the arguments handed to platformstart stay valid for the rest of the
    // run.
    static int qtargc = 1;
    static char nom[] = "tikoicon";
    static char *qtargv[] = {nom, nullptr};
    platformstart(qtargc, qtargv);
    const std::string dossier = argv[1];
    // Each PNG is still attempted after a failure, because ecritpng runs before fait is tested;
    // the error comes once at the end.
    bool fait = ecritsvg(dossier + "/tiko101.svg");
    for (const int n : tailles)
        fait = ecritpng(n, dossier + "/tiko101-" + std::to_string(n) + ".png") && fait;
    if (!fait) {
        std::fprintf(stderr, "tikoicon: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
