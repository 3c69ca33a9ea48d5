/*
 * Checks the platform's file and process helpers: copying, renaming, syncing, deleting and
 * comparing files, the module file name, the recorded command line, and starting a program without
 * waiting for it. The fixture makes a folder of its own under the temp directory before each test
 * and removes it after. Its helpers create files in that folder or just name them there. Every
 * failing case expects a false return rather than an exception.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Emptied first: an earlier run with the same process number may have left it.
        dir = fs::temp_directory_path() / ("tikoplatform" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes in binary mode so the bytes are stored unchanged. The temporary stream closes at the
    // end of the statement, so the file is complete before its path is returned.
    std::string make(const char* name, const std::string& content)
    {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    // Only builds the path and creates nothing, so it serves for copy targets and for paths that
    // must not exist.
    std::string at(const char* name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(FilesTest, CopyRenameDeleteOnRegularFiles)
{
    const std::string a = make("a", "hello");
    // The exec bit is added to the source so the copy can be checked for keeping it.
    fs::permissions(a, fs::perms::owner_exec, fs::perm_options::add);
    ASSERT_TRUE(copyfile(a, at("b")));
    EXPECT_TRUE(samefilecontents(a, at("b")));
    EXPECT_NE(fs::status(at("b")).permissions() & fs::perms::owner_exec, fs::perms::none)
        << "a copied program stays executable";
    make("c", "old");
    EXPECT_TRUE(copyfile(a, at("c"))) << "an existing target is replaced";
    EXPECT_TRUE(samefilecontents(a, at("c")));
    EXPECT_TRUE(syncfile(at("c")));
    ASSERT_TRUE(renamefile(at("c"), at("d")));
    EXPECT_FALSE(fileexists(at("c")));
    EXPECT_TRUE(fileexists(at("d")));
    EXPECT_TRUE(deletefile(at("d")));
    EXPECT_FALSE(fileexists(at("d")));
}

TEST_F(FilesTest, FailuresAreReportedNotThrown)
{
    fs::create_directories(dir / "sub");
    EXPECT_FALSE(copyfile(at("missing"), at("x")));
    // A directory is not accepted as a source, and a target inside a folder that does not exist
    // fails too.
    EXPECT_FALSE(copyfile(at("sub"), at("x")));
    EXPECT_FALSE(copyfile(make("a", "1"), at("nowhere/x")));
    EXPECT_FALSE(renamefile(at("missing"), at("x")));
    EXPECT_FALSE(syncfile(at("missing")));
    EXPECT_FALSE(deletefile(at("missing")));
    EXPECT_FALSE(deletefile(at("sub"))) << "a directory is never deleted";
    EXPECT_TRUE(fs::exists(dir / "sub"));
    EXPECT_FALSE(deletefile(""));
    EXPECT_FALSE(fileexists(""));
}

TEST_F(FilesTest, SameContentsNeedsEqualBytes)
{
    // The two texts are 200000 bytes long and differ only at offset 150000, so only a comparison
    // that reaches that byte tells them apart.
    const std::string big(200000, 'x');
    std::string other = big;
    other[150000] = 'y';
    EXPECT_TRUE(samefilecontents(make("a", big), make("b", big)));
    EXPECT_FALSE(samefilecontents(at("a"), make("c", other)));
    EXPECT_FALSE(samefilecontents(at("a"), make("d", "short")));
    EXPECT_FALSE(samefilecontents(at("a"), at("missing")));
    fs::create_directories(dir / "sub");
    // A directory does not count as equal contents, even compared with itself.
    EXPECT_FALSE(samefilecontents(at("sub"), at("sub")));
}

TEST(Process, ModuleFileNameAndCommandLine)
{
    // Takes the name of the running test binary, so this holds only for the executable built as
    // test_process.
    EXPECT_EQ(fs::path(modulefilename()).filename(), "test_process");
    const char* argv[] = {"/opt/TIKO101", "killexe=/tmp/old", "x"};
    recordcommandline(3, argv);
    // The first element, the program path, is dropped and the rest are joined with single spaces.
    EXPECT_EQ(commandargs(), "killexe=/tmp/old x");
    recordcommandline(1, argv);
    // With only the program name, or with a null array below, there are no recorded arguments.
    EXPECT_EQ(commandargs(), "");
    recordcommandline(2, nullptr);
    EXPECT_EQ(commandargs(), "");
}

TEST_F(FilesTest, StartDetachedRunsWithoutWaiting)
{
    const std::string marker = at("started");
    EXPECT_TRUE(startdetached("/usr/bin/touch", marker));
    // The started program runs on its own, so this polls up to 200 times at 10 ms, about two
    // seconds, for its file to appear.
    for (int k = 0; k < 200 && !fileexists(marker); ++k)
        ::usleep(10000);
    EXPECT_TRUE(fileexists(marker));
    // A program path that does not exist is reported as false when starting.
    EXPECT_FALSE(startdetached(at("no-such-program"), ""));
}
