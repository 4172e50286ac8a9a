// @file Tests of the UI control helpers: the tag grammar, native-scale fitting and file links.
#include <gtest/gtest.h>

#include <string>

#include "host/render/Q7XSprAni.h"
#include "ui/CCQ7UIControl.h"

namespace {

// The two-output form answers true for any non-null name, typed or not, so its result only tells a
// null apart; type 0 stands for an absent or unrecognised tag. The tag must open the name and be
// closed: "a<btn>b" and "<btn" both give 0. The underscore is judged apart from the token, so
// "<_>x" gives type 0 but still sets the child flag.
TEST(CCQ7UIControlTest, TypeAndChildFlagOfTrackNames) {
    struct Row {
        const char* name;
        int type;
        bool child;
    };
    const Row rows[] = {
        {"<btn>okBtn", 1, false},   {"<_text>title", 4, true},   {"<BTN>Caps", 1, false},  {"<Scene>x", 2, false},
        {"<loopscene>l", 3, false}, {"<scroll>s", 5, false},     {"<_webview>w", 6, true}, {"<custom>c", 7, false},
        {"<bound>", 8, false},      {"<meta>", 9, false},        {"<layer>p", 10, false},  {"<_handler>h", 11, true},
        {"<spine>s", 12, false},    {"<radio>r", 0, false},      {"<_imgNum>n", 0, true},  {"plain", 0, false},
        {"a<btn>b", 0, false},      {"<btn", 0, false},          {"", 0, false},           {"<_>x", 0, true},
    };
    for (const Row& row : rows) {
        // Both outputs start at values that would fail most rows, so a call that leaves them
        // unwritten is noticed.
        int type = -1;
        bool child = true;
        EXPECT_TRUE(CCQ7UIControl::getControlType(row.name, type, child)) << row.name;
        EXPECT_EQ(row.type, type) << row.name;
        EXPECT_EQ(row.child, child) << row.name;
        EXPECT_EQ(row.type, CCQ7UIControl::getControlType(row.name)) << row.name;
    }
    int type = 0;
    bool child = false;
    EXPECT_FALSE(CCQ7UIControl::getControlType(nullptr, type, child));
    EXPECT_EQ(0, CCQ7UIControl::getControlType(nullptr));
    // This lookup takes the bare token without brackets, and case does not matter.
    EXPECT_EQ(5, CCQ7UIControl::getTokenType("SCROLL"));
    EXPECT_EQ(0, CCQ7UIControl::getTokenType(nullptr));
    // The argument here starts just after the '<': the token is read up to the '>', and the rest
    // of the name is ignored.
    EXPECT_EQ(11, CCQ7UIControl::getTokenTypeFromControlName("handler>h"));
}

// Both conditions have to hold, kind 4 and the meta tag, so each negative case breaks just one of
// them. The kind is put back to 4 before the name changes.
TEST(CCQ7UIControlTest, MetaTracksAreScriptTracksWithTheMetaTag) {
    XTrackData track;
    track.name = "<meta>";
    track.kind = 4;
    EXPECT_TRUE(CCQ7UIControl::isMetaTrack(&track));
    track.kind = 1;
    EXPECT_FALSE(CCQ7UIControl::isMetaTrack(&track)) << "a scene track is never a meta track";
    track.kind = 4;
    track.name = "<btn>meta";
    EXPECT_FALSE(CCQ7UIControl::isMetaTrack(&track));
    EXPECT_FALSE(CCQ7UIControl::isMetaTrack(nullptr));
}

// The scale is wanted / actual, for example 25 / 100 = 0.25. With a zero on either side or with
// equal sizes the function answers false and must not touch its output, which is why those rows
// expect the seed 7.0 back.
TEST(CCQ7UIControlTest, BoundScaleIsComputedOnlyForDifferentNonZeroSizes) {
    struct Row {
        float wanted, actual;
        bool computed;
        float scale;
    };
    const Row rows[] = {{100, 50, true, 2.0f}, {25, 100, true, 0.25f}, {0, 50, false, 7.0f},
                        {50, 0, false, 7.0f},  {50, 50, false, 7.0f}};
    for (const Row& row : rows) {
        float scale = 7.0f;
        EXPECT_EQ(row.computed, CCQ7UIControl::_calcBoundScale(row.wanted, row.actual, scale)) << row.wanted;
        EXPECT_FLOAT_EQ(row.scale, scale) << row.wanted;
    }
}

// The resolved path is the folder of the UI file, then the optional "folder=" part of the script
// text, then the file named before '#'. For the "path change" row that is "ui/pop/" + "common/" +
// "icons.q7spr". A trailing "@m" on the scene name marks a multi-scene and is cut from the name.
TEST(CCQ7UIControlTest, FileLinksNeedAScriptTrackASceneAndResolveAgainstTheUIFolder) {
    struct Row {
        const char* what;
        int kind;
        bool script;
        const char* scriptText;
        const char* option;
        bool linked;
        const char* file;
        const char* scene;
        bool multi;
    };
    const Row rows[] = {
        {"scene link", 4, true, "<scene>", "icons.q7spr#star", true, "ui/pop/icons.q7spr", "star", false},
        {"multi-scene link", 4, true, "<btn>", "sub/b.q7spr#main@m", true, "ui/pop/sub/b.q7spr", "main", true},
        {"path change", 4, true, "<scene>folder=common", "icons.q7spr#star", true, "ui/pop/common/icons.q7spr", "star",
         false},
        // A leading '/' names no absolute path: the link stays under the UI file's folder.
        {"leading '/'", 4, true, "<scene>", "/data/x.q7spr#s", true, "ui/pop/data/x.q7spr", "s", false},
        // The file gate, not the link, judges a ".." when the file is opened (it refuses it).
        {"'..' out of the folder", 4, true, "<scene>", "../../x.q7spr#s", true, "ui/pop/../../x.q7spr", "s", false},
        {"text without a scene", 4, true, "<text>", "Hello", false, "", "", false},
        {"malformed path change", 4, true, "<scene>nonsense", "icons.q7spr#star", false, "", "", false},
        {"no script data", 4, false, "", "icons.q7spr#star", false, "", "", false},
        {"scene track", 1, true, "<scene>", "icons.q7spr#star", false, "", "", false},
    };
    for (const Row& row : rows) {
        XTrackData track;
        track.kind = row.kind;
        track.hasScript = row.script;
        track.script.text = row.scriptText;
        track.option = row.option;
        CCQ7UIControl::FileLinkInfo link;
        EXPECT_EQ(row.linked, CCQ7UIControl::getFileLinkInfo(&track, "ui/pop/main.q7spr", link)) << row.what;
        // Rows without a link promise nothing about the outputs, so their empty file and scene are
        // not compared.
        if (!row.linked) continue;
        EXPECT_EQ(row.file, link.file) << row.what;
        EXPECT_EQ(row.scene, link.scene) << row.what;
        EXPECT_EQ(row.multi, link.isMultiScene) << row.what;
    }
}

}  // namespace
