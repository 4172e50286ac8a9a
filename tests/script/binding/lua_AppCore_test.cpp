// @file Tests of the application core classes' binding through the real Lua interpreter: construction (owned and
// not), the accessor pairs, functions and fields reach the native objects; only deletable classes bind delete.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "core/cGlobal.h"
#include "core/cLoadingTip.h"
#include "core/cLockManager.h"
#include "core/cNoticeOption.h"
#include "core/cPreLoadManager.h"
#include "core/cRestartScene.h"
#include "core/cSceneManager.h"
#include "core/cServerState.h"
#include "core/cSoundManager.h"
#include "core/cZoneManager.h"
#include "net/PatchManager.h"
#include "core/stRunActionLink.h"
#include "host/engine/Director.h"
#include "host/engine/Node.h"
#include "host/engine/Scene.h"
#include "script/binding/lua_Gfx2d.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7FontEx.h"
#include "ui/FakeFontFolder.h"
#include "support/ScopeExit.h"

namespace {

// Drives the application core classes from Lua chunks and checks the outcome on both sides. A
// chunk makes or changes an object and asserts in Lua; run answers "" when it passes, so a failed
// assertion appears as error text in the comparison. An object that C++ must examine is put in a
// Lua global, global<T> fetches its native pointer, and the expectations read its members. That
// pointer is good until the script deletes the object or the state closes, so native checks come
// before the closing delete. Objects that C++ owns go the other way, pushed under a class name.
class AppCoreBindingTest : public luatest::LuaBindingTest {
protected:
    AppCoreBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    // The base SetUp comes first because it creates L. It does not register int64, which the
    // LuaState class does for itself, so the chunks that pass 64-bit values need the registration
    // here.
    void SetUp() override {
        LuaBindingTest::SetUp();
        lua_register(L, "int64", luatest::makeInt64);
    }
    // Fetches the native pointer behind a Lua global without checking its class, so T has to match
    // what the global holds. This name hides the base fixture's three-argument global, which is
    // why the tests here push objects with tolua_pushusertype and lua_setglobal.
    template <class T>
    T* global(const char* name) {
        lua_getglobal(L, name);
        T* found = static_cast<T*>(tolua_tousertype(L, -1, nullptr));
        lua_pop(L, 1);
        return found;
    }
};

}  // namespace

TEST_F(AppCoreBindingTest, PreviousSceneEntriesAreMadeAndChangedThroughTheirPairs) {
    // Covers three ways of construction: new_local and the plain call leave the object to Lua's
    // collector, while new needs the explicit delete at the end. Left-out arguments become 0, as
    // the object made without any shows.
    EXPECT_EQ(run("local a = cPrevSceneInfo:new_local(7, 3)\n"
                  "assert(a:getPrevScene() == 7 and a:getData() == 3)\n"
                  "a:setPrevScene(9)\na:setData(4)\n"
                  "assert(a:getPrevScene() == 9 and a:getData() == 4)\n"
                  "local b = cPrevSceneInfo()\nassert(b:getPrevScene() == 0 and b:getData() == 0)\n"
                  "local c = cPrevSceneInfo:new(1)\nassert(c:getPrevScene() == 1)\nc:delete()"),
              "");
    // Called with a dot, getData receives nil as its object. The binding has to raise a Lua error
    // here instead of calling through a null pointer.
    EXPECT_NE(run("cPrevSceneInfo.getData(nil)"), "");
}

TEST_F(AppCoreBindingTest, LinkActionsServerStatesAndNoticeOptionsReachTheirFields) {
    // link and option are globals so that they outlive the chunk. As a local, option could be
    // collected before C++ reads it, since it comes from new_local; link comes from new and stays
    // until its delete.
    ASSERT_EQ(run("link = stRunActionLink:new()\n"
                  "assert(link.iAction == -1 and link.strValue == '')\n"
                  "link.iAction = 5\nlink.strValue = 'shop'\nlink.iOption = 2\n"
                  "server = cServerState:new_local()\n"
                  "server:set('kr', '127.0.0.1', 9100, true)\n"
                  "assert(server:getCode() == 'kr' and server:getIP() == '127.0.0.1')\n"
                  "assert(server:getPort() == 9100 and server:isActive())\n"
                  "option = cNoticeOption:new_local()\n"
                  "assert(option.useAutoClose and math.abs(option.autoCloseTime - 4.5) < 1e-6)\n"
                  "option.autoCloseTime = 2\noption.openActionType = 1\noption.useBackColorLayer = true"),
              "");
    stRunActionLink* link = global<stRunActionLink>("link");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->iAction, 5);
    EXPECT_EQ(link->strValue, "shop");
    EXPECT_EQ(link->iOption, 2);
    cNoticeOption* option = global<cNoticeOption>("option");
    ASSERT_NE(option, nullptr);
    EXPECT_FLOAT_EQ(option->autoCloseTime, 2.0f);
    EXPECT_EQ(option->openActionType, 1);
    EXPECT_TRUE(option->useBackColorLayer);
    // Clear brings iAction back from 5 to -1 and strValue from 'shop' to ''. The native pointer
    // link dangles after the delete, so its fields are compared before this chunk.
    EXPECT_EQ(run("link:Clear()\nassert(link.iAction == -1 and link.strValue == '')\n"
                  "link:delete()\nassert(cServerState.delete == nil and cNoticeOption.delete == nil)"),
              "");
}

TEST_F(AppCoreBindingTest, ZoneManagersAnswerTheirZonesServersAndOverlay) {
    // getZoneString takes a zone when called on the class and uses the current one, here 0 or
    // 'Real', when called on an object. getServerNum works alike: without an argument it answers
    // for the stored code 'asia' (428), with 'europe' it answers 728. The code is stored in lower
    // case.
    ASSERT_EQ(run("zones = cZoneManager:new()\n"
                  "assert(cZoneManager.ZONE_REAL == 0 and cZoneManager.ZONE_DEV == 3 and cZoneManager.ZONE_MAX == 4)\n"
                  "assert(cZoneManager:getZoneString(1) == 'QA' and zones:getZoneString() == 'Real')\n"
                  "zones:setServerCode('ASIA')\n"
                  "assert(zones:getServerCode() == 'asia' and zones:getServerNum() == 428)\n"
                  "assert(zones:getServerNum('europe') == 728 and zones:getServerState() == nil)\n"
                  "assert(not zones:isEnableDisplayDebugInfo())\n"
                  "zones:changeDisplayDebugInfo()\nassert(zones:isEnableDisplayDebugInfo())\n"
                  "assert(zones:checkZone(cZoneManager.ZONE_REAL) and not zones:checkTestZone())"),
              "");
    cZoneManager* zones = global<cZoneManager>("zones");
    ASSERT_NE(zones, nullptr);
    EXPECT_TRUE(zones->getShowDebugInfo());
#ifndef NDEBUG
    // The developer switches: the zone comes back as the second result, the current one for a non-zone.
    EXPECT_EQ(run("local moved, zone = zones:change_eZone(cZoneManager.ZONE_DEV)\n"
                  "assert(moved and zone == 3 and zones:checkDevZone())\n"
                  "moved, zone = zones:change_eZone(9)\n"
                  "assert(not moved and zone == 3)\n"
                  "assert(not pcall(zones.setReviewServer, zones, '10.0.0.7', 9300), 'no script sets a server')\n"
                  "zones:setAttachQAServer(true)"),
              "");
    // Set from C++ because the chunk above expects the script's own attempt to fail. Afterwards
    // getServerState, which answered nil at the start of the test, must give this server.
    zones->setReviewServer("10.0.0.7", 9300);
    EXPECT_EQ(run("assert(zones:isReviewServer() and zones:getServerState():getIP() == '10.0.0.7')\n"
                  "assert(zones:getReviewServerState():getPort() == 9300)"),
              "");
    EXPECT_EQ(zones->getZone(), cZoneManager::ZONE_DEV);
    EXPECT_TRUE(zones->isAttachQAServer());
#endif
    EXPECT_EQ(run("zones:delete()"), "");
}

TEST_F(AppCoreBindingTest, GlobalStateIsReachedThroughItsPairsWithoutItsSecrets) {
    // The select('#', ...) calls count results, so they fix how many values a script receives:
    // three from GetRankRange and two from CheckMapLock. The item ids 9999 and 10000 sit on either
    // side of the skill item limit.
    ASSERT_EQ(run("g = cGlobal:new()\n"
                  "g:setMoneyPartition(7)\ng:setIsLogin(true)\ng:setFriendInviteGroupNum(-2)\n"
                  "g:setNickName('lee')\ng:setKeyboardHeight(1.5)\n"
                  "g:setStartSceneMessage(eSTARTSCENE_MESSAGE_TYPE_RPLIMIT)\n"
                  "assert(g:getMoneyPartition() == 7 and g:getIsLogin() and g:getFriendInviteGroupNum() == -2)\n"
                  "assert(g:getNickName() == 'lee' and g:getStartSceneMessage() == eSTARTSCENE_MESSAGE_TYPE_RPLIMIT)\n"
                  "g:AddPrevScene(12, 3)\nassert(g:IsHavePrevScene(12) and g:getPrevScene() == 12)\n"
                  "assert(cGlobal:isSkillItem(9999) and not cGlobal:isSkillItem(10000))\n"
                  "assert(select('#', g:GetRankRange(0, 0, 0, false)) == 3 and select('#', g:CheckMapLock(0, 0, 1)) == 2)\n"
                  "assert(tolua.type(g.__cSingleton_cGlobal___) == 'cSingleton<cGlobal>')"),
              "");
    // The this-> is required: the local variable is already in scope inside its own initializer,
    // so a plain global<cGlobal> would name the pointer being declared and not the fixture's
    // method.
    cGlobal* global = this->global<cGlobal>("g");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->getMoneyPartition(), 7);
    EXPECT_EQ(global->getFriendInviteGroupNum(), -2);
    EXPECT_EQ(global->getNickName(), "lee");
    EXPECT_FLOAT_EQ(global->getKeyboardHeight(), 1.5f);
    EXPECT_EQ(global->getStartSceneMessage(), eSTARTSCENE_MESSAGE_TYPE_RPLIMIT);

    // The accessor names are assembled from the suffix, for example cGlobal.getAccessToken and
    // cGlobal.setAccessToken, and both must be nil. An accessor added to the binding under one of
    // these names makes the test fail.
    for (const char* secret : {"AccessToken", "loginUUID", "CurVerifyKey"}) {
        const std::string name = secret;
        EXPECT_EQ(run("assert(cGlobal.get" + name + " == nil and cGlobal.set" + name + " == nil)"), "") << secret;
    }
    // The address overrides: queries everywhere, setters in a debug build only (refused in the live zone).
    EXPECT_EQ(run("assert(not g:IsMasterIPSetFromLAN() and not g:IsCDNSetFromLAN() and g:getMasterServerPort() == 0)"),
              "");
#ifndef NDEBUG
    // Comparing with false, not just negating, also demands that the setters return a value: a nil
    // result would fail here. In the other build the names themselves must be missing.
    EXPECT_EQ(run("assert(g:SetMasterIPFromLAN('10.0.0.2', 9000) == false and g:SetCDNUrlFromLAN('http://x') == false)"),
              "");
#else
    EXPECT_EQ(run("assert(cGlobal.SetMasterIPFromLAN == nil and cGlobal.SetCDNUrlFromLAN == nil)"), "");
#endif
    // Members alias the native ones; the map-kind list is also made on its own.
    ASSERT_EQ(run("g.m_nFriendPlayCount = 3\ng.m_RunActionLink.iAction = 6\n"
                  "g.m_EnableMapInfo:setRecommendMAP(4)\n"
                  "assert(tolua.type(g.m_notice) == 'std::list<NOTICE_INFO>')\n"
                  "local maps = cGlobal.CEnableMapInfo()\n"
                  "maps:setRecommendMAP(5)\nassert(maps:getRecommendMAP() == 5 and maps:GetMapCount() == 0)\n"
                  "assert(maps:GetMapByIndex(0) == -1 and maps:FindIdx(1) == -1 and maps:GetMapIndex(1) == 0)"),
              "");
    EXPECT_EQ(global->m_nFriendPlayCount, 3);
    EXPECT_EQ(global->m_RunActionLink.iAction, 6);
    // Still 4 although the separately made list was given 5, so the two do not share their state.
    EXPECT_EQ(global->m_EnableMapInfo.m_nRecommendMapKind, 4);
    EXPECT_EQ(run("g:delete()"), "");
}

TEST_F(AppCoreBindingTest, GlobalStateKeepsTheRoomEntryRewardsAndDeviceClassForScripts) {
    // Lives on the test's stack and is pushed without handing over ownership, so Lua's collector
    // does not free it. It must stay in scope while scripts use the global.
    stThreeTimePlayRewardCount bonus{};
    bonus.nThreeTimePlayCount = 6;
    tolua_pushusertype(L, &bonus, "stThreeTimePlayRewardCount");
    lua_setglobal(L, "bonus");
    // The friend id needs int64 because 5000000000 does not fit in 32 bits. The memory values 1000
    // and 1001 straddle the limit of the low-spec class: 1000 still counts as low. The first
    // answer is stored in low before the setting changes.
    ASSERT_EQ(run("g = cGlobal:new()\n"
                  "g:SetEnterRoomType(2)\ng:SetEnterRoomFriendUID(int64(5000000000))\n"
                  "g.m_eEnterRoomInviteType = 3\n"
                  "assert(g:GetEnterRoomType() == 2 and g:GetEnterRoomInviteType() == 3)\n"
                  "assert(tolua.type(g:GetEnterRoomFriendUID()) == '__int64')\n"
                  "g.m_LastWeekRewardInfo.nTotalPlay = 4\n"
                  "g:SetPlayBonusRewardInfo(bonus)\n"
                  "assert(g.m_PlayBonusRewardInfo.nThreeTimePlayCount == 6)\n"
                  "assert(g:isEmptyBannerStoreInfo())\n"
                  "assert(tolua.type(g:getReviveGiftFriendList()) == 'std::vector<__int64>')\n"
                  "assert(tolua.type(g.m_gameGaurd) == 'std::list<std::string>')\n"
                  "g:setDeviceMemory(1000)\nlocal low = g:IsLowSpecPhone()\n"
                  "g:setDeviceMemory(1001)\nassert(low and not g:IsLowSpecPhone())"),
              "");
    cGlobal* state = global<cGlobal>("g");
    ASSERT_NE(state, nullptr);
    // Shows that the upper half of the value survives the way from Lua; cut to 32 bits it would
    // read 705032704.
    EXPECT_EQ(state->m_iEnterRoomFriendUID, 5000000000LL);
    EXPECT_EQ(state->m_PlayBonusRewardInfo.nThreeTimePlayCount, 6);
    state->m_ReviveGiftFriendList.push_back(9);
    // Even a zeroed record counts as stored: the next chunk expects isEmptyBannerStoreInfo to turn
    // false.
    _USER_BANNER_INFO banner{};
    state->SetBannerStoreInfo(&banner);
    // ClearEnterRoomFriendInfo resets three values together: the room type from 2, the invite type
    // from 3 and the friend id, which C++ checks below. The weekly reward has its own clearing
    // call.
    ASSERT_EQ(run("assert(not g:isEmptyBannerStoreInfo())\n"
                  "g:ClearEnterRoomFriendInfo()\ng:clearLastWeekRewardInfo()\n"
                  "assert(g:GetEnterRoomType() == 0 and g:GetEnterRoomInviteType() == 0)\n"
                  "assert(g.m_LastWeekRewardInfo.nTotalPlay == 0)"),
              "");
    EXPECT_EQ(state->m_iEnterRoomFriendUID, 0);
    // Compares addresses, not contents, to show that the getter hands out the member itself; an
    // equal copy would not pass.
    EXPECT_EQ(&state->getReviveGiftFriendList(), &state->m_ReviveGiftFriendList);
    EXPECT_EQ(run("g:delete()"), "");
}

TEST_F(AppCoreBindingTest, SoundManagersAreMadeAndAskedFromScripts) {
    // PlaySE answers 4294967295, the largest unsigned 32-bit value, when the sound is not in the
    // table. A Lua number holds it exactly.
    ASSERT_EQ(run("sound = cSoundManager:new()\n"
                  "sound:setCurBGM(3)\nassert(sound:getCurBGM() == 3 and sound:getNextBGM() == 0)\n"
                  "assert(sound:PlaySE(999, false) == 4294967295, 'an empty table plays nothing')\n"
                  "sound:setBGMFileNameChange(1, 'a.ogg')\n"
                  "assert(tolua.type(sound:getBGMTable()) == 'const std::map<int,std::string>')\n"
                  "assert(tolua.type(sound.__cSingleton_cSoundManager___) == 'cSingleton<cSoundManager>')"),
              "");
    cSoundManager* sound = global<cSoundManager>("sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getCurBGM(), 3);
    // The chunk changed the file name of row 1, which does not exist. A lookup that inserts
    // missing keys would leave one row here.
    EXPECT_TRUE(sound->getBGMTable().empty()) << "a missing row is not added";
    EXPECT_EQ(run("sound:delete()"), "");
}

TEST_F(AppCoreBindingTest, SceneManagersKeepTheirBackKeyCountAndDebugInfoForScripts) {
    ASSERT_EQ(run("scenes = cSceneManager:new()\n"
                  "assert(cSceneManager.eOBSERVE_SEARCH_TYPE_NONE == 0 and cSceneManager.eOBSERVE_SEARCH_TYPE_CLUB == 3)\n"
                  "assert(scenes:GetKeyBackEnable() and scenes.m_keyBackDisableCount == 0)\n"
                  "scenes:setKeyBackEnabled(false)\nassert(not scenes:GetKeyBackEnable())\n"
                  "scenes:setEasyGameLoading(true)\nassert(scenes:getEasyGameLoading())\n"
                  "assert(scenes.m_debuginfo[0] == -1 and scenes.m_debuginfo[1] == -1)\n"
                  "scenes.m_debuginfo[1] = 7\n"
                  "assert(scenes:getCurScene() == nil and scenes.m_pPatchManager == nil)"),
              "");
    cSceneManager* scenes = global<cSceneManager>("scenes");
    ASSERT_NE(scenes, nullptr);
    // Disabling the back key is counted: the single call with false took the counter from 0 to 1,
    // and GetKeyBackEnable then answered false.
    EXPECT_EQ(scenes->m_keyBackDisableCount, 1);
    EXPECT_EQ(scenes->m_debuginfo[1], 7);
    EXPECT_TRUE(scenes->getEasyGameLoading());
    // Script indices are the native ones, 0 and 1, not shifted to Lua's usual start at 1. Index 2
    // must raise and not write past the array.
    EXPECT_NE(run("scenes.m_debuginfo[2] = 1"), "") << "the array holds two entries";
    EXPECT_EQ(run("scenes:setKeyBackEnabled(true)\nscenes:delete()"), "");
}

TEST_F(AppCoreBindingTest, SceneManagersDropAndRestoreTheTextTexturesOfATree) {
    FakeFontFolder fonts;
    ASSERT_TRUE(fonts.make((::testing::TempDir() + "orvith_lua_fonts_XXXXXX").c_str()));
    gfx::Scene* scene = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(scene);
    gfx::Node* holder = gfx::Node::create();
    scene->addChild(holder);
    CCQ7FontEx* texts[2] = {};
    // One text hangs directly under the scene and the other under the holder node, so the calls on
    // the root pass only if they descend more than one level.
    gfx::Node* parents[2] = {scene, holder};
    for (int i = 0; i < 2; ++i) {
        texts[i] = CCQ7FontEx::fontWithFile(fonts.fontPath.c_str(), 24.0f, 0);
        ASSERT_NE(texts[i], nullptr);
        texts[i]->setOutline(gfx::Color4B(0, 0, 0, 255), 0.05f, 4);
        texts[i]->setText("abc");
        parents[i]->addChild(texts[i]);
    }
    // The text textures are made while a frame runs, so a frame is needed before the assertion
    // below can hold.
    gfx::test::stepFrame(0.016f);
    ASSERT_TRUE(texts[0]->IsMakeRenderTexture() && texts[1]->IsMakeRenderTexture());
    tolua_pushusertype(L, scene, "gfx::Node");
    lua_setglobal(L, "root");
    // Exit is looked up but not called, since it would end the test program. Removing from nil
    // must be accepted and leave the texts alone.
    ASSERT_EQ(run("scenes = cSceneManager:new()\nassert(type(scenes.Exit) == 'function', 'ends the program')\n"
                  "scenes:RecursiveQ7FontExRestore(root)\n"
                  "scenes:RecursiveQ7FontExRemove(nil)"),
              "");
    for (CCQ7FontEx* text : texts) EXPECT_EQ(text->getRestoreCountForTest(), 1);
    gfx::test::stepFrame(0.016f);
    ASSERT_TRUE(texts[1]->IsMakeRenderTexture()) << "made again at the next draw";
    // No frame is stepped between the removal and the checks, so they see the effect of the
    // removal alone.
    ASSERT_EQ(run("scenes:RecursiveQ7FontExRemove(root)\nscenes:delete()"), "");
    for (CCQ7FontEx* text : texts) EXPECT_FALSE(text->IsMakeRenderTexture());
}

// Scripts' callbacks: kept by reference while the native side holds them, released with it.
TEST_F(AppCoreBindingTest, MyInfoCallbacksRunScriptFunctionsAndReleaseThem) {
    // The node is not part of any scene, so this reference keeps it alive through the whole test,
    // including the last call after the state is replaced.
    gfx::RefPtr<gfx::Node> node(gfx::Node::create());
    tolua_pushusertype(L, node.get(), "gfx::Node");
    lua_setglobal(L, "node");
    // held has weak keys, so it shows whether anything else still refers to a function. After f =
    // nil and a collection the entry remains because of the manager's reference; once a second
    // callback for the same node replaces the first, it disappears. Passing nil as the callback is
    // accepted.
    ASSERT_EQ(run("scenes = cSceneManager:new()\ncalls = 0\nheld = setmetatable({}, {__mode = 'k'})\n"
                  "local f = function() calls = calls + 1 end\nheld[f] = true\n"
                  "scenes:insertChangeMyInfoCallback(node, f)\nf = nil\ncollectgarbage()\n"
                  "assert(next(held), 'the manager keeps the function')\n"
                  "scenes:runMyInfoCallbackFunc()\nassert(calls == 1)\n"
                  "scenes:insertChangeMyInfoCallback(node, function() error('broken') end)\n"
                  "scenes:runMyInfoCallbackFunc()\ncollectgarbage()\n"
                  "assert(next(held) == nil, 'the replaced function is released')\n"
                  "scenes:insertChangeMyInfoCallback(node, nil)\nscenes:runMyInfoCallbackFunc()"),
              "")
        << "a failing callback is logged, not raised";
    EXPECT_NE(run("scenes:insertChangeMyInfoCallback(node, 5)"), "");
    // The function is removed before it runs, so calls stays at 1 and does not become 11, and the
    // weak table is empty again after the collection.
    EXPECT_EQ(run("local f = function() calls = calls + 10 end\nheld[f] = true\n"
                  "scenes:insertChangeMyInfoCallback(node, f)\nf = nil\n"
                  "scenes:removeChangeMyInfoCallback(node)\ncollectgarbage()\n"
                  "assert(next(held) == nil and calls == 1)\nscenes:delete()"),
              "");

    // A manager that outlives the state: its callback no longer runs and is dropped without the state.
    cSceneManager manager;
    tolua_pushusertype(L, &manager, "cSceneManager");
    lua_setglobal(L, "kept");
    ASSERT_EQ(run("kept:insertChangeMyInfoCallback(node, function() calls = calls + 1 end)"), "");
    lua_close(L);
    // TearDown closes whatever L holds, so a new state replaces the closed one; otherwise the same
    // state would be closed twice.
    L = luaL_newstate();
    manager.runMyInfoCallbackFunc();
    manager.removeChangeMyInfoCallback(node.get());
}

TEST_F(AppCoreBindingTest, ContentInstallCallbacksHearTheProgressAndTheEnd) {
    std::string folder = ::testing::TempDir() + "orvith_lua_contents_XXXXXX";
    // mkdtemp writes the final name over the XXXXXX in place, so it needs a writable string.
    ASSERT_NE(mkdtemp(&folder[0]), nullptr);
    // Runs on leaving the test, also when an ASSERT returns early. The shared objects are purged
    // so that later tests do not inherit this folder or the map_7 entry, and the folder goes last.
    const testsupport::ScopeExit cleanUp([&folder] {
        cSingleton<cGlobal>::purgeSharedClass();
        CLocalizeManager::purgeSharedClass();
        std::filesystem::remove_all(folder);
    });
    CLocalizeManager::sharedClass()->SetWritableRootPath(folder + "/");
    cGlobal* state = cSingleton<cGlobal>::sharedClass();
    state->getContentManager().insert("map_7", false);
    // Together with the insert above, this written version makes map_7 count as installed, while
    // map_9 is refused because it was not listed.
    ASSERT_TRUE(PatchManager::WriteVersion(CLocalizeManager::sharedClass()->GetContentsPackPath(), 3, 3, "map_7"));
    // The request for map_7 answers false, yet its callbacks are kept: the notifications sent from
    // C++ below reach them.
    EXPECT_EQ(run("scenes = cSceneManager:new()\nheard = {}\n"
                  "assert(not scenes:InstallContentsReq('map_9', function() end, nil, true), 'not listed')\n"
                  "assert(not scenes:InstallContentsReq('map_7',\n"
                  "  function(result) heard[#heard + 1] = 'end ' .. result end,\n"
                  "  function(percent) heard[#heard + 1] = 'at ' .. percent end, true), 'installed')"),
              "");
    state->getContentManager().onDownloadSate(40);
    state->getContentManager().onDownloadComplete(0);
    // The second completion must find no callback left, so heard stays at two entries: 'at 40' and
    // 'end 0'.
    state->getContentManager().onDownloadComplete(1);
    EXPECT_EQ(run("assert(#heard == 2 and heard[1] == 'at 40' and heard[2] == 'end 0', table.concat(heard, ','))\n"
                  "scenes:delete()"),
              "")
        << "each callback runs once";
    EXPECT_NE(run("cSceneManager:new_local():InstallContentsReq('map_7', {}, nil, true)"), "");
}

TEST_F(AppCoreBindingTest, SceneLayersAndTransitionsAreReachedThroughTheirClasses) {
    ASSERT_EQ(run("restart = cRestartScene:node()\n"
                  "assert(tolua.type(restart) == 'cRestartScene' and type(restart.RestartApp) == 'function')\n"
                  "assert(cSceneBase.new == nil and cVantorSlideTransition.new == nil, 'their constructors are protected')\n"
                  "assert(cVantorSlideTransition.FADEIN == 0 and cVantorSlideTransition.SLIDE_DOWN == 3)"),
              "");
    // The restart scene's Lua base is the alias SCENEBASE, so the scene base's members are reached as itself.
    cRestartScene* restart = global<cRestartScene>("restart");
    ASSERT_NE(restart, nullptr);
    // The cast has to come before the push: tolua_pushusertype takes a void pointer, so no later
    // step could adjust the address from the derived class to its base.
    tolua_pushusertype(L, static_cast<cSceneBase*>(restart), "cSceneBase");
    lua_setglobal(L, "layer");
    EXPECT_EQ(run("layer:setSceneID(SCENE_RESTART)\nassert(layer:getSceneID() == SCENE_RESTART)\n"
                  "layer:setTouchUse(false)\nassert(not layer:getTouchUse())\n"
                  "layer:setInforButtonState(2)\nassert(layer:getInforButtonState() == 2)\n"
                  "assert(tolua.type(layer.__DPADController_JSON__) == 'DPADController_JSON')"),
              "");
    EXPECT_FALSE(restart->getTouchUse());
    // The packet entries take a message no shorter than the length they are given.
    EXPECT_EQ(run("g = cGlobal:new()\nassert(g:OnReceive('', 1, 0) == false)\ng:delete()\n"
                  "scenes = cSceneManager:new()\nscenes:RecvPacketProcess('', 1, 0)\nscenes:delete()\n"
                  "layer:OnReceive('', 1, 0)"),
              "");
    // The first three chunks claim one byte more than the string has, such as 4 for 'abc'; the
    // last passes an object where the message belongs. All four must raise.
    for (const char* chunk : {"cGlobal():OnReceive('abc', 1, 4)", "cSceneManager():RecvPacketProcess('ab', 1, 3)",
                              "layer:OnReceive('ab', 1, 3)", "layer:OnReceive(layer, 1, 3)"})
        EXPECT_NE(run(chunk), "") << chunk;
}

TEST_F(AppCoreBindingTest, TipsLocksAndThePreloadCacheAnswerScripts) {
    // Made in C++ because the binding offers no new for this class. Lua gets the address without
    // ownership.
    cLockManager locks;
    tolua_pushusertype(L, &locks, "cLockManager");
    lua_setglobal(L, "locks");
    PRELOADDATA entry;
    tolua_pushusertype(L, &entry, "PRELOADDATA");
    lua_setglobal(L, "entry");
    // Passing a second string to GetPreLoad selects the form with two results. The results are
    // counted with select because a nil result and a missing one would compare alike.
    ASSERT_EQ(run("local tips = cLoadingTip()\n"
                  "assert(type(tips:getSinglePlayTip(false)) == 'string' and cLoadingTip.delete == nil)\n"
                  "locks:clear()\nassert(tolua.type(locks:getLockList()) == 'const std::set<__int64>')\n"
                  "assert(cLockManager.new == nil, 'the lock manager is reached, not made')\n"
                  "entry.fileNameByMapkind = 'board_2.spr'\nassert(entry.pNode == nil)\n"
                  "pre = cPreLoadManager:new()\n"
                  "pre:setLoadMapKind(3)\nassert(pre:getLoadMapKind() == 3 and not pre:getIsLoading())\n"
                  "assert(pre:GetPreLoad('none.spr') == nil and pre:GetPreLoadData('none.spr') == nil)\n"
                  "assert(select('#', pre:GetPreLoad('none.spr')) == 1)\n"
                  "assert(select('#', pre:GetPreLoad('none.spr', 'x')) == 2)\n"
                  "local found, mapped = pre:GetPreLoad('none.spr', 'x')\n"
                  "assert(found == nil and mapped == '', 'the second form answers the mapped name too')\n"
                  "pre:AddIgnoreList('keep.spr')"),
              "");
    EXPECT_EQ(entry.fileName, "board_2.spr") << "the listed name reaches the header's member";
    cPreLoadManager* cache = global<cPreLoadManager>("pre");
    ASSERT_NE(cache, nullptr);
    EXPECT_TRUE(cache->IsIgnoreList("keep.spr"));
    EXPECT_EQ(run("pre:DelIgnoreList('keep.spr')\npre:delete()"), "");
}
