// @file Tests of the scene's game-controller navigation: the configuration file, its groups, stepping and pressing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DPADConfigWriter.h"
#include "UILayerFixture.h"
#include "core/SceneManagerTestSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/LayerColor.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Json.h"
#include "host/render/Q7Log.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_TopUI.h"
#include "support/ScopedTempDir.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/DPADController_JSON.h"
#include "ui/cUiPopupLayer.h"

namespace {

using dpadconfig::Group;
using dpadconfig::str;
using scenemgr_test::SceneManagerFixture;

/// A controller whose own buttons are named nodes of the test.
class TestController : public DPADController_JSON {
public:
    // Every lookup is recorded before the map is searched, so a miss shows up in `mainLookups`
    // too. An unknown name gives null, which a test uses to stand for a control that does not
    // resolve.
    gfx::Node* _getMainUIButtonNode(const char* name) override {
        mainLookups.push_back(name);
        auto it = buttons.find(name);
        return it == buttons.end() ? nullptr : it->second;
    }
    int marks = 0;
    // Counts the call and still runs the base version, so a test can compare `marks` with the
    // squares that really appear on the popup layer.
    void onDPADSelectedMark() override {
        ++marks;
        DPADController_JSON::onDPADSelectedMark();
    }
    std::map<std::string, gfx::Node*> buttons;
    std::vector<std::string> mainLookups;
};

/// A 100 x 40 menu item of the button file at (x, y) under the parent.
CCQ7MenuItemSprite* button(const std::string& file, gfx::Node* parent, float x, float y) {
    // The anchor at (0, 0) makes (x, y) the corner of the item, so its centre lies at (x + 50, y +
    // 20); the expected press points below rest on this. The null check is an EXPECT with an
    // explicit return because ASSERT macros only work in functions returning void.
    CCQ7MenuItemSprite* item =
        CCQ7MenuItemSprite::itemWithSceneOfFile(file.c_str(), "okScene", nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(item, nullptr);
    if (!item) return nullptr;
    item->setAnchorPoint(gfx::Vec2(0, 0));
    item->setPosition(gfx::Vec2(x, y));
    parent->addChild(item);
    return item;
}

// Feeds file contents to the loader through a real file. The scrambler key is static state, so it
// is set before each test and cleared after it.
class DPADConfigTest : public ::testing::Test {
protected:
    void SetUp() override { dpadconfig::useKey(); }
    void TearDown() override { cUtil::ClearScrambleKey(); }

    // Replaces the one test file with these exact bytes and loads it. Binary mode and the explicit
    // size keep NUL bytes and line ends as given. Groups from earlier calls stay in the
    // controller, so clear it first when a count matters.
    bool load(const std::string& content) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
        return controller.load_DPADConfig(path.c_str());
    }

    // `dir` must stay declared ahead of `path`, whose initializer calls it; members are
    // initialized in declaration order.
    testsupport::ScopedTempDir dir{"dpad"};
    std::string path = dir.file("dpad.json");
    TestController controller;
};

TEST_F(DPADConfigTest, AScrambledFileGivesItsGroupsWithTheirKeysAndEnableFlags) {
    Group keys;
    keys.name = "keys";
    keys.enable = "true";
    // Items are written as they stand, so the bare 7 becomes a JSON number between two strings. Of
    // the four key names below, "Q" is the unknown one, which leaves two prev commands (kind 2)
    // followed by one next command (kind 3).
    keys.items = {str("<btn>a"), "7", str("<btn>b")};
    keys.prev = {"L", "!L1"};
    keys.next = {"R", "Q"};
    std::vector<Group> groups = dpadconfig::sampleGroups();
    groups.insert(groups.begin(), keys);
    ASSERT_TRUE(load(dpadconfig::scrambled(dpadconfig::json(groups))));

    ASSERT_EQ(controller.getDPADGroups().size(), 3u);
    DPADGroup* first = controller.getDPADGroups()[0];
    EXPECT_EQ(first->getName(), "keys");
    EXPECT_TRUE(first->isDPADCommandEnable()) << "enable true";
    EXPECT_EQ(first->getControlNames(), (std::vector<std::string>{"<btn>a", "<btn>b"})) << "non-strings skipped";
    const std::vector<_DPADControlCommand>& commands = first->getCommands();
    ASSERT_EQ(commands.size(), 3u) << "an unknown key name is dropped";
    EXPECT_EQ(commands[0].kind, 2);
    EXPECT_EQ(commands[0].keyCode, 1012);
    EXPECT_EQ(commands[1].kind, 2);
    EXPECT_EQ(commands[1].keyCode, 1015);
    EXPECT_EQ(commands[2].kind, 3);
    EXPECT_EQ(commands[2].keyCode, 1013);
    EXPECT_TRUE(controller.getDPADInterfaceByName("menu")->isDPADCommandEnable()) << "enable 1";
    EXPECT_FALSE(controller.getDPADInterfaceByName("bar")->isDPADCommandEnable()) << "no enable: built, off";
    EXPECT_EQ(controller.getDPADInterfaceByName("bar")->getSelectedIndex(), -1);
    EXPECT_EQ(controller.getDPADInterfaceByName("none"), nullptr);

    // This only switches the groups off; they stay in the list. The next load therefore adds its
    // two to the three already there, giving five, with "menu" and "bar" present twice.
    controller.clear_DPADEnableInterface();
    EXPECT_FALSE(controller.getDPADInterfaceByName("menu")->isDPADCommandEnable());
    ASSERT_TRUE(load(dpadconfig::scrambled(dpadconfig::json(dpadconfig::sampleGroups()))));
    EXPECT_EQ(controller.getDPADGroups().size(), 5u) << "a second file appends";
    controller.clear_DPADConfig();
    EXPECT_TRUE(controller.getDPADGroups().empty());
}

TEST_F(DPADConfigTest, InvalidGroupsAreSkipped) {
    // Each variant starts from the valid "menu" group and changes one part, so a skipped group can
    // only be due to that part.
    Group noItem = dpadconfig::sampleGroups()[0];
    noItem.hasItem = false;
    Group noButton = dpadconfig::sampleGroups()[0];
    noButton.hasButton = false;
    Group noKeys = dpadconfig::sampleGroups()[0];
    // With both lists left out, "button" is still written, as an empty object. This differs from
    // `noButton`, where the member itself is absent.
    noKeys.hasPrev = noKeys.hasNext = false;
    Group emptyItems = dpadconfig::sampleGroups()[0];
    emptyItems.items.clear();
    Group onlyPrev = dpadconfig::sampleGroups()[0];
    onlyPrev.name = "prev only";
    onlyPrev.hasNext = false;
    // Skipping a group does not fail the load: five go in, four are dropped and the result is
    // still true. One of the two key lists is enough to keep a group.
    ASSERT_TRUE(load(dpadconfig::scrambled(dpadconfig::json({noItem, noButton, noKeys, emptyItems, onlyPrev}))));
    ASSERT_EQ(controller.getDPADGroups().size(), 1u);
    EXPECT_EQ(controller.getDPADGroups()[0]->getName(), "prev only");
}

TEST_F(DPADConfigTest, TheFileIsReadUpTo8191BytesWithOrWithoutAByteOrderMark) {
    // A name long enough for a plain text of 6141 bytes, which scrambles to exactly 8191 bytes.
    Group big = dpadconfig::sampleGroups()[0];
    // The JSON with the short name takes 112 bytes, so 6029 letters are appended to reach 6141.
    // Each letter adds exactly one byte because `str` only puts quotes around the text. The two
    // size asserts guard this sum if the sample group or the writer changes.
    const size_t base = dpadconfig::json({big}).size();
    big.name += std::string(6141 - base, 'n');
    const std::string plain = dpadconfig::json({big});
    ASSERT_EQ(plain.size(), 6141u);
    const std::string file = dpadconfig::scrambled(plain);
    ASSERT_EQ(file.size(), 8191u);

    // The second row adds a single byte to the first, so only the length separates success from
    // refusal. Success means that the text parsed, not that groups were found: a file without
    // "groups" loads with none. The NUL row passes its length, 8, explicitly, since a string built
    // from the bare literal would end at the NUL and be empty.
    const struct {
        const char* name;
        std::string content;
        bool loads;
        size_t groups;
    } rows[] = {
        {"exactly 8191 bytes", file, true, 1},
        {"8192 bytes", file + "\n", false, 0},
        {"byte-order mark and scrambled",
         dpadconfig::withBom(dpadconfig::scrambled(dpadconfig::json(dpadconfig::sampleGroups()))), true, 2},
        {"byte-order mark and plain", dpadconfig::withBom(dpadconfig::json(dpadconfig::sampleGroups())), true, 2},
        {"plain", dpadconfig::json(dpadconfig::sampleGroups()), true, 2},
        {"no groups member", dpadconfig::scrambled("{\"other\":1}"), true, 0},
        {"empty", "", false, 0},
        {"only the byte-order mark", "\xEF\xBB\xBF", false, 0},
        {"scrambled non-JSON", dpadconfig::scrambled("groups: none"), false, 0},
        {"text after a NUL is not read", dpadconfig::json(dpadconfig::sampleGroups()) + std::string("\0garbage", 8),
         true, 2},
    };
    for (const auto& row : rows) {
        // Loading appends, so without this the groups of earlier rows would be counted again.
        controller.clear_DPADConfig();
        // Set to true before each load so that the check after it shows a loader that leaves the
        // notice switched off, on failing rows as well.
        Q7FileUtils::SetIsPopupNotify(true);
        EXPECT_EQ(load(row.content), row.loads) << row.name;
        EXPECT_EQ(controller.getDPADGroups().size(), row.groups) << row.name;
        EXPECT_TRUE(Q7FileUtils::GetIsPopupNotify()) << "the missing-file notice is restored: " << row.name;
    }
}

TEST_F(DPADConfigTest, AMissingFileFailsSilently) {
    Q7FileUtils::SetIsPopupNotify(true);
    // Capture starts before both calls, so the single check on `Stop` covers the absent file and
    // the null path together.
    Q7LogCapture::Start();
    EXPECT_FALSE(controller.load_DPADConfig(dir.file("none.json").c_str()));
    EXPECT_FALSE(controller.load_DPADConfig(nullptr));
    EXPECT_TRUE(Q7LogCapture::Stop().empty()) << "no notice, no log";
    EXPECT_TRUE(Q7FileUtils::GetIsPopupNotify());
}

TEST(DPADUtilTest, KeyNamesOfTheConfiguration) {
    // A code of -1 marks a name that must be refused, in which case `keyCode` is expected to
    // become -1 as well. Names are case-sensitive, and the shoulder names need their "!": "!L1"
    // gives 1015 while "L1" is refused.
    const struct {
        const char* name;
        int code;
    } rows[] = {
        {"A", 1004},   {"B", 1005},   {"X", 1007},   {"Y", 1008},   {"U", 1010}, {"D", 1011}, {"L", 1012},
        {"R", 1013},   {"!L1", 1015}, {"!R1", 1016}, {"!L2", 1017}, {"!R2", 1018},
        {"L1", -1},    {"a", -1},     {"C", -1},     {"", -1},
    };
    for (const auto& row : rows) {
        _DPADControlCommand command;
        // Preset to a value that can be recognised afterwards, to show that the conversion leaves
        // `kind` alone on success and on failure.
        command.kind = 3;
        EXPECT_EQ(DPAD_UTIL::convertStringToControlCommand(row.name, command), row.code != -1) << row.name;
        EXPECT_EQ(command.keyCode, row.code) << row.name;
        EXPECT_EQ(command.kind, 3) << "the kind is the caller's";
    }
}

// Drives key codes through a controller in a live lobby scene and observes the selected index, the
// shared press point and the squares on the popup layer.
class DPADNavigationTest : public SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        registerRecording({SCENE_LOBBY});
        showScene(SCENE_LOBBY);
        popups = manager->getCurScene()->getPopupLayer();
        ASSERT_NE(popups, nullptr);
        holder = gfx::Node::create();
        manager->getCurScene()->addChild(holder);
        ASSERT_TRUE(buttonAndPanelWriter().write(sprFile));
        // `lastTouch` is static and outlives the controller, so it is reset here and again in
        // `TearDown`; a point left by one test would otherwise let the next one press A without a
        // selection.
        DPADController_JSON::lastTouch = {};
    }
    void TearDown() override {
        DPADController_JSON::lastTouch = {};
        // The bar manager is a singleton that a test may have bound to the current scene, so it is
        // purged before the base class tears down.
        cSingleton<cGNBManager>::purgeSharedClass();
        SceneManagerFixture::TearDown();
    }

    /// A group "g" of the names, enabled, prev "L", next "R", resolved through the controller.
    DPADGroup* group(const std::vector<std::string>& names) {
        // Fill `controller.buttons` before calling this, because the names are resolved here and
        // one that is not found is left out. The JSON tree is deleted before the group is used, so
        // the group must not keep pointers into it. A second call adds another "g" unless the
        // configuration is cleared first.
        Group g;
        g.name = "g";
        g.enable = "1";
        for (const std::string& name : names) g.items.push_back(str(name));
        g.prev = {"L"};
        g.next = {"R"};
        cJSON* root = Q7JSON_Parse(dpadconfig::json({g}).c_str());
        controller.DPADInterface_makeGroup(Q7JSON_GetObjectItem(root, "groups"));
        Q7JSON_Delete(root);
        controller.updateDPADButtonList();
        return controller.getDPADInterfaceByName("g");
    }
    /// The colour layers on the popup layer with that side length.
    std::vector<gfx::LayerColor*> squares(float side) const {
        // The side length tells the two kinds of square apart: 12 for a selection mark, 6 for a
        // synthetic touch. Both are exact as floats, so `==` is reliable. The list is a snapshot;
        // fetch it again after stepping frames, since marks are removed with time.
        std::vector<gfx::LayerColor*> found;
        for (gfx::Node* child : popups->getChildren()) {
            auto* layer = dynamic_cast<gfx::LayerColor*>(child);
            if (layer && layer->getContentSize().width == side) found.push_back(layer);
        }
        return found;
    }

    // The leading `::` is required: inside the class, plain `button` finds this member, which
    // hides the free function.
    CCQ7MenuItemSprite* button(gfx::Node* parent, float x, float y) { return ::button(sprFile, parent, x, y); }

    testsupport::ScopedTempDir dir{"dpadnav"};
    std::string sprFile = dir.file("buttons.q7spr");
    TestController controller;
    cUiPopupLayer* popups = nullptr;
    gfx::Node* holder = nullptr;
};

TEST_F(DPADNavigationTest, StepsSkipDisabledButtonsAndWrapRound) {
    controller.buttons["b0"] = button(holder, 0, 0);
    CCQ7MenuItemSprite* b1 = button(holder, 200, 0);
    b1->setEnabled(false);
    controller.buttons["b1"] = b1;
    controller.buttons["b2"] = button(holder, 400, 0);
    DPADGroup* g = group({"b0", "b1", "b2"});
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getButtonCount(), 3u);

    // Code 1013 is key "R", bound to next, and 1012 is "L", bound to prev. The selection runs from
    // -1 to 0, to 2, round to 0, and back to 2.
    EXPECT_TRUE(controller.OnDPADCommand(1013, 0.0f));
    EXPECT_EQ(g->getSelectedIndex(), 0) << "next from nothing takes the first";
    EXPECT_TRUE(controller.OnDPADCommand(1013, 0.0f));
    EXPECT_EQ(g->getSelectedIndex(), 2) << "the disabled b1 is skipped";
    // The press point is the centre of b2: 400 + 50 and 0 + 20.
    EXPECT_FLOAT_EQ(DPADController_JSON::lastTouch.x, 450.0f);
    EXPECT_FLOAT_EQ(DPADController_JSON::lastTouch.y, 20.0f);
    EXPECT_TRUE(controller.OnDPADCommand(1013, 0.0f));
    EXPECT_EQ(g->getSelectedIndex(), 0) << "wraps to the first";
    EXPECT_TRUE(controller.OnDPADCommand(1012, 0.0f));
    EXPECT_EQ(g->getSelectedIndex(), 2) << "prev from b0 takes b2";
    EXPECT_EQ(controller.marks, 4);
    // No frame has been stepped since the first key, so the marks of all four steps are still
    // there. The six frames below add up to 1.2 s, just past their lifetime.
    ASSERT_EQ(squares(12.0f).size(), 4u) << "a mark at each step";
    EXPECT_EQ(squares(12.0f)[0]->getLocalZOrder(), 100);
    gfx::test::stepFrames(6, 0.2f);
    EXPECT_TRUE(squares(12.0f).empty()) << "marks go after 1 s";

    // From nothing selected, prev takes the last button.
    controller.clear_DPADConfig();
    DPADGroup* again = group({"b0", "b1", "b2"});
    EXPECT_TRUE(controller.OnDPADCommand(1012, 0.0f));
    EXPECT_EQ(again->getSelectedIndex(), 2);
}

TEST_F(DPADNavigationTest, AGroupWithoutSelectableButtonsTakesTheKeyButSetsNoPressPoint) {
    CCQ7MenuItemSprite* hidden = button(holder, 0, 0);
    hidden->setVisible(false);
    CCQ7MenuItemSprite* disabled = button(holder, 200, 0);
    disabled->setEnabled(false);
    controller.buttons["hidden"] = hidden;
    controller.buttons["disabled"] = disabled;
    // A bare node resolves and counts as a button, but it is not a menu item and cannot be
    // selected.
    controller.buttons["plain"] = gfx::Node::create();
    DPADGroup* g = group({"hidden", "missing", "disabled", "plain"});
    ASSERT_EQ(g->getButtonCount(), 3u) << "a name that does not resolve is left out";
    EXPECT_TRUE(controller.OnDPADCommand(1013, 0.0f));
    EXPECT_FALSE(DPADController_JSON::lastTouch.valid);
    // Starting from -1, the search tries 0, 1 and 2, then gives up where it stands. The index thus
    // rests on a button that was not accepted, and only `lastTouch.valid` tells that nothing was
    // selected.
    EXPECT_EQ(g->getSelectedIndex(), 2) << "one pass of the three buttons";
    EXPECT_TRUE(squares(12.0f).empty()) << "no press point, no mark";
}

TEST_F(DPADNavigationTest, WithASelectionAndEveryButtonDisabledTheSearchEndsAtTheSelection) {
    controller.buttons["b0"] = button(holder, 0, 0);
    controller.buttons["b1"] = button(holder, 200, 0);
    controller.buttons["b2"] = button(holder, 400, 0);
    DPADGroup* g = group({"b0", "b1", "b2"});
    ASSERT_TRUE(controller.OnDPADCommand(1013, 0.0f));
    ASSERT_TRUE(controller.OnDPADCommand(1013, 0.0f));
    ASSERT_EQ(g->getSelectedIndex(), 1);
    // The two steps above left a valid press point; it is cleared so that the later check speaks
    // only of the failed search.
    DPADController_JSON::lastTouch = {};
    for (const char* name : {"b0", "b1", "b2"}) static_cast<CCQ7MenuItemSprite*>(controller.buttons[name])->setEnabled(false);
    // Going back from 1, the search tries 0, then 2, then 1 itself, and ends there.
    EXPECT_TRUE(controller.OnDPADCommand(1012, 0.0f)) << "the key is handled";
    EXPECT_EQ(g->getSelectedIndex(), 1) << "every button tried once, the selection tried last";
    EXPECT_FALSE(DPADController_JSON::lastTouch.valid);
    // A selected index of 1 is not enough for A (1004); without a valid press point the key is not
    // taken.
    EXPECT_FALSE(controller.OnDPADCommand(1004, 0.0f)) << "nothing to press";
}

TEST_F(DPADNavigationTest, KeysOfNoGroupOrDisabledGroupsAreNotTaken) {
    controller.buttons["b0"] = button(holder, 0, 0);
    DPADGroup* g = group({"b0"});
    // Code 1010 is key "U", while the group binds only "L" and "R".
    EXPECT_FALSE(controller.OnDPADCommand(1010, 0.0f)) << "no binding";
    g->setEnabled(false);
    EXPECT_FALSE(controller.OnDPADCommand(1013, 0.0f)) << "disabled";
    EXPECT_EQ(controller.marks, 0);
    EXPECT_FALSE(controller.OnDPADCommand(1004, 0.0f)) << "A without a selection";
}

TEST_F(DPADNavigationTest, APressesTheSelectedButtonOnceByASyntheticTouchAtItsCentre) {
    controller.buttons["b0"] = button(holder, 300, 100);
    group({"b0"});
    ASSERT_TRUE(controller.OnDPADCommand(1013, 0.0f));
    // Shows that selecting alone makes no touch, so the two squares found later come from the A
    // key.
    EXPECT_TRUE(squares(6.0f).empty());
    EXPECT_TRUE(controller.OnDPADCommand(1004, 0.0f));
    const std::vector<gfx::LayerColor*> touches = squares(6.0f);
    ASSERT_EQ(touches.size(), 2u) << "the touch begins and ends";
    EXPECT_FLOAT_EQ(touches[0]->getPosition().x, 350.0f);
    EXPECT_FLOAT_EQ(touches[0]->getPosition().y, 120.0f);
    // The press uses up the point, which is why the second A is refused although the group still
    // exists.
    EXPECT_FALSE(DPADController_JSON::lastTouch.valid);
    EXPECT_FALSE(controller.OnDPADCommand(1004, 0.0f)) << "pressed once";
}

TEST_F(DPADNavigationTest, NamesOfTheNavigationBarsGoToTheBars) {
    cGNB_TopUI* top = cGNB_TopUI::create();
    manager->getCurScene()->addChild(top, 0, cGNBManager::kTopUITag);
    CCQ7MenuItemSprite* shop = button(top, 10, 10);
    // The name carries no "@TOPGNB_", since that prefix only chooses the bar and the rest is
    // looked up inside it.
    shop->setName("<btn>shop");
    EXPECT_EQ(controller.GetControlNodeByDPADJSON("@TOPGNB_<btn>shop"), nullptr) << "no bar manager yet";
    cSingleton<cGNBManager>::sharedClass()->init(manager->getCurScene(), true, false);
    EXPECT_EQ(controller.GetControlNodeByDPADJSON("@TOPGNB_<btn>shop"), shop);
    EXPECT_EQ(controller.GetControlNodeByDPADJSON("@TOPGNB_<btn>none"), nullptr);
    EXPECT_EQ(controller.GetControlNodeByDPADJSON("@BOTTOMGNB_<btn>play"), nullptr);
    EXPECT_TRUE(controller.mainLookups.empty()) << "bar names never reach the scene";
    // The node is not needed, and the lookup returns null here. The call proves that an unprefixed
    // name is recorded, which gives the empty list above its meaning.
    controller.GetControlNodeByDPADJSON("<btn>own");
    EXPECT_EQ(controller.mainLookups, (std::vector<std::string>{"<btn>own"}));
}

}  // namespace
