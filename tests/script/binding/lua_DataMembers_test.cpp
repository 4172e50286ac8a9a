// @file Tests of the data, text, network and record members bound late, through the real Lua interpreter: records
// reset, filled and keyed from scripts, the switch state computed for a record, the loader's error code, stored
// flags and counts, the invite reward steps, the observer map, the option group count, the tutorial rewards, the
// reconnect scene's repeated init, the ping meter's clear and the connection box's answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "data/ClientItemRecords.h"
#include "data/ClientLobbyRecords.h"
#include "data/FriendInviteInfo.h"
#include "data/GlobalClientRecords.h"
#include "data/GlobalDataManager.h"
#include "data/cAllRankInfo.h"
#include "data/cExchangeInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "data/stFileInfo.h"
#include "host/render/Q7FileUtils.h"
#include "net/cConnectionMessageBox.h"
#include "net/cPingMessage.h"
#include "net/cReConnectScene.h"
#include "rules/SkillManager.h"
#include "script/binding/lua_Gfx2d.h"
#include "social/cMailboxReceiveEffect.h"
#include "support/ScopeExit.h"
#include "support/ScopedTempDir.h"
#include "text/StringTableFileRecords.h"
#include "text/cFunctionOnOff.h"
#include "text/cStringTable.h"
#include "text/cStringTableLoader.h"
#include "text/cStyleFont.h"
#include "ui/MessageBoxFixture.h"
#include "ui/cNavigationSystem.h"

namespace {

class DataMembersBindingTest : public luatest::LuaBindingTest {
protected:
    DataMembersBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    std::string eval(const std::string& expression) { return luatest::evalText(L, expression); }
};

}  // namespace

// clear() gives back the constructed record; set() fills every field of a fly-in (its kind a user value, as the
// field's); nType is the icon's type.
TEST_F(DataMembersBindingTest, RecordsAreResetFilledAndNamedFromScripts) {
    stFileInfo file;
    file.eventNo = 4;
    file.startTime = 10;
    file.endTime = 20;
    file.fileName = "Data/CubeData.dat";
    file.loadFileName = "Data/CubeData_ev.dat";
    _stDirectReward reward{7, 3, 99};
    _stNewIcon icon;
    _st_MailBoxReceviEffectInfo effect;
    _st_MailBoxReceviEffectInfo mileage;
    mileage.m_type = MailboxEffectReceiveCardMileage;
    gfx::Vec2 from(1.0f, 2.0f);
    gfx::Vec2 to(30.0f, -4.0f);
    global("file", &file, "stFileInfo");
    global("reward", &reward, "stDirectReward");
    global("icon", &icon, "stNewIcon");
    global("effect", &effect, "st_MailBoxReceviEffectInfo");
    global("mileage", &mileage, "st_MailBoxReceviEffectInfo");
    global("from", &from, "gfx::Vec2");
    global("to", &to, "gfx::Vec2");
    ASSERT_EQ(run("file:clear()\nreward:clear()\nicon.nType = 11\nicon.isNew = true\n"
                  "effect:set(2, mileage.m_type, from, to, nil, 40)"),
              "");
    EXPECT_EQ(file.eventNo, -1) << "the empty descriptor";
    EXPECT_EQ(file.startTime, 0);
    EXPECT_EQ(file.endTime, 0);
    EXPECT_EQ(file.fileName, "");
    EXPECT_EQ(file.loadFileName, "");
    EXPECT_EQ(reward.nSequence, 0);
    EXPECT_EQ(reward.nLogkind, 0);
    EXPECT_EQ(reward.nMailUid, 0);
    EXPECT_EQ(icon.type, 11);
    EXPECT_EQ(eval("icon.nType"), "11");
    EXPECT_EQ(effect.m_index, 2);
    EXPECT_EQ(effect.m_type, MailboxEffectReceiveCardMileage);
    EXPECT_EQ(effect.m_start, from);
    EXPECT_EQ(effect.m_end, to);
    EXPECT_EQ(effect.m_pDelegate, nullptr);
    EXPECT_EQ(effect.m_nCount, 40);
}

// Each row's key is the one its table is keyed by; the collection row's is 64-bit (order high, group low).
TEST_F(DataMembersBindingTest, TableRowsAnswerTheirKeys) {
    _stCharacterCollectionBase collection{};
    collection.nGroupIndex = 17;
    collection.nOutput = 3;
    _stProbabilityCount count{};
    count.nIndex = 801;
    _stGrowPackageUIInfo grow{};
    grow.nStockID = 5021;
    _stMapEventInfo_effect mapEvent{};
    mapEvent.iSerialNum = -6;
    global("collection", &collection, "stCharacterCollectionBase");
    global("count", &count, "stProbabilityCount");
    global("grow", &grow, "stGrowPackageUIInfo");
    global("mapEvent", &mapEvent, "stMapEventInfo_effect");
    EXPECT_EQ(eval("count:GetKey() .. ',' .. grow:GetKey() .. ',' .. mapEvent:GetKey()"), "801,5021,-6");
    const void* key = boxed("collection:GetKey()");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(eval("tolua.type(got)"), "__int64");
    EXPECT_EQ(*static_cast<const int64_t*>(key), (int64_t{3} << 32) | 17);
    collection.nGroupIndex = -1;
    key = boxed("collection:GetKey()");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(*static_cast<const int64_t*>(key), -1) << "the group widened with its sign, as the table's keys are";
}

// The price's amount is its 64-bit value; the old style's colours alias the record, its shadow offset is two floats.
TEST_F(DataMembersBindingTest, PriceAndStyleFieldsReachTheirNativeMembers) {
    Currency price;
    _convertStringStyle style{};
    style.color = gfx::Color4B(10, 20, 30, 40);
    global("price", &price, "Currency");
    global("style", &style, "convertStringStyle");
    ASSERT_EQ(run("price.value = 5000000001\nstyle.Shadowoffset[0] = 1.5\nstyle.Shadowoffset[1] = -2.25\n"
                  "style.ccShadowcolor = style.cColor"),
              "");
    EXPECT_EQ(price.amount, 5000000001);
    EXPECT_EQ(boxed("price.value"), &price.amount);
    EXPECT_FLOAT_EQ(style.shadowOffset[0], 1.5f);
    EXPECT_FLOAT_EQ(style.shadowOffset[1], -2.25f);
    EXPECT_NE(run("style.Shadowoffset[2] = 1"), "") << "two offsets";
    EXPECT_EQ(style.shadowColor, gfx::Color4B(10, 20, 30, 40));
    EXPECT_EQ(boxed("style.cColor"), &style.color);
    EXPECT_EQ(boxed("style.cOutlinecolor"), &style.outlineColor);
    EXPECT_EQ(eval("tolua.type(style.ccShadowcolor)"), "gfx::Color4B");
}

// A record's state for the target version (54) and a level: off, locked below the version or the level, else on.
TEST_F(DataMembersBindingTest, TheSwitchStateOfARecordFollowsVersionAndLevel) {
    cFunctionOnOff switches;
    global("switches", &switches, "cFunctionOnOff");
    const struct {
        bool on;
        int version;
        int limit;
        int level;
        int state;
    } rows[] = {
        {false, 45, 0, 10, 0}, {true, 55, 0, 10, 2}, {true, 54, 10, 9, 2}, {true, 54, 10, 10, 1}, {true, 45, 0, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version * 100 + row.level);
        _FuncData data;
        data.serverOn = row.on;
        data.version = row.version;
        data.limitLevel = row.limit;
        data.state = 7;
        global("data", &data, "FuncData");
        EXPECT_EQ(eval("switches:calFuncState(data, " + std::to_string(row.level) + ")"), std::to_string(row.state));
        EXPECT_EQ(data.state, row.state) << "stored in the record";
    }
}

// The loader answers 1 when its read failed, 0 after a read; the table's and the player's flags are stored.
TEST_F(DataMembersBindingTest, LoaderErrorCodeAndStoredFlags) {
    testsupport::ScopedTempDir dir("datamembers");
    { std::ofstream(dir.file("empty.lang"), std::ios::binary) << "Y4S2"; }
    // A script names the file as the game's folders hold it.
    Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
    const testsupport::ScopeExit searched([] { Q7FileUtils::ClearSearchPath(); });
    cStringTable table;
    cPlayer player;
    global("table", &table, "cStringTable");
    global("player", &player, "cPlayer");
    lua_pushstring(L, "empty.lang");
    lua_setglobal(L, "langPath");
    EXPECT_EQ(eval("cStringTableLoader(nil, langPath):getErrorCode()"), "1") << "no table";
    EXPECT_EQ(eval("cStringTableLoader(table, langPath .. '.missing'):getErrorCode()"), "1");
    EXPECT_EQ(eval("cStringTableLoader(table, langPath):getErrorCode()"), "0");
    EXPECT_TRUE(table.isLoaded());
    ASSERT_EQ(run("table.m_checkVerify = true\nplayer.bExitSubscript = true"), "");
    EXPECT_TRUE(table.m_checkVerify);
    EXPECT_TRUE(player.bExitSubscript);
    player.bExitSubscript = false;
    EXPECT_EQ(eval("player.bExitSubscript"), "false");
}

// The rank row keeps the emblem a script sets; the exchange's part flag is its event flag.
TEST_F(DataMembersBindingTest, EmblemAndExchangePartFlag) {
    cAllRankInfo rank;
    stEMBLEM_INFO emblem{3, 4, 5, 6};
    global("rank", &rank, "cAllRankInfo");
    global("emblem", &emblem, "stEMBLEM_INFO");
    ASSERT_EQ(run("rank:setEmblemInfo(emblem)"), "");
    EXPECT_EQ(rank.getEmblemInfo().Mark, 3);
    EXPECT_EQ(rank.getEmblemInfo().ColorIndex, 6);
    EXPECT_NE(static_cast<const void*>(&rank.getEmblemInfo()), static_cast<const void*>(&emblem)) << "a copy";
    auto* partExchange = new cExchangeInfo(5, true);
    auto* plainExchange = new cExchangeInfo(6, false);
    global("partExchange", partExchange, "cExchangeInfo");
    global("plainExchange", plainExchange, "cExchangeInfo");
    EXPECT_EQ(eval("partExchange:getIsPart()"), "true");
    EXPECT_EQ(eval("plainExchange:getIsPart()"), "false");
    partExchange->release();
    plainExchange->release();
}

// The invite reward's steps and loaded flag read and write the state its rules answer from.
TEST_F(DataMembersBindingTest, InviteRewardStepsAreTheStateTheRulesRead) {
    FriendInviteInfo invite;
    global("invite", &invite, "FriendInviteInfo");
    EXPECT_EQ(eval("tostring(invite.m_bValid) .. ',' .. tostring(invite.rewardInfo[1])"), "false,false");
    invite.setRewardInfo(0, 1, 0);
    EXPECT_EQ(eval("tostring(invite.m_bValid) .. ',' .. tostring(invite.rewardInfo[0]) .. ',' .. "
                   "tostring(invite.rewardInfo[1])"),
              "true,false,true");
    ASSERT_EQ(run("invite.rewardInfo[2] = true"), "");
    EXPECT_TRUE(invite.getReward(2));
    EXPECT_NE(run("invite.rewardInfo[3] = true"), "") << "three steps";
    ASSERT_EQ(run("invite.m_bValid = false"), "");
    EXPECT_FALSE(invite.getReward(1)) << "nothing is received while the state is not loaded";
    ASSERT_EQ(run("invite:clear()"), "");
    EXPECT_FALSE(invite.rewardInfo[2]);
}

// The room's observers read as an owned copy of its map; the option group count is a static of the class.
TEST_F(DataMembersBindingTest, ObserverMapOptionGroupCountAndTutorialRewards) {
    cRoom room;
    JOIN_OBSERVE_GAME_PLAYER_INFO first{};
    first.userUID = 41;
    JOIN_OBSERVE_GAME_PLAYER_INFO second{};
    second.userUID = 42;
    room.AddObservePlayerInfo(first);
    room.AddObservePlayerInfo(second);
    global("room", &room, "cRoom");
    const auto* observers =
        static_cast<const std::map<int64_t, JOIN_OBSERVE_GAME_PLAYER_INFO>*>(boxed("room.m_mapObservePlayerInfo"));
    ASSERT_NE(observers, nullptr);
    EXPECT_EQ(eval("tolua.type(got)"), "std::map<__int64,JOIN_OBSERVE_GAME_PLAYER_INFO>");
    EXPECT_NE(static_cast<const void*>(observers), static_cast<const void*>(&room.GetObservePlayerMap()));
    EXPECT_EQ(observers->size(), 2u);
    EXPECT_EQ(observers->count(42), 1u);
    EXPECT_NE(run("room.m_mapObservePlayerInfo = got"), "") << "read-only";

    EXPECT_EQ(eval("GlobalDataManager:OptionGroupDefineCount()"), "67");
    GlobalDataManager options;
    global("options", &options, "GlobalDataManager");
    EXPECT_EQ(eval("options:OptionGroupDefineCount()"), "67");

    testsupport::ScopedTempDir dir("tutorialskill");
    {
        const int32_t values[2] = {3104, 3207};
        std::ofstream(dir.file("RewardTutorialSkill.dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(values), sizeof(values));
    }
    Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
    const testsupport::ScopeExit searched([] { Q7FileUtils::ClearSearchPath(); });
    SkillManager skills;
    global("skills", &skills, "SkillManager");
    lua_pushstring(L, "RewardTutorialSkill.dat");
    lua_setglobal(L, "tutorialPath");
    EXPECT_EQ(eval("skills:GetRewardTutorialEnchantSkillStoreIndex()"), "0") << "nothing loaded";
    EXPECT_EQ(eval("skills:LoadRewardTutorialSkill(tutorialPath)"), "1");
    EXPECT_EQ(eval("skills:GetRewardTutorialBuySkillStoreIndex() .. ',' .. "
                   "skills:GetRewardTutorialEnchantSkillStoreIndex()"),
              "3104,3207");
}

// The font's draw command reads as the command itself and cannot be replaced by a script; a letter's glyph box
// aliases the letter and takes a copy of another box.
TEST_F(DataMembersBindingTest, TheDrawCommandIsReadOnlyAndTheGlyphBoxAliasesItsLetter) {
    cStyleFont font;
    global("font", &font, "cStyleFont");
    EXPECT_EQ(boxed("font.m_customCommand"), &font.m_customCommand);
    EXPECT_EQ(eval("tolua.type(got)"), "gfx::CustomCommand");
    EXPECT_NE(run("font.m_customCommand = got"), "");

    stLetterInfo measured;
    measured.bounds.lower[1] = -3.0;
    measured.bounds.upper[0] = 12.5;
    stLetterInfo empty;
    global("measured", &measured, "stLetterInfo");
    global("empty", &empty, "stLetterInfo");
    EXPECT_EQ(boxed("measured.bounds"), &measured.bounds);
    EXPECT_EQ(eval("tolua.type(got)"), "FTBBox");
    ASSERT_EQ(run("empty.bounds = measured.bounds"), "");
    EXPECT_EQ(empty.bounds.lower[1], -3.0);
    EXPECT_EQ(empty.bounds.upper[0], 12.5);
    EXPECT_EQ(empty.bounds.upper[1], -1.0);
}

namespace {

/// The message boxes' lobby with a Lua state beside it; okBtn and noBtn are the buttons' command values.
class ConnectionBindingTest : public msgbox_test::MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        registerRecording({SCENE_INTRO});
        lua = std::make_unique<luatest::LuaState>(tolua_Gfx2d_open);
        ASSERT_EQ(lua->opened, 1);
        lua_pushstring(lua->L, "<btn>okBtn");
        lua_setglobal(lua->L, "okBtn");
        lua_pushstring(lua->L, "<btn>noBtn");
        lua_setglobal(lua->L, "noBtn");
    }
    void TearDown() override {
        lua.reset();
        cSingleton<cZoneManager>::purgeSharedClass();
        MessageBoxFixture::TearDown();
    }
    std::unique_ptr<luatest::LuaState> lua;
};

}  // namespace

// The disconnect answer reads the pressed button: no stays, OK leaves for the intro scene.
TEST_F(ConnectionBindingTest, TheDisconnectAnswerReadsThePressedButton) {
    ASSERT_EQ(lua->run("box = cConnectionMessageBox:ShowMessageBoxErrorDisconnect('k_body', 'k_title')\n"
                       "assert(box ~= nil)\nbox:OnCommandErrorDisconnect(nil, noBtn)"),
              "");
    settle();
    EXPECT_NE(manager->getCurSceneID(), SCENE_INTRO);
    ASSERT_EQ(lua->run("box:OnCommandErrorDisconnect(nil, okBtn)"), "");
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO);
}

// The error answer closes its box; the box's count and flag are stored; a touch without a touch claims nothing.
TEST_F(ConnectionBindingTest, TheErrorAnswerClosesTheBoxAndTheFieldsAreStored) {
    ASSERT_EQ(lua->run("box = cConnectionMessageBox:ShowMessageBoxError(5)"), "");
    auto* box = lua->object<cConnectionMessageBox>("box");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->getIsClosingPopup());
    ASSERT_EQ(lua->run("box.m_bShowPIDFlag = true\nbox.m_iShowPIDCount = 3\nbox:OnCommandErrorReconnect(nil, nil)"),
              "");
    EXPECT_TRUE(box->getIsClosingPopup());
    EXPECT_TRUE(box->m_bShowPIDFlag);
    EXPECT_EQ(box->m_iShowPIDCount, 3);
    EXPECT_EQ(lua->eval("box:onTouchBegan(nil, nil)"), "false");
}

// The reconnect scene's init is the one its factory ran: a second call builds nothing and answers true.
TEST_F(ConnectionBindingTest, TheReconnectSceneInitRunsOnce) {
    ASSERT_EQ(lua->run("scene = cReConnectScene:node()"), "");
    auto* scene = lua->object<cReConnectScene>("scene");
    ASSERT_NE(scene, nullptr);
    scene->retain();
    scene->setContentSize(gfx::Size(10.0f, 20.0f));
    const auto children = scene->getChildrenCount();
    EXPECT_EQ(lua->eval("scene:init()"), "true");
    EXPECT_EQ(scene->getContentSize(), gfx::Size(10.0f, 20.0f)) << "the layer is not set up again";
    EXPECT_EQ(scene->getChildrenCount(), children);
    scene->release();
}

// clear() ends a running burst without counting a reset.
TEST_F(ConnectionBindingTest, ThePingMeterClearEndsABurst) {
    cGlobal::sharedClass()->setenablePingCheck(true);
    cPingMessage ping;
    ping.ReqPing();
    ASSERT_TRUE(ping.isRunning());
    lua->global("ping", &ping, "cPingMessage");
    ASSERT_EQ(lua->run("ping:clear()"), "");
    EXPECT_FALSE(ping.isRunning());
    EXPECT_EQ(ping.getCounter(), -1);
    EXPECT_EQ(ping.getResetCount(), 0);
    ping.ReqPing();
    EXPECT_TRUE(ping.isRunning()) << "a new burst starts";
}
