// The grid in play on paper, in the real game headless: Ctrl+P and the P button open the print box,
// whose hook stands for Qt's dialogs and names a PDF file, which Qt's printer then writes as its
// print dialog's "print to file" does. The page: in French and English, blank or as played, a
// made puzzle's code; vector only, fonts embedded; the game as it was after it.
#include <gtest/gtest.h>

#include <QTest>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "drawing/gamecolours.h"
#include "drawing/gridview.h"
#include "platform/messagebox.h"
#include "platform/printing.h"
#include "platform/puzzleboxes.h"
#include "shell/buttons.h"
#include "shell/printgame.h"
#include "shell/puzzlegame.h"
#include "shell/tooltip.h"
#include "shell/tooltiptexts.h"
#include "tests/shell/gamedriver.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary, so the PDF's CR bytes and any zero bytes come through as they
// are.
std::string lire(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts matches that do not overlap, going on past each one: "aaaa" holds "aa" twice.
int occurrences(const std::string &text, const std::string &what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The text poppler reads from the file (UTF-8), or nothing without pdftotext.
bool pdftotext(const fs::path &pdf, std::string &text) {
    // Returns false before running anything when the shell cannot find pdftotext, so callers can
    // skip reading the text.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        return false;
    const fs::path out = pdf.string() + ".txt";
    // The text is written next to the PDF with ".txt" added (page1.pdf.txt), and -layout keeps the
    // grid's rows as lines of text.
    const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + out.string() + "'";
    if (std::system(command.c_str()) != 0)
        return false;
    text = lire(out);
    return true;
}

// Counts only 1 to 6, the values a cell can hold, so other digits on the page are not taken for
// cell values.
int chiffres(const std::string &text) {
    int n = 0;
    for (const char c : text)
        n += c >= '1' && c <= '6' ? 1 : 0;
    return n;
}

// Every print box shown is copied into boites, and each accepted print is named page1.pdf,
// page2.pdf and so on in the working folder.
class PrintGame : public ::testing::Test {
  protected:
    fs::path dossier;
    std::vector<boiteimpression> boites;
    bool joue = false;
    int numero = 0;

    void SetUp() override {
        ASSERT_TRUE(jeuaffiche("tikoprint"));
        dossier = fs::current_path();
        messageboxhook().answer = [](const boxcall &) { return short{answer_ok}; };
        // The box is recorded before joue is written into it, so boites shows what the game
        // offered, while the game gets back what this test chose.
        imprimerhook().imprime = [this](boiteimpression &b, std::string &fichier) {
            boites.push_back(b);
            b.joue = joue;
            // numero is raised first, so the first print is page1.pdf, the name dernier()
            // rebuilds.
            fichier = (dossier / ("page" + std::to_string(++numero) + ".pdf")).string();
            return true;
        };
        if (mode != 4)
            commande(33);
        // globish 0 asks for French; textipenvoi is called after each language change, as the
        // English test also does.
        globish = 0;
        textipenvoi();
    }
    void TearDown() override {
        // The hooks are reset to default-constructed ones because this fixture's lambdas capture
        // this, which is gone after the test.
        imprimerhook() = impressionhook();
        messageboxhook().answer = nullptr;
        puzzleboxeshook() = puzzleboxhook();
        globish = 0;
    }
    fs::path dernier() const { return dossier / ("page" + std::to_string(numero) + ".pdf"); }

    // The file printed last: one page of paths and text, its fonts embedded, no picture.
    std::string pagevectorielle() {
        const fs::path pdf = dernier();
        EXPECT_TRUE(fs::exists(pdf));
        const std::string bytes = lire(pdf);
        EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
        // "/Type /Page" is counted only when followed by a newline, CR, space or slash, so the
        // page tree's "/Type /Pages" is left out; exactly one page is allowed.
        EXPECT_EQ(occurrences(bytes, "/Type /Page\n") + occurrences(bytes, "/Type /Page\r") +
                      occurrences(bytes, "/Type /Page ") + occurrences(bytes, "/Type /Page/"),
                  1);
        // /FontFile2 entries hold embedded TrueType fonts; having no /Subtype /Image means there
        // is no bitmap anywhere on the page.
        EXPECT_GT(occurrences(bytes, "/FontFile2"), 0);
        EXPECT_EQ(occurrences(bytes, "/Subtype /Image"), 0);
        return bytes;
    }
};

// A value the player may put in an empty cell, placed there with a click.
std::int16_t placeunevaleur() {
    // Cells are numbered from 1, and ajustepossicase must run before isautorisee is asked. Command
    // 13+v picks value v (value 3 is command 16), then the click places it. Returns the cell, or 0
    // if no empty cell takes a value or the click left it unset.
    clagripage &page = grilleram[0];
    page.ajustepossicase();
    for (std::int16_t c = 1; c <= page.nbcases; ++c) {
        if (page.getcaseval(c) != 0)
            continue;
        for (std::int16_t v = 1; v <= 6; ++v)
            if (page.isautorisee(c, v)) {
                commande(static_cast<std::uint16_t>(13 + v));
                cliccase(c);
                return page.getcaseval(c) == v ? c : 0;
            }
    }
    return 0;
}

} // namespace

TEST_F(PrintGame, ThePButtonStandsBesideTheRulesAndCtrlPPrintsTheGridBlankInFrench) {
    ASSERT_NE(hboutimprimer, nullptr);
    EXPECT_TRUE(iswinvisible(hboutimprimer));
    EXPECT_TRUE(iswinenabled(hboutimprimer));
    const winrect regle = getwinrect(hboutregle);
    const winrect imprimer = getwinrect(hboutimprimer);
    EXPECT_EQ(imprimer.top, regle.top);
    EXPECT_EQ(imprimer.left, regle.right);

    // A value is played first, so a blank print and a print as played differ.
    ASSERT_NE(placeunevaleur(), 0);
    gstring avant;
    grilleram[0].getactudata(3, avant);
    const QImage ecran = peinture();
    const colour fond = grisfondcase;
    QTest::keyClick(clientwidget(hwndmainwin), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, "Imprimer la grille");
    EXPECT_EQ(boites[0].vierge, "Vierge");
    // The string is split after \xE9 because "\xE9e" would be read as one hex escape.
    EXPECT_EQ(boites[0].commejoue, "Telle que jou\xE9" "e");
    EXPECT_EQ(boites[0].langue, boxlanguage_french);
    EXPECT_EQ(boites[0].document, std::string("TIKO ") + grilleram[0].nom.adr());
    // The box offers blank by default, since the hook copies it before setting joue.
    EXPECT_FALSE(boites[0].joue);
    pagevectorielle();

    // The game is as it was: its play, its colours, its devices and its picture.
    gstring apres;
    grilleram[0].getactudata(3, apres);
    EXPECT_STREQ(apres.adr(), avant.adr());
    EXPECT_EQ(grisfondcase, fond);
    EXPECT_FALSE(chiffresfixesgras);
    // After printing, the drawing devices and the givens-only view must be back on the window.
    EXPECT_EQ(pdevactu, &fenecrout);
    EXPECT_EQ(grilleram[0].devpage, &fenecrout);
    EXPECT_FALSE(etatvueactu().fixesseuls);
    paintnow(hwndmainwin);
    EXPECT_EQ(peinture(), ecran);
    EXPECT_TRUE(messageboxhook().calls.empty());

    std::string texte;
    if (!pdftotext(dernier(), texte))
        GTEST_SKIP() << "pdftotext missing: the page's text is not read";
    EXPECT_NE(texte.find("TIKO"), std::string::npos) << texte;
    EXPECT_NE(texte.find(std::string("Grille ") + grilleram[0].nom.adr()), std::string::npos) << texte;
    EXPECT_NE(texte.find("niveau"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Vierge"), std::string::npos) << texte;
    // Blank: the givens alone.
    int donnees = 0;
    for (std::int16_t c = 1; c <= grilleram[0].nbcases; ++c)
        donnees += grilleram[0].casestfixe(c) ? 1 : 0;
    // The text after the first line is taken, so the heading, which holds the grid's name, is left
    // out of the count.
    const std::size_t grille = texte.find('\n');
    EXPECT_EQ(chiffres(texte.substr(grille)), donnees) << texte;
}

TEST_F(PrintGame, ThePButtonPrintsTheGridAsPlayedInEnglish) {
    globish = 1;
    textipenvoi();
    ASSERT_NE(placeunevaleur(), 0);
    // The hook answers "as played", so every filled cell should print, not only the givens.
    joue = true;
    commande(commandeimprimer);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, "Print the grid");
    EXPECT_EQ(boites[0].vierge, "Blank");
    EXPECT_EQ(boites[0].commejoue, "As played");
    EXPECT_EQ(boites[0].langue, boxlanguage_english);
    pagevectorielle();
    // Its tooltip says so, with its key.
    gstring tip;
    montooltip.textes.getparam(tip, vi(commandeimprimer).adr());
    // The tooltip must match exactly, including the key name and the two trailing spaces.
    EXPECT_STREQ(tip.adr(), "Print the grid (Ctrl+P)  ");

    std::string texte;
    if (!pdftotext(dernier(), texte))
        GTEST_SKIP() << "pdftotext missing: the page's text is not read";
    EXPECT_NE(texte.find(std::string("Grid ") + grilleram[0].nom.adr() + ", level"), std::string::npos) << texte;
    EXPECT_NE(texte.find("As played"), std::string::npos) << texte;
    int valeurs = 0;
    for (std::int16_t c = 1; c <= grilleram[0].nbcases; ++c)
        valeurs += grilleram[0].getcaseval(c) != 0 ? 1 : 0;
    const std::size_t grille = texte.find('\n');
    // The count covers the givens plus the value played, which is every non-empty cell.
    EXPECT_EQ(chiffres(texte.substr(grille)), valeurs) << texte;
}

TEST_F(PrintGame, AMadePuzzleIsHeadedWithItsCodeAndGrade) {
    puzzleboxhook &hook = puzzleboxeshook();
    // The new-puzzle box answers a fixed code, and the waiting box answers true so the make goes
    // ahead.
    hook.nouvelle = [](boitenouvelle &b) {
        b.code = "1251-1/1/3";
        return true;
    };
    hook.attente = [](const std::string &) { return true; };
    globish = 1;
    commande(commandenouvelle);
    ASSERT_EQ(codenjeu(), "1251-1/1/3");
    commande(commandeimprimer);
    ASSERT_EQ(boites.size(), 1u);
    // The document name is "TIKO " and the code with "/" turned into "_".
    EXPECT_EQ(boites[0].document, "TIKO 1251-1_1_3");
    pagevectorielle();
    std::string texte;
    if (!pdftotext(dernier(), texte))
        GTEST_SKIP() << "pdftotext missing: the page's text is not read";
    EXPECT_NE(texte.find("Puzzle 1251-1/1/3"), std::string::npos) << texte;
    // Grade 1 is written as "easy" on an English page.
    EXPECT_NE(texte.find("easy"), std::string::npos) << texte;
    EXPECT_NE(texte.find("New puzzle box (Ctrl+N)"), std::string::npos) << texte;
}

TEST_F(PrintGame, NothingIsPrintedOutsidePlayOrWhenTheBoxIsCancelled) {
    // The hook cancels, naming no file, and the test checks that no PDF appears in the folder.
    imprimerhook().imprime = [this](boiteimpression &b, std::string &) {
        boites.push_back(b);
        return false;
    };
    const auto pdfs = [this] {
        int n = 0;
        for (const fs::directory_entry &e : fs::directory_iterator(dossier))
            n += e.path().extension() == ".pdf" ? 1 : 0;
        return n;
    };
    const int avant = pdfs();
    commande(commandeimprimer);
    EXPECT_EQ(boites.size(), 1u);
    EXPECT_EQ(pdfs(), avant);
    // Command 23 opens the rules pages (mode 5). There the P button is hidden, and neither the
    // command nor Ctrl+P opens a box, so boites stays at one.
    commande(23); // the rules pages
    ASSERT_EQ(mode, 5);
    EXPECT_FALSE(iswinvisible(hboutimprimer));
    commande(commandeimprimer);
    QTest::keyClick(clientwidget(hwndmainwin), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(boites.size(), 1u);
    commande(22);
    EXPECT_EQ(mode, 4);
}
