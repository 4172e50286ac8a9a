// @file Tests of the generated binding of the profile widget, user-info popup, statistics tab and game history
// through the real Lua interpreter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}
#include <tolua++.h>

#include "LuaBindingFixture.h"
#include "lobby/ProfileFixture.h"
#include "lobby/cPlayerStatInfoTab.h"
#include "ui/cProfileScene.h"
#include "lobby/cUserInfoPopup.h"
#include "net/MsgWireRecords.h"
#include "script/binding/lua_Gfx2d.h"
#include "text/cUtil.h"

namespace {

using luatest::LuaState;

// Joins the profile fixture, with its UI file, character and modifiers, to a Lua state. The state
// is a member here, so it is destroyed before the members of ProfileFixture, and Lua's last
// collection runs while those still exist.
class UserInfoBindingTest : public profiletest::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Q7SprWriter w = buttonAndPanelWriter();
        // Both scenes get the same bounds and an exit button, which the popup test later presses
        // by its name '<btn>exit'.
        for (const char* name : {"infopop1_N", "stat_pop"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {400, 300});
            m.track("<bound>", 4).setScript("<bound>", 0, 300, 400, 0);
            addSceneTrack(m, "<btn>exit", 0, 0, 0);
        }
        ASSERT_TRUE(writeSpr("spr/info_pop.q7spr", w));
        addCharacter(profiletest::kCharacterType, 10, {{0, 0}, {10, 100}}, {});
        setModifiers({-1, 0, 1});
        // The state was opened when the fixture was constructed. This check stops a test at once
        // if the binding failed to open, before its scripts fail with less clear errors.
        ASSERT_EQ(lua.opened, 1);
    }
    LuaState lua{tolua_Gfx2d_open};
};

}  // namespace

// Reads and writes a native history record from Lua: flags as booleans, array elements by index, a
// name held in a fixed buffer, and 64-bit members that scripts see as references.
TEST(UserInfoBinding, HistoryFieldsArraysAndAliasing64BitValues) {
    LuaState lua{tolua_Gfx2d_open};
    // The braces set every field to zero, so a later non-zero value in an untouched field, such as
    // the second nickname, would reveal a write past its neighbour.
    GameResultsHistory record{};
    // Each byte is different, so a copy that loses or reorders bytes can't pass by chance.
    record.index = 0x0102030405060708LL;
    record.score[3] = 1234;
    std::strcpy(record.nickName[0], "Ann");
    record.bankrupt[3] = 1;
    record.win = 1;
    record.teamFlag = 2;
    record.finishType = 3;
    record.mapKind = 4;
    record.seedType = 5;
    record.gradeShieldLeftCount = 6;
    record.snsType[3] = 9;
    lua.global("h", &record, "GameResultsHistory");
    // tolua finds user values by address, and the first member shares the record's address.
    // Reading h.win again after h.index shows that h has kept its own type. The final assignment
    // gives 100 characters to a name that keeps 64.
    ASSERT_EQ(lua.run("assert(h.win == true and h.teamFlag == 2 and h.finishType == 3 and h.mapKind == 4)\n"
                      "assert(h.seedType == 5 and h.gradeShieldLeftCount == 6 and h.nickName == 'Ann')\n"
                      "assert(h.bankrupt[3] == true and h.bankrupt[0] == false and h.snsType[3] == 9)\n"
                      "key = h.index\n"
                      "assert(tolua.type(key) == '__int64')\n"
                      "assert(h.win, 'reading the first member leaves the record usable')\n"
                      "h.gameEndDate = key\n"
                      "h.myWeekRankScore = 77\n"
                      "h.userUID[2] = h.score[3]\n"
                      "h.snsType[1] = 4\n"
                      "h.bankrupt[0] = true\n"
                      "h.win = false\n"
                      "h.nickName = string.rep('x', 100)"),
              "");
    EXPECT_EQ(static_cast<int64_t>(record.gameEndDate), 0x0102030405060708LL) << "the 8 bytes are copied";
    EXPECT_EQ(static_cast<int64_t>(record.myWeekRankScore), 77) << "a Lua number is taken too";
    EXPECT_EQ(static_cast<int64_t>(record.userUID[2]), 1234);
    EXPECT_EQ(static_cast<int32_t>(record.snsType[1]), 4);
    EXPECT_EQ(record.bankrupt[0], 1);
    EXPECT_EQ(record.win, 0);
    EXPECT_EQ(std::string(record.nickName[0]), std::string(64, 'x')) << "cut to its buffer";
    EXPECT_EQ(record.nickName[1][0], '\0') << "the next nickname is untouched";

    // key was read from h.index earlier and still refers to that field. Changing the field
    // natively changes key, so addGold[0] gets 555 and not the number index held when key was
    // read.
    record.index = 555;
    ASSERT_EQ(lua.run("h.addGold[0] = key"), "");
    EXPECT_EQ(static_cast<int64_t>(record.addGold[0]), 555) << "a read 64-bit member aliases it";

    // An index one past the end or below zero must be an error in Lua, for reads and writes alike,
    // because the memory there belongs to other fields.
    for (const char* outside : {"local x = h.score[4]", "h.userUID[3] = 1", "local x = h.snsType[-1]"})
        EXPECT_NE(lua.run(outside), "") << outside;
    EXPECT_EQ(static_cast<int64_t>(record.score[3]), 1234);
}

TEST_F(UserInfoBindingTest, PopupConstantsStaticsAndCommandsReachTheNativePopup) {
    ASSERT_EQ(lua.run("assert(cUserInfoPopup.POPUP_MY_INFO == 0 and cUserInfoPopup.POPUP_USER_INFO == 1)\n"
                      "assert(cUserInfoPopup.POPUP_AI_INFO == 2 and cUserInfoPopup.VIEW_ABILLITY == 0)\n"
                      "assert(cUserInfoPopup.VIEW_STAT == 1 and cUserInfoPopup.VIEW_WEEKLY == 2)\n"
                      "assert(cUserInfoPopup.VIEW_TOTAL == 3 and cUserInfoPopup.eBalloonType_NationRank == 0)\n"
                      "assert(cUserInfoPopup.eBalloonType_NationPlayer == 1 and cUserInfoPopup.eBalloonType_NationName == 2)\n"
                      "assert(cUserInfoPopup.eBalloonType_ClanBenefit == 3 and cUserInfoPopup.eBalloonType_BuffOff == 4)"),
              "");
    _USER_POP_INFO info;
    // Registered without the leading underscore of the C++ type; the name given here must be the
    // one the binding knows.
    lua.global("info", &info, "USER_POP_INFO");
    info.photoURL = "old";
    ASSERT_EQ(lua.run("assert(info.stUserDetailInfo ~= nil and info.photoURL == 'old')\n"
                      "info.requestTime = 1234567\n"
                      "info.currentRank = 9\n"
                      "info.photoURL = 'pic'"),
              "");
    EXPECT_EQ(info.requestTime, 1234567);
    EXPECT_EQ(info.currentRank, 9);
    EXPECT_EQ(info.photoURL, "pic");
    ASSERT_EQ(lua.run("info:clear()"), "");
    EXPECT_EQ(info.currentRank, 0);
    // Set after info:clear() so that the id shown by the popup comes from this line.
    info.stUserDetailInfo.userUID = 77;
    // Covers both ways to own a popup: the one from new is deleted by the script, while the one
    // made by calling the class belongs to Lua. Dropping it and forcing a collection runs its
    // destructor inside this test.
    ASSERT_EQ(lua.run("assert(cUserInfoPopup:node(false) ~= nil)\n"
                      "cUserInfoPopup:showWihtUserInfo(info)\n"
                      "cUserInfoPopup:updateGreting()\n"
                      "cUserInfoPopup:updateHistoryInfo()\n"
                      "cUserInfoPopup:updateBottomButton(false)\n"
                      "assert(cUserInfoPopup:showWihtAiInfo(int64(88)) == nil, 'not in the lobby')\n"
                      "local made = cUserInfoPopup:new()\n"
                      "assert(made:init(false), 'a constructed popup loads its page')\n"
                      "made:delete()\n"
                      "local owned = cUserInfoPopup()\n"
                      "owned = nil\n"
                      "collectgarbage()"),
              "");
    cUserInfoPopup* open = cUserInfoPopup::get();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getInfo().stUserDetailInfo.userUID, 77);
    EXPECT_EQ(open->getType(), eInfoPopupType_Other);
    lua.global("open", open, "cUserInfoPopup");
    ASSERT_EQ(lua.run("open:onCommand(nil, '<btn>exit')"), "");
    // The popup is looked up again only after the pending work has settled, so closing needn't
    // finish within the command itself.
    settle();
    EXPECT_EQ(cUserInfoPopup::get(), nullptr) << "the exit command closed it";
    // The dot call passes nil as the object itself. The binding must answer with a Lua error
    // instead of calling the method on a null pointer.
    EXPECT_NE(lua.run("cUserInfoPopup.onCommand(nil, nil, '<btn>exit')"), "") << "a nil popup is an error";
}

TEST_F(UserInfoBindingTest, StatTabSumsTheRecordGivenFromLua) {
    USERINFO record = user(77, "Other");
    _FRIEND_INFO empty{};
    lua.global("u", &record, "USERINFO");
    lua.global("f", &empty, "_FRIEND_INFO");  // the record's bound name
    // The user record is handed over at creation and again in updateUserData, yet the total
    // checked below equals the card's value once. Adding without a reset would double it.
    ASSERT_EQ(lua.run("tab = cPlayerStatInfoTab:createWithUserInfo(u)\n"
                      "assert(tab ~= nil and type(tab.init) == 'function')\n"
                      "tab:updateUserData(u)\n"
                      "tab:onCommand(nil, '<btn>none')\n"
                      "other = cPlayerStatInfoTab:createWithFriendInfo(f)\n"
                      "assert(cPlayerStatInfoTab:node() ~= nil)"),
              "");
    // The expected total comes from the same card through cUtil, so the test doesn't depend on a
    // fixed number. The value must be above 0, or the match with the tab would prove nothing.
    int32_t card[13] = {};
    ASSERT_TRUE(cUtil::GetCardAbillityForOtherUser(card, profiletest::kCardItem, 3));
    ASSERT_GT(card[1], 0);
    auto* tab = lua.object<cPlayerStatInfoTab>("tab");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getTotal(1), card[1]);
    auto* other = lua.object<cPlayerStatInfoTab>("other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getTotal(1), 0) << "no card";
    // The tab held the card's value until now, so a total of 0 after an empty friend record shows
    // that the sums are replaced, not added to.
    ASSERT_EQ(lua.run("tab:updateFriendData(f)"), "");
    EXPECT_EQ(tab->getTotal(1), 0) << "the totals start again";
}

TEST_F(UserInfoBindingTest, ProfileWidgetIsBuiltAndSizedFromLua) {
    USERINFO record = user(77, "Other");
    gfx::Size target(100, 100);
    GameResultsHistory history{};
    history.userUID[0] = profiletest::kOwnUid;
    lua.global("u", &record, "USERINFO");
    lua.global("size", &target, "gfx::Size");  // the type the signatures spell
    lua.global("h", &history, "GameResultsHistory");
    // A user id is given once as a member read from the history record and once as a value made by
    // int64; both must be accepted. The class mark is hidden before the widget is filled and has
    // to stay hidden.
    ASSERT_EQ(lua.run("card = cProfileScene:node()\n"
                      "card:initWithItemInfo(" + std::to_string(profiletest::kCardItem) + ", 3)\n"
                      "card:updateSize(size, true)\n"
                      "user = cProfileScene:node()\n"
                      "user:hideClassInfo()\n"
                      "user:initWithUserInfo(u)\n"
                      "own = cProfileScene:node()\n"
                      "own:initWithUserUID(h.userUID[0])\n"
                      "made = cProfileScene:node()\n"
                      "made:initWithUserUID(int64(" + std::to_string(profiletest::kOwnUid) + "))"),
              "");
    auto* card = lua.object<cProfileScene>("card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getCardItemId(), profiletest::kCardItem);
    // The scale is the smaller of 100/200 and 100/100, so 0.5. The height becomes 50, and half of
    // the 50 left over puts the widget at y = 25.
    EXPECT_FLOAT_EQ(card->getScaleX(), 0.5f) << "200 x 100 into 100 x 100, ratio kept";
    EXPECT_EQ(card->getPosition(), gfx::Vec2(0, 25));
    auto* user = lua.object<cProfileScene>("user");
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->isClassMarkHidden());
    EXPECT_EQ(user->getUserUid(), 77);
    for (const char* name : {"own", "made"}) {
        auto* own = lua.object<cProfileScene>(name);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->getUserUid(), profiletest::kOwnUid) << name << ": a member's 64-bit value or a made one";
    }
    EXPECT_NE(lua.run("cProfileScene.hideClassInfo(nil)"), "");
    // Unlike the 64-bit fields of the history record, which take a plain Lua number, this argument
    // refuses one. Scripts have to wrap it as int64(5).
    EXPECT_NE(lua.run("cProfileScene:node():initWithUserUID(5)"), "") << "a 64-bit argument is a user value";
}
