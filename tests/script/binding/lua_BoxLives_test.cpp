// @file What a box of the first Lua state may reach, whatever the script or the game does afterwards: a row of a
// container is answered by copy, an object handed to a script function is followed to its end, and a schedule
// whose target ends is unscheduled.
#include <gtest/gtest.h>

#include <string>

extern "C" {
#include <lua.h>
}

#include "FirstStateFixture.h"
#include "core/cGlobal.h"
#include "host/engine/Node.h"
#include "script/CLuaCommandEx.h"
#include "script/binding/LuaBindingSupport.h"

namespace {

class BoxLivesTest : public FirstStateFixture {
protected:
    void SetUp() override {
        FirstStateFixture::SetUp();
        global = cSingleton<cGlobal>::sharedClass();
    }

    cGlobal* global = nullptr;
};

}  // namespace

TEST_F(BoxLivesTest, ARowOfAContainerIsAnsweredByCopyThatOutlivesTheRow) {
    global->ClearTimeLineEventList();
    for (int kind = 1; kind <= 9; ++kind) {
        OWNED_TIMELINE_EVENT event{};
        event.timelineKind = kind;
        global->AddTimeLineEvent(event);
    }
    ASSERT_EQ(run("local g = CLuaUtil:getGlobal()\n"
                  // the script: the list grows (and moves) under the row the script holds
                  "ROW = CLuaUtil:getGlobal():GetTimeLineEvent(8)\n"
                  "for i = 1, 100 do g:AddTimeLineEvent(ROW) end\n"
                  "if ROW.timelineKind ~= 8 then fail(ROW.timelineKind) return end\n"
                  "ROW.joinCount = 5\n"
                  "if g:GetTimeLineEvent(8).joinCount == 5 then fail('the row itself changed') end"),
              "");
    EXPECT_EQ(global->getTimeLineEventList().size(), 109u);
    // The game drops and refills the list.
    global->ClearTimeLineEventList();
    for (int kind = 10; kind < 200; ++kind) {
        OWNED_TIMELINE_EVENT event{};
        event.timelineKind = kind;
        global->AddTimeLineEvent(event);
    }
    EXPECT_EQ(run("if ROW.timelineKind ~= 8 or ROW.joinCount ~= 5 then fail(ROW.timelineKind) end"), "");
    // A script's own global state, ended while a row of it is held.
    EXPECT_EQ(run("local mine = cGlobal:new()\nlocal e = CLuaUtil:getGlobal():GetTimeLineEvent(12)\n"
                  "mine:AddTimeLineEvent(e)\nlocal row = mine:GetTimeLineEvent(12)\nmine:delete()\n"
                  "if row.timelineKind ~= 12 then fail(row.timelineKind) end"),
              "");
    global->ClearTimeLineEventList();
}

TEST_F(BoxLivesTest, TheGlobalStatesOtherRowGettersAnswerCopies) {
    FRIEND_OBSERVE_GAME_INFO_RESULT observed{};
    observed.i64UserUID = 41;
    global->AddObserveGameRoomList(observed);
    _USER_MILEAGE_SHOP_INFO mileage{};
    mileage.itemId = 7;
    mileage.buyCount = 2;
    global->UpdateUserMileageShopInfo(mileage);
    _USER_ACHIEVEMENT_LANDMARK landmark{};
    landmark.nLandmarkID = 12;
    landmark.nCount = 4;
    global->SetUserCollectionAchievement(5, landmark);
    lua_State* L = lua->getLuaStack();
    tolua_pushvalue2<__int64>(L, 41, "__int64");
    lua_setglobal(L, "uid");
    ASSERT_EQ(run("local g = CLuaUtil:getGlobal()\n"
                  "observed = g:GetObserveGameRoomInfoFromList(uid)\n"
                  "mileage = g:GetUserMileageShopInof(7)\n"
                  "landmark = g:GetUserCollectionAchievement(5, 12)\n"
                  "first = g:GetUserCollectionAchievementFirst(5)\n"
                  "list = g:GetUserCollectionAchievementList(5)\n"
                  "if not (observed and mileage and landmark and first and list) then fail('a row is missing') end"),
              "");
    // The game drops every container the rows came from.
    global->ClearObserveGameRoomList();
    global->SetMileageShopInfo({});
    global->ClearUserCollectionAchievement();
    EXPECT_EQ(run("if mileage.nBuyCount ~= 2 then fail('mileage ' .. mileage.nBuyCount) return end\n"
                  "if landmark.nCnt ~= 4 or first.nLandMarkIndex ~= 12 then fail('landmark') return end\n"
                  "if observed.i64UserUID == nil then fail('observed') end"),
              "");
}

TEST_F(BoxLivesTest, AnObjectHandedToAScriptFunctionIsFollowedToItsEnd) {
    struct Relay : CLuaCommandEx {};
    ASSERT_EQ(run("function onCmd(target, sender, command) kept = sender end"), "");
    gfx::Node* node = gfx::Node::create();
    node->retain();
    Relay relay;
    relay.setLuaCommandTarget("onCmd", node);
    relay.OnCommand(node, "tap");
    ASSERT_EQ(run("if tolua.cast(kept, 'Node') == nil then fail('no sender') end"), "");
    relay.setLuaCommandTarget("onCmd", nullptr);
    node->release();  // the pool's reference goes at the frame's end
    gfx::test::stepFrame(0.0f);
    EXPECT_EQ(run("if tolua.cast(kept, 'Node') ~= nil then fail('the box still holds the ended node') end"), "");
}

TEST_F(BoxLivesTest, AScheduleWhoseTargetEndsIsUnscheduled) {
    ASSERT_EQ(run("ticks = 0\nfunction tick(target, dt, entry) ticks = ticks + 1 seen = target:getTag() end"), "");
    gfx::Node* target = gfx::Node::create();
    target->retain();
    ASSERT_GT(CLua::schedule(handlerOf("tick"), target, 0.0f), 0u);
    gfx::test::stepFrames(3, 0.02f);
    ASSERT_EQ(run("if ticks == 0 then fail('no tick') end"), "");
    target->release();
    gfx::test::stepFrame(0.0f);  // the pool's reference goes: the target ends
    EXPECT_EQ(lua->getSchedules().size(), 0u) << "the ended target's schedule is gone";
    ASSERT_EQ(run("ticks = 0"), "");
    gfx::test::stepFrames(3, 0.02f);
    EXPECT_EQ(run("if ticks ~= 0 then fail(ticks .. ' ticks after the end') end"), "");
}
