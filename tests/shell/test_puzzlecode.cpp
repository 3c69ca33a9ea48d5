/*
 * Checks puzzle codes and kept puzzle files on their own, without the game running. lirecodepuzzle
 * reads a code's text into a codepuzzle, textecodepuzzle gives back its one written form, and
 * nomfichierpuzzle turns that form into a file name. lignesdeforme and formedefichier link a
 * shape's lines to the shape name a code carries. lirepuzzle and lignespuzzle read and write a
 * kept file. Each refusal case first puts "kept" into a field of the output, then checks that the
 * field still holds it after the refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "grid/candidatemasks.h"
#include "grid/clagritiko.h"
#include "shell/builtingrids.h"
#include "shell/puzzlecode.h"
#include "shell/puzzlefile.h"

TEST(PuzzleCode, CodesReadToOneWrittenFormAndOthersAreRefused) {
    // Each row is a text and the form it must be written back in: spaces are trimmed, letters
    // lowercased and the seed's leading zeros dropped ("HEX5/1/007" gives "hex5/1/7"). A file
    // shape takes exactly eight hex digits. The seed may go up to 4294967295 but not 4294967296,
    // the grade from 1 to 4 but not 0 or 5, and the rings from hex2 to hex5 but not hex1 or hex6.
    const struct {
        const char *text;
        const char *written; // nullptr: refused
    } cases[] = {
        {"1605-5/2/48213", "1605-5/2/48213"},
        {"  1605-5/2/48213 ", "1605-5/2/48213"},
        {"1222-65/4/0", "1222-65/4/0"},
        {"HEX5/1/007", "hex5/1/7"},
        {"hex2/3/4294967295", "hex2/3/4294967295"},
        {"FILE-0123ABcd/2/9", "file-0123abcd/2/9"},
        {"file-0123abc/2/9", nullptr},
        {"file-0123abcde/2/9", nullptr},
        {"file-0123abcg/2/9", nullptr},
        {"file0123abcd/2/9", nullptr},
        {"1605-5/2/4294967296", nullptr},
        {"1605-5/5/1", nullptr},
        {"1605-5/0/1", nullptr},
        {"hex1/2/1", nullptr},
        {"hex6/2/1", nullptr},
        {"hex/2/1", nullptr},
        {"1605-5/2/", nullptr},
        {"1605-5//1", nullptr},
        {"1605-5/2/1/", nullptr},
        {"1605-5/2", nullptr},
        {"1605-5/+2/1", nullptr},
        {"1605-5/2/-1", nullptr},
        {"1605-5/2/1 2", nullptr},
        {"X/2/1", nullptr},
        {"../2/1", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        codepuzzle code;
        // A refused code must leave the output untouched, which the else branch checks against
        // this value.
        code.forme = "kept";
        const bool read = lirecodepuzzle(c.text, code);
        EXPECT_EQ(read, c.written != nullptr) << c.text;
        if (read)
            EXPECT_EQ(textecodepuzzle(code), c.written) << c.text;
        else
            EXPECT_EQ(code.forme, "kept") << c.text;
    }
    codepuzzle code;
    ASSERT_TRUE(lirecodepuzzle("1605-5/2/48213", code));
    // Slashes become underscores and ".txt" is added, so "1605-5/2/48213" gives
    // "1605-5_2_48213.txt".
    EXPECT_EQ(nomfichierpuzzle(code), "1605-5_2_48213.txt");
}

// A file's shape is named by its lines.
TEST(PuzzleCode, AFilesShapeIsNamedByItsLines) {
    lichati hex2;
    lichati hex3;
    ASSERT_TRUE(lignesdeforme("hex2", hex2));
    ASSERT_TRUE(lignesdeforme("hex3", hex3));
    // The name is derived from the lines alone: two different shapes get different names, and the
    // name is accepted as a code's shape.
    const std::string nom = formedefichier(hex2);
    EXPECT_TRUE(estformefichier(nom)) << nom;
    EXPECT_NE(formedefichier(hex3), nom);
    codepuzzle code;
    ASSERT_TRUE(lirecodepuzzle(nom + "/3/12", code));
    EXPECT_EQ(code.forme, nom);
    EXPECT_EQ(nomfichierpuzzle(code), nom + "_3_12.txt");
    lichati none;
    // A file shape's name has no lines of its own to look up, unlike the hexagons and built-in
    // grids.
    EXPECT_FALSE(lignesdeforme(nom.c_str(), none));
}

TEST(PuzzleCode, HexagonShapesHoldSixTimesTheirRingsSquaredCells) {
    globinitticalcul();
    for (int rings = anneauxmin; rings <= anneauxmax; ++rings) {
        lichati lines;
        ASSERT_TRUE(lignesdeforme(("hex" + std::to_string(rings)).c_str(), lines));
        clagritiko g;
        g.setfromgrivecdef(lines);
        // Six times the rings squared: three rings give 54 cells.
        EXPECT_EQ(g.nbcases, 6 * rings * rings) << rings;
        // Every hexagon whose six cells are in the shape: the centres one step inside the edge.
        EXPECT_EQ(g.nbhexacomplets, 3 * (rings - 1) * rings + 1) << rings;
    }
    lichati lines;
    lines.padd("kept");
    EXPECT_FALSE(lignesdeforme("hex6", lines));
    EXPECT_FALSE(lignesdeforme("nothing", lines));
    EXPECT_STREQ(lines.adr(1), "kept");
    ASSERT_TRUE(lignesdeforme("1605-5", lines));
    lichati builtin;
    // A built-in grid's name works as a shape and gives as many lines as the built-in grid's own
    // text.
    lignesgrilleinterne("1605-5", builtin);
    EXPECT_EQ(lines.effectif(), builtin.effectif());
}

namespace {

// A kept file with CRLF endings, an uppercase code with a leading zero, no hints line, and a "#
// later" line the reader must pass over.
const char *const kept = "# TIKO puzzle\r\n"
                         "# code HEX2/1/07\r\n"
                         "# grade 1\r\n"
                         "# state AB12\r\n"
                         "# time 65\r\n"
                         "# best 60\r\n"
                         "# filled 3 24\r\n"
                         "# later a line of a later game\r\n"
                         "\r\n"
                         "X\r\n"
                         "XA\r\n"
                         "AWPK%120\r\n";

std::string texte(const lichati &lines) {
    std::string out;
    for (const lichati::lxnoeud *p = lines.head; p; p = p->next)
        out += std::string(p->text.adr()) + "\n";
    return out;
}

} // namespace

TEST(PuzzleFile, ReadsWhatItKeepsAndWritesItBack) {
    fichierpuzzle p;
    int ligne = -1;
    ASSERT_EQ(lirepuzzle(kept, p, ligne), lecturepuzzle::bonne);
    EXPECT_EQ(p.code, "hex2/1/7");
    EXPECT_EQ(p.note, 1);
    EXPECT_EQ(p.etat, "AB12");
    EXPECT_EQ(p.secondes, 65);
    EXPECT_EQ(p.meilleur, 60);
    // The missing "# hints" line reads as zero.
    EXPECT_EQ(p.indices, 0); // absent: none used
    EXPECT_EQ(p.remplies, 3);
    EXPECT_EQ(p.cases, 24);
    EXPECT_EQ(texte(p.lignes), "X\nXA\nAWPK%120\n");
    p.indices = 2;
    lichati lines;
    lignespuzzle(p, lines);
    // Written back with LF endings, the code in its written form and "# hints" placed between "#
    // best" and "# filled"; the "# later" line and the blank line are dropped.
    EXPECT_EQ(texte(lines), "# TIKO puzzle\n# code hex2/1/7\n# grade 1\n# state AB12\n# time 65\n# best 60\n"
                            "# hints 2\n# filled 3 24\nX\nXA\nAWPK%120\n");
    fichierpuzzle relu;
    ASSERT_EQ(lirepuzzle(texte(lines), relu, ligne), lecturepuzzle::bonne);
    EXPECT_EQ(relu.indices, 2);
}

TEST(PuzzleFile, ForeignAndDamagedFilesAreToldApartAndLeaveThePuzzleAsItWas) {
    const std::string all(kept);
    const std::string body = all.substr(all.find("# code"));
    const struct {
        std::string bytes;
        lecturepuzzle lecture;
        int ligne;
    } cases[] = {
        {"", lecturepuzzle::etrangere, 0},
        {"***-TIKO101-***\r\nver=3.5\r\n", lecturepuzzle::etrangere, 0},
        {"# TIKO puzzles\n" + body, lecturepuzzle::etrangere, 0},
        {std::string(puzzleoctetsmax + 1, 'X'), lecturepuzzle::etrangere, 0},
        {"# TIKO puzzle\n" + body + "not a line\n", lecturepuzzle::abimee, 13},
        {"# TIKO puzzle\n# code 1605-5/9/1\n" + body, lecturepuzzle::abimee, 2},
        {"# TIKO puzzle\n# grade x\n" + body, lecturepuzzle::abimee, 2},
        {"# TIKO puzzle\n# state AB-C\n" + body, lecturepuzzle::abimee, 2},
        {"# TIKO puzzle\n# time 1234567890\n" + body, lecturepuzzle::abimee, 2},
        {"# TIKO puzzle\n# filled 30 24\n" + body, lecturepuzzle::abimee, 2},
        {"# TIKO puzzle\nX\n" + std::string("X\0Y\n", 4) + body, lecturepuzzle::abimee, 3},
        {"# TIKO puzzle\n# grade 1\nX\n", lecturepuzzle::abimee, 0},          // no code
        {"# TIKO puzzle\n# code hex2/1/7\nX\n", lecturepuzzle::abimee, 0},    // no grade
        {"# TIKO puzzle\n# code hex2/1/7\n# grade 1\n", lecturepuzzle::abimee, 0}, // no cells
    };
    for (const auto &c : cases) {
        fichierpuzzle p;
        p.code = "kept";
        int ligne = -1;
        EXPECT_EQ(lirepuzzle(c.bytes, p, ligne), c.lecture) << c.bytes.substr(0, 40);
        EXPECT_EQ(ligne, c.ligne) << c.bytes.substr(0, 40);
        // The puzzle keeps its code on every failing read, whatever the kind of failure.
        EXPECT_EQ(p.code, "kept");
    }
}
