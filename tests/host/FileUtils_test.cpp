// @file Tests of the engine's file utilities: writable path, search order, reading, the popup switch.
#include "host/engine/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "host/engine/EngineLog.h"

namespace {

using gfx::FileUtils;

// Runs the engine's file utilities against real folders on disk. The fixture drops the shared
// instance, then builds two search folders under a new temporary root; "both.png" lies in both
// with different text, and other names exist in only one. Tests set the paths they need on the
// fresh instance and compare the resolved path, the bytes or the log lines. Teardown drops the
// instance again and removes the tree, so settings and files do not pass from one test to the
// next.
std::string makeTempDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvith_fu_XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so it needs the string's own buffer.
    // On failure the result is empty, which SetUp checks before building paths on it.
    char* made = mkdtemp(&pattern[0]);
    return made ? std::string(made) : std::string();
}

// Binary mode and the string's own length keep zero bytes and line ends exactly as given, which
// the byte-for-byte read test relies on.
void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

bool isDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::destroyInstance();
        root_ = makeTempDir();
        ASSERT_FALSE(root_.empty());
        a_ = root_ + "/a";
        b_ = root_ + "/b";
        ASSERT_EQ(mkdir(a_.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(b_.c_str(), 0755), 0);
        writeFile(a_ + "/both.png", "from a");
        writeFile(b_ + "/both.png", "from b");
        writeFile(b_ + "/only_b.png", "b only");
        ASSERT_EQ(mkdir((a_ + "/dir.png").c_str(), 0755), 0);  // a folder never counts as a file
    }
    void TearDown() override {
        // The popup test's sink refers to a vector local to its body, which is gone by now, so the
        // sink is removed before anything else here can log.
        gfx::setLogSink(nullptr);
        FileUtils::destroyInstance();
        std::string cmd = "rm -rf '" + root_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    std::string root_, a_, b_;
};

TEST_F(FileUtilsTest, WritablePathEndsInSlashAndIsCreatedOnDemand) {
    FileUtils* fu = FileUtils::getInstance();
    std::string def = FileUtils::getDefaultWritablePath();
    EXPECT_EQ(def.back(), '/');
    EXPECT_EQ(fu->getWritablePath(), def);
    EXPECT_TRUE(isDir(def));

    std::string nested = root_ + "/w/x/y";
    fu->setWritablePath(nested);
    // Setting the path creates nothing. The folder and its missing parents appear when the path is
    // asked for.
    EXPECT_FALSE(isDir(nested));
    EXPECT_EQ(fu->getWritablePath(), nested + "/");
    EXPECT_TRUE(isDir(nested));

    fu->setWritablePath(root_ + "/z/");
    EXPECT_EQ(fu->getWritablePath(), root_ + "/z/");
    // An empty path returns to the default instead of meaning the current folder.
    fu->setWritablePath("");
    EXPECT_EQ(fu->getWritablePath(), def);

    // A desktop run names its own folder (ORVITH_WRITABLE_DIR), which the default follows.
    ASSERT_EQ(setenv("ORVITH_WRITABLE_DIR", (root_ + "/run").c_str(), 1), 0);
    EXPECT_EQ(FileUtils::getDefaultWritablePath(), root_ + "/run/");
    // The same instance follows the variable at once, so the default is looked up on the call and
    // not kept from the first one. An empty value counts as not set.
    EXPECT_EQ(fu->getWritablePath(), root_ + "/run/");
    EXPECT_TRUE(isDir(root_ + "/run"));
    ASSERT_EQ(setenv("ORVITH_WRITABLE_DIR", "", 1), 0);
    EXPECT_EQ(fu->getWritablePath(), def);
    unsetenv("ORVITH_WRITABLE_DIR");
}

TEST_F(FileUtilsTest, FullPathIsTheFirstSearchPathHoldingTheFile) {
    FileUtils* fu = FileUtils::getInstance();
    struct Row {
        const char* label;
        std::string name;
        std::vector<std::string> paths;
        std::string expected;
    };
    const std::string a = a_, b = b_;
    // A name that is not found comes back unchanged, so the missing file and the folder named
    // "dir.png" both expect their own name. The "b/" row shows that a closing slash on a search
    // path is not doubled.
    const Row rows[] = {
        {"earlier path wins", "both.png", {a, b}, a + "/both.png"},
        {"order reversed", "both.png", {b + "/", a}, b + "/both.png"},
        {"only in the second", "only_b.png", {a, b}, b + "/only_b.png"},
        {"missing everywhere", "missing.png", {a, b}, "missing.png"},
        {"a folder is skipped", "dir.png", {a, b}, "dir.png"},
        {"absolute name unchanged", b + "/both.png", {a, b}, b + "/both.png"},
        {"no search paths", "both.png", {}, "both.png"},
        {"empty name", "", {a, b}, ""},
    };
    for (const Row& r : rows) {
        fu->setSearchPaths(r.paths);
        EXPECT_EQ(fu->fullPathForFilename(r.name), r.expected) << r.label;
    }
}

TEST_F(FileUtilsTest, SearchPathsAreNormalisedAndAddedInPlace) {
    FileUtils* fu = FileUtils::getInstance();
    // The empty entry is dropped, and the two spellings of one folder become a single entry ending
    // in a slash.
    fu->setSearchPaths({a_, "", a_ + "/"});
    EXPECT_EQ(fu->getSearchPaths(), std::vector<std::string>({a_ + "/"}));
    // The flag puts the folder in front, so b now wins for "both.png". Adding a again neither
    // repeats nor moves it.
    fu->addSearchPath(b_, true);
    fu->addSearchPath(a_);  // already there
    fu->addSearchPath("");
    EXPECT_EQ(fu->getSearchPaths(), std::vector<std::string>({b_ + "/", a_ + "/"}));
    EXPECT_EQ(fu->fullPathForFilename("both.png"), b_ + "/both.png");
}

TEST_F(FileUtilsTest, DataIsReadExactlyAndMissingFilesGiveNothing) {
    FileUtils* fu = FileUtils::getInstance();
    // The length is given because the text holds zero bytes; without it the string would stop
    // after 8 of its 11 bytes.
    const std::string bytes("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    writeFile(a_ + "/bin.png", bytes);
    writeFile(a_ + "/empty.png", "");
    fu->setSearchPaths({a_, b_});
    std::vector<unsigned char> data = fu->getDataFromFile("bin.png");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_TRUE(fu->isFileExist("only_b.png"));
    EXPECT_TRUE(fu->isFileExist("empty.png"));
    // An empty file and a missing one both give no data; only isFileExist tells them apart.
    EXPECT_TRUE(fu->getDataFromFile("empty.png").empty());
    for (const char* missing : {"missing.png", "dir.png", ""}) {
        EXPECT_FALSE(fu->isFileExist(missing)) << missing;
        EXPECT_TRUE(fu->getDataFromFile(missing).empty()) << missing;
    }
}

TEST_F(FileUtilsTest, MissingFileIsLoggedOnlyWithThePopupSwitchOn) {
    FileUtils* fu = FileUtils::getInstance();
    std::vector<std::string> lines;
    gfx::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    // A new instance starts with the switch on, so the first miss is logged without any set-up.
    EXPECT_TRUE(fu->isPopupNotify());
    fu->getDataFromFile("nowhere.png");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nowhere.png"), std::string::npos);
    fu->setPopupNotify(false);
    EXPECT_FALSE(fu->isPopupNotify());
    fu->getDataFromFile("nowhere.png");
    // Still one line: the second miss, with the switch off, added none.
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
