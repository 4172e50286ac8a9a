// @file Tests of the file-link parsers: link texts, meta values and paths.
#include "host/render/FileLinkUtil.h"

#include <gtest/gtest.h>

namespace {

using namespace FileLinkUtil;

// Feeds tables of texts to the link, path and meta parsers and compares the fields they fill. A
// link reads as path, then "#scene", then "@m" for several scenes; without "#" the scene stays
// empty, but a "#" with no scene name after it fails the whole link. Failed links leave the fields
// empty.
TEST(FileLinkUtil, UrlParser)
{
    struct Row { const char* text; bool ok; const char* path; const char* scene; bool multi; } rows[] = {
        {"ui/a.q7spr#main@m", true, "ui/a.q7spr", "main", true},
        {"ui/a.q7spr#idle", true, "ui/a.q7spr", "idle", false},
        {"ui/a.q7spr", true, "ui/a.q7spr", "", false},
        {"  ui/a.q7spr#x  ", true, "ui/a.q7spr", "x", false},
        {"#main", false, "", "", false},
        {"ui/a.q7spr#", false, "", "", false},
        {"ui/a.q7spr#@m", false, "", "", false},
        {"", false, "", "", false},
        {nullptr, false, "", "", false},
    };
    for (const Row& r : rows) {
        CUrlParser p;
        EXPECT_EQ(p.init(r.text), r.ok) << (r.text ? r.text : "null");
        EXPECT_EQ(p.path, r.path) << (r.text ? r.text : "null");
        EXPECT_EQ(p.scene, r.scene) << (r.text ? r.text : "null");
        EXPECT_EQ(p.isMultiScene, r.multi) << (r.text ? r.text : "null");
    }
}

TEST(FileLinkUtil, PathAndMetaParsers)
{
    CPathParser p;
    ASSERT_TRUE(p.init("spr/ui/button.q7spr"));
    EXPECT_EQ(p.folder, "spr/ui");
    EXPECT_EQ(p.name, "button");
    EXPECT_EQ(p.ext, "q7spr");
    EXPECT_EQ(p.path(), "spr/ui/button.q7spr");
    ASSERT_TRUE(p.init("noext"));
    EXPECT_EQ(p.folder, "");
    EXPECT_EQ(p.name, "noext");
    EXPECT_FALSE(p.init(""));

    CMetaParser m;
    // Spaces around keys and values are dropped and the unknown key is passed over. Applying it
    // swaps the folder and extension but keeps the name "button", since no name was given.
    ASSERT_TRUE(m.init("folder = spr/kr ; ext=png;other=1;"));
    EXPECT_TRUE(m.hasFolder);
    EXPECT_FALSE(m.hasName);
    EXPECT_EQ(m.apply("spr/ui/button.q7spr"), "spr/kr/button.png");
    EXPECT_FALSE(m.init("folder"));
    // The failed parse also cleared the folder flag left by the earlier success.
    EXPECT_FALSE(m.hasFolder);

    // Exactly one slash joins two parts, and an empty part adds none.
    struct Row { const char* a; const char* b; const char* want; } rows[] = {
        {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "/b", "a/b"}, {"", "b", "b"}, {"a", "", "a"},
    };
    for (const Row& r : rows) EXPECT_EQ(combine(r.a, r.b), r.want) << r.a << "+" << r.b;
}

}  // namespace
