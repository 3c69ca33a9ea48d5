// Made puzzles in the real game, headless: made from a code, kept, resumed, listed, deleted.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/messagebox.h"
#include "platform/puzzleboxes.h"
#include "shell/builtingrids.h"
#include "shell/hintcount.h"
#include "shell/hintplay.h"
#include "shell/puzzlecode.h"
#include "shell/puzzlefile.h"
#include "shell/puzzlegame.h"
#include "shell/puzzlestore.h"
#include "shell/settingsfile.h"
#include "solver/gridmaker.h"
#include "tests/shell/gamedriver.h"
#include "tools/tikogrid/definitiontext.h"
#include "tools/tikogrid/levelgrades.h"

namespace fs = std::filesystem;

namespace {

std::string lire(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string texte(const lichati &lines) {
    std::string out;
    for (const lichati::lxnoeud *p = lines.head; p; p = p->next)
        out += std::string(p->text.adr()) + "\n";
    return out;
}

fichierpuzzle garde(const char *code) {
    codepuzzle c;
    lirecodepuzzle(code, c);
    fichierpuzzle p;
    int ligne = 0;
    lirepuzzle(lire(fs::path(dossierpuzzles) / nomfichierpuzzle(c)), p, ligne);
    return p;
}

// What the boxes were asked, and what they answer.
class PuzzleGame : public ::testing::Test {
  protected:
    std::string nouvellecode;
    int forme = 0;
    int note = 0;
    bool attendre = true;
    int attentes = 0;
    std::string listecode;
    reponseliste reponse = reponseliste::fermer;
    std::vector<std::vector<std::string>> lignes;

    void demarre(const char *code = nullptr) {
        if (code != nullptr)
            demandepuzzle(code);
        ASSERT_TRUE(jeuaffiche("tikopuzzle"));
        messageboxhook().answer = [](const boxcall &call) {
            return static_cast<short>((call.flags & 0xF) == box_yesno ? answer_yes : answer_ok);
        };
        messageboxhook().calls.clear();
        puzzleboxhook &hook = puzzleboxeshook();
        hook.nouvelle = [this](boitenouvelle &b) {
            b.code = nouvellecode;
            b.forme = forme;
            b.note = note;
            return true;
        };
        hook.attente = [this](const std::string &) {
            ++attentes;
            return attendre;
        };
        hook.liste = [this](boiteliste &b) {
            lignes = b.lignes;
            for (std::size_t k = 0; k < b.lignes.size(); ++k)
                if (b.lignes[k][0] == listecode)
                    b.choisie = static_cast<int>(k);
            const reponseliste r = reponse;
            reponse = reponseliste::fermer;
            return r;
        };
    }
    void TearDown() override {
        messageboxhook().answer = nullptr;
        puzzleboxeshook() = puzzleboxhook();
    }
    void nouvelle(const char *code) {
        nouvellecode = code;
        commande(commandenouvelle);
    }
    static std::string boites() {
        std::string all;
        for (const boxcall &call : messageboxhook().calls)
            all += call.text + "\n";
        return all;
    }
};

} // namespace

// The puzzle of a code is the one tikogrid makes from it: its file holds the lines of the made
// table texts read as the game reads a built-in grid, each level has one solution, the grid the
// grade of the code; it is played at its highest level.
TEST_F(PuzzleGame, ACodeFromTheCommandLineGivesTheMakersPuzzleKeptAndPlayed) {
    demarre("1605-5/2/7");
    ASSERT_EQ(puzzlenjeu, 1);
    EXPECT_EQ(codenjeu(), "1605-5/2/7");
    EXPECT_STREQ(grilleram[0].nom.adr(), "1605-5/2/7");
    const fichierpuzzle p = garde("1605-5/2/7");
    ASSERT_FALSE(p.lignes.isempty());
    EXPECT_EQ(p.note, 2);
    EXPECT_EQ(p.indices, 0);

    lichati shape;
    ASSERT_TRUE(lignesgrilleinterne("1605-5", shape));
    grillefabriquee made;
    ASSERT_TRUE(fabriquegrille(shape, 7, made, 2));
    std::string table;
    for (const std::string &t : made.texts)
        table += "ANY: " + t + "\n";
    lichati expected;
    ASSERT_EQ(lignesdutexte(table, expected), "");
    EXPECT_EQ(texte(p.lignes), texte(expected));
    EXPECT_EQ(grilleram[0].niveauaffiche, made.niveaux);

    clagripagebase page;
    const std::vector<std::int16_t> notes = notesdesniveaux(page, "kept", p.lignes);
    ASSERT_EQ(static_cast<std::int16_t>(notes.size()), made.niveaux);
    for (const std::int16_t n : notes)
        EXPECT_GE(n, 1); // one solution at every level
    EXPECT_EQ(notes.back(), 2);
}

// A value played and saved comes back with the puzzle at the next start, from the settings
// file's line naming it; a built-in grid loaded after it is saved as before, without that line.
TEST_F(PuzzleGame, SavedPlayComesBackAtTheNextStartAndBuiltInGridsSaveAsBefore) {
    demarre("hex2/1/3");
    ASSERT_EQ(puzzlenjeu, 1);
    clagripage &page = grilleram[0];
    std::int16_t vide = 1;
    while (page.getcaseval(vide) != 0)
        ++vide;
    page.ajustepossicase();
    std::int16_t valeur = 1;
    while (!page.isautorisee(vide, valeur))
        ++valeur;
    commande(static_cast<std::uint16_t>(13 + valeur));
    cliccase(vide);
    ASSERT_EQ(page.getcaseval(vide), valeur);
    // A hint on the puzzle counts to the puzzle, not to the built-in grid played last.
    commande(identindice);
    EXPECT_EQ(indicespuzzle(), 1);
    EXPECT_EQ(indicesutilises(grillenjeu), 0);
    commande(28);
    EXPECT_EQ(garde("hex2/1/3").indices, 1);
    EXPECT_NE(lire("TIKO101.TXT").find("\r\npuz=hex2/1/3\r\n"), std::string::npos);
    std::int16_t afaire = 0;
    for (std::int16_t i = 1; i <= page.nbcases; ++i)
        afaire = static_cast<std::int16_t>(afaire + !page.casestfixe(i));
    EXPECT_EQ(garde("hex2/1/3").remplies, 1);
    EXPECT_EQ(garde("hex2/1/3").cases, afaire);

    // A start: the settings file read, the grid in play loaded, the puzzle taken back.
    commande(33);
    ASSERT_EQ(puzzlenjeu, 0);
    demandepuzzle("");
    getparamuser();
    reprisepuzzle();
    ASSERT_EQ(puzzlenjeu, 1);
    EXPECT_EQ(grilleram[0].getcaseval(vide), valeur);
    EXPECT_EQ(indicespuzzle(), 1);

    commande(33);
    commande(28);
    const std::string reglages = lire("TIKO101.TXT");
    EXPECT_EQ(reglages.find("puz="), std::string::npos);
    EXPECT_NE(reglages.find("\r\ngri=1\r\n"), std::string::npos);
}

// The box's choice gives a new code on the shape and grade; a code typed gives that puzzle, or
// the kept one when it is kept; a bad code is told and changes nothing; a cancelled make neither.
TEST_F(PuzzleGame, TheNewPuzzleBoxMakesResumesRefusesAndCancels) {
    demarre();
    forme = nbgrillesinternes + 1; // hex3
    note = 0;
    nouvelle("");
    ASSERT_EQ(puzzlenjeu, 1);
    EXPECT_EQ(codenjeu().rfind("hex3/1/", 0), 0u) << codenjeu();
    EXPECT_EQ(attentes, 1);
    EXPECT_EQ(grilleram[0].nbcases, 54);

    nouvelle("hex2/1/5");
    EXPECT_EQ(codenjeu(), "hex2/1/5");
    EXPECT_EQ(attentes, 2);
    // Kept: taken back without a make.
    nouvelle("HEX2/1/05");
    EXPECT_EQ(codenjeu(), "hex2/1/5");
    EXPECT_EQ(attentes, 2);

    messageboxhook().calls.clear();
    nouvelle("hex9/1/1");
    EXPECT_NE(boites().find("hex9/1/1"), std::string::npos);
    EXPECT_EQ(codenjeu(), "hex2/1/5");

    attendre = false;
    nouvelle("hex4/1/1");
    EXPECT_EQ(codenjeu(), "hex2/1/5");
    EXPECT_FALSE(fs::exists(fs::path(dossierpuzzles) / "hex4_1_1.txt"));
}

// A definition file of the player's is a shape: its puzzle's code names it by a digest of its
// lines, the puzzle is the maker's on those lines, and the code typed again asks for the file and
// makes the same puzzle only from a file with that shape.
TEST_F(PuzzleGame, APlayersDefinitionFileIsAShapeNamedByItsLines) {
    demarre();
    lichati hex3;
    ASSERT_TRUE(lignesdeforme("hex3", hex3));
    const fs::path fichier = fs::absolute("myshape.txt");
    const fs::path autre = fs::absolute("other.txt");
    const fs::path mauvais = fs::absolute("notes.txt");
    std::ofstream(fichier) << "# a hexagon of three rings\r\n" << texte(hex3);
    std::ofstream(autre) << "X\n";
    std::ofstream(mauvais) << "eggs, milk\n";
    fs::path choisi;
    int dialogues = 0;
    puzzleboxeshook().fichier = [&](std::string &chemin) {
        ++dialogues;
        chemin = choisi.string();
        return !choisi.empty();
    };

    forme = nbgrillesinternes + (anneauxmax - anneauxmin + 1); // the entry after the hexagons
    note = 0;
    nouvelle(""); // no file chosen: nothing made
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(puzzlenjeu, 0);

    choisi = mauvais;
    messageboxhook().calls.clear();
    nouvelle("");
    EXPECT_NE(boites().find("notes.txt"), std::string::npos);
    EXPECT_NE(boites().find(" 1)."), std::string::npos) << boites(); // the line at fault
    EXPECT_EQ(puzzlenjeu, 0);

    choisi = fichier;
    nouvelle("");
    ASSERT_EQ(puzzlenjeu, 1);
    const std::string code = codenjeu();
    const std::string forme3 = formedefichier(hex3);
    ASSERT_EQ(code.rfind(forme3 + "/1/", 0), 0u) << code;
    codepuzzle lu;
    ASSERT_TRUE(lirecodepuzzle(code, lu));
    grillefabriquee made;
    ASSERT_TRUE(fabriquegrille(hex3, lu.graine, made, 1));
    std::string table;
    for (const std::string &t : made.texts)
        table += "ANY: " + t + "\n";
    lichati expected;
    ASSERT_EQ(lignesdutexte(table, expected), "");
    const fichierpuzzle kept = garde(code.c_str());
    EXPECT_EQ(texte(kept.lignes), texte(expected));

    // Typed again once its file is gone: the file is asked for, and only its shape will do.
    ASSERT_TRUE(fs::remove(fs::path(dossierpuzzles) / nomfichierpuzzle(lu)));
    nouvelle("hex2/1/5");
    choisi = autre;
    messageboxhook().calls.clear();
    const int avant = dialogues;
    nouvelle(code.c_str());
    EXPECT_EQ(dialogues, avant + 1);
    EXPECT_NE(boites().find("other.txt"), std::string::npos);
    EXPECT_EQ(codenjeu(), "hex2/1/5");
    choisi = fichier;
    nouvelle(code.c_str());
    EXPECT_EQ(codenjeu(), code);
    EXPECT_EQ(texte(garde(code.c_str()).lignes), texte(expected));
}

// The kept puzzles' box lists each with its grade, cells filled and time; resumes one, deletes
// one; a file there that is not a kept puzzle is told of and left as it was.
TEST_F(PuzzleGame, ThePuzzlesBoxResumesDeletesAndLeavesForeignFiles) {
    demarre();
    nouvelle("hex2/1/5");
    nouvelle("hex2/2/9");
    ASSERT_EQ(codenjeu(), "hex2/2/9");
    const std::string etranger = "not a puzzle\n";
    std::ofstream(fs::path(dossierpuzzles) / "zz.txt", std::ios::binary) << etranger;
    const std::string abime = "# TIKO puzzle\n# code hex2/1/1\n# grade 1\nthis is no line\n";
    std::ofstream(fs::path(dossierpuzzles) / "zy.txt", std::ios::binary) << abime;

    messageboxhook().calls.clear();
    listecode = "hex2/1/5";
    reponse = reponseliste::reprendre;
    commande(commandepuzzles);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0][0], "hex2/1/5");
    EXPECT_EQ(lignes[1][0], "hex2/2/9");
    EXPECT_EQ(lignes[1][2].rfind("0 / ", 0), 0u);
    EXPECT_EQ(codenjeu(), "hex2/1/5");
    EXPECT_NE(boites().find("puzzles/zz.txt"), std::string::npos);
    EXPECT_NE(boites().find("puzzles/zy.txt"), std::string::npos);
    EXPECT_EQ(lire(fs::path(dossierpuzzles) / "zz.txt"), etranger);
    EXPECT_EQ(lire(fs::path(dossierpuzzles) / "zy.txt"), abime);

    listecode = "hex2/2/9";
    reponse = reponseliste::supprimer;
    commande(commandepuzzles);
    EXPECT_FALSE(fs::exists(fs::path(dossierpuzzles) / "hex2_2_9.txt"));
    EXPECT_TRUE(fs::exists(fs::path(dossierpuzzles) / "hex2_1_5.txt"));
    EXPECT_EQ(lire(fs::path(dossierpuzzles) / "zz.txt"), etranger);

    // A kept puzzle's name over a foreign file: told, and the file stays.
    std::ofstream(fs::path(dossierpuzzles) / "hex3_1_2.txt", std::ios::binary) << etranger;
    messageboxhook().calls.clear();
    nouvelle("hex3/1/2");
    EXPECT_NE(boites().find("puzzles/hex3_1_2.txt"), std::string::npos);
    EXPECT_EQ(lire(fs::path(dossierpuzzles) / "hex3_1_2.txt"), etranger);
    EXPECT_EQ(codenjeu(), "hex2/1/5");
}

// The rules pages give the puzzle back as it was; solving it records its best time in its file
// and in the congratulations.
TEST_F(PuzzleGame, RulesPagesKeepThePuzzleAndASolveKeepsItsBestTime) {
    demarre("hex2/1/4");
    ASSERT_EQ(puzzlenjeu, 1);
    gstring avant;
    grilleram[0].getactudata(3, avant);
    commande(23);
    commande(22);
    ASSERT_EQ(puzzlenjeu, 1);
    EXPECT_STREQ(grilleram[0].nom.adr(), "hex2/1/4");
    gstring apres;
    grilleram[0].getactudata(3, apres);
    EXPECT_STREQ(apres.adr(), avant.adr());

    chronopuzzle.ajoutsec(75);
    peintettraite();
    messageboxhook().calls.clear();
    ASSERT_TRUE(placeladerniere());
    peintettraite();
    ASSERT_TRUE(grilleram[0].cestfini());
    EXPECT_NE(boites().find("hex2/1/4"), std::string::npos) << boites();
    EXPECT_NE(boites().find("1mn 15s"), std::string::npos) << boites();
    const fichierpuzzle p = garde("hex2/1/4");
    EXPECT_EQ(p.meilleur, 75);
    EXPECT_EQ(p.remplies, p.cases);
}

// A built-in grid solved: its best time at its level in the congratulations, and in the settings
// file's line for it once saved; a slower solve keeps the best.
TEST_F(PuzzleGame, BuiltInGridsKeepTheirBestTimePerLevel) {
    demarre();
    ASSERT_EQ(puzzlenjeu, 0);
    resolutime[grillenjeu].ajoutsec(42);
    peintettraite();
    messageboxhook().calls.clear();
    ASSERT_TRUE(placeladerniere());
    peintettraite();
    EXPECT_NE(boites().find(" 42s"), std::string::npos) << boites();
    commande(28);
    const std::string ligne = "\r\nrec" + std::string(grilleram[0].nom.adr()) + ":" +
                              std::to_string(grilleram[0].niveauaffiche) + "=42\r\n";
    EXPECT_NE(lire("TIKO101.TXT").find(ligne), std::string::npos) << lire("TIKO101.TXT");

    commande(26); // back to the givens, the time from zero
    resolutime[grillenjeu].ajoutsec(50);
    messageboxhook().calls.clear();
    ASSERT_TRUE(placeladerniere());
    peintettraite();
    EXPECT_NE(boites().find(" 42s"), std::string::npos) << boites();
}
