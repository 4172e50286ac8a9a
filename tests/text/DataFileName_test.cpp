// @file Tests of the one check of file names from data, alone and in front of the file layer.
#include "text/DataFileName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "support/EscapeNames.h"
#include "support/ScopedTempDir.h"

namespace {

// Checks names that come from data at three levels: the bare predicate IsSafeRelativeName, real
// reads through Q7FileUtils, and DataFileName, which turns a field or string into a usable name or
// "". The read test builds a search folder with a sibling folder outside it, then tries to reach
// the sibling with and without the check. The file layer's settings and the log capture are shared
// by the whole process, so tests reset the former and pair Start with Stop.
TEST(DataFileName, OnlyNamesThatStayInsideTheResourceFoldersPass) {
    // Two dots count only as a whole path component: "a..b.q7spr" and "spr/..x/y" pass, while
    // "spr/.." fails although it would not leave the root. The name is a std::string because the
    // row with an embedded NUL needs its explicit length of 11; a plain C string would end at
    // "spr/x".
    const struct {
        std::string name;
        bool safe;
    } rows[] = {
        {"", false},
        {"spr/pop_store.q7spr", true},
        {"charspr/a_episode.q7spr", true},
        {"image.png", true},
        {"a..b.q7spr", true},
        {"spr/..x/y", true},
        {"spr/./x.q7spr", true},
        {"..", false},
        {"../x.q7spr", false},
        {"spr/../../x", false},
        {"spr/..", false},
        {"spr//../x", false},
        {"/etc/passwd", false},
        {"/spr/x.q7spr", false},
        {"C:x.q7spr", false},
        {"spr/a:b", false},
        {"http://host/x.png", false},
        {std::string("spr/x\0/../y", 11), false},
        // Backslashes are separators to the file layer: the same escapes, spelled with them.
        {"spr\\pop_store.q7spr", true},
        {"spr\\..x\\y", true},
        {"..\\x.q7spr", false},
        {"spr\\..\\..\\x", false},
        {"spr\\..", false},
        {"spr/..\\x", false},
        {"spr\\../x", false},
        {"\\etc\\passwd", false},
        {"\\\\host\\share\\x", false},
        {"..\\..\\..\\..\\..\\..\\etc\\hostname", false},
        {"C:\\x.q7spr", false},
        {std::string(kMaxDataFileNameLength, 'a'), true},
        {std::string(kMaxDataFileNameLength + 1, 'a'), false},
    };
    for (const auto& row : rows) EXPECT_EQ(IsSafeRelativeName(row.name), row.safe) << '"' << row.name << '"';
}

/// The bytes the file layer reads for a name ("" for none).
std::string readThroughFileLayer(const std::string& name) {
    unsigned long size = 0;
    unsigned char* data = Q7FileUtils::GetFileData(name.c_str(), "rb", &size);
    const std::string bytes = data ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
    // The buffer belongs to the caller. Deleting null is harmless, so a failed read needs no
    // branch.
    delete[] data;
    return bytes;
}

TEST(DataFileName, NoEscapeTheFileLayerWouldFollowReachesAFileOutsideTheSearchFolder) {
    // A named object, so it lives until the test ends; an unnamed temporary would be gone after
    // this statement.
    const testsupport::NoAbsoluteNames asInTheGame;
    testsupport::ScopedTempDir dir("datafilename");
    std::filesystem::create_directories(dir.file("search/sub"));
    std::filesystem::create_directories(dir.file("outside"));
    // The temporary stream closes at the end of the statement, so the contents are on disk before
    // anything reads them.
    std::ofstream(dir.file("outside/secret.txt")) << "secret";
    std::ofstream(dir.file("search/sub/inside.txt")) << "inside";
    Q7FileUtils::ResetForTest();
    Q7FileUtils::SetResourcePath(dir.file("search").c_str());
    Q7FileUtils::SetIsPopupNotify(false);

    std::string backslashed = dir.path();
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    const std::string folder = std::filesystem::path(dir.path()).filename().string();
    std::string up;  // from the search folder up to the file-system root, and more
    // One step up per slash: "/tmp/ab" gives two, and the extra step added in the list makes
    // three, the depth of "/tmp/ab/search".
    for (const char c : dir.path()) up += c == '/' ? "..\\" : "";
    const std::vector<std::string> escapes = {
        "..\\outside\\secret.txt",
        "../outside\\secret.txt",
        "..\\outside/secret.txt",
        "sub\\..\\..\\outside\\secret.txt",
        "sub/..\\../outside/secret.txt",
        ".\\..\\outside\\secret.txt",
        "..\\..\\" + folder + "\\outside\\secret.txt",
        up + "..\\" + backslashed.substr(1) + "\\outside\\secret.txt",
        backslashed + "\\outside\\secret.txt",
        dir.path() + "/outside/secret.txt",
    };
    for (const std::string& name : escapes) {
        SCOPED_TRACE(name);
        // The raw name goes in first, so this shows the file layer refusing by itself, without
        // help from DataFileName.
        EXPECT_EQ(readThroughFileLayer(name), "") << "the file layer's gate refuses it as it stands";
        EXPECT_FALSE(IsSafeRelativeName(name));
        Q7LogCapture::Start();
        EXPECT_EQ(readThroughFileLayer(DataFileName(name)), "") << "checked, it reads nothing";
        Q7LogCapture::Stop();
    }
    // These reads must succeed, otherwise the empty results above could come from a wrong search
    // folder rather than from a refusal.
    for (const char* name : {"sub\\inside.txt", "sub/inside.txt", "./sub\\inside.txt"}) {
        EXPECT_EQ(readThroughFileLayer(DataFileName(name)), "inside") << name;
    }
    // The search folder set above is deleted with the temporary directory, so the setting must not
    // outlive this test.
    Q7FileUtils::ResetForTest();
}

TEST(DataFileName, AFieldGivesItsTextOrNothingWithALogLine) {
    // The length comes from the array type, so reading has to stop after 8 characters even without
    // a terminator.
    const char full[8] = {'s', 'p', 'r', '/', 'a', 'b', 'c', 'd'};  // no NUL: the whole field
    EXPECT_EQ(DataFileName(full), "spr/abcd");
    char padded[16] = "spr/x.q7spr";
    EXPECT_EQ(DataFileName(padded), "spr/x.q7spr");

    Q7LogCapture::Start();
    char bad[16] = "../x.q7spr";
    EXPECT_EQ(DataFileName(bad), "");
    EXPECT_EQ(DataFileName(std::string("/abs")), "");
    char empty[4] = {};
    EXPECT_EQ(DataFileName(empty), "");
    // A null field with a length counts as empty: it gives "" and, like the zeroed array above,
    // adds no log line.
    EXPECT_EQ(DataFileName(nullptr, 4), "");
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    // The two lines come from "../x.q7spr" and "/abs", in call order, which the index checks below
    // rely on.
    ASSERT_EQ(lines.size(), 2u) << "one line per refused name, none for an empty field";
    EXPECT_NE(lines[0].find("../x.q7spr"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("/abs"), std::string::npos) << lines[1];
}

}  // namespace
