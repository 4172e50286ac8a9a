// @file Tests of the relative-name check of file names from data.
#include "text/DataFileName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/Q7Log.h"

namespace {

TEST(DataFileName, OnlyNamesThatStayInsideTheResourceFoldersPass) {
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
    };
    for (const auto& row : rows) EXPECT_EQ(IsSafeRelativeName(row.name), row.safe) << '"' << row.name << '"';
}

TEST(DataFileName, AFieldGivesItsTextOrNothingWithALogLine) {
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
    EXPECT_EQ(DataFileName(nullptr, 4), "");
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_EQ(lines.size(), 2u) << "one line per refused name, none for an empty field";
    EXPECT_NE(lines[0].find("../x.q7spr"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("/abs"), std::string::npos) << lines[1];
}

}  // namespace
