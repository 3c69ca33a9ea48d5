/*
 * Tests the settings-file reader getparamuser and writer ecriparamusernew in-process, through the
 * game's globals and a message-box hook that records each box and returns a scripted answer. Each
 * test runs in a fresh temporary folder made the current directory, where TIKO101.TXT is read and
 * written. The usual order is to set globals or write a file, reset with defauts, read with
 * getparamuser, save with ecriparamusernew, then inspect the bytes on disk. Round trips check that
 * a saved file reads back the same and that saving it again gives identical bytes.
 */
#include "shellfixture.h"

#include "shell/decryptiko.h"
#include "storedtexts.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads the file as raw bytes; a missing file, or a folder, gives an empty string.
std::string lirefichier(const char *path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary, so "\r\n", lone "\n" and NUL bytes reach the file unchanged; an existing file is
// truncated.
void ecrirefichier(const char *path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Grid i's play data as held in memory, read back through grilluserfromram; empty when the grid
// has none.
std::string donneesgrille(std::int16_t i) {
    gstring out;
    grilluserfromram(out, i);
    return out.adr();
}

} // namespace

// Each test works in a folder of its own, where the settings file is looked for.
class SettingsFile : public ShellTest {
  protected:
    // The working directory from before the test, restored in TearDown.
    fs::path before;
    fs::path folder;

    void SetUp() override {
        ShellTest::SetUp();
        before = fs::current_path();
        char pattern[] = "/tmp/tikosettingsXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // Switching here makes the code under test find and write TIKO101.TXT in this folder.
        fs::current_path(folder);
    }
    void TearDown() override {
        // The old working directory comes back before the folder is removed, so later tests do not
        // start inside a deleted folder.
        fs::current_path(before);
        fs::remove_all(folder);
        ShellTest::TearDown();
    }

    // The defaults a run starts with, before the file is read: no grid yet.
    static void defauts() { reglages(0); }
};

TEST_F(SettingsFile, SavedFileReadsBackWhole) {
    // 130 bytes are cut into 60-byte pieces: gv2:A and gv2:B hold 60 each, and gv2:C holds the
    // last 10.
    const std::string longue(130, 'C');
    // 61 bytes: one full piece, then a piece holding only "B".
    const std::string soixanteetune = std::string(60, 'A') + "B";
    globish = 1;
    grillenjeu = 3;
    taillechoisie = 60;
    printop = 123;
    prinleft = 45;
    cavipozerini = 1;
    memogrilluser(2, longue.c_str());
    memogrilluser(3, soixanteetune.c_str());
    memogrilluser(5, "AB12GF");
    // More than 26 pieces go on past "Z".
    std::string treslongue;
    // 2,000 bytes make 34 pieces. Piece 26 is Z and starts at 25 × 60 = 1,500, and the next piece
    // is named ZA.
    for (int k = 0; k < 2000; ++k)
        treslongue += static_cast<char>('A' + k % 7);
    memogrilluser(4, treslongue.c_str());
    resolutime[1].ajoutsec(3725);
    resolutime[3].ajoutsec(7);
    liguser.padd("usr=mes notes");
    ASSERT_TRUE(ecriparamusernew());
    // A good save shows no message box.
    EXPECT_TRUE(messageboxhook().calls.empty());

    const std::string text = lirefichier("TIKO101.TXT");
    EXPECT_EQ(text.rfind("***-TIKO101-***\r\n#", 0), 0u);
    EXPECT_NE(text.find("\r\ngv2:A=" + std::string(60, 'C') + "\r\ngv2:B=" + std::string(60, 'C') +
                        "\r\ngv2:C=" + std::string(10, 'C') + "\r\n"),
              std::string::npos);
    // Grid 1 has no data, so no gv1 lines are written; likewise a zero time writes no tps line.
    EXPECT_EQ(text.find("gv1:"), std::string::npos);
    EXPECT_NE(text.find("\r\ngv4:Z=" + treslongue.substr(1500, 60) + "\r\ngv4:ZA="), std::string::npos);
    EXPECT_NE(text.find("\r\ntps1=3725\r\n"), std::string::npos);
    EXPECT_EQ(text.find("tps2="), std::string::npos);
    EXPECT_NE(text.find("\r\nver=3.5\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nvcr=3\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\ncmpd=20261211\r\n"), std::string::npos);
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(fs::exists("TIKO101.TXT.tmp"));

    // defauts clears the globals first, so every value checked below must come from the file.
    defauts();
    getparamuser();
    EXPECT_EQ(globish, 1);
    EXPECT_EQ(grillenjeu, 3);
    EXPECT_EQ(taillechoisie, 60);
    // The cell size read back also sets printaillepix and the cell size of grid 0.
    EXPECT_EQ(printaillepix, 60);
    EXPECT_EQ(grilleram[0].taillecase, 60);
    EXPECT_EQ(printop, 123);
    EXPECT_EQ(prinleft, 45);
    EXPECT_EQ(cavipozerini, 1);
    EXPECT_EQ(avechrono, 1);
    EXPECT_EQ(donneesgrille(1), "");
    EXPECT_EQ(donneesgrille(2), longue);
    EXPECT_EQ(donneesgrille(3), soixanteetune);
    EXPECT_EQ(donneesgrille(4), treslongue);
    EXPECT_EQ(donneesgrille(5), "AB12GF");
    EXPECT_EQ(resolutime[1].getsec(), 3725);
    EXPECT_EQ(resolutime[3].getsec(), 7);
    EXPECT_EQ(resolutime[2].getsec(), 0);
    ASSERT_EQ(liguser.effectif(), 1);
    EXPECT_STREQ(liguser.adr(1), "usr=mes notes");
}

TEST_F(SettingsFile, MissingFileGivesTheDefaults) {
    defauts();
    // A time set before reading a missing file; the file's absence must not fail the read.
    resolutime[2].ajoutsec(9);
    getparamuser();
    // With no file: grid 1, language 0, cell size 40, top and left 60, chronometer on,
    // cavipozerini 0 and no grid data.
    EXPECT_EQ(grillenjeu, 1);
    EXPECT_EQ(globish, 0);
    EXPECT_EQ(taillechoisie, 40);
    EXPECT_EQ(printop, 60);
    EXPECT_EQ(prinleft, 60);
    EXPECT_EQ(avechrono, 1);
    EXPECT_EQ(cavipozerini, 0);
    EXPECT_TRUE(valuseram.isempty());
}

TEST_F(SettingsFile, CellSizeIsRoundedToAnAllowedOne) {
    const struct {
        const char *value;
        std::int16_t size;
    } cases[] = {{"47", 50},  {"45", 40},  {"100", 70},         {"70", 70},  {"0", 40},
                 {"-30", 40}, {"abc", 40}, {"99999999999", 70}, {"56,9", 60}};
    for (const auto &c : cases) {
        // The file has no title line; it is still read.
        ecrirefichier("TIKO101.TXT", std::string("ver=3.5\ntca=") + c.value + "\n");
        defauts();
        getparamuser();
        EXPECT_EQ(taillechoisie, c.size) << c.value;
        EXPECT_EQ(grilleram[0].taillecase, c.size) << c.value;
    }
}

TEST_F(SettingsFile, FirstFormKeepsOneGridAfterItsNumber) {
    // In the first form, a grid's data follows its number on the gri line. "1230 456" reads back
    // as "ABCG DEF" for grid 2 only, and tps2 is not taken from such a file.
    ecrirefichier("TIKO101.TXT", "ver=1\ngri=2 1230 456\ntps2=50\n");
    defauts();
    getparamuser();
    EXPECT_EQ(grillenjeu, 2);
    EXPECT_EQ(donneesgrille(2), "ABCG DEF");
    EXPECT_EQ(donneesgrille(1), "");
    EXPECT_EQ(resolutime[2].getsec(), 0);

    // A file without a ver line is read as the first form too; "66" gives "FF".
    ecrirefichier("TIKO101.TXT", "gri=4 66\n");
    defauts();
    getparamuser();
    EXPECT_EQ(grillenjeu, 4);
    EXPECT_EQ(donneesgrille(4), "FF");
}

TEST_F(SettingsFile, OnlyUserLinesSurviveASave) {
    ecrirefichier("TIKO101.TXT",
                  "***-TIKO101-***\r\nver=3.5\r\nusr=abc\r\n  USR = def,1\r\nother=1\r\nusrx=2\r\n\r\n\r\nlng=2\r\n");
    defauts();
    getparamuser();
    ASSERT_TRUE(ecriparamusernew());
    const std::string text = lirefichier("TIKO101.TXT");
    EXPECT_NE(text.find("\r\nusr=abc\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n  USR = def,1\r\n"), std::string::npos);
    EXPECT_EQ(text.find("other"), std::string::npos);
    EXPECT_EQ(text.find("usrx"), std::string::npos);
    EXPECT_NE(text.find("\r\nlng=2\r\n"), std::string::npos);
}

TEST_F(SettingsFile, ChronometerOffKeepsTheTimes) {
    // The time is set while the chronometer is off; it is still saved as tps1, next to chro=0, and
    // read back.
    resolutime[1].ajoutsec(30);
    memogrilluser(1, "AB");
    avechrono = 0;
    ASSERT_TRUE(ecriparamusernew());
    const std::string text = lirefichier("TIKO101.TXT");
    EXPECT_NE(text.find("\r\ntps1=30\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nchro=0\r\n"), std::string::npos);
    defauts();
    getparamuser();
    EXPECT_EQ(avechrono, 0);
    EXPECT_EQ(resolutime[1].getsec(), 30);
}

TEST_F(SettingsFile, DamagedFilesLoadWithDefinedValues) {
    std::string junk;
    // 131 is odd, so (i × 131 + 7) mod 256 meets every byte value once in each run of 256 values
    // of i, and each value appears 16 times in the 4,096 bytes.
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 131 + 7) % 256);
    // A 100,000-byte line comes first, ahead of the lines that follow it.
    const std::string longline = "gv1:A=" + std::string(100000, 'B') + "\nver=3.5\ngri=2\n";
    const std::string contents[] = {
        "ver=3.5\r\nlng=2\r\ngri=3\r\ngv3:A=ABCD\r\ngv3:B=AB",
        junk,
        "ver=99999999999\ngri=70000\ntop=99999999999\nleft=-5\ntca=2147483648\ntps1=99999999999\n"
        "tps2=-400\nchro=77777777777\n",
        "ver=3.5\n",
        "***-TIKO101-***\n",
        "ver=3.5\nlng=2\nlng=1\ngri=2\ngri=5\ngv2:A=AB\ngv2:A=CD\ntps2=5\ntps2=9\n",
        longline,
        "=\n==\ngv1:=\ngri=\nver=\ntop=\n\x01\x02=\x03\n",
        "ver=3\ngri=-1\ngv1:A=AB\ngv1:C=CD\n",
    };
    // Most of these are not the game's own: the save asks, and the answer is yes.
    messageboxhook().answer = [](const boxcall &) { return short{answer_yes}; };
    // Each damaged file must load with every value in range.
    for (const std::string &c : contents) {
        ecrirefichier("TIKO101.TXT", c);
        defauts();
        getparamuser();
        EXPECT_GE(grillenjeu, 1);
        EXPECT_LE(grillenjeu, grinombre);
        EXPECT_GE(taillechoisie, tacasemin);
        EXPECT_LE(taillechoisie, tacasemax);
        EXPECT_GT(printop, 0);
        EXPECT_GT(prinleft, 0);
        EXPECT_LE(valuseram.effectif(), grinombre);
        for (std::int16_t i = 1; i <= 5; ++i) {
            EXPECT_GE(resolutime[i].getsec(), 0);
            EXPECT_LE(resolutime[i].getsec(), durelapsed::maxseconds);
        }
        // What a save keeps, the next run reads and saves again unchanged.
        ASSERT_TRUE(ecriparamusernew());
        // The first save turns the damaged file into the game's own. A second read and save must
        // then give the very same bytes.
        const std::string saved = lirefichier("TIKO101.TXT");
        defauts();
        getparamuser();
        ASSERT_TRUE(ecriparamusernew());
        EXPECT_EQ(lirefichier("TIKO101.TXT"), saved);
    }
}

TEST_F(SettingsFile, DamagedFilesKeepWhatCanBeRead) {
    // The last line is not ended, and its data is still read, giving "ABCD" + "AB".
    ecrirefichier("TIKO101.TXT", "***-TIKO101-***\r\nver=3.5\r\nlng=2\r\ngri=3\r\ngv3:A=ABCD\r\ngv3:B=AB");
    defauts();
    getparamuser();
    EXPECT_EQ(globish, 1);
    EXPECT_EQ(grillenjeu, 3);
    EXPECT_EQ(donneesgrille(3), "ABCDAB");

    // An out-of-range grid falls back to 1, and top 70000 and left -5 fall back to 60. gv1:C
    // follows gv1:A with no B between them, and only "AB" is kept. A negative time reads as 0.
    ecrirefichier("TIKO101.TXT", "ver=3\ngri=70000\ntop=70000\nleft=-5\ngv1:A=AB\ngv1:C=CD\ntps2=-400\n");
    defauts();
    getparamuser();
    EXPECT_EQ(grillenjeu, 1);
    EXPECT_EQ(printop, 60);
    EXPECT_EQ(prinleft, 60);
    EXPECT_EQ(donneesgrille(1), "AB");
    EXPECT_EQ(resolutime[2].getsec(), 0);

    // The line is 40,000 bytes; only its first gstring::maxlen bytes are read, and 6 of those are
    // the name "gv1:A=".
    ecrirefichier("TIKO101.TXT", "ver=3.5\ngv1:A=" + std::string(40000, 'B') + "\n");
    defauts();
    getparamuser();
    // The reader keeps a line's first maxlen bytes, name included.
    EXPECT_EQ(donneesgrille(1).size(), static_cast<std::size_t>(gstring::maxlen) - 6);
}

TEST_F(SettingsFile, FailedSaveKeepsTheEarlierFileAndSaysWhy) {
    const std::string earlier = "***-TIKO101-***\r\nver=3.5\r\ngri=2\r\n";
    const struct {
        const char *what;
        std::function<void()> prepare;
        const char *reasonen;
        const char *reasonfr;
    } cases[] = {
        {"read-only file",
         [&] {
             ecrirefichier("TIKO101.TXT", earlier);
             // The file is readable by its owner and group and writable by no one; the save must
             // fail and keep the earlier bytes.
             fs::permissions("TIKO101.TXT", fs::perms::owner_read | fs::perms::group_read);
         },
         "Reason: the file is read-only.", "Raison : le fichier est en lecture seule."},
        {"folder in its place", [] { fs::create_directory("TIKO101.TXT"); }, "Reason: it is a folder.",
         "Raison : c'est un dossier."},
        {"link into a missing folder", [] { fs::create_symlink("nowhere/TIKO101.TXT", "TIKO101.TXT"); },
         "Reason: no such file or folder.", "Raison : fichier ou dossier introuvable."},
    };
    for (const auto &c : cases) {
        // 1 gives the English box and 0 the French one, as the expected texts show.
        for (char langue : {1, 0}) {
            fs::remove_all("TIKO101.TXT");
            c.prepare();
            const std::string before = fs::is_regular_file("TIKO101.TXT") ? lirefichier("TIKO101.TXT") : "";
            getparamuser();
            messageboxhook().calls.clear();
            // The language is set after reading, so the box's language depends only on this value
            // and not on what the file held.
            globish = langue;
            EXPECT_FALSE(ecriparamusernew()) << c.what;
            // A failed save shows exactly one box, with a stop icon, the game's caption and a
            // reason.
            ASSERT_EQ(messageboxhook().calls.size(), 1u) << c.what;
            const boxcall &box = messageboxhook().calls[0];
            EXPECT_EQ(box.caption, "TIKO101");
            EXPECT_EQ(box.flags & 0xF0, box_iconstop);
            EXPECT_NE(box.text.find(langue ? "The file TIKO101.TXT could not be written"
                                           : "Le fichier TIKO101.TXT n'a pas pu \xEAtre \xE9" "crit"),
                      std::string::npos)
                << box.text;
            EXPECT_NE(box.text.find(langue ? c.reasonen : c.reasonfr), std::string::npos) << box.text;
            // before is empty when TIKO101.TXT is a folder or a dangling link; then there is
            // nothing to compare.
            if (!before.empty()) {
                EXPECT_EQ(lirefichier("TIKO101.TXT"), before) << c.what;
            }
            // No temporary file may remain after any failed save.
            for (const auto &entry : fs::directory_iterator("."))
                EXPECT_EQ(entry.path().filename().string().rfind("TIKO101.TXT.tmp", 0), std::string::npos);
        }
    }
}

TEST_F(SettingsFile, FileNotReadWholeIsToldAtStartAndKeptOnlyOnYes) {
    const std::string own = "***-TIKO101-***\r\nver=3.5\r\nlng=2\r\ngri=2\r\n";
    std::string manylines = own;
    // The four lines of own plus lichati::maxcount user lines go past what the reader takes.
    for (int k = 0; k < lichati::maxcount; ++k)
        manylines += "usr=" + std::to_string(k) + "\r\n";
    std::string big = own + "usr=";
    // 9 << 20 is 9,437,184 bytes, 9 MiB, which is past the 8 MiB cap.
    big += std::string(9 << 20, 'x') + "\r\n";
    const struct {
        const char *what;
        std::string bytes;
        const char *problem;
    } cases[] = {
        {"text of another program", "lng=2\nDear diary,\nit rained.\n", "- pas un fichier de r\xE9glages de TIKO101"},
        {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\x03\0>\0", 16),
         "- pas un fichier de r\xE9glages de TIKO101\n- coup\xE9 : sa derni\xE8re ligne n'est pas termin\xE9" "e\n"
         "- des octets nuls, laiss\xE9s de c\xF4t\xE9\n\n"},
        {"empty", "", "- pas un fichier de r\xE9glages de TIKO101\n\n"},
        {"cut short", own + "gv2:A=ABC", "- cut short: its last line is not ended"},
        {"too many lines", manylines, "- more than 32,767 lines: the rest were not read"},
        {"long line", own + "usr=" + std::string(40000, 'y') + "\r\n",
         "- a line longer than 32,766 bytes: its end was not read"},
        {"past the cap", big, "- larger than 8 MiB: the rest was not read"},
        {"NUL bytes", own + std::string("usr=a\0b\r\n", 9), "- NUL bytes, which were left out"},
        {"folder", "", "- illisible : c'est un dossier\n\n"},
    };
    for (const auto &c : cases) {
        // Each case runs twice, once answered no and once yes, from a freshly written file.
        for (short answer : {short{answer_no}, short{answer_yes}}) {
            fs::remove_all("TIKO101.TXT");
            fs::remove("TIKO101.TXT.bak");
            if (std::string(c.what) == "folder")
                fs::create_directory("TIKO101.TXT");
            else
                ecrirefichier("TIKO101.TXT", c.bytes);
            messageboxhook().calls.clear();
            messageboxhook().answer = [answer](const boxcall &) { return answer; };
            defauts();
            getparamuser();
            // In the language the game's own file asks for, the first run's otherwise.
            ASSERT_EQ(messageboxhook().calls.size(), 1u) << c.what;
            const std::string notice = messageboxhook().calls[0].text;
            // The notice speaks the language the game's own file asked for, and otherwise the one
            // globish already held.
            EXPECT_EQ(notice.rfind(globish ? "The file TIKO101.TXT was not read whole or is not the game's own:\n"
                                           : "Le fichier TIKO101.TXT n'a pas \xE9t\xE9 lu en entier ou n'est pas "
                                             "celui du jeu :\n",
                                   0),
                      0u)
                << notice;
            EXPECT_NE(notice.find(c.problem), std::string::npos) << c.what << "\n" << notice;
            EXPECT_NE(notice.find(globish ? "it will then be kept as TIKO101.TXT.bak."
                                          : "il sera alors gard\xE9 sous le nom TIKO101.TXT.bak."),
                      std::string::npos)
                << notice;
            // A folder cannot be replaced, so no save is tried.
            if (std::string(c.what) == "folder")
                continue;

            // Set to French so the question's text can be matched.
            globish = 0;
            messageboxhook().calls.clear();
            EXPECT_EQ(ecriparamusernew(), answer == answer_yes) << c.what;
            ASSERT_EQ(messageboxhook().calls.size(), 1u) << c.what;
            const boxcall &question = messageboxhook().calls[0];
            EXPECT_NE(question.text.find("Le remplacer quand m\xEAme ? L'ancien fichier sera gard\xE9 sous le nom "
                                         "TIKO101.TXT.bak."),
                      std::string::npos)
                << question.text;
            EXPECT_EQ(question.flags & 0xF0, box_iconexclamation);
            // The save question has the exclamation icon, and its second button is the default.
            EXPECT_EQ(question.flags & 0xF00, box_defbutton2);
            // Answered no: the save returns false, the file keeps its bytes and no .bak is made.
            if (answer == answer_no) {
                EXPECT_EQ(lirefichier("TIKO101.TXT"), c.bytes) << c.what;
                EXPECT_FALSE(fs::exists("TIKO101.TXT.bak")) << c.what;
                continue;
            }
            // Answered yes: the earlier bytes are kept as TIKO101.TXT.bak, and the new file starts
            // with the game's title line.
            EXPECT_EQ(lirefichier("TIKO101.TXT.bak"), c.bytes) << c.what;
            EXPECT_EQ(lirefichier("TIKO101.TXT").rfind("***-TIKO101-***\r\n", 0), 0u) << c.what;
            // Once saved, the file is the game's: no word at start, no question at the next save.
            messageboxhook().calls.clear();
            // The file just saved is the game's own, so reading it gives no notice and saving it
            // asks nothing.
            getparamuser();
            EXPECT_TRUE(ecriparamusernew());
            EXPECT_TRUE(messageboxhook().calls.empty()) << c.what;
        }
    }
}

TEST_F(SettingsFile, OnlyTheGamesOwnFileSetsTheLanguage) {
    const struct {
        const char *what;
        std::function<void()> prepare;
        bool dujeu;
    } cases[] = {
        {"own file, English", [] { ecrirefichier("TIKO101.TXT", "***-TIKO101-***\nver=3.5\nlng=2\n"); }, true},
        {"own file, French", [] { ecrirefichier("TIKO101.TXT", "***-TIKO101-***\nver=3.5\nlng=1\n"); }, true},
        {"own file cut short", [] { ecrirefichier("TIKO101.TXT", "***-TIKO101-***\nver=3.5\nlng=2"); }, true},
        {"shopping list", [] { ecrirefichier("TIKO101.TXT", "shopping list\nmilk\n"); }, false},
        {"foreign text naming a language", [] { ecrirefichier("TIKO101.TXT", "lng=2\nlng=1\n"); }, false},
        {"unreadable", [] { fs::create_directory("TIKO101.TXT"); }, false},
    };
    for (const auto &c : cases) {
        // Each case runs with both desktop languages set before reading.
        for (char desktop : {0, 1}) {
            fs::remove_all("TIKO101.TXT");
            c.prepare();
            defauts();
            globish = desktop;
            getparamuser();
            // asked is whether the file asks for lng=2; a folder reads as empty, so it gives
            // false.
            const char asked = lirefichier("TIKO101.TXT").find("lng=2") != std::string::npos;
            // Only the game's own file, even one cut short, sets the language from its lng line.
            // Any other file leaves the desktop's value.
            EXPECT_EQ(globish, c.dujeu ? asked : desktop) << c.what << ", desktop " << int{desktop};
        }
    }
}

TEST_F(SettingsFile, GoodOrMissingFileStartsWithoutAWord) {
    // No file at start, a fresh save, and reading that save must all pass without a box.
    getparamuser();
    ASSERT_TRUE(ecriparamusernew());
    getparamuser();
    // A file of the first form carries no title line but its header; the game wrote it.
    ecrirefichier("TIKO101.TXT", std::string(decryptiko(storedtext(cryptentete, 0))) + "\nver=1\ngri=2 12\n");
    getparamuser();
    EXPECT_TRUE(messageboxhook().calls.empty());
}

TEST_F(SettingsFile, SaveGoesThroughLinksAndKeepsTheMode) {
    // The settings file is a link to real/settings, whose mode is owner read-write and group read.
    fs::create_directory("real");
    ecrirefichier("real/settings", "***-TIKO101-***\r\nver=3.5\r\ngri=4\r\n");
    fs::permissions("real/settings", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real/settings", "TIKO101.TXT");
    getparamuser();
    EXPECT_EQ(grillenjeu, 4);
    grillenjeu = 3;
    ASSERT_TRUE(ecriparamusernew());
    // The save writes through the link: TIKO101.TXT stays a link, the target gets the new grid,
    // and its mode is unchanged.
    EXPECT_TRUE(fs::is_symlink("TIKO101.TXT"));
    EXPECT_NE(lirefichier("real/settings").find("\r\ngri=3\r\n"), std::string::npos);
    EXPECT_EQ(fs::status("real/settings").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only the target sits in real after the save, with no temporary file or .bak beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator("real"), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, TemporaryFilesNeverFollowALinkAndStaleOnesGoAtStart) {
    ecrirefichier("victim", "someone else's\n");
    // A link planted at the temporary name, aimed at a file that is not the game's.
    fs::create_symlink("victim", "TIKO101.TXT.tmp");
    ecrirefichier("TIKO101.TXT.tmp.Ab3dE9", "stale");
    ecrirefichier("TIKO101.TXT.bak.tmp", "stale");
    // "TIKO101.TXT.tmpfile" only shares the prefix; the start must remove stale temporaries and
    // leave this one alone.
    ecrirefichier("TIKO101.TXT.tmpfile", "not ours");
    getparamuser();
    EXPECT_FALSE(fs::exists("TIKO101.TXT.tmp.Ab3dE9"));
    EXPECT_FALSE(fs::exists("TIKO101.TXT.bak.tmp"));
    EXPECT_TRUE(fs::exists("TIKO101.TXT.tmpfile"));
    ASSERT_TRUE(ecriparamusernew());
    // The save wrote neither through the planted link nor onto it, and its result is a regular
    // file, not a link.
    EXPECT_EQ(lirefichier("victim"), "someone else's\n");
    EXPECT_TRUE(fs::is_symlink("TIKO101.TXT.tmp"));
    EXPECT_FALSE(fs::is_symlink("TIKO101.TXT"));
}

TEST_F(SettingsFile, PlayDataBlanksSurviveTheCuttingIntoPieces) {
    // Each datum puts a blank at or near a 60-byte cut, including a run of 100 blanks.
    const std::string datas[] = {
        std::string(59, 'A') + " " + std::string(70, 'B'),
        std::string(60, 'A') + " " + std::string(70, 'B'),
        "AB" + std::string(100, ' ') + "CD" + std::string(61, 'E'),
        std::string(58, 'C') + " D " + std::string(60, 'F'),
    };
    for (const std::string &data : datas) {
        fs::remove("TIKO101.TXT");
        defauts();
        memogrilluser(2, data.c_str());
        ASSERT_TRUE(ecriparamusernew());
        std::istringstream lines(lirefichier("TIKO101.TXT"));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("gv2:", 0) != 0)
                continue;
            // The piece lies between the first '=' and the final '\r' that getline leaves on the
            // line; neither of its ends may be a blank.
            const std::string piece = line.substr(line.find('=') + 1, line.size() - line.find('=') - 2);
            EXPECT_NE(piece.front(), ' ') << line;
            EXPECT_NE(piece.back(), ' ') << line;
        }
        defauts();
        getparamuser();
        // However the data was cut, reading it back restores it exactly, blanks included.
        EXPECT_EQ(donneesgrille(2), data);
    }
    // An older writer cut anywhere: a piece of blanks between two others held 60 of them.
    ecrirefichier("TIKO101.TXT", "***-TIKO101-***\nver=3.5\ngv1:A=" + std::string(60, 'A') + "\ngv1:B=" +
                                     std::string(60, ' ') + "\ngv1:C= CD\ngv1:D=\n");
    // Such a file still reads whole: the piece of 60 blanks is kept, and the empty gv1:D adds
    // nothing.
    getparamuser();
    EXPECT_EQ(donneesgrille(1), std::string(60, 'A') + std::string(60, ' ') + " CD");
}

TEST_F(SettingsFile, LinesDifferingInCaseKeepTheirOrderFromSaveToSave) {
    // User lines differing only in case, with a ver line between them. They must come out in their
    // first order and stay so from one save to the next.
    ecrirefichier("TIKO101.TXT", "***-TIKO101-***\r\nUSR=A\r\nver=3.5\r\nusr=a\r\nUsr=b\r\nusr=B\r\n");
    getparamuser();
    ASSERT_TRUE(ecriparamusernew());
    const std::string first = lirefichier("TIKO101.TXT");
    EXPECT_NE(first.find("\r\nUSR=A\r\nusr=a\r\nUsr=b\r\nusr=B\r\n"), std::string::npos) << first;
    defauts();
    getparamuser();
    ASSERT_TRUE(ecriparamusernew());
    EXPECT_EQ(lirefichier("TIKO101.TXT"), first);
}
