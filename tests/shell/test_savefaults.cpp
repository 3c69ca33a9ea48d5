// The settings file against a real process killed in the middle of saves, and against damaged,
// foreign and protected files: what the player is told, what is left on the disk.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a missing or unopenable file gives an empty string, because
// nothing is inserted into the stream.
std::string lire(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode keeps "\r\n" and NUL bytes exactly as given; an existing file is truncated, and the
// temporary stream closes at the end of the statement.
void ecrire(const fs::path &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct processus {
    // Both fields stay -1 when the pipe could not be made.
    pid_t pid = -1;
    // Read end of the pipe that carries the child's standard output.
    int sortie = -1;
};

// How the driver is run: by whom, on what, and on which desktop language.
struct facon {
    bool anonyme = false;      // as the unprivileged user "nobody"
    bool lectureseule = false; // with the folder on a read-only file system of its own
    const char *langue = "C";
};

// The folder read-only for this process alone, in a mount namespace of its own; false when the
// system does not allow it.
bool dossierlectureseule(const fs::path &folder) {
    // Tries a mount namespace alone first, then one inside a new user namespace so an unprivileged
    // run can still mount. Making every mount private before the bind keeps the read-only bind
    // inside this namespace. The folder is bound onto itself, then that one bind is remounted
    // read-only, which leaves the rest of the file system writable. Any failed step gives false.
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// Exit code of the child when the read-only folder cannot be set up; the case table treats it as
// "leave this case out" rather than as a failure.
constexpr int pasdemontage = 77;

// Starts the driver in folder.
processus lance(const fs::path &folder, std::vector<std::string> args, const facon &f = {}) {
    // The child's standard output goes into this pipe, so the test can read "ready" and whatever
    // else the driver prints.
    int tube[2];
    if (::pipe(tube) != 0)
        return {};
    const pid_t pid = ::fork();
    // In the child, standard output is moved onto the write end. Both original ends are then
    // closed, so that only the parent's read end and the child's stdout remain.
    if (pid == 0) {
        ::dup2(tube[1], 1);
        ::close(tube[0]);
        ::close(tube[1]);
        // These variables outrank LANG for messages, so clearing them lets f.langue alone choose
        // the driver's language.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            ::unsetenv(name);
        ::setenv("LANG", f.langue, 1);
        // The mount happens in the child only, so the test process keeps its own view of the
        // folder. It also comes before chdir, so the working directory lies on the read-only bind
        // rather than on the folder beneath it.
        if (f.lectureseule && !dossierlectureseule(folder))
            ::_exit(pasdemontage);
        // The group is dropped before the user, since after setuid the process could no longer
        // change its group. Exit 126 marks a failed chdir or drop, and 127 a failed execv, so a
        // broken start never reads as success.
        if (::chdir(folder.c_str()) != 0 || (f.anonyme && (::setgid(65534) != 0 || ::setuid(65534) != 0)))
            ::_exit(126);
        // The driver's path becomes argv[0]. The strings in args outlive execv, and data() gives
        // the writable char pointers that execv expects.
        args.insert(args.begin(), SAVEDRIVER);
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(SAVEDRIVER, argv.data());
        ::_exit(127);
    }
    ::close(tube[1]);
    // The parent closes its copy of the write end; otherwise a read on the pipe would never see
    // end of file after the child dies.
    return {pid, tube[0]};
}

// Reads one byte at a time so nothing past the newline is consumed; the rest stays in the pipe for
// attends. The newline is dropped, and end of file returns whatever came before it.
std::string lireligne(int fd) {
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

// Waits for the driver's end: its exit code and everything it printed.
int attends(processus p, std::string &printed) {
    // The pipe is drained before waitpid, so a child that prints more than the pipe holds cannot
    // block forever. A child killed by a signal, as with SIGKILL, gives -1.
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(p.sortie, buffer, sizeof buffer)) > 0)
        printed.append(buffer, static_cast<std::size_t>(n));
    ::close(p.sortie);
    int status = 0;
    ::waitpid(p.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int lanceetattends(const fs::path &folder, std::vector<std::string> args, std::string &printed,
                   const facon &f = {}) {
    return attends(lance(folder, std::move(args), f), printed);
}

std::vector<std::string> temporaires(const fs::path &folder) {
    std::vector<std::string> found;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("TIKO101.TXT.tmp", 0) == 0)
            found.push_back(entry.path().filename().string());
    return found;
}

class SaveFaults : public ::testing::Test {
  protected:
    fs::path folder;
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so pattern then holds the real folder name; each
        // test gets a fresh folder, and TearDown removes it with all its contents.
        char pattern[] = "/tmp/tikofaultsXXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }
};

} // namespace

TEST_F(SaveFaults, KilledSaveLeavesTheOldOrTheNewFileWhole) {
    std::string printed;
    // The "refs" run writes two different reference files of over 1 MB, so a single save takes
    // long enough for a random kill to land inside it.
    ASSERT_EQ(lanceetattends(folder, {"refs"}, printed), 0);
    const std::string a = lire(folder / "A.ref");
    const std::string b = lire(folder / "B.ref");
    ASSERT_NE(a, b);
    ASSERT_GT(a.size(), 1000000u);
    // The run starts from A, so each later file must be byte-equal to A or B and nothing in
    // between.
    fs::copy_file(folder / "A.ref", folder / "TIKO101.TXT");

    std::mt19937 tirage(std::random_device{}());
    // Over a few saves of about 40 ms each.
    std::uniform_int_distribution<int> delai(0, 120000);
    // milieu counts rounds that left a temporary file, and nouveaux counts rounds after which the
    // file had changed.
    int milieu = 0;
    int nouveaux = 0;
    for (int round = 0; round < KILLROUNDS; ++round) {
        const std::string before = lire(folder / "TIKO101.TXT");
        processus p = lance(folder, {"loop"});
        // The delay is counted from the driver's "ready" line rather than from the fork.
        ASSERT_EQ(lireligne(p.sortie), "ready") << round;
        std::this_thread::sleep_for(std::chrono::microseconds(delai(tirage)));
        ::kill(p.pid, SIGKILL);
        std::string rest;
        attends(p, rest);

        const std::string after = lire(folder / "TIKO101.TXT");
        ASSERT_TRUE(after == a || after == b) << "round " << round << ": " << after.size() << " bytes";
        nouveaux += after != before;
        const std::vector<std::string> strays = temporaires(folder);
        // A killed save may leave its one temporary file, never more.
        ASSERT_LE(strays.size(), 1u) << round;
        milieu += !strays.empty();

        // The next start says nothing and clears what the killed save left.
        if (strays.empty() && round % 10 != 0)
            continue;
        printed.clear();
        ASSERT_EQ(lanceetattends(folder, {"start"}, printed), 0);
        EXPECT_EQ(printed, "") << round;
        EXPECT_TRUE(temporaires(folder).empty()) << round;
        // A start run must only clear leftovers; it must not rewrite the settings file.
        EXPECT_EQ(lire(folder / "TIKO101.TXT"), after) << round;
    }
    std::printf("%d rounds: %d killed with a temporary file, %d after a new file\n", KILLROUNDS, milieu, nouveaux);
    // Both counters above zero show that kills landed in the middle of a save and also after a
    // finished one; otherwise the round checks would have tested neither case.
    EXPECT_GT(milieu, 0);
    EXPECT_GT(nouveaux, 0);
}

// A kept puzzle's file, cut by a kill in the middle of its saves: the earlier or the later one
// whole, and the next listing says nothing and clears what the killed save left.
TEST_F(SaveFaults, KilledPuzzleSaveLeavesTheOldOrTheNewFileWhole) {
    std::string printed;
    ASSERT_EQ(lanceetattends(folder, {"puzzlerefs"}, printed), 0);
    const fs::path puzzles = folder / "puzzles";
    const std::string a = lire(puzzles / "A.ref");
    const std::string b = lire(puzzles / "B.ref");
    ASSERT_NE(a, b);
    ASSERT_GT(a.size(), 30000u);
    // The references move out of puzzles, so the listing and restes see only the kept puzzle file
    // and whatever a killed save left.
    fs::rename(puzzles / "A.ref", folder / "A.ref");
    fs::rename(puzzles / "B.ref", folder / "B.ref");
    fs::copy_file(folder / "A.ref", puzzles / "hex2_1_1.txt");
    // Counts every entry in puzzles other than the kept file, that is, the leftovers of a killed
    // save.
    const auto restes = [&puzzles] {
        int n = 0;
        for (const auto &entry : fs::directory_iterator(puzzles))
            n += entry.path().filename() != "hex2_1_1.txt";
        return n;
    };

    std::mt19937 tirage(std::random_device{}());
    // The kill window here is 0 to 20 ms.
    std::uniform_int_distribution<int> delai(0, 20000);
    int milieu = 0;
    for (int round = 0; round < KILLROUNDS; ++round) {
        processus p = lance(folder, {"puzzleloop"});
        ASSERT_EQ(lireligne(p.sortie), "ready") << round;
        std::this_thread::sleep_for(std::chrono::microseconds(delai(tirage)));
        ::kill(p.pid, SIGKILL);
        std::string rest;
        attends(p, rest);
        const std::string after = lire(puzzles / "hex2_1_1.txt");
        ASSERT_TRUE(after == a || after == b) << "round " << round << ": " << after.size() << " bytes";
        milieu += restes() > 0;
        printed.clear();
        // After each kill, the "puzzles" listing must print only the kept puzzle, as hex2/1/1, and
        // remove the leftovers.
        ASSERT_EQ(lanceetattends(folder, {"puzzles"}, printed), 0);
        EXPECT_EQ(printed, "hex2/1/1\n") << round;
        EXPECT_EQ(restes(), 0) << round;
    }
    std::printf("%d rounds: %d killed with a temporary file\n", KILLROUNDS, milieu);
    EXPECT_GT(milieu, 0);
}

TEST_F(SaveFaults, EachFileCaseIsToldAndNothingIsLost) {
    // own is a whole file of the game with lng=2; ownfr is the same form with lng=1.
    const std::string own = "***-TIKO101-***\r\nver=3.5\r\nlng=2\r\ngri=3\r\ngv3:A=ABC\r\n";
    const std::string ownfr = "***-TIKO101-***\r\nver=3.5\r\nlng=1\r\ngri=3\r\n";
    const std::string shopping = "shopping list\nmilk\n";
    facon anonyme;
    anonyme.anonyme = true;
    facon anonymefr = anonyme;
    anonymefr.langue = "fr_FR.UTF-8";
    facon francais;
    francais.langue = "fr_FR.UTF-8";
    facon lectureseule;
    lectureseule.lectureseule = true;
    const struct {
        const char *what;
        std::function<void(const fs::path &)> prepare;
        const char *answer;
        facon f;
        const char *told;   // in the box at start, "" for none
        const char *saved;  // in the box of the save, "" for none
        bool replaced;      // the file is the game's new one, the earlier kept as .bak when it was not whole
        const char *lng;    // the language line the new file holds
    } cases[] = {
        {"own file", [&](const fs::path &f) { ecrire(f, own); }, "yes", {}, "", "", true, "lng=2"},
        {"no file, French desktop", [](const fs::path &) {}, "yes", francais, "", "", true, "lng=1"},
        // Not the game's file: the language stays the desktop's, as when there is no file.
        {"foreign text, no", [&](const fs::path &f) { ecrire(f, shopping); }, "no", {},
         "- not a settings file of TIKO101", "Replace it anyway?", false, ""},
        {"foreign text, yes", [&](const fs::path &f) { ecrire(f, shopping); }, "yes", {},
         "- not a settings file of TIKO101", "Replace it anyway?", true, "lng=2"},
        {"foreign text naming a language", [](const fs::path &f) { ecrire(f, "lng=2\nshopping list\n"); }, "yes",
         francais, "- pas un fichier de r\xE9glages de TIKO101", "Le remplacer quand m\xEAme ?", true, "lng=1"},
        {"cut short", [&](const fs::path &f) { ecrire(f, own + "gv3:B=DE"); }, "yes", francais,
         "- cut short: its last line is not ended", "Replace it anyway?", true, "lng=2"},
        {"NUL bytes", [&](const fs::path &f) { ecrire(f, own + std::string("usr=\0\0\r\n", 8)); }, "no", {},
         "- NUL bytes, which were left out", "Replace it anyway?", false, ""},
        {"read-only",
         [&](const fs::path &f) {
             ecrire(f, own);
             // The owner may only read. The save is answered yes but must fail with the read-only
             // reason and leave the file as it was.
             fs::permissions(f, fs::perms::owner_read);
         },
         "yes", {}, "", "Reason: the file is read-only.", false, ""},
        {"link planted at the temporary name",
         [&](const fs::path &f) {
             ecrire(f, own);
             ecrire(f.parent_path() / "victim", "not the game's");
             // The temporary name is taken by a link to victim; the save must neither write
             // through it nor fail, and victim is checked after the save.
             fs::create_symlink("victim", f.string() + ".tmp");
         },
         "yes", {}, "", "", true, "lng=2"},
        {"another user's unreadable file",
         [&](const fs::path &f) {
             ecrire(f, own);
             // The file is closed to everyone, while the folder is open to all. The driver, run as
             // nobody, can neither read the file nor be stopped from writing in the folder by the
             // folder's mode.
             fs::permissions(f, fs::perms::none);
             fs::permissions(f.parent_path(), fs::perms::all);
         },
         "yes", anonymefr, "- illisible : permission refus\xE9" "e", "Raison : permission refus\xE9" "e.", false, ""},
        {"another user's file",
         [&](const fs::path &f) {
             ecrire(f, own);
             // Others may read but only the owner may write. Run as nobody, the driver reads the
             // file without a notice, and its save is refused.
             fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
             fs::permissions(f.parent_path(), fs::perms::all);
         },
         "yes", anonyme, "", "Reason: permission denied.", false, ""},
        {"read-only file system", [&](const fs::path &f) { ecrire(f, own); }, "yes", lectureseule, "",
         "Reason: read-only file system.", false, ""},
        {"read-only file system, French", [&](const fs::path &f) { ecrire(f, ownfr); }, "yes", lectureseule, "",
         "Raison : syst\xE8me de fichiers en lecture seule.", false, ""},
    };
    for (const auto &c : cases) {
        // Running as nobody needs setuid, which needs root; those cases are skipped for any other
        // user.
        if (c.f.anonyme && ::getuid() != 0)
            continue;
        fs::remove_all(folder);
        fs::create_directory(folder);
        const fs::path file = folder / "TIKO101.TXT";
        c.prepare(file);
        // before is empty when the case starts with no file.
        const std::string before = fs::exists(file) ? lire(file) : "";
        std::string printed;
        const int started = lanceetattends(folder, {"start"}, printed, c.f);
        // Without mount namespaces the read-only file-system cases cannot be built, so they are
        // reported and skipped rather than failed.
        if (c.f.lectureseule && started == pasdemontage) {
            std::printf("%s: no mount namespace here, left out\n", c.what);
            continue;
        }
        EXPECT_EQ(started, 0) << c.what;
        if (*c.told == 0) {
            EXPECT_EQ(printed, "") << c.what;
        } else {
            EXPECT_NE(printed.find(c.told), std::string::npos) << c.what << "\n" << printed;
        }

        printed.clear();
        // The answer goes to the driver on its command line; it exits with 0 when it replaced the
        // file and 1 when it did not.
        const int rc = lanceetattends(folder, {"save", c.answer}, printed, c.f);
        EXPECT_EQ(rc, c.replaced ? 0 : 1) << c.what << "\n" << printed;
        if (*c.saved != 0) {
            EXPECT_NE(printed.find(c.saved), std::string::npos) << c.what << "\n" << printed;
        }
        if (c.replaced) {
            const std::string after = lire(file);
            EXPECT_EQ(after.rfind("***-TIKO101-***\r\n", 0), 0u) << c.what;
            // The CRLF on both sides keeps "lng=2" from matching inside some other line.
            EXPECT_NE(after.find(std::string("\r\n") + c.lng + "\r\n"), std::string::npos) << c.what << "\n" << after;
            // A notice at start means the earlier file was not whole or not the game's, so it must
            // survive byte for byte as the .bak file.
            if (*c.told != 0) {
                EXPECT_EQ(lire(folder / "TIKO101.TXT.bak"), before) << c.what;
            }
        } else {
            EXPECT_EQ(lire(file), before) << c.what;
        }
        if (fs::exists(folder / "victim")) {
            EXPECT_EQ(lire(folder / "victim"), "not the game's");
        }
        // A .bak appears only together with a replacement.
        EXPECT_FALSE(fs::exists(folder / "TIKO101.TXT.bak") && !c.replaced) << c.what;
    }
}
