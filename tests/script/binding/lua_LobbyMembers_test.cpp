// @file Tests of the lobby, room, collection and event members bound late, driven from Lua: the factory steps
// that a second call leaves alone, the event page's notice, the reward cell's index, the left menu's and the
// banner's enter and exit, the landmark state, the term popup's reward ids and the map roll's refused slots.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "NodeBindingFixture.h"
#include <tolua++.h>

#include "data/ClientLobbyRecords.h"
#include "data/cRoom.h"
#include "lobby/cLobbyLeftMenu.h"
#include "platform/cViewPlayerCodePopup.h"
#include "progress/ScrollEventBanner.h"
#include "progress/cAttendanceEvent.h"
#include "progress/cCumulativeLoginTimePopup.h"
#include "progress/cLandmarkCollectionObject.h"
#include "progress/cLobbyEventTimeoutBox.h"
#include "room/cMapSelectLayer.h"
#include "room/cPlayBar.h"
#include "script/binding/lua_Gfx2d.h"

namespace {

/// The nodes' fixture with one-scene layouts of the play bar, the map roll, the player code popup, the landmark
/// object and the reward cell.
class LobbyMembersBindingTest : public luatest::NodeBindingTest {
protected:
    // The base fixture is set up first, then the layouts are written under its directory. The
    // assertion inside the loop leaves only this method when a file can't be written, and gtest
    // then skips the test body, so no test runs on half a set of layouts.
    void SetUp() override {
        NodeBindingTest::SetUp();
        std::filesystem::create_directories(dir.file("spr"));
        for (const auto& [file, scenes] :
             {std::pair<const char*, std::vector<const char*>>{"SelectChannel.q7spr", {"SelectChannel", "MapRoll_Main"}},
              {"find_friend.q7spr", {"PlayerCode"}},
              {"achievements.q7spr", {"btn_blank"}},
              {"lobby_bg_infor.q7spr", {"rewardtime_scene"}}}) {
            // A fresh writer for each file keeps the scenes apart: SelectChannel.q7spr ends up
            // with two scenes and the other three files with one each.
            Q7SprWriter w;
            w.sheet(8, 8);
            for (const char* scene : scenes) w.multiScene(scene, 1000);
            ASSERT_TRUE(w.write(dir.file(std::string("spr/") + file)));
        }
        // Layouts are asked for by relative names such as "spr/SelectChannel.q7spr", so the
        // directory above "spr" is the one to add, closed by a slash.
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 0, 0);
    }
};

}  // namespace

// Each object comes from its factory, already built, and is then handed to a script that calls
// init once more. The state noted before the script has to be found unchanged after it, although
// init still answers true.
TEST_F(LobbyMembersBindingTest, ASecondInitFromAScriptBuildsNothingAgain) {
    gfx::RefPtr<cPlayBar> bar(cPlayBar::create());
    gfx::RefPtr<cViewPlayerCodePopup> code(cViewPlayerCodePopup::node(Q7String("AB12")));
    gfx::RefPtr<cMapSelectLayer> roll(cMapSelectLayer::create(-1, nullptr));
    ASSERT_TRUE(bar && code && roll);
    setGlobal("bar", bar.get(), "cPlayBar");
    setGlobal("code", code.get(), "cViewPlayerCodePopup");
    setGlobal("roll", roll.get(), "cMapSelectLayer");
    const size_t barChildren = bar->getChildrenCount();
    const size_t codeChildren = code->getChildrenCount();
    // This flag is a marker: the check after the script takes a value other than false as proof
    // that the build ran again. It has to be set after the factory's build and before the script.
    bar->setDisableCommandTouch(false);
    // A failed Lua assert comes back as error text, so "" means that the whole chunk ran. The roll
    // was built with -1 and is offered 5 here, and the touch and command handlers are called with
    // nil for their arguments.
    ASSERT_EQ(run("assert(bar:init() == true)\nassert(code:init() == true)\nassert(roll:init(5, nil) == true)\n"
                  "bar:onTouchMoved(nil, nil)\nbar:onTouchEnded(nil, nil)\n"
                  "bar:viewMulitIrestricted()\nbar:viewStagerestricted()\nbar:viewMultiTeamresticted()\n"
                  "code:OnCommand(nil, nil)"),
              "");
    EXPECT_EQ(barChildren, bar->getChildrenCount());
    EXPECT_FALSE(bar->getDisableCommandTouch()) << "the bar's build did not run again";
    EXPECT_EQ(codeChildren, code->getChildrenCount());
    EXPECT_EQ(code->getCode(), "AB12");
    EXPECT_EQ(roll->getRecommendMapKind(), -1) << "the roll keeps the recommendation of its build";
}

// The arguments after the layout are the slot, the map kind and a flag. A refused call shows
// itself by leaving the room's selected map kind as it was.
TEST_F(LobbyMembersBindingTest, TheMapRollRefusesSlotsAndMapKindsOutsideItsRange) {
    gfx::RefPtr<cMapSelectLayer> roll(cMapSelectLayer::create(-1, nullptr));
    gfx::RefPtr<CCQ7UILayerEx> ui(CCQ7UILayerEx::simpleUI("spr/SelectChannel.q7spr", "SelectChannel"));
    ASSERT_TRUE(roll && ui);
    setGlobal("roll", roll.get(), "cMapSelectLayer");
    setGlobal("ui", ui.get(), "CCQ7UILayerEx");
    cRoom* room = cSingleton<cRoom>::sharedClass();
    // A known starting value that no row passes as its slot: if a refused call stored its slot, 9,
    // -1 or 4 would replace the 2.
    room->setSelectMapKind(2, false);
    // The rows share one room and run in order. Two have a slot out of range and two a map kind
    // out of range, 3 and 0, so the selection stays 2. The last is accepted and moves it to slot
    // 4, so it must stay last, or the refused rows would find 4 instead of 2.
    const struct {
        const char* call;
        int selected;
    } rows[] = {
        {"roll:updateMapInfo(ui, 9, 1, false)", 2},
        {"roll:updateMapInfo(ui, -1, 1, false)", 2},
        {"roll:updateMapInfo(ui, 4, 3, false)", 2},
        {"roll:updateMapInfo(ui, 4, 0, false)", 2},
        {"roll:updateMapInfo(nil, 4, 1, true)", 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.call);
        ASSERT_EQ(run(row.call), "");
        EXPECT_EQ(room->getSelectMapKind(), row.selected);
    }
    EXPECT_TRUE(ui->isVisible()) << "a master's side slot stays shown";
    // The accepted row above passed nil for the layout, so it could hide nothing. This call passes
    // the real one with map kind 2 and the flag set, which is what turns it invisible.
    ASSERT_EQ(run("roll:updateMapInfo(ui, 4, 2, true)"), "");
    EXPECT_FALSE(ui->isVisible()) << "a guest's side slot is hidden";
}

// The parts are independent of one another and share only the Lua state and the scene. Records and
// the size are given to Lua by address, so these locals have to outlive the chunks that use them.
TEST_F(LobbyMembersBindingTest, ScriptsReachTheEventPagesTheBoxTheCellAndTheMenus) {
    _NOTICE_INFO first{};
    first.NOTICE_SEQ = 7;
    _NOTICE_INFO second{};
    second.NOTICE_SEQ = 8;
    gfx::Size size(120, 40);
    gfx::RefPtr<ScrollEventNode> page(ScrollEventNode::create(first, size));
    ASSERT_TRUE(page);
    // Counted after create has built the page, so a second Init that added its picture again would
    // raise the number.
    const size_t pictures = page->getChildrenCount();
    setGlobal("page", page.get(), "ScrollEventNode");
    setGlobal("second", &second, "NOTICE_INFO");
    setGlobal("size", &size, "gfx::Size");
    ASSERT_EQ(run("assert(page:Init(second, size) == true)"), "");
    // Copied to a local first, because EXPECT_EQ takes its arguments by reference and would
    // otherwise bind to the record's own field.
    const int64_t seq = page->GetInfo().NOTICE_SEQ;
    EXPECT_EQ(seq, 7) << "the page keeps its notice";
    EXPECT_EQ(page->getChildrenCount(), pictures) << "no second picture";

    _CumulativeLoginTime row{};
    row.index = 12;
    gfx::RefPtr<cCumulativeEventRewardWidget> cell(cCumulativeEventRewardWidget::create(row));
    ASSERT_TRUE(cell);
    setGlobal("cell", cell.get(), "cCumulativeEventRewardWidget");
    EXPECT_EQ(luatest::evalText(L, "cell:getRewardIndex()"), "12");

    // The box is left a Lua global on purpose: the next line fetches it from C++ by that name,
    // which a Lua local would not allow.
    ASSERT_EQ(run("box = cLobbyEventTimeoutBox:node()\nassert(box)\nbox:resize()"), "");
    EXPECT_EQ(global<cLobbyEventTimeoutBox>("box")->getText(), "");

    gfx::RefPtr<ScrollEventBanner> banner(ScrollEventBanner::node());
    gfx::RefPtr<cLobbyLeftMenu> menu(new cLobbyLeftMenu());
    // The pointer holds a reference of its own, so the one that came with new is given back here.
    // Done before the pointer had taken hold, this would destroy the menu; left out, the menu
    // would never be freed.
    menu->release();
    ASSERT_TRUE(banner && menu);
    // Joining the scene is what sets the banner running. The menu is never added to a parent, so
    // its running state below comes from the script's onEnter and onExit alone.
    scene->addChild(banner.get());
    setGlobal("banner", banner.get(), "ScrollEventBanner");
    setGlobal("menu", menu.get(), "cLobbyLeftMenu");
    ASSERT_TRUE(banner->isRunning());
    ASSERT_EQ(run("banner:onExit()\nmenu:onEnter()"), "");
    EXPECT_FALSE(banner->isRunning());
    EXPECT_TRUE(menu->isRunning());
    ASSERT_EQ(run("menu:onExit()"), "");
    EXPECT_FALSE(menu->isRunning());
    // The script's onExit left the banner in the scene but not running. Entering again pairs that
    // exit, so the removal starts from a running node, as it would after a plain addChild.
    banner->onEnter();
    banner->removeFromParent();
}

TEST_F(LobbyMembersBindingTest, TheLandmarkStateAndTheTermRewardIdsKeepWhatScriptsSet) {
    gfx::RefPtr<cTermAttendanceEvent> term(cTermAttendanceEvent::node());
    ASSERT_TRUE(term);
    setGlobal("term", term.get(), "cTermAttendanceEvent");
    // Index 6 is the seventh and last place of the zero-based list. It is read back in Lua and
    // then in C++, which shows that the script wrote to the native array and not to a copy; the
    // effect calls in between must leave it alone.
    ASSERT_EQ(run("term.m_iItemIDList[6] = 501\nassert(term.m_iItemIDList[6] == 501)\n"
                  "term:playStampingEffect()\nterm:endplayStampEffect()"),
              "");
    EXPECT_EQ(term->m_iItemIDList[6], 501);
    // One place further must raise a Lua error, so here a non-empty result is the success.
    EXPECT_NE(run("term.m_iItemIDList[7] = 1"), "") << "past the seventh day";

    gfx::RefPtr<cLandmarkCollectionObject> landmark(create_func<cLandmarkCollectionObject>::create(1, 2, 0));
    ASSERT_TRUE(landmark);
    setGlobal("landmark", landmark.get(), "cLandmarkCollectionObject");
    ASSERT_EQ(run("landmark:setState(2)"), "");
    EXPECT_EQ(landmark->getState(), 2);
}

TEST_F(LobbyMembersBindingTest, TheCollectionHandlersTakeAScriptsTextWithinItsLength) {
    // A Lua text reaches the handler as far as its first zero byte: a script's text is read, never past it.
    ASSERT_EQ(run("scene = cCollectionAchievementScene:node()\nassert(scene)\n"
                  "for _, f in ipairs({'OnReceiveUserAchievementLandmarkList', 'OnReceiveAchievementLandmarkBoxComplete',\n"
                  "    'OnReceiveAchievementLandmarkSetState', 'OnAchievementLandmarkNoticeDone',\n"
                  "    'OnReceiveCharacterCollectionList', 'OnReceiveCharacterCollectionSet',\n"
                  "    'OnReceiveCharacterCollectionBuff'}) do\n"
                  "  scene[f](scene, string.rep('\\255', 20))\n  scene[f](scene, '')\n  scene[f](scene, nil)\nend"),
              "");
}
