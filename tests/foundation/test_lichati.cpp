/*
 * Tests lichati, a chain of texts numbered from 1. The tests cover reading entries by number,
 * ordered inserts and sorts that fold case, removing duplicates, searching by whole text or by
 * start, and moving entries between chains or into a comma-separated gstring. They also cover the
 * cap of maxcount entries, and reading and writing files line by line with a report of what a file
 * could not supply. Each test reads a chain back through adr until it returns null.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/lichati.h"

namespace {

std::vector<std::string> entries(const lichati& c) {
    std::vector<std::string> out;
    // k starts at 1 because there is no entry 0, and adr gives null past the last entry, which
    // ends the loop.
    for (std::int16_t k = 1; c.adr(k); ++k) out.emplace_back(c.adr(k));
    return out;
}

lichati chain(std::initializer_list<const char*> texts) {
    lichati c;
    for (const char* t : texts) c.padd(t);
    return c;
}

using V = std::vector<std::string>;

} // namespace

TEST(Lichati, AdrOutsideTheChainGivesNoText) {
    lichati c = chain({"a", "b"});
    // Numbers below 1 or past the count give null, and a gstring set from null ends empty.
    EXPECT_EQ(c.adr(0), nullptr);
    EXPECT_EQ(c.adr(-1), nullptr);
    EXPECT_EQ(c.adr(3), nullptr);
    EXPECT_STREQ(c.adr(2), "b");
    gstring s("x");
    s.set(c.adr(3));
    EXPECT_TRUE(s.isempty());
    EXPECT_EQ(c.effectif(), 2);
}

TEST(Lichati, PinsertPutsEqualEntriesBeforeTheirTwins) {
    lichati c;
    // Ordered inserts fold case and put a new text before any equal one already there, so "a",
    // inserted after "A", lands before it. "B:AB" sorts before "BC:AF" because ':' comes before
    // 'C'.
    for (const char* t : {"b", "A", "a", "B:AB", "BC:AF"}) c.pinsert(t);
    EXPECT_EQ(entries(c), (V{"a", "A", "b", "B:AB", "BC:AF"}));
    // pinsertone adds nothing when a folded equal is present, returning 0 for "b"; ":" is added,
    // returns 1 and goes first, since ':' sorts before letters.
    EXPECT_EQ(c.pinsertone("b"), 0);
    EXPECT_EQ(c.pinsertone(":"), 1);
    EXPECT_STREQ(c.adr(1), ":");
}

TEST(Lichati, TrialphaKeepsTwinsInOrderAndTrikilldoublesKeepsTheFirst) {
    lichati c = chain({"x", "b", "X", "a", "usr=a", "USR=A", "Usr=a"});
    // The sort is stable: texts equal under folding keep their order, as "usr=a", "USR=A", "Usr=a"
    // do, and a second sort changes nothing.
    c.trialpha();
    EXPECT_EQ(entries(c), (V{"a", "b", "usr=a", "USR=A", "Usr=a", "x", "X"}));
    c.trialpha();
    EXPECT_EQ(entries(c), (V{"a", "b", "usr=a", "USR=A", "Usr=a", "x", "X"}));
    // In order up to "c", then twins of earlier entries: they go after them.
    lichati e = chain({"a", "b", "B", "c", "A", "b", "a"});
    e.trialpha();
    EXPECT_EQ(entries(e), (V{"a", "A", "a", "b", "B", "b", "c"}));
    lichati d = chain({"x", "X", "x", "b"});
    // Folded duplicates go, keeping the first one met, so "x", "X", "x" leave "x". The rest is
    // sorted, so "b" comes first, and a later padd appends at the end without sorting.
    d.trikilldoubles();
    EXPECT_EQ(entries(d), (V{"b", "x"}));
    d.padd("c");
    EXPECT_EQ(entries(d), (V{"b", "x", "c"}));
}

// The node table and the folded hash must follow every change, or positions and searches go stale.
TEST(Lichati, LookupsFollowEveryChange) {
    lichati c;
    // 300 entries: n0..n199, then n0..n99 again. trouvexact gives the first match, so "n20" is at
    // 21 and the folded "N150" at 151, while entry 250 is the 50th of the second round, n49.
    for (int i = 0; i < 300; ++i) c.padd(("n" + std::to_string(i % 200)).c_str());
    EXPECT_EQ(c.effectif(), 300);
    EXPECT_EQ(c.trouvexact("N150"), 151);
    EXPECT_EQ(c.trouvexact("n20"), 21);
    EXPECT_STREQ(c.adr(250), "n49");
    c.padd("late");
    EXPECT_EQ(c.trouvexact("LATE"), 301);
    // Killing entry 21 removes the first "n20", so the search finds its twin, once at 221 and now
    // shifted to 220, and "n21" moves up to 21.
    c.kill(21);
    EXPECT_EQ(c.trouvexact("n20"), 220);
    EXPECT_STREQ(c.adr(21), "n21");
    // Once n0 at 1 becomes "first", only its twin remains, once at 201 and now at 200.
    c.modif(1, "first");
    EXPECT_EQ(c.trouvexact("n0"), 200);
    EXPECT_EQ(c.trouvexact("FIRST"), 1);
    // The ordered insert puts "a" at 1, pushing "first" to 2 and "late" from 300 to 301.
    c.pinsert("a");
    EXPECT_EQ(c.trouvexact("first"), 2);
    EXPECT_STREQ(c.adr(301), "late");
    lichati other;
    c.moveitemto(other, 301);
    EXPECT_EQ(c.trouvexact("late"), 0);
    EXPECT_EQ(other.trouvexact("late"), 1);
    c.padd("end");
    EXPECT_STREQ(c.adr(c.effectif()), "end");
    // Removing folded duplicates leaves "a", "end", "first" and n0..n199, 203 entries sorted as
    // text: n0 at 4 and "n99" last.
    c.trikilldoubles();
    EXPECT_EQ(c.effectif(), 203);
    EXPECT_STREQ(c.adr(c.effectif()), "n99");
    EXPECT_EQ(c.trouvexact("n0"), 4);
    gstring t;
    // gpopto takes the first entry out, so "end" moves up to 1.
    c.gpopto(t);
    EXPECT_STREQ(t.adr(), "a");
    EXPECT_EQ(c.trouvexact("end"), 1);
    // The moved-from chain is left empty and can still be used.
    lichati moved = std::move(c);
    EXPECT_EQ(c.effectif(), 0);
    EXPECT_EQ(c.trouvexact("end"), 0);
    EXPECT_EQ(moved.trouvexact("end"), 1);
    c.padd("again");
    EXPECT_EQ(c.trouvexact("again"), 1);
}

TEST(Lichati, AppendsStopAtTheCap) {
    lichati c;
    // Appends past maxcount are dropped, so the count stays at maxcount.
    for (int i = 0; i < lichati::maxcount + 5; ++i) c.padd("x");
    EXPECT_EQ(c.effectif(), lichati::maxcount);
    // At the cap, the insert and the merge add nothing, yet mergeclean still empties its source
    // and the last entry stays "x".
    c.pinsert("a");
    lichati other = chain({"y"});
    c.mergeclean(other);
    EXPECT_EQ(c.effectif(), lichati::maxcount);
    EXPECT_TRUE(other.isempty());
    EXPECT_STREQ(c.adr(lichati::maxcount), "x");
    // Merging a full chain into itself also stops at the cap.
    c.mergekeep(c);
    EXPECT_EQ(c.effectif(), lichati::maxcount);
}

TEST(Lichati, SearchesAreFolded) {
    lichati c = chain({"C:AB", "  topx=3", "top=1"});
    // The whole-text search folds case and needs the full text; "c:a" is only a prefix.
    EXPECT_EQ(c.trouvexact("c:ab"), 1);
    EXPECT_EQ(c.trouvexact("c:a"), 0);
    // The start search passes over the leading spaces of entry 2 and folds case; "top=" skips
    // "topx=3" to reach entry 3, and "top=12" matches nothing.
    EXPECT_EQ(c.trouvedeb("TOPX"), 2);
    EXPECT_EQ(c.trouvedeb("top="), 3);
    EXPECT_EQ(c.trouvedeb("top=12"), 0);
    // paddone adds nothing when a folded equal is already present.
    c.paddone("C:ab");
    EXPECT_EQ(c.effectif(), 3);
    // Long texts are hashed eight bytes at a time: only a..z fold, in every place of a word.
    lichati l = chain({"Qwertyuiop[]asdfghjkl;'zxcvbnm,./\xe9@`", "AAAAAAAAAAAAAAAAB:AF"});
    EXPECT_EQ(l.trouvexact("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,./\xe9@`"), 1);
    // Bytes outside a..z, such as the brackets and the final high byte, are compared as they are,
    // and swapping the last two characters breaks the match.
    EXPECT_EQ(l.trouvexact("qwertyuiop{}asdfghjkl;'zxcvbnm,./\xe9@`"), 0);
    EXPECT_EQ(l.trouvexact("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,./\xc9@`"), 0);
    EXPECT_EQ(l.trouvexact("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,./\xe9`@"), 0);
    EXPECT_EQ(l.trouvexact("aaaaaaaaaaaaaaaab:af"), 2);
}

TEST(Lichati, MovesBetweenChainsAndToText) {
    lichati a = chain({"A", "B"});
    lichati b = chain({"z"});
    // 0 and 3 are outside a two-entry chain, so both moves do nothing.
    a.moveitemto(b, 0);
    a.moveitemto(b, 3);
    EXPECT_EQ(entries(a), (V{"A", "B"}));
    EXPECT_EQ(entries(b), (V{"z"}));
    // A moved entry is appended at the end of the target.
    a.moveitemto(b, 1);
    EXPECT_EQ(entries(a), (V{"B"}));
    EXPECT_EQ(entries(b), (V{"z", "A"}));

    // mergekeep copies and leaves its source; mergeclean moves everything, duplicates included,
    // and empties its source.
    b.mergekeep(a);
    EXPECT_EQ(entries(b), (V{"z", "A", "B"}));
    EXPECT_EQ(entries(a), (V{"B"}));
    a.mergeclean(b);
    EXPECT_EQ(entries(a), (V{"B", "z", "A", "B"}));
    EXPECT_TRUE(b.isempty());

    gstring text;
    lichati two = chain({"A", "B"});
    // Each entry goes into the text followed by a comma, and depilefrom takes the text up to the
    // first comma off the front.
    two.movetogstring(text);
    EXPECT_STREQ(text.adr(), "A,B,");
    EXPECT_TRUE(two.isempty());
    gstring item;
    item.depilefrom(text);
    EXPECT_STREQ(item.adr(), "A");
    item.depilefrom(text);
    EXPECT_STREQ(item.adr(), "B");
    EXPECT_TRUE(text.isempty());
}

TEST(Lichati, PopKillModif) {
    lichati c = chain({"a", "b", "c"});
    gstring t;
    c.gpopto(t);
    EXPECT_STREQ(t.adr(), "a");
    c.kill(5);
    c.kill(0);
    c.modif(9, "q");
    EXPECT_EQ(entries(c), (V{"b", "c"}));
    c.modif(2, "C2");
    c.kill(1);
    EXPECT_EQ(entries(c), (V{"C2"}));
    c.clear();
    c.gpopto(t);
    EXPECT_TRUE(t.isempty());
}

class LichatiFile : public ::testing::Test {
protected:
    // The path carries the run's random seed and the test name so that runs and tests never share
    // a file; TearDown removes it.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("tiko_lichati_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    void TearDown() override { std::filesystem::remove(path); }
};

TEST_F(LichatiFile, ReadsEveryLineEndingAndSkipsEmptyLines) {
    // Each of the three line ends is read; the empty line between a and b is skipped, and the
    // trailing spaces of "b   " are dropped.
    for (const char* end : {"\r\n", "\n", "\r"}) {
        const std::string e(end);
        write("a" + e + e + "b   " + e + "c");
        lichati c;
        c.addfromfilebkill(path.c_str());
        EXPECT_EQ(entries(c), (V{"a", "b", "c"})) << "line end " << e.size();
    }
}

TEST_F(LichatiFile, MissingFileLeavesTheChainAndWriteRoundTrips) {
    lichati c = chain({"keep"});
    // A missing file adds nothing and leaves the existing entries.
    c.addfromfilebkill((path.string() + ".absent").c_str());
    EXPECT_EQ(entries(c), (V{"keep"}));

    lichati out = chain({"x=1", "y"});
    ASSERT_TRUE(out.copycreafile(path.c_str()));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Every line, the last one included, is written ending in CR LF.
    EXPECT_EQ(bytes, "x=1\r\ny\r\n");
    // A path under a folder that does not exist fails.
    EXPECT_FALSE(out.copycreafile((path.string() + "/no/such/folder").c_str()));
}

TEST_F(LichatiFile, JunkAndHugeLinesAreReadSafely) {
    std::string junk;
    for (int i = 0; i < 256; ++i) junk += static_cast<char>(i);
    // All 256 byte values, then 40000 'z', in one line; every entry kept must be no longer than
    // gstring::maxlen.
    write(junk + std::string(40000, 'z') + "\n");
    lichati c;
    c.addfromfilebkill(path.c_str());
    ASSERT_GE(c.effectif(), 1);
    for (std::int16_t k = 1; c.adr(k); ++k) EXPECT_LE(std::string(c.adr(k)).size(), std::size_t(gstring::maxlen));
}

TEST_F(LichatiFile, ReportTellsWhatTheChainCouldNotHold) {
    std::string manylines;
    for (int k = 0; k < lichati::maxcount + 3; ++k) manylines += "l\n";
    // Each case gives the bytes, the byte cap passed to addfromfilebilan, the flags expected in
    // the report and the number of entries read. At cap 3, "ab\n" fits exactly; at cap 4 the read
    // stops inside the second line, which still counts as an entry, with tropgrand and sansfin
    // set.
    const struct {
        const char* what;
        std::string bytes;
        long cap;
        bool entier, tropgrand, troplignes, lignelongue, octetnul, sansfin;
        std::int16_t count;
    } cases[] = {
        {"whole", "a\r\nb\r\n", 100, true, false, false, false, false, false, 2},
        {"empty", "", 100, true, false, false, false, false, false, 0},
        {"no last line end", "a\nb", 100, true, false, false, false, false, true, 2},
        {"cap reached exactly", "ab\n", 3, true, false, false, false, false, false, 1},
        {"past the cap", "ab\ncd\n", 4, false, true, false, false, false, true, 2},
        {"too many lines", manylines, 1 << 20, false, false, true, false, false, false, lichati::maxcount},
        {"long line", "x" + std::string(gstring::maxlen + 1, 'y') + "\n", 1 << 20, false, false, false, true, false,
         false, 1},
        {"NUL bytes", std::string("a\0b\n", 4), 100, false, false, false, false, true, false, 1},
    };
    for (const auto& c : cases) {
        write(c.bytes);
        lichati l;
        const bilanlecture b = l.addfromfilebilan(path.c_str(), c.cap);
        EXPECT_TRUE(b.ouvert) << c.what;
        // erreur stays 0 in every case: a cut or odd file is not a failed read.
        EXPECT_EQ(b.erreur, 0) << c.what;
        EXPECT_EQ(b.entier(), c.entier) << c.what;
        EXPECT_EQ(b.tropgrand, c.tropgrand) << c.what;
        EXPECT_EQ(b.troplignes, c.troplignes) << c.what;
        EXPECT_EQ(b.lignelongue, c.lignelongue) << c.what;
        EXPECT_EQ(b.octetnul, c.octetnul) << c.what;
        EXPECT_EQ(b.sansfin, c.sansfin) << c.what;
        EXPECT_EQ(l.effectif(), c.count) << c.what;
    }
}

TEST_F(LichatiFile, ReportGivesTheSystemReasonOfAFailedRead) {
    lichati l;
    bilanlecture b = l.addfromfilebilan((path.string() + ".absent").c_str(), 100);
    EXPECT_FALSE(b.ouvert);
    // erreur carries the errno of the failure: ENOENT for a missing file, and EISDIR, checked
    // below, for a directory.
    EXPECT_EQ(b.erreur, ENOENT);
    std::filesystem::create_directory(path);
    b = l.addfromfilebilan(path.c_str(), 100);
    EXPECT_FALSE(b.entier());
    EXPECT_EQ(b.erreur, EISDIR);
    EXPECT_TRUE(l.isempty());
    std::filesystem::remove(path);
}
