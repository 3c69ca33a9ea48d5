// Page contexts: the drawing's operations through a painter open on an outside device, placed by
// their transform, leaving the painter as they found it, never a picture; PDF files of them.
#include "platform/drawcontext.h"
#include "platform/paintercontext.h"
#include "platform/paperpages.h"
#include "tests/platform/offscreenapp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string lire(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool noir(const QImage &image, int x, int y) {
    return image.pixelColor(x, y) == QColor(Qt::black);
}

TEST(PaperPages, APageContextDrawsWhereItsPlaceSaysAndLeavesThePainterAsItWas) {
    startoffscreen();
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QTransform place;
    place.translate(10, 20);
    place.scale(2, 2);
    const dchandle dc = createpainterdc(&painter, place);
    ASSERT_NE(dc, 0u);
    const gdihandle brush = createsolidbrush(rgb(0, 0, 0));
    selectobject(dc, brush);
    // The context's pixels 0 to 10 cover the image's 10 to 30 across, 20 to 40 down.
    rectangle(dc, 0, 0, 10, 10);
    EXPECT_TRUE(painter.transform().isIdentity());
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
    // No picture goes onto a page.
    const gdihandle bitmap = createbitmap(4, 4);
    EXPECT_EQ(selectobject(dc, bitmap), 0u);
    painter.end();
    EXPECT_TRUE(noir(image, 15, 25));
    EXPECT_TRUE(noir(image, 26, 36));
    EXPECT_FALSE(noir(image, 5, 25));
    EXPECT_FALSE(noir(image, 15, 45));
    deletedc(dc);
    deleteobject(brush);
    deleteobject(bitmap);
    // A context on a painter that is not open draws nothing.
    QPainter ferme;
    const dchandle rien = createpainterdc(&ferme, QTransform());
    rectangle(rien, 0, 0, 10, 10);
    deletedc(rien);
    EXPECT_EQ(createpainterdc(nullptr, QTransform()), 0u);
}

TEST(PaperPages, APdfFileOfTwoPagesHoldsTextAndLinesButNoPicture) {
    startoffscreen();
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "tiko-paperpages-test.pdf";
    double largeur = 0;
    double hauteur = 0;
    const bool ecrit = ecritpdf(pdf.string().c_str(), papier::letter, "TIKO \x97 essai", [&](feuilles &sheets) {
        largeur = sheets.largeurmm;
        hauteur = sheets.hauteurmm;
        for (int page = 0; page < 2; ++page) {
            if (page > 0 && !sheets.suivante())
                return false;
            const dchandle dc = sheets.contexte(20, 20, 0.5);
            line(dc, 0, 0, 100, 100);
            ellipse(dc, 10, 10, 30, 30);
            textout(dc, 0, 120, "Grille 1");
            deletedc(dc);
        }
        return true;
    });
    ASSERT_TRUE(ecrit);
    EXPECT_NEAR(largeur, 215.9, 0.1);
    EXPECT_NEAR(hauteur, 279.4, 0.1);
    const std::string bytes = lire(pdf);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_NE(bytes.find("/FontFile2"), std::string::npos);
    EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos);
    EXPECT_NE(bytes.find("/Count 2"), std::string::npos);
    std::filesystem::remove(pdf);

    // Given up, or not to be written: no file.
    EXPECT_FALSE(ecritpdf(pdf.string().c_str(), papier::a4, "", [](feuilles &) { return false; }));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    const std::filesystem::path nulle = std::filesystem::temp_directory_path() / "no-such-folder-tiko" / "x.pdf";
    EXPECT_FALSE(ecritpdf(nulle.string().c_str(), papier::a4, "", [](feuilles &) { return true; }));
    EXPECT_FALSE(std::filesystem::exists(nulle));
}

} // namespace
