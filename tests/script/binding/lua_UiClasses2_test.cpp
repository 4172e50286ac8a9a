// @file Tests of the binding of the resizable popup, the resizable and item-list balloons and the message box
// through the real Lua interpreter: every listed member is registered or named lacking, scripts construct them,
// call their statics on the class tables and drive the native objects on a shown lobby.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include "ListedMembers.h"
#include <tolua++.h>

#include "host/engine/EngineTestHooks.h"
#include "host/engine/LayerColor.h"
#include "script/CScriptMgr.h"
#include "script/binding/lua_Gfx2d.h"
#include "support/ProbeRecorder.h"
#include "tests/ui/MessageBoxFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ResizableBalloonByItem.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cMessageBox.h"
#include "ui/cResizableBalloon.h"
#include "ui/selfCloseNodes.h"

namespace {

/// The listed classes this package binds.
const std::set<std::string> kBound = {"CCQ7ResizablePopupEx", "cResizableBalloon", "CCQ7ResizableBalloonByItem",
                                      "cMessageBox"};

// The Lua chunks below spell this path out again, so a change here has to be made there too.
constexpr const char* kBalloonFile = "spr/balloon_lua.q7spr";

/// The message box fixture with a Lua state holding the binding and int64(n), and "spr/balloon_lua.q7spr":
/// "balloon", a 120 x 60 resizable balloon whose body text is (10, 10) 100 x 40; "buff", the same frame with
/// the item layer "<layer>body" (10, 10) 100 x 40; "row", a 100 x 20 row with a 10 high body text.
class UiClasses2BindingTest : public msgbox_test::MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        Q7SprWriter w;
        w.sheet(32, 16);
        // The cell runs from -60 to 60 and from -30 to 30, which is 120 x 60, the same size as the
        // bound of the balloons that use this frame.
        w.scene("frame", 500).cell(-60, -30, 60, 30, -1, 0).bound(0, {-60, -30}, {60, 30});
        w.scene("tail", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        // The two scenes differ in their body track alone: text for the balloon sized by its text,
        // a layer for the one that stacks rows.
        for (const char* name : {"balloon", "buff"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {120, 60});
            m.track("<bound>", 4).setScript("<bound>", 0, 60, 120, 0);
            msgbox_test::balloonFrameTracks(m);
            if (std::string(name) == "balloon") {
                // The corners (10, 50) and (110, 10) give a body of 100 x 40. The growth numbers
                // in the balloon test are measured from that size.
                utiltest::TextTrack(m, "<text>body", 10, 50, 110, 10);
            } else {
                utiltest::LayerTrack(m, "<layer>body", 10, 50, 110, 10);
            }
        }
        auto& row = w.multiScene("row", 1000);
        row.bound(0, {0, 0}, {100, 20});
        row.track("<bound>", 4).setScript("<bound>", 0, 20, 100, 0);
        // From 15 down to 5 the text is 10 high, inside a row that is 20 high; it is the row's
        // height that counts when rows are stacked.
        utiltest::TextTrack(row, "<text>body", 0, 15, 100, 5);
        ASSERT_TRUE(writeSpr(kBalloonFile, w));
        lua = std::make_unique<luatest::LuaState>(tolua_Gfx2d_open);
        ASSERT_EQ(lua->opened, 1);
    }
    void TearDown() override {
        // The Lua state goes first, while the list of self-closing nodes and the engine still
        // exist, because objects held by scripts may end with it. An item balloon takes itself off
        // that list when it is deleted.
        lua.reset();
        cSingleton<selfCloseNodes>::purgeSharedClass();
        MessageBoxFixture::TearDown();
    }
    std::string run(const std::string& chunk) { return lua->run(chunk); }
    /// A command name as the text the command handlers take.
    void command(const char* name, const char* text) {
        lua_pushstring(lua->L, text);
        lua_setglobal(lua->L, name);
    }

    std::unique_ptr<luatest::LuaState> lua;
};

}  // namespace

TEST_F(UiClasses2BindingTest, EveryListedMemberIsRegisteredOrNamedLacking) {
    ASSERT_EQ(run(luatest::kHasMember), "");
    // The helper knows nothing of this fixture, so it gets a function that runs its chunks in this
    // test's Lua state, where has() was defined just before.
    const luatest::ListedMemberCheck check =
        luatest::checkListedMembers("ui_classes", kBound, [this](const std::string& chunk) { return run(chunk); });
    EXPECT_EQ(check.registered, kBound) << "listed classes registered";
    // The count is exact, so a change to the listed members of these four classes has to be
    // followed here.
    EXPECT_EQ(check.checked, 118);
    EXPECT_EQ(check.missing, "") << "listed members neither registered nor named lacking";
    EXPECT_EQ(check.boundAfterAll, "") << "registered members still named lacking";
}

TEST_F(UiClasses2BindingTest, ClassesDeclaredInLaterPackagesAreKnownAsEveryBaseUpTheChain) {
    // A class takes its base's known bases when it is declared, so each base must be declared first. The boxes
    // only carry a type (nothing reads the addresses).
    const char* const rows[][2] = {
        {"CCQ7ResizablePopupEx", "CCQ7Popup"},           {"cResizableBalloon", "CCQ7ResizablePopup"},
        {"CCQ7ResizableBalloonByItem", "CCQ7ResizablePopupEx"}, {"cMessageBox", "CCQ7ResizablePopup"},
        {"cInputErrorPopup", "CCQ7ResizablePopup"},      {"cConnectionMessageBox", "CCQ7ResizablePopupEx"},
        {"cQ7ResizeblePopupLayer", "CCQ7ResizablePopup"}, {"jsonResizeblePopup", "CCQ7ResizablePopup"},
        {"cSimpleBalloon", "CCQ7ResizablePopupEx"},      {"cCharacterBuffBalloon", "cResizableBalloon"},
        {"cUserBuffBalloon", "CCQ7ResizablePopup"},      {"cCollectionBalloon", "CCQ7ResizablePopup"},
        {"cEasyModeMsgPopup", "CCQ7ResizablePopupEx"},
    };
    // Each row gets its own address. tolua++ remembers its boxes by address, so one shared slot
    // could bring back the box made for an earlier type.
    char slots[sizeof(rows) / sizeof(rows[0])];
    for (std::size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i) {
        SCOPED_TRACE(rows[i][0]);
        // A class that was not declared has no metatable under its name, and this pushes nil. The
        // value is popped before the assert, so a failure leaves nothing on the stack.
        luaL_getmetatable(lua->L, rows[i][0]);
        const bool registered = !lua_isnil(lua->L, -1);
        lua_pop(lua->L, 1);
        ASSERT_TRUE(registered);
        // The box holds the address of a char that is not an object of the class. Only its type
        // may be examined; calling a method on it would read foreign memory.
        tolua_pushusertype(lua->L, &slots[i], rows[i][0]);
        tolua_Error error;
        // tolua++ reads a base's place by an absolute index.
        EXPECT_TRUE(tolua_isusertype(lua->L, lua_gettop(lua->L), rows[i][1], 0, &error)) << "known as " << rows[i][1];
        // Popping the box leaves the stack as it was at the start of the row.
        lua_pop(lua->L, 1);
    }
}

TEST_F(UiClasses2BindingTest, ScriptsConstructEachClassInitialiseItAndEndIt) {
    // The deletable ones end with delete; the others are owned by Lua and collected.
    const char* const rows[][3] = {
        {"CCQ7ResizablePopupEx", "CCQ7ResizablePopupEx()",
         "assert(made:initWithMultiSceneOfFile('spr/pop_common.q7spr', 'CommonPopup1', true, 0))\n"
         "assert(made:getControlAsCCQ7FontEx('<text>body') ~= nil)"},
        {"cResizableBalloon", "cResizableBalloon:new_local()",
         "assert(made:initWithMultiSceneOfFile('spr/balloon_lua.q7spr', 'balloon', false, 0))"},
        {"CCQ7ResizableBalloonByItem", "CCQ7ResizableBalloonByItem:new()",
         "assert(made:init('spr/balloon_lua.q7spr', 'buff', 5, 3, 1))\n"
         "assert(not made:init('spr/balloon_lua.q7spr', 'missing', 5, 3, 1))\n"
         "made:delete()"},
        {"cMessageBox", "cMessageBox:new()",
         "made:InitMessageBox(1)\nassert(made:getType() == 1 and made:getBodyTextControl() ~= nil)\n"
         "made:delete()"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0]);
        // The variable is cleared and a collection forced within the same chunk, so an object
        // owned by Lua ends in its own row and an error while ending it shows up under that row's
        // trace.
        EXPECT_EQ(run(std::string("local made = ") + row[1] + "\nassert(tolua.type(made) == '" + row[0] + "')\n" +
                      row[2] + "\nmade = nil\ncollectgarbage()"),
                  "");
    }
    EXPECT_EQ(selfCloseNodes::sharedClass()->getCount(), 0u) << "the deleted item balloon unregistered itself";
}

TEST_F(UiClasses2BindingTest, ResizablePopupsOpenByNameOrIndexTakeTheirDimAndSayGoodbyeOnTime) {
    gfx::Color4B color(10, 20, 30, 40);
    lua->global("color", &color, "gfx::Color4B");
    // A popup can be asked for by scene name or by index, and both forms give the same class.
    // Index 99 is beyond the file's scenes and gives nil. A control of the wrong kind, such as the
    // body text asked for as an image number, gives nil as well.
    ASSERT_EQ(run("byName = CCQ7ResizablePopupEx:simplePopup('spr/pop_common.q7spr', 'CommonPopup1', true, 0)\n"
                  "byIndex = CCQ7ResizablePopupEx:simplePopup('spr/pop_common.q7spr', 1, true, 0)\n"
                  "assert(CCQ7ResizablePopupEx:simplePopup('spr/pop_common.q7spr', 99, true, 0) == nil)\n"
                  "assert(tolua.type(byName) == 'CCQ7ResizablePopupEx' and tolua.type(byIndex) == 'CCQ7ResizablePopupEx')\n"
                  "assert(byName:getControlAsCCQ7FontEx('<text>body') ~= nil)\n"
                  "assert(byName:getControlAsCCQ7FontEx('<text>none') == nil and byName:getControlAsImgNumber('<text>body') == nil)\n"
                  "assert(tolua.type(byName.__IControllerButtonList__) == 'IControllerButtonList')\n"
                  "assert(tolua.type(byName.__Interface_customBackground__) == 'Interface_customBackground')\n"
                  "byName:setIsKeypad_stopEnabled(false)\n"
                  "byName:setBgColor(color)"),
              "");
    auto* byName = lua->object<CCQ7ResizablePopupEx>("byName");
    auto* byIndex = lua->object<CCQ7ResizablePopupEx>("byIndex");
    ASSERT_NE(byName, nullptr);
    ASSERT_NE(byIndex, nullptr);
    EXPECT_EQ(byIndex->getMultiSceneName(), "CommonPopup1") << "multi-scene 1 of the file";
    EXPECT_FALSE(byName->getIsKeypad_stopEnabled());
    ASSERT_NE(byName->getBackColorLayer(), nullptr);
    EXPECT_EQ(byName->getBackColorLayer()->getColor(), gfx::Color3B(10, 20, 30));
    // The alpha of the colour, 40, becomes the opacity; the later fade starts from there.
    EXPECT_EQ(byName->getBackColorLayer()->getOpacity(), 40);
    // Both popups leave the lobby during the test and are still read afterwards, so these
    // references have to hold them.
    gfx::RefPtr<CCQ7ResizablePopupEx> keepName(byName), keepIndex(byIndex);
    lobby()->addChild(byName);
    lobby()->addChild(byIndex);

    // Removing the timer sets the remaining time to 0 but leaves the enabled flag on, so that flag
    // alone does not tell whether a popup will close itself.
    ASSERT_EQ(run("byName:setBgFadeOpacity(90)\n"
                  "byName:timeToSayGoodbye(1)\n"
                  "assert(byName:getTimeSayGoodByeEnabled() and byName:GetTimeToSayGoodbye() == 1)\n"
                  "byIndex:timeToSayGoodbye(3)\nbyIndex:RemoveTimeToSayGoodbye()\n"
                  "assert(byIndex:getTimeSayGoodByeEnabled() and byIndex:GetTimeToSayGoodbye() == 0)"),
              "");
    // After 0.5 s the fade to 90 is over, while the timer of 1 s still has half its time left, so
    // the popup must still be on the lobby.
    step(0.5f);
    EXPECT_EQ(byName->getBackColorLayer()->getOpacity(), 90) << "faded in 0.1 s";
    EXPECT_EQ(byName->getParent(), lobby());
    // The total is now 1.2 s, past the 1 s timer.
    step(0.7f);
    EXPECT_EQ(byName->getParent(), nullptr) << "said goodbye after 1 s";
    EXPECT_EQ(run("assert(byName:GetTimeToSayGoodbye() == 0)"), "");
    // With 4.2 s gone in all, the 3 s timer would have fired if it had not been removed.
    step(3.0f);
    EXPECT_EQ(byIndex->getParent(), lobby()) << "the cancelled timer keeps it";
    EXPECT_EQ(run("byIndex:callbackSayGoodbye(0)"), "");
    EXPECT_EQ(byIndex->getParent(), nullptr) << "the callback removes it at once";
    EXPECT_FALSE(byIndex->getIsClosingPopup()) << "without the close animation";
}

TEST_F(UiClasses2BindingTest, MessageBoxesAreShownFromTheClassTableCarryTheirFieldsAndAnswerCommands) {
    // The send boxes need a known friend: id 77 gives a box that names Mina, while id 99, which
    // was not added here, gives nil.
    ASSERT_NE(addFriend(77, "Mina"), nullptr);
    gfx::Node* parent = gfx::Node::create();
    lobby()->addChild(parent);
    lua->global("parent", parent, "gfx::Node");
    // The button name is set as a global before the chunks that pass it to the command handlers.
    command("noBtn", "<btn>noBtn");
    CScriptMgr scripts;

    // The ids and scores are wrapped by int64(), and the target id comes back as the type __int64
    // and not as a plain Lua number. ShowMessageBox is called with and without a parent, and
    // ShowMessageBoxError with a code and with a text, so each form has to be picked by its
    // arguments.
    ASSERT_EQ(run("shown = cMessageBox:ShowMessageBox(1, 'k_body', 'k_title')\n"
                  "assert(shown:getType() == 1)\n"
                  "shown:setTargetID(int64(77))\nshown:setScore(int64(9))\nshown:setResultType(4)\n"
                  "shown:setImagePath('pic.png')\nshown:setGiftName('rose')\nshown:setisMatchsceneChange(true)\n"
                  "assert(shown:getImagePath() == 'pic.png' and shown:getGiftName() == 'rose')\n"
                  "assert(shown:getResultType() == 4 and shown:getisMatchsceneChange())\n"
                  "assert(tolua.type(shown:getTargetID()) == '__int64')\n"
                  "shown:SetBtnText('s1726', 's1725')\n"
                  "onParent = cMessageBox:ShowMessageBox(0, 'k_body', 'k_title', parent)\n"
                  "byCode = cMessageBox:ShowMessageBoxError(12345)\n"
                  "byText = cMessageBox:ShowMessageBoxError('k_body', nil)\n"
                  "unadded = cMessageBox:CreateMultiMessageBox(0, 'k_body', 'k_tail', 'k_title')\n"
                  "contents = cMessageBox:ShowMessageBoxContentsOpen('k_tail', 'k_body')\n"
                  "assert(tolua.type(contents) == 'CCQ7PopupEx')\n"
                  "heart = cMessageBox:ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_SPOINT, int64(77), int64(5), 'note')\n"
                  "revive = cMessageBox:ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_REVIVE_GIFT, int64(77), 'gift')\n"
                  "assert(heart:getImagePath() == 'note' and heart:getResultType() == PLOKA_SEND_TYPE_SPOINT)\n"
                  "assert(revive:getGiftName() == 'gift' and revive:getResultType() == PLOKA_SEND_TYPE_REVIVE_GIFT)\n"
                  "assert(cMessageBox:ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_SPOINT, int64(99), int64(0), '') == nil)\n"
                  "assert(cMessageBox:ShowPlokaSendMessageBox(PLOKA_SEND_TYPE_GIFT, int64(77), '') == nil)\n"
                  "assert(cMessageBox:ShowMoveCubeInventoryNotAddChild() ~= nil)\n"
                  "shown:OnCommand(nil, noBtn)"),
              "");
    auto* shown = lua->object<cMessageBox>("shown");
    ASSERT_NE(shown, nullptr);
    // Without a parent argument the box lands on the popups node; the form with a parent is
    // checked further down.
    EXPECT_EQ(shown->getParent(), popups());
    EXPECT_EQ(shown->getTag(), 499);
    EXPECT_EQ(shown->getTargetID(), 77);
    EXPECT_EQ(shown->getScore(), 9);
    // SetBtnText was given the key s1726, and the control shows the text found for it.
    EXPECT_EQ(shown->getControlAsCCQ7Font("<_text>yesBtnText")->getText(), "Yes");
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>noBtn"})) << "the default handler";
    // The "no" command reaches the default handler and also starts closing the box. The object is
    // still there to be read because no time has been stepped.
    EXPECT_TRUE(shown->getIsClosingPopup());

    auto* onParent = lua->object<cMessageBox>("onParent");
    ASSERT_NE(onParent, nullptr);
    EXPECT_EQ(onParent->getParent(), parent) << "the form with a parent";
    // The box given a parent and the one made from a text share this z-order, while the one made
    // from a code stays at 0.
    EXPECT_EQ(onParent->getLocalZOrder(), 0x40000000);
    auto* byCode = lua->object<cMessageBox>("byCode");
    auto* byText = lua->object<cMessageBox>("byText");
    ASSERT_NE(byCode, nullptr);
    ASSERT_NE(byText, nullptr);
    EXPECT_EQ(byCode->getLocalZOrder(), 0) << "the result-code form: the layer's default z-order";
    EXPECT_EQ(byText->getLocalZOrder(), 0x40000000);
    // Here k_body is looked up and becomes "the body"; the contents box further down shows the
    // same key unchanged.
    EXPECT_EQ(byText->getBodyText(), "the body");
    auto* unadded = lua->object<cMessageBox>("unadded");
    ASSERT_NE(unadded, nullptr);
    // CreateMultiMessageBox builds a box and leaves adding it to the caller.
    EXPECT_EQ(unadded->getParent(), nullptr);
    auto* contents = lua->object<CCQ7PopupEx>("contents");
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->getControlAsCCQ7Font("<text>text1")->getText(), "k_body") << "shown as it stands";
    auto* heart = lua->object<cMessageBox>("heart");
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->getTargetID(), 77);
    // The 5 passed as the third argument of the send call ends up as the box's score, and the note
    // as its image path.
    EXPECT_EQ(heart->getScore(), 5);
    EXPECT_EQ(heart->getBodyText(), "A heart for Mina?");

    // The statics of the named boxes answer on the class table.
    ASSERT_EQ(run("developing = cMessageBox:showMessageDeveloping()\n"
                  "made = cMessageBox:node()\nmade:InitMessageBox(0)\n"
                  "assert(cMessageBox:ShowMessageBoxTimeLineResult(true) == nil)\n"
                  "heart:OnCommandPlokaSendMessageBox(nil, noBtn)"),
              "");
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "mg1089");
    auto* made = lua->object<cMessageBox>("made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getMultiSceneName(), "CommonPopup0");
    EXPECT_TRUE(heart->getIsClosingPopup()) << "no closes the send box";
}

TEST_F(UiClasses2BindingTest, BalloonsGrowPlaceThemselvesAndReachTheirBalloonInterface) {
    // The body asks for 140 x 70 where the file has 100 x 40, so the balloon has to grow by 40 x
    // 30.
    gfx::Size body(140, 70);
    lua->global("body", &body, "gfx::Size");
    gfx::Node* parent = gfx::Node::create();
    lobby()->addChild(parent);
    lua->global("parent", parent, "gfx::Node");
    // The sizes are read before and after the resize: getResizedSize is the growth, 0 x 0 at
    // first, while getOriUIRect must stay at the size in the file. The balloon is then shown
    // through its further base, which checks that Lua passes that base's own address.
    ASSERT_EQ(run("balloon = cResizableBalloon:create()\n"
                  "assert(balloon:initWithMultiSceneOfFile('spr/balloon_lua.q7spr', 'balloon', false, 0))\n"
                  "original = balloon:getOriUIRect()\n"
                  "before = balloon:getResizedSize()\n"
                  "balloon:resizeByBodyTextContentSize(body)\n"
                  "grown = balloon:getResizedSize()\n"
                  "originalAfter = balloon:getOriUIRect()\n"
                  "balloon:setTextAndResize(Q7String('short'), nil)\n"
                  "balloon:setResizeDiretion(7)\nballoon:setTailDirection(1)\nballoon:arrangeBalloon()\n"
                  "balloon.__cBalloonInterface__:showToNode(parent, 7)\n"
                  "balloon:SetAutoCloseTime(1)"),
              "");
    auto* balloon = lua->object<cResizableBalloon>("balloon");
    ASSERT_NE(balloon, nullptr);
    // The balloon closes itself during the step below and its parent is read afterwards, so it has
    // to be held here.
    gfx::RefPtr<cResizableBalloon> keep(balloon);
    EXPECT_EQ(*lua->object<gfx::Rect>("original"), gfx::Rect(0, 0, 120, 60)) << "the authored UI rectangle";
    EXPECT_EQ(*lua->object<gfx::Size>("before"), gfx::Size(0, 0));
    EXPECT_EQ(*lua->object<gfx::Size>("grown"), gfx::Size(40, 30)) << "the body's growth over 100 x 40";
    EXPECT_EQ(*lua->object<gfx::Rect>("originalAfter"), gfx::Rect(0, 0, 120, 60)) << "still the authored one";
    EXPECT_EQ(balloon->getBodyText(), "short");
    EXPECT_EQ(balloon->getResizeDirection(), 7);
    EXPECT_EQ(balloon->getTailDirection(), 1);
    EXPECT_EQ(balloon->getParent(), parent) << "shown through the further base";
    // The tag is the 7 given to showToNode; the resize direction above happens to be 7 too, but
    // was set by a separate call.
    EXPECT_EQ(balloon->getTag(), 7);
    EXPECT_EQ(balloon->getLocalZOrder(), 120);
    // The step is longer than the 1 s timer, which leaves time for the closing to finish before
    // the parent is read.
    step(3.0f);
    EXPECT_EQ(balloon->getParent(), nullptr) << "closed by itself after 1 s";

    // The item balloon: rows from C++, stacked and placed by the script.
    std::vector<gfx::RefPtr<CCQ7UILayerEx>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.emplace_back(CCQ7UILayerEx::simpleUI(kBalloonFile, "row"));
        ASSERT_NE(rows.back().get(), nullptr);
        // The rows are handed over as gfx::Node, so the pointer is cast to that type first; Lua
        // keeps just the address and the name.
        lua->global(("row" + std::to_string(i)).c_str(), static_cast<gfx::Node*>(rows.back().get()), "gfx::Node");
    }
    gfx::Node* control = gfx::Node::create();
    control->setContentSize(gfx::Size(40, 20));
    control->setPosition(gfx::Vec2(600, 300));
    lobby()->addChild(control);
    lua->global("control", control, "gfx::Node");
    gfx::Vec2 offset(0, 0);
    lua->global("offset", &offset, "gfx::Vec2");
    // The nil child must be ignored, which the row count of 3 confirms. The width of 150 is 50
    // more than the body's 100, and a height growth of 45 over 40 makes 85, of which the three
    // rows take 60.
    ASSERT_EQ(run("item = CCQ7ResizableBalloonByItem:new()\n"
                  "assert(item:init('spr/balloon_lua.q7spr', 'buff', 5, 3, 1))\n"
                  "item:insertChild(row0, nil)\nitem:insertChild(row1, nil)\nitem:insertChild(row2, nil)\n"
                  "item:insertChild(nil, 'ignored')\n"
                  "item:resizeByLayer(5, 150)\n"
                  "itemGrown = item:getResizedSize()\n"
                  "item:setPositionByControl(control, offset, nil, true)"),
              "");
    auto* item = lua->object<CCQ7ResizableBalloonByItem>("item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getRowCount(), 3u);
    EXPECT_EQ(*lua->object<gfx::Size>("itemGrown"), gfx::Size(50, 45)) << "three 20 high rows, the gap and 5";
    EXPECT_EQ(rows[0]->getParent(), item->getItemLayer());
    // setPositionByControl does more than place the balloon: it also adds it to the current scene,
    // so the script needs no call of its own for that.
    EXPECT_EQ(item->getParent(), lobby()) << "on the current scene";
    EXPECT_EQ(item->getLocalZOrder(), 0x10000000);
    // Being on this list is part of being shown, and it must end before the object is gone.
    EXPECT_TRUE(selfCloseNodes::sharedClass()->contains(item));
    EXPECT_EQ(run("item:onKeyReleased(6, nil)"), "");
    step(3.0f);
    EXPECT_EQ(item->getParent(), nullptr) << "Back closes it";
    // The balloon came from new(), so the script still has to delete it once it has left the
    // scene. The global is cleared so that no script can reach the dead object.
    EXPECT_EQ(run("item:delete()\nitem = nil"), "");

    // A touch inside closes another one and then runs the script's callback once.
    ASSERT_EQ(run("touched = CCQ7ResizableBalloonByItem:new()\n"
                  "assert(touched:init('spr/balloon_lua.q7spr', 'buff', 5, 3, 1))\n"
                  "insideCalls = 0\n"
                  "touched:setInSideTouchCallBack(function() insideCalls = insideCalls + 1 end)\n"
                  "touched:setPositionByControl(control, offset, nil, true)"),
              "");
    auto* touched = lua->object<CCQ7ResizableBalloonByItem>("touched");
    ASSERT_NE(touched, nullptr);
    step(0.3f);
    const gfx::Rect& rect = touched->getUIRect();
    // The rectangle is in the UI node's own coordinates while touches are given in world
    // coordinates, so its centre is converted before it is used.
    const gfx::Vec2 inside = touched->getUINode()->convertToWorldSpace(
        gfx::Vec2(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2));
    gfx::test::touchBeginAt(1, inside);
    gfx::test::touchEndAt(1, inside);
    EXPECT_TRUE(touched->getIsClosingPopup());
    EXPECT_EQ(lua->eval("insideCalls"), "1");
    // The balloon is already closing, so a second touch at the same place must not run the
    // callback again.
    gfx::test::touchBeginAt(2, inside);
    gfx::test::touchEndAt(2, inside);
    EXPECT_EQ(lua->eval("insideCalls"), "1") << "once";
    step(3.0f);
    // The test stops here if the balloon still has a parent, since deleting it then would leave
    // that parent with a pointer to a dead node.
    ASSERT_EQ(touched->getParent(), nullptr);
    EXPECT_EQ(run("touched:delete()\ntouched = nil"), "");
}
