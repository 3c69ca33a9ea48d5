#include <gtest/gtest.h>

#include "platform/messagebox.h"
#include "shell/hintcount.h"
#include "shell/hintpanel.h"
#include "shell/hintplay.h"
#include "shell/stepwords.h"
#include "solver/indice.h"
#include "solver/notation.h"
#include "tests/shell/gamedriver.h"

#include <QKeyEvent>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The hint in the game: H shows the next deduction, H again plays it as the player would; the
// player's wrong values come first and go as one action.

namespace {

class Hints : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(jeuaffiche("tikohints"));
        paintnow(hwndmainwin);
        messageboxhook().answer = [](const boxcall &) { return short{answer_yes}; };
        rangeindice();
        // Each test from the givens alone: F, answered Yes.
        commande(26);
        messageboxhook().calls.clear();
    }
    void TearDown() override { messageboxhook().answer = nullptr; }
};

void touche(int key) {
    QTest::keyClick(clientwidget(hwndmainwin), static_cast<Qt::Key>(key));
    peintettraite();
}

// The solution of the grid in play from its givens.
std::vector<std::int16_t> solution() {
    clagripage &page = grilleram[0];
    const liensgrille links(page);
    std::vector<std::int16_t> givens(static_cast<std::size_t>(page.nbcases) + 1, 0);
    for (std::int16_t i = 1; i <= page.nbcases; ++i)
        if (page.casestfixe(i))
            givens[static_cast<std::size_t>(i)] = page.getcaseval(i);
    return solutiondesdonnees(links, givens);
}

std::vector<std::int16_t> joues() {
    std::vector<std::int16_t> cells;
    for (std::int16_t i = 1; i <= grilleram[0].nbcases; ++i)
        if (!grilleram[0].casestfixe(i) && grilleram[0].getcaseval(i) != 0)
            cells.push_back(i);
    return cells;
}

// Whether the text holds the line, whatever its line ends.
bool alaligne(const std::string &text, const std::string &line) {
    const std::size_t at = text.find(line);
    return at != std::string::npos && (at == 0 || text[at - 1] == '\n') &&
           (at + line.size() == text.size() || text[at + line.size()] == '\r' || text[at + line.size()] == '\n');
}

} // namespace

// The first H shows and changes nothing; the second plays the solution's value, undoable; the
// marks stay; Escape puts a hint away.
TEST_F(Hints, ShownThenPlayedUndoableMarksKept) {
    const std::vector<std::int16_t> sol = solution();
    ASSERT_FALSE(sol.empty());
    clagripage &page = grilleram[0];
    std::int16_t marquee = 0;
    for (std::int16_t i = 1; i <= page.nbcases && marquee == 0; ++i)
        if (page.getcaseval(i) == 0)
            marquee = i;
    page.swapossuser(marquee, 3);
    const std::int16_t marques = page.tabcases[static_cast<std::size_t>(marquee)].possuser;
    const std::int16_t historique = boutondefaire.effectif();
    touche(Qt::Key_H);
    ASSERT_TRUE(indiceaffiche());
    EXPECT_TRUE(joues().empty());
    EXPECT_EQ(boutondefaire.effectif(), historique);
    touche(Qt::Key_Escape);
    EXPECT_FALSE(indiceaffiche());

    touche(Qt::Key_H);
    touche(Qt::Key_H);
    EXPECT_FALSE(indiceaffiche());
    const std::vector<std::int16_t> cells = joues();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(page.getcaseval(cells[0]), sol[static_cast<std::size_t>(cells[0])]);
    EXPECT_EQ(page.tabcases[static_cast<std::size_t>(marquee)].possuser, marques) << "the player's marks stay";
    commande(8);
    EXPECT_TRUE(joues().empty()) << "undone as the player's own placement";
    commande(9);
    EXPECT_EQ(joues().size(), 1u);
}

// Wrong values first, outlined; H again takes them all out as one action, which one undo brings
// back.
TEST_F(Hints, MistakesTakenOutAsOneAction) {
    const std::vector<std::int16_t> sol = solution();
    clagripage &page = grilleram[0];
    std::vector<std::int16_t> fausses;
    // The words say what H does to one wrong value or to several (without the capital letter).
    const auto ditretirer = [](phrase p) {
        return textedupanneau().find(phrasede(p, globish).substr(1)) != std::string::npos;
    };
    for (const std::size_t combien : {1u, 2u}) {
        page.ajustepossicase();
        for (std::int16_t i = 1; i <= page.nbcases && fausses.size() < combien; ++i) {
            if (page.getcaseval(i) != 0)
                continue;
            for (std::int16_t v = 1; v <= 6; ++v) {
                if (v != sol[static_cast<std::size_t>(i)] && page.isautorisee(i, v)) {
                    casactu = i;
                    touche(Qt::Key_0 + v);
                    touche(Qt::Key_Space);
                    fausses.push_back(i);
                    page.ajustepossicase();
                    break;
                }
            }
        }
        ASSERT_EQ(fausses.size(), combien);
        touche(Qt::Key_H);
        ASSERT_TRUE(indiceaffiche());
        EXPECT_EQ(ditretirer(phrase::retirerfausse), combien == 1) << textedupanneau();
        EXPECT_EQ(ditretirer(phrase::retirerfausses), combien == 2) << textedupanneau();
        if (combien == 1)
            touche(Qt::Key_Escape);
    }
    EXPECT_EQ(joues(), fausses);
    touche(Qt::Key_H);
    EXPECT_TRUE(joues().empty());
    commande(8);
    EXPECT_EQ(joues(), fausses);
}

// Three hints played and saved: the file holds those three values beyond the givens, each the
// solution's, and the hints used beside the time.
TEST_F(Hints, PlayedHintsSavedWithThePlay) {
    const std::vector<std::int16_t> sol = solution();
    const std::int16_t avant = indicesutilises(grillenjeu);
    for (int k = 0; k < 3; ++k) {
        touche(Qt::Key_H);
        touche(Qt::Key_H);
    }
    const std::vector<std::int16_t> cells = joues();
    ASSERT_EQ(cells.size(), 3u);
    commande(28);
    std::ifstream in("TIKO101.TXT");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    gstring state;
    grilleram[0].getactudata(3, state);
    EXPECT_TRUE(alaligne(text, "gv" + std::to_string(grillenjeu) + ":A=" + state.adr())) << text;
    EXPECT_TRUE(alaligne(text, "ind" + std::to_string(grillenjeu) + "=" + std::to_string(avant + 3))) << text;
    for (const std::int16_t c : cells)
        EXPECT_EQ(grilleram[0].getcaseval(c), sol[static_cast<std::size_t>(c)]);
}

// H pressed twice again and again finishes the grid with the congratulations.
TEST_F(Hints, PlayedThroughToTheCongratulations) {
    const std::vector<std::int16_t> sol = solution();
    for (int k = 0; k < 300 && !grilleram[0].cestfini(); ++k) {
        touche(Qt::Key_H);
        touche(Qt::Key_H);
    }
    ASSERT_TRUE(grilleram[0].cestfini());
    for (std::int16_t i = 1; i <= grilleram[0].nbcases; ++i)
        EXPECT_EQ(grilleram[0].getcaseval(i), sol[static_cast<std::size_t>(i)]);
    ASSERT_EQ(messageboxhook().calls.size(), 1u) << "the congratulations";
    EXPECT_NE(messageboxhook().calls.back().flags & box_iconinformation, 0u);
}
