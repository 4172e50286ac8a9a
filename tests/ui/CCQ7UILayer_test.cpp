// @file Tests of the UI layer built from a multi-scene: controls, effect sprites, meta policies, commands and touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UILayerFixture.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Layer.h"
#include "host/engine/Scene.h"
#include "host/render/Q7XSprAni.h"
#include "script/CLua.h"
#include "support/LuaScriptFolder.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Menu.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"

namespace {

using ProbeUILayer = CommandProbe<CCQ7UILayer>;

/// A command and on-destroy target object.
struct Receiver : gfx::Ref {
    // The text arrives as an untyped pointer to characters. It is copied into a string at once, so
    // the checks do not depend on how long the sender keeps its buffer.
    void onCommand(gfx::Node* node, void* text) {
        nodes.push_back(node);
        texts.push_back(static_cast<const char*>(text));
    }
    void onDestroy(gfx::Node* node) { destroyed.push_back(node); }
    std::vector<gfx::Node*> nodes;
    std::vector<std::string> texts;
    std::vector<gfx::Node*> destroyed;
};

/// A layer under the UI layer that claims every touch and counts them.
class BelowLayer : public gfx::Layer {
public:
    GFX_CREATE_FUNC(BelowLayer)
    bool onTouchBegan(gfx::Touch*, gfx::Event*) override {
        // Claiming the touch makes the count a clear signal: it rises exactly when nothing above
        // this layer swallowed the touch.
        ++began;
        return true;
    }
    int began = 0;
};

// Adds a script track (kind 4). The rectangle is given as left, top, right, bottom with y pointing
// up, so top is the larger number: 160, 130, 240, 110 is 80 wide and 20 high.
void addScriptTrack(q7spr::MultiScene& m, const std::string& name, const std::string& text, int l, int t, int r, int b,
                    const std::string& option = "") {
    auto& tr = m.track(name, 4);
    tr.setScript(text, l, t, r, b);
    tr.option = option;
}

// Every test starts from a newly written file holding the multi-scene "main"; the scene and the
// file path come from the base fixture. Many expectations are track numbers or positions taken
// from mainWriter, so inserting a track there shifts them.
class CCQ7UILayerTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        ASSERT_TRUE(installDefaultFont("uilayer"));
        ASSERT_TRUE(writeSpr("CCQ7UILayer_test.q7spr", mainWriter()));
    }
    void TearDown() override {
        UILayerFixture::TearDown();
    }

    /// Tracks: 0 plain, 1 button, 2 child text, 3 child handler, 4-5 plain, 6 scene, 7 bound,
    /// 8 meta, 9 capitalised button, 10 plain.
    static Q7SprWriter mainWriter() {
        // The writer is returned by value and not yet saved, so a test can append tracks of its
        // own before writing a file.
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = w.multiScene("main", 1000);
        m.bound(0, {0, 0}, {400, 300});
        addSceneTrack(m, "bg", 1, 0, 0);
        addSceneTrack(m, "<btn>okBtn", 0, 150, 100);
        // The title and the handler must stay right behind okBtn: a child track attaches to the
        // last top-level control before it.
        addScriptTrack(m, "<_text>title", "<text>", 160, 130, 240, 110, "OK");
        addScriptTrack(m, "<_handler>h", "<handler>", 150, 140, 250, 100);
        addSceneTrack(m, "deco1", 1, 0, 0);
        addSceneTrack(m, "deco2", 1, 0, 0);
        addSceneTrack(m, "<scene>icon", 0, 20, 20);
        // This rectangle, and not the 400 x 300 scene bounds, becomes the UI rectangle: origin
        // (10, 10), size 380 x 280.
        addScriptTrack(m, "<bound>", "<bound>", 10, 290, 390, 10);
        addScriptTrack(m, "<meta>", "<meta>", 0, 0, 0, 0, R"({"loopscene":{"tracknames":["<scene>icon"]}})");
        addSceneTrack(m, "<BTN>Caps", 0, 20, 200);
        addSceneTrack(m, "tail", 1, 0, 0);
        return w;
    }

    // Puts the layer into the running scene so that taps and frames reach it. A failed build is
    // handed back as null for the caller's ASSERT.
    ProbeUILayer* buildMain() {
        ProbeUILayer* layer = ProbeUILayer::build(file, "main");
        if (layer) scene->addChild(layer);
        return layer;
    }

    /// The world point at the middle of a node's content.
    static gfx::Vec2 middleOf(gfx::Node* node) {
        // Half the content size is a point in the node's own space; converting it to world space
        // takes in the position and scale of the node and its parents.
        const gfx::Size& s = node->getContentSize();
        return node->convertToWorldSpace(gfx::Vec2(s.width / 2, s.height / 2));
    }

    // Begin and end share one id and one point, which makes a full press without movement.
    static void tap(int id, const gfx::Vec2& world) {
        gfx::test::touchBeginAt(id, world);
        gfx::test::touchEndAt(id, world);
    }

};

// A missing file and a missing multi-scene both give null. A second init on a built layer is
// refused, so its controls are not created twice. Handlers are off here, unlike in the extended
// layer.
TEST_F(CCQ7UILayerTest, FactoryFailsForMissingFileOrMultiSceneAndBuildsOnlyOnce) {
    EXPECT_EQ(nullptr, CCQ7UILayer::simpleUI((file + ".missing").c_str(), "main"));
    EXPECT_EQ(nullptr, CCQ7UILayer::simpleUI(file.c_str(), "nope"));
    CCQ7UILayer* layer = CCQ7UILayer::simpleUI(file.c_str(), "main");
    ASSERT_NE(nullptr, layer);
    EXPECT_TRUE(layer->isUIEnabled());
    EXPECT_FALSE(layer->initWithMultiSceneOfFile(file.c_str(), "main")) << "a built layer is not built again";
    EXPECT_FALSE(layer->isCommandHandlerEnabled());
}

// Lookup needs the whole track name with its tag and exact case: "<BTN>Caps" is found, "<btn>Caps"
// is not, although the tag itself is recognised in either case. A handler track leaves a record
// without a node; bound and meta tracks leave no record at all.
TEST_F(CCQ7UILayerTest, TypedTracksBecomeControlsFoundByExactFullName) {
    ProbeUILayer* layer = buildMain();
    ASSERT_NE(nullptr, layer);
    struct Row {
        const char* name;
        const char* kind;  // "button", "font", "sprite", "record" (no node), "none" (no record)
    };
    const Row rows[] = {
        {"<btn>okBtn", "button"}, {"<_text>title", "font"}, {"<_handler>h", "record"}, {"<scene>icon", "sprite"},
        {"<BTN>Caps", "button"},  {"<btn>Caps", "none"},    {"<BTN>caps", "none"},     {"<bound>", "none"},
        {"<meta>", "none"},       {"bg", "none"},           {"okBtn", "none"},         {"", "none"},
    };
    for (const Row& row : rows) {
        const std::string kind = row.kind;
        gfx::Node* node = layer->getControl(row.name);
        EXPECT_EQ(kind == "button", layer->getControlAsCCQ7MenuItemSprite(row.name) != nullptr) << row.name;
        EXPECT_EQ(kind == "font", layer->getControlAsCCQ7Font(row.name) != nullptr) << row.name;
        EXPECT_EQ(kind == "sprite", layer->getControlAsCCQ7Sprite(row.name) != nullptr) << row.name;
        EXPECT_EQ(kind == "record" || kind == "none", node == nullptr) << row.name;
        EXPECT_EQ(kind != "none", layer->getControlProperty(row.name) != nullptr) << row.name;
        // The reverse lookup, from node to name, must return the same string, since that string is
        // what a press delivers as its command.
        if (node) { EXPECT_EQ(row.name, layer->getCommand(node)) << row.name; }
    }
    // The cast gives the null argument a definite type, the const char* that a lookup by name
    // takes.
    EXPECT_EQ(nullptr, layer->getControl(static_cast<const char*>(nullptr)));
    EXPECT_EQ("", layer->getCommand(layer->getUINode())) << "a node that is no control has no command";
    // The list counts nodes: okBtn, title, icon and Caps. The handler has a record but no node and
    // is not among them.
    EXPECT_EQ(4u, layer->getControls().size());

    const CCQ7UILayer::ControlProperty* ok = layer->getControlProperty("<btn>okBtn");
    ASSERT_NE(nullptr, ok);
    EXPECT_EQ(1, ok->trackNo);
    EXPECT_EQ(1, ok->iControlType);
    // The button scene's own bounds are 100 x 40 at the origin; the track moves them to (150,
    // 100), so the centre is (150 + 50, 100 + 20).
    EXPECT_EQ(gfx::Rect(150, 100, 100, 40), ok->boundRect) << "scene bounds moved by the track position";
    EXPECT_EQ(gfx::Vec2(200, 120), ok->boundCenter);
    EXPECT_EQ(nullptr, ok->parentControl);
    EXPECT_EQ("<btn>okBtn", ok->getTrackPtr()->name);
}

// Tracks that become controls cut the multi-scene into runs, and one effect sprite draws each run
// that is left. Controls and drawn tracks thus keep their authored stacking. Bound and meta (7 and
// 8) are no controls, so they form a run although they show no scene.
TEST_F(CCQ7UILayerTest, EffectSpritesDrawOnlyTheRunsOfPlainTracksInTrackOrder) {
    ProbeUILayer* layer = buildMain();
    ASSERT_NE(nullptr, layer);
    const std::vector<std::pair<short, short>> expected = {{0, 0}, {4, 5}, {7, 8}, {10, 10}};
    ASSERT_EQ(expected.size(), layer->getEffectSprites().size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // -2 occurs in no expected scope, so outputs left unwritten would show.
        short first = -2, last = -2;
        layer->getEffectSprites()[i]->getMultiSceneDrawingTrackScope(first, last);
        EXPECT_EQ(expected[i], std::make_pair(first, last)) << "effect sprite " << i;
        EXPECT_TRUE(layer->getEffectSprites()[i]->aniIsPlaying()) << "effect sprite " << i;
    }
    // Root children: effect, ok menu, effect, icon, effect, caps menu, effect.
    const std::vector<gfx::Node*>& children = layer->getUINode()->getChildren();
    // Four effect sprites, two menus and the icon make seven. The title is missing here because it
    // is a child of the button, and the handler has no node.
    ASSERT_EQ(7u, children.size());
    EXPECT_EQ(layer->getEffectSprites()[0], children[0]);
    // A button is wrapped in a menu, and it is the menu that sits in the root; code that needs the
    // root child has to go through getParent().
    EXPECT_EQ(layer->getControl("<btn>okBtn")->getParent(), children[1]);
    EXPECT_NE(nullptr, dynamic_cast<CCQ7Menu*>(children[1]));
    EXPECT_EQ(layer->getEffectSprites()[1], children[2]);
    EXPECT_EQ(layer->getControl("<scene>icon"), children[3]);
    EXPECT_EQ(layer->getEffectSprites()[2], children[4]);
    EXPECT_EQ(layer->getControl("<BTN>Caps")->getParent(), children[5]);
    EXPECT_EQ(layer->getEffectSprites()[3], children[6]);

    // "deco2" is track 5, inside the scope 4 to 5 of the second sprite.
    EXPECT_EQ(layer->getEffectSprites()[1], layer->getEffectSpriteContainingTrack("deco2"));
    EXPECT_EQ(layer->getEffectSprites()[3], layer->getEffectSpriteContainingTrack("tail"));
    EXPECT_EQ(nullptr, layer->getEffectSpriteContainingTrack("<btn>okBtn")) << "control tracks are in no scope";
    EXPECT_EQ(nullptr, layer->getEffectSpriteContainingTrack("missing"));
    EXPECT_FALSE(layer->GetMainSpr()->isVisible()) << "the base sprite is never shown";
    EXPECT_EQ(nullptr, layer->GetMainSpr()->getParent());

    layer->stopEffectSpriteAnimation();
    for (CCQ7Sprite* effect : layer->getEffectSprites()) EXPECT_FALSE(effect->aniIsPlaying());
}

// A child track is authored in the coordinates of the whole UI but lives below its parent, so its
// position must be converted into the parent's space when it is attached.
TEST_F(CCQ7UILayerTest, ChildControlHangsUnderTheLastTopLevelControlInItsSpace) {
    ProbeUILayer* layer = buildMain();
    ASSERT_NE(nullptr, layer);
    gfx::Node* button = layer->getControl("<btn>okBtn");
    CCQ7Font* title = layer->getControlAsCCQ7Font("<_text>title");
    ASSERT_NE(nullptr, button);
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(button, title->getParent());
    EXPECT_EQ(1, title->getLocalZOrder()) << "children of a button are added with z-order 1";
    const CCQ7UILayer::ControlProperty* record = layer->getControlProperty("<_text>title");
    EXPECT_EQ(button, record->parentControl);
    EXPECT_EQ(button, layer->getControlProperty("<_handler>h")->parentControl);
    // The text sits where it was authored: its centre (200, 120) in the root's space.
    const gfx::Vec2 rootPoint =
        layer->getUINode()->convertToNodeSpace(button->convertToWorldSpace(title->getPosition()));
    // The title's position is taken from the button's space to world space and on to the root. Its
    // rectangle is centred at ((160 + 240) / 2, (130 + 110) / 2) = (200, 120); the tolerance
    // covers rounding in the conversions.
    EXPECT_NEAR(200.0f, rootPoint.x, 0.01f);
    EXPECT_NEAR(120.0f, rootPoint.y, 0.01f);
    EXPECT_EQ("OK", std::string(title->getText().c_str())) << "a script text shows the option text";
    // A text control has one of two sources, a script rectangle or a text block. This one comes
    // from a script, so the text block lookup answers null; a button has neither.
    EXPECT_NE(nullptr, layer->getTextScript(layer->getControlProperty("<_text>title")));
    EXPECT_EQ(nullptr, layer->getTextTrackData(layer->getControlProperty("<_text>title")));
    EXPECT_EQ(nullptr, layer->getTextScript(layer->getControlProperty("<btn>okBtn"))) << "no text control";
}

// An underscore track before the first top-level control has nothing to attach to. It still
// becomes a control, but goes directly under the root with a null parentControl.
TEST_F(CCQ7UILayerTest, ChildBeforeAnyTopLevelControlHasNoParent) {
    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
    auto& m = w.multiScene("m", 100);
    addScriptTrack(m, "<_layer>orphan", "<layer>", 0, 50, 60, 0);
    addScriptTrack(m, "<layer>panel", "<layer>", 100, 200, 300, 100);
    addScriptTrack(m, "<_layer>inner", "<layer>", 110, 190, 150, 150);
    const std::string path = tempFile("CCQ7UILayer_orphan.q7spr");
    ASSERT_TRUE(w.write(path));
    CCQ7UILayer* layer = CCQ7UILayer::simpleUI(path.c_str(), "m");
    ASSERT_NE(nullptr, layer);
    gfx::Node* orphan = layer->getControl("<_layer>orphan");
    gfx::Node* panel = layer->getControlAsCCQ7Layer("<layer>panel");
    gfx::Node* inner = layer->getControl("<_layer>inner");
    ASSERT_TRUE(orphan && panel && inner);
    EXPECT_EQ(layer->getUINode(), orphan->getParent());
    EXPECT_EQ(nullptr, layer->getControlProperty("<_layer>orphan")->parentControl);
    EXPECT_EQ(panel, inner->getParent());
    // The panel's rectangle runs from (100, 100) to (300, 200), and a layer is placed by its lower
    // left corner.
    EXPECT_EQ(gfx::Size(200, 100), panel->getContentSize());
    EXPECT_EQ(gfx::Vec2(100, 100), panel->getPosition());
    // The inner layer's corner (110, 150) minus the panel's corner (100, 100) gives (10, 50).
    EXPECT_EQ(gfx::Vec2(10, 50), inner->getPosition()) << "origin converted into the panel's space";
}

// Stored names hold at most 63 characters, and the name passed to a lookup is not cut to match.
// The name here has 7 + 70 = 77 characters, so its full form finds nothing.
TEST_F(CCQ7UILayerTest, LongNamesAreCutAndLaterDuplicatesWin) {
    const std::string longName = "<layer>" + std::string(70, 'x');
    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
    auto& m = w.multiScene("m", 100);
    addScriptTrack(m, longName, "<layer>", 0, 10, 10, 0);
    addScriptTrack(m, "<layer>twin", "<layer>", 0, 10, 10, 0);
    addScriptTrack(m, "<layer>twin", "<layer>", 0, 20, 20, 0);
    const std::string path = tempFile("CCQ7UILayer_names.q7spr");
    ASSERT_TRUE(w.write(path));
    CCQ7UILayer* layer = CCQ7UILayer::simpleUI(path.c_str(), "m");
    ASSERT_NE(nullptr, layer);
    const std::string cut = longName.substr(0, 63);
    EXPECT_NE(nullptr, layer->getControl(cut.c_str())) << "found by its first 63 characters";
    EXPECT_EQ(nullptr, layer->getControl(longName.c_str()));
    EXPECT_EQ(cut, layer->getControlProperty(cut.c_str())->controlName);
    // All three records stay in the list although two share a name; the lookup by name reaches
    // just the later twin, track 2, whose size is 20 x 20.
    EXPECT_EQ(3u, layer->getControlProperties().size());
    EXPECT_EQ(2, layer->getControlProperty("<layer>twin")->trackNo) << "the later duplicate replaces the map entry";
    EXPECT_EQ(gfx::Size(20, 20), layer->getControl("<layer>twin")->getContentSize());
}

// The root carries the size of the bound rectangle and stands at its centre, (10 + 380 / 2, 10 +
// 280 / 2) = (200, 150), yet children keep the coordinates they were authored in.
TEST_F(CCQ7UILayerTest, BoundTrackSetsTheUIRectangleAndTheRootSitsWhereAuthored) {
    ProbeUILayer* layer = buildMain();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(gfx::Rect(10, 10, 380, 280), layer->getUIRect());
    gfx::Node* root = layer->getUINode();
    EXPECT_EQ(gfx::Size(380, 280), root->getContentSize());
    EXPECT_EQ(gfx::Vec2(200, 150), root->getPosition());
    // The root's space is the authored space: a point maps onto itself in the layer.
    const gfx::Vec2 p = layer->convertToNodeSpace(root->convertToWorldSpace(gfx::Vec2(37, 81)));
    EXPECT_NEAR(37.0f, p.x, 0.01f);
    EXPECT_NEAR(81.0f, p.y, 0.01f);

    layer->adjustUINodeToCenter();
    // Half of the 1280 x 720 window.
    EXPECT_EQ(gfx::Vec2(640, 360), root->getPosition()) << "centred in the layer (the window size)";
    layer->setPosition(gfx::Vec2(5, 6));
    // Repeats the last placement, the centring, relative to the layer. The root's position is
    // therefore unchanged and the layer's own offset of (5, 6) is kept.
    layer->adjustUINodeAgain(true);
    EXPECT_EQ(gfx::Vec2(640, 360), root->getPosition()) << "the recorded placement is redone";
    EXPECT_EQ(gfx::Vec2(5, 6), layer->getPosition());
}

// The meta track is number 8, behind the icon's track 6. The policy still applies to the icon, so
// it must not depend on the meta track coming first.
TEST_F(CCQ7UILayerTest, LoopScenePolicyLoopsTheNamedSprite) {
    ProbeUILayer* layer = buildMain();
    ASSERT_NE(nullptr, layer);
    EXPECT_TRUE(layer->getMetaInfo().matchPolicy(CCQ7UILayer::CMetaInfo::ePolicy_LoopScene, "<scene>icon"));
    CCQ7Sprite* icon = layer->getControlAsCCQ7Sprite("<scene>icon");
    ASSERT_NE(nullptr, icon);
    EXPECT_TRUE(icon->aniGetPlayLoop());
    EXPECT_TRUE(icon->aniIsPlaying());
}

// Under the timeline policy a control stays hidden until its track's start time. Four linked
// controls separate the cases: a and the button are delayed, b is excluded by name, and c keeps
// its start time of 0.
TEST_F(CCQ7UILayerTest, TimelinePolicyDelaysLinkedControlsExceptExcludedOnes) {
    Q7SprWriter linked;
    linked.sheet(8, 8);
    linked.scene("pic", 400).cell(0, 0, 50, 50, -1, 0).bound(0, {0, 0}, {50, 50});
    const std::string linkedPath = tempFile("CCQ7UILayer_linked.q7spr");
    ASSERT_TRUE(linked.write(linkedPath));
    // The link holds a bare file name, because links are resolved against the folder of the UI
    // file. Both files therefore have to lie in the same folder.
    const std::string linkedName = linkedPath.substr(linkedPath.rfind('/') + 1);

    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
    auto& m = w.multiScene("m", 1000);
    addScriptTrack(m, "<meta>", "<meta>", 0, 0, 0, 0,
                   R"({"timeline":{"tracknames":"ALL","exclude":["<scene>b"]}})");
    for (const char* name : {"<scene>a", "<scene>b", "<scene>c", "<btn>linked"}) {
        addScriptTrack(m, name, "<scene>", 0, 100, 100, 0, linkedName + "#pic");
        // Changes the track that was just added. c is left out, so the policy covers it without
        // delaying it.
        if (std::string(name) != "<scene>c") m.tracks.back().start = 500;
    }
    const std::string path = tempFile("CCQ7UILayer_timeline.q7spr");
    ASSERT_TRUE(w.write(path));
    CCQ7UILayer* layer = CCQ7UILayer::simpleUI(path.c_str(), "m");
    ASSERT_NE(nullptr, layer);
    scene->addChild(layer);
    CCQ7Sprite* a = layer->getControlAsCCQ7Sprite("<scene>a");
    CCQ7Sprite* b = layer->getControlAsCCQ7Sprite("<scene>b");
    CCQ7Sprite* c = layer->getControlAsCCQ7Sprite("<scene>c");
    CCQ7MenuItemSprite* linkedButton = layer->getControlAsCCQ7MenuItemSprite("<btn>linked");
    ASSERT_TRUE(a && b && c && linkedButton) << "linked controls resolve against the UI file's folder";
    EXPECT_NE(nullptr, dynamic_cast<CCQ7Menu*>(linkedButton->getParent())) << "a linked button gets its menu too";
    // The linked scene is 50 x 50 and the track's rectangle 100 x 100, so each axis gets 100 / 50
    // = 2.
    EXPECT_EQ(gfx::Vec2(2, 2), layer->getControlProperty("<btn>linked")->nativeScale);
    EXPECT_EQ(gfx::Vec2(2, 2), a->getNativeScale()) << "fitted from 50 x 50 to the 100 x 100 rectangle";
    EXPECT_EQ(gfx::Vec2(50, 50), a->getPosition());
    // One step of 0.1 s is short of the start value 500; the five further steps below bring the
    // time to 0.6 s and past it.
    gfx::test::stepFrame(0.1f);
    EXPECT_FALSE(a->isVisible()) << "delayed by its start time";
    EXPECT_TRUE(b->isVisible()) << "excluded from the time line";
    EXPECT_TRUE(c->isVisible()) << "start time 0";
    EXPECT_TRUE(b->aniIsPlaying());
    // A delayed sprite must not play while hidden, or the start of its animation would be lost
    // before anyone sees it.
    EXPECT_FALSE(a->aniIsPlaying());
    EXPECT_FALSE(linkedButton->isVisible());
    gfx::test::stepFrames(5, 0.1f);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(linkedButton->isVisible());
    EXPECT_TRUE(a->aniIsPlaying()) << "starts playing when shown";
}

// The alignment codes are characters, not numbers. '0' is centre on both axes, while '1' and '2'
// mean left and right horizontally but top and bottom vertically.
TEST_F(CCQ7UILayerTest, TextTracksMapAlignmentCodesAndStyle) {
    struct Row {
        char h, v;
        int align, vert;
    };
    const Row rows[] = {
        {'0', '1', CCQ7Font::kTextAlignment_Center, CCQ7Font::kVertAlignment_Top},
        {'1', '2', CCQ7Font::kTextAlignment_Left, CCQ7Font::kVertAlignment_Bottom},
        {'2', '0', CCQ7Font::kTextAlignment_Right, CCQ7Font::kVertAlignment_Center},
    };
    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
    auto& m = w.multiScene("m", 100);
    int i = 0;
    for (const Row& row : rows) {
        auto& t = m.track("<text>t" + std::to_string(i), 4);
        t.hasText = true;
        // Left 10, top 60, right 110 and bottom 20 give a layout of 100 x 40 centred at (60, 40).
        t.text.rect[0] = 10;
        t.text.rect[1] = 60;
        t.text.rect[2] = 110;
        t.text.rect[3] = 20;
        t.text.size = 24;
        t.text.hAlign = row.h;
        t.text.vAlign = row.v;
        // Outline and shadow are each set in a different row and row 0 has neither, so a mix-up
        // between the two flags shows.
        t.text.outline = (i == 1);
        t.text.outlineWidth = 2;
        t.text.shadow = (i == 2);
        t.text2 = "Hello";
        // The first row writes the option in the form that is recognised; the spaces around the
        // colon in the others make it count as absent.
        t.option = i == 0 ? "relativeScale:true" : "relativeScale : true";
        ++i;
    }
    const std::string path = tempFile("CCQ7UILayer_text.q7spr");
    ASSERT_TRUE(w.write(path));
    CCQ7UILayer* layer = CCQ7UILayer::simpleUI(path.c_str(), "m");
    ASSERT_NE(nullptr, layer);
    i = 0;
    for (const Row& row : rows) {
        const std::string name = "<text>t" + std::to_string(i);
        CCQ7Font* font = layer->getControlAsCCQ7Font(name.c_str());
        ASSERT_NE(nullptr, font) << name;
        EXPECT_EQ(row.align, font->getLayoutAlignment()) << name;
        EXPECT_EQ(row.vert, font->getVertAlignment()) << name;
        EXPECT_EQ(gfx::Size(100, 40), font->getLayoutSize()) << name;
        EXPECT_EQ(gfx::Vec2(60, 40), font->getPosition()) << name;
        EXPECT_EQ("Hello", std::string(font->getText().c_str())) << name;
        EXPECT_EQ(24.0f, font->getFontSize()) << name;
        EXPECT_EQ(i == 1, font->isOutlineEnabled()) << name;
        EXPECT_EQ(i == 2, font->isShadowEnabled()) << name;
        EXPECT_EQ(i == 0, font->getRelativeScale()) << name << ": only written without spaces";
        EXPECT_NE(nullptr, layer->getTextTrackData(layer->getControlProperty(name.c_str()))) << name;
        ++i;
    }
}

// These helpers are looser than CCQ7UIControl::getControlType: they find a tag in the middle of a
// string, so "a<x>b" splits into "<x>" and "b" and the leading text is dropped. An unclosed tag
// counts as plain name text.
TEST_F(CCQ7UILayerTest, GrammarTokensAndRelativeScaleOption) {
    struct TokenRow {
        const char* text;
        const char* type;
        const char* name;
    };
    const TokenRow tokens[] = {
        {"<btn>okBtn", "<btn>", "okBtn"}, {"<_text>title", "<_text>", "title"}, {"plain", "", "plain"},
        {"a<x>b", "<x>", "b"},            {"<open", "", "<open"},               {"", "", ""},
    };
    for (const TokenRow& row : tokens) {
        EXPECT_EQ(row.type, CCQ7UILayer::typeTokenFromString(row.text)) << row.text;
        EXPECT_EQ(row.name, CCQ7UILayer::nameTokenFromString(row.text)) << row.text;
    }
    struct ScaleRow {
        const char* text;
        bool relative;
    };
    // Line breaks are removed before the text is split, but spaces are kept and make the key
    // differ. The first well-formed relativeScale entry decides, so false followed by true is
    // false. An entry with a second colon is skipped and the next one decides. The value compares
    // with case.
    const ScaleRow scales[] = {
        {"relativeScale:true", true},
        {"a:1,relativeScale:true", true},
        {"relative\nScale:tr\r\nue", true},
        {"relativeScale : true", false},
        {"relativeScale:false,relativeScale:true", false},
        {"relativeScale:true:x,relativeScale:true", true},
        {"relativeScale:TRUE", false},
        {"", false},
    };
    for (const ScaleRow& row : scales) EXPECT_EQ(row.relative, CCQ7UILayer::scriptHaveRelativeScale(row.text)) << row.text;
}

// Loads add up: after the second call "c" joins "a" and "b" in policy 0 instead of replacing them.
// An exclusion beats a listing, so "b", which is in both lists, does not match. "All" stands for
// every name except the excluded ones.
TEST_F(CCQ7UILayerTest, MetaPolicies) {
    CCQ7UILayer::CMetaInfo meta;
    // Malformed text and a top-level value that is no object are both reported with false.
    EXPECT_FALSE(meta.load("[1,2]")) << "only an object is used";
    EXPECT_FALSE(meta.load("{broken"));
    EXPECT_TRUE(meta.load(R"({"timeline":{"tracknames":["a","b"],"exclude":["b"]}})"));
    EXPECT_TRUE(meta.load(R"({"timeline":{"tracknames":["c"]},"loopscene":{"tracknames":"All","exclude":["x"]}})"));
    struct Row {
        int policy;
        const char* name;
        bool match;
    };
    // Index 0 is the timeline policy and 1 the loop scene policy; 2 and -1 lie outside the range
    // and match nothing instead of failing.
    const Row rows[] = {
        {0, "a", true}, {0, "b", false}, {0, "c", true}, {0, "d", false},
        {1, "a", true}, {1, "x", false}, {2, "a", false}, {-1, "a", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.match, meta.matchPolicy(row.policy, row.name)) << row.policy << " " << row.name;
    }
    meta.clear();
    EXPECT_FALSE(meta.matchPolicy(1, "a"));
}

// A press and sendCommand share one dispatch. The command goes either to the target or to the
// layer's own onCommand, not to both, and it is the full track name with its tag.
TEST_F(CCQ7UILayerTest, PressDeliversTheFullTrackNameToOnCommandOrTheTarget) {
    ProbeUILayer* layer = buildMain();
    ASSERT_NE(nullptr, layer);
    gfx::test::stepFrame(0.016f);
    gfx::Node* ok = layer->getControl("<btn>okBtn");
    tap(1, middleOf(ok));
    ASSERT_EQ((std::vector<std::string>{"<btn>okBtn"}), layer->commands);
    EXPECT_EQ(ok, layer->senders[0]);
    EXPECT_TRUE(layer->handlers.empty()) << "command handlers are off in the base layer";

    Receiver receiver;
    // The cast gives the null member pointer a type. An object without a member to call must not
    // count as a target, or commands would be lost; here the command still arrives at onCommand.
    layer->setCommandTarget(&receiver, static_cast<void (Receiver::*)(gfx::Node*, void*)>(nullptr));
    EXPECT_FALSE(layer->hasCommandTarget());
    EXPECT_TRUE(layer->sendCommand("<btn>okBtn"));
    EXPECT_EQ(2u, layer->commands.size()) << "a target without member counts as none";

    layer->setCommandTarget(&receiver, &Receiver::onCommand);
    tap(2, middleOf(ok));
    EXPECT_EQ(2u, layer->commands.size());
    ASSERT_EQ((std::vector<std::string>{"<btn>okBtn"}), receiver.texts);
    EXPECT_EQ(ok, receiver.nodes[0]);

    // The result tells whether the control exists, not whether the command was delivered: an
    // unknown name gives false, while the disabled UI below still answers true and delivers
    // nothing.
    EXPECT_FALSE(layer->sendCommand("<btn>missing"));
    layer->enableUI(false);
    EXPECT_TRUE(layer->sendCommand("<btn>okBtn"));
    tap(3, middleOf(ok));
    EXPECT_EQ(1u, receiver.texts.size()) << "a disabled UI delivers nothing";
}

// With handlers enabled, the handler children of the pressed control are asked before onCommand or
// the target. The first call is left unclaimed and goes on; the second is claimed and stops there.
TEST_F(CCQ7UILayerTest, HandlerChildThatClaimsTheCommandEndsTheDispatch) {
    ProbeUILayer* layer = buildMain();
    ASSERT_NE(nullptr, layer);
    layer->enableCommandHandler(true);
    EXPECT_TRUE(layer->sendCommand("<btn>okBtn"));
    EXPECT_EQ((std::vector<std::string>{"<btn>okBtn|<_handler>h"}), layer->handlers);
    EXPECT_EQ(1u, layer->commands.size()) << "an unclaimed command goes on to onCommand";

    // Tells the probe which handler child should report the command as handled.
    layer->claim = "<_handler>h";
    Receiver receiver;
    layer->setCommandTarget(&receiver, &Receiver::onCommand);
    EXPECT_TRUE(layer->sendCommand("<btn>okBtn"));
    EXPECT_EQ(2u, layer->handlers.size());
    EXPECT_EQ(1u, layer->commands.size());
    EXPECT_TRUE(receiver.texts.empty()) << "a claimed command reaches neither onCommand nor the target";

    // Caps has no handler child, so the handler count stays at 2.
    EXPECT_TRUE(layer->sendCommand("<BTN>Caps"));
    EXPECT_EQ(2u, layer->handlers.size()) << "handlers of another control are not offered";
}

// A button named after a ".lua" or ".luac" file runs that file when a script engine is present.
// Names that lead out of the script folder, or that start with '/', run nothing and are not passed
// on to the target either.
TEST_F(CCQ7UILayerTest, ScriptCommandsRunOnlyFilesUnderTheScriptFolder) {
    testsupport::LuaScriptFolder folder("uilayer_scripts");
    for (const char* name : {"run.lua", "sub/ok.luac", "pre.lua"}) folder.write(name, std::string("ran('") + name + "')");
    folder.writeOutside("evil.lua", "ran('evil.lua')");
    Q7SprWriter w = mainWriter();
    // A reference to the multi-scene inside the writer, so the tracks added below end up in the
    // saved file.
    auto& m = w.multiScenes[0];
    const char* names[] = {"<btn>run.lua", "<btn>sub/ok.luac", "<btn>../evil.lua", "<btn>/abs.lua",
                           "<btn>sub/../../x.lua", "<btn>Script/toLuaScript/pre.lua"};
    for (const char* name : names) addSceneTrack(m, name, 0, 300, 10);
    const std::string path = tempFile("CCQ7UILayer_script.q7spr");
    ASSERT_TRUE(w.write(path));
    ProbeUILayer* layer = ProbeUILayer::build(path, "main");
    ASSERT_NE(nullptr, layer);
    Receiver receiver;
    layer->setCommandTarget(&receiver, &Receiver::onCommand);

    // At this point no engine exists: the name is delivered like any other command, and the
    // dispatch does not create a Lua state either.
    EXPECT_TRUE(layer->sendCommand("<btn>run.lua"));
    EXPECT_EQ(nullptr, CLua::getInstanceIfAny()) << "nothing ran";
    EXPECT_EQ((std::vector<std::string>{"<btn>run.lua"}), receiver.texts) << "no script engine: the target";

    // Defines the "ran" function that the script files call. From here on the ".lua" commands run
    // as files.
    ASSERT_TRUE(testsupport::LuaScriptFolder::run(testsupport::LuaScriptFolder::recorder({"ran"})));
    struct Row {
        const char* name;
        const char* ran;  // "" when refused
    };
    // A name that already carries the script folder's prefix is not prefixed twice:
    // "Script/toLuaScript/pre.lua" runs the same file as "pre.lua" would.
    const Row rows[] = {
        {"<btn>run.lua", "run.lua"},
        {"<btn>sub/ok.luac", "sub/ok.luac"},
        {"<btn>Script/toLuaScript/pre.lua", "pre.lua"},
        {"<btn>../evil.lua", ""},
        {"<btn>/abs.lua", ""},
        {"<btn>sub/../../x.lua", ""},
    };
    for (const Row& row : rows) {
        testsupport::LuaScriptFolder::clearCalls();
        receiver.texts.clear();
        EXPECT_TRUE(layer->sendCommand(row.name)) << row.name;
        // An empty name in the table means that no call at all is expected for that row.
        const std::vector<testsupport::LuaCall> expected =
            *row.ran ? std::vector<testsupport::LuaCall>{{"ran", {row.ran}}} : std::vector<testsupport::LuaCall>{};
        EXPECT_EQ(expected, testsupport::LuaScriptFolder::calls()) << row.name;
        EXPECT_TRUE(receiver.texts.empty()) << row.name << ": a script command never reaches the target";
    }
    testsupport::LuaScriptFolder::clearCalls();
    EXPECT_TRUE(layer->sendCommand("<btn>okBtn"));
    EXPECT_TRUE(testsupport::LuaScriptFolder::calls().empty());
    EXPECT_EQ(1u, receiver.texts.size()) << "other commands still reach the target";
}

// The swallowing area is the bound rectangle, (10, 10) to (390, 290). The point (395, 295) is
// therefore outside although it lies within the 400 x 300 scene bounds. The inside point (50, 250)
// is just above the Caps button, which ends at y 240, so no row triggers a command.
TEST_F(CCQ7UILayerTest, TouchesInsideAVisibleLayerAreSwallowedOthersPassThrough) {
    struct Row {
        const char* name;
        gfx::Vec2 point;
        bool parentVisible;
        bool prevent;
        bool reachesBelow;
    };
    const Row rows[] = {
        {"inside", gfx::Vec2(50, 250), true, true, false},
        {"outside the UI rectangle", gfx::Vec2(395, 295), true, true, true},
        {"far outside", gfx::Vec2(900, 600), true, true, true},
        {"inside with an invisible parent", gfx::Vec2(50, 250), false, true, true},
        {"inside without preventTouchInside", gfx::Vec2(50, 250), true, false, true},
    };
    int id = 10;
    for (const Row& row : rows) {
        // The engine is reset for each row so that layers of the previous row cannot take the
        // touch. The window size is set after the reset and before the new scene is made.
        gfx::test::resetEngine();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        BelowLayer* below = BelowLayer::create();
        below->setIsTouchEnabled(true);
        scene->addChild(below, 0);
        gfx::Node* holder = gfx::Node::create();
        scene->addChild(holder, 1);
        ProbeUILayer* layer = ProbeUILayer::build(file, "main");
        ASSERT_NE(nullptr, layer);
        holder->addChild(layer);
        // Visibility is switched on the parent, not on the layer, so the touch test has to look up
        // the chain of ancestors.
        holder->setVisible(row.parentVisible);
        layer->preventTouchInside(row.prevent);
        tap(++id, row.point);
        EXPECT_EQ(row.reachesBelow ? 1 : 0, below->began) << row.name;
        EXPECT_TRUE(layer->commands.empty()) << row.name;
    }
}

// The swallowing area must follow the root node, not the authored rectangle. After centring, the
// 380 x 280 UI reaches 190 to each side and 140 up and down from (640, 360).
TEST_F(CCQ7UILayerTest, TouchFollowsAMovedLayer) {
    BelowLayer* below = BelowLayer::create();
    below->setIsTouchEnabled(true);
    scene->addChild(below, 0);
    ProbeUILayer* layer = ProbeUILayer::build(file, "main");
    ASSERT_NE(nullptr, layer);
    scene->addChild(layer, 1);
    layer->adjustUINodeToCenter();  // the UI now spans (450, 220)..(830, 500) of the window
    tap(1, gfx::Vec2(50, 250));
    EXPECT_EQ(1, below->began) << "where the UI was authored no longer swallows";
    tap(2, gfx::Vec2(640, 360));
    // The count is still 1 from the first tap, so this second touch did not get through.
    EXPECT_EQ(1, below->began) << "where the UI is shown swallows";
}

// Ignoring touches stops the controls but not the layer: a press on the button gives no command
// and still does not reach the layer below. Switching the flag back restores the button.
TEST_F(CCQ7UILayerTest, IgnoredControlsTakeNoPressWhileTheLayerStillSwallows) {
    BelowLayer* below = BelowLayer::create();
    below->setIsTouchEnabled(true);
    scene->addChild(below, 0);
    ProbeUILayer* layer = ProbeUILayer::build(file, "main");
    ASSERT_NE(nullptr, layer);
    scene->addChild(layer, 1);
    gfx::Node* ok = layer->getControl("<btn>okBtn");
    layer->setTouchIgnoreForControl(true);
    tap(1, middleOf(ok));
    EXPECT_TRUE(layer->commands.empty());
    EXPECT_EQ(0, below->began);
    layer->setTouchIgnoreForControl(false);
    tap(2, middleOf(ok));
    EXPECT_EQ(1u, layer->commands.size());
}

// Stopping first brings the icon to zero actions, so the single action counted later must come
// from runTrackAction. That call takes the name of a multi-scene and fails for an unknown one.
TEST_F(CCQ7UILayerTest, TrackActionsReplayTracksOnSpriteControls) {
    ProbeUILayer* layer = buildMain();
    ASSERT_NE(nullptr, layer);
    CCQ7Sprite* icon = layer->getControlAsCCQ7Sprite("<scene>icon");
    ASSERT_NE(nullptr, icon);
    layer->stopAllTrackAction();
    EXPECT_EQ(0u, icon->getNumberOfRunningActions());
    EXPECT_FALSE(layer->runTrackAction("nope", true));
    EXPECT_TRUE(layer->runTrackAction("main", true));
    EXPECT_EQ(1u, icon->getNumberOfRunningActions()) << "the sprite control replays its track";
    EXPECT_EQ(0u, layer->getControl("<btn>okBtn")->getNumberOfRunningActions()) << "buttons are no sprites";
    // A single track's action is looked up by name or by index; an empty or unknown name gives
    // null, and index 6 is the icon's track.
    EXPECT_EQ(nullptr, layer->getTrackAction("", true));
    EXPECT_EQ(nullptr, layer->getTrackAction("missing", true));
    EXPECT_NE(nullptr, layer->getTrackAction(6, true));
}

// Outside code may take a control or an effect sprite out of the tree. The lists and lookups still
// refer to those nodes, so the layer must keep its own hold on them; otherwise the stop calls and
// the command below would use destroyed objects.
TEST_F(CCQ7UILayerTest, RemovedControlsStaySafeToReach) {
    ProbeUILayer* layer = buildMain();
    ASSERT_NE(nullptr, layer);
    gfx::Node* icon = layer->getControl("<scene>icon");
    icon->removeFromParentAndCleanup(true);
    layer->getEffectSprites()[0]->removeFromParentAndCleanup(true);
    gfx::test::stepFrame(0.016f);
    layer->stopAllTrackAction();
    layer->stopEffectSpriteAnimation();
    EXPECT_EQ(icon, layer->getControl("<scene>icon"));
    EXPECT_TRUE(layer->sendCommand("<scene>icon"));
    EXPECT_EQ((std::vector<std::string>{"<scene>icon"}), layer->commands);
}

// The smaller of the two priorities wins: -5 against 0 gives -5, 3 against 0 keeps 0, and -5
// against -9 keeps -9.
TEST_F(CCQ7UILayerTest, AttachedLayerTakesTheLowerPriorityOfItsFrameworkAncestor) {
    struct Row {
        int parent, own, expected;
    };
    const Row rows[] = {{-5, 0, -5}, {3, 0, 0}, {-5, -9, -9}};
    for (const Row& row : rows) {
        CCQ7Layer* holder = CCQ7Layer::create();
        // A plain node stands between the two layers, so the search has to go on past the direct
        // parent.
        gfx::Node* between = gfx::Node::create();
        holder->addChild(between);
        holder->setTouchPriority(row.parent);
        ProbeUILayer* layer = ProbeUILayer::build(file, "main");
        ASSERT_NE(nullptr, layer);
        layer->setTouchPriority(row.own);
        between->addChild(layer);
        // Called by hand, because the holder is not in a running scene here.
        layer->onAttachedToParent();
        EXPECT_EQ(row.expected, layer->getTouchPriority()) << row.parent << " " << row.own;
    }
}

// destroyUI reports to the on-destroy target and then either leaves its parent or, without one,
// drops a reference.
TEST_F(CCQ7UILayerTest, DestroyFiresTheTargetAndLeavesTheParentOrReleases) {
    Receiver receiver;
    ProbeUILayer* layer = buildMain();
    ASSERT_NE(nullptr, layer);
    layer->setOnDestroyTarget(&receiver, &Receiver::onDestroy);
    layer->destroyUI();
    EXPECT_EQ((std::vector<gfx::Node*>{layer}), receiver.destroyed);
    EXPECT_EQ(0u, scene->getChildrenCount());

    ProbeUILayer* loose = ProbeUILayer::build(file, "main");
    ASSERT_NE(nullptr, loose);
    // The extra references keep the object readable after destroyUI. The count goes from 1 for the
    // autorelease pool to 3, destroyUI makes it 2, the release below 1, and the pool drops the
    // last.
    loose->retain();
    loose->retain();
    const unsigned before = loose->getReferenceCount();
    loose->destroyUI();
    EXPECT_EQ(before - 1, loose->getReferenceCount()) << "without a parent the layer releases itself";
    loose->release();

    // A fresh layer destroyed before it is ever shown is left to the pool's drain (no double free).
    ProbeUILayer* unshown = ProbeUILayer::build(file, "main");
    ASSERT_NE(nullptr, unshown);
    unshown->destroyUI();
    // The one reference left belongs to the autorelease pool. Had destroyUI released it, the drain
    // on the next line would touch a deleted layer.
    EXPECT_EQ(1u, unshown->getReferenceCount());
    gfx::AutoreleasePool::getInstance()->clear();
}

}  // namespace
