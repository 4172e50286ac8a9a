// @file Tests of the result scene: the view it builds, its messages (whole and truncated) and the coin sound.
#include "ingame/scene/cGameResultScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ResultFixture.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalClientRecords.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/cResult.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "story/StoryResultPopups.h"
#include "ui/cNavigationSystem.h"
#include "support/StoryModeState.h"
#include "script/binding/lua_Gfx2d.h"
#include "tests/script/binding/LuaBindingFixture.h"
#include "ui/CCQ7AudioHelper.h"

using namespace ingame_test;

namespace {

/// A message: a 16-byte header then the body.
std::string message(const std::string& body) { return std::string(16, '\0') + body; }
// Appends the raw bytes in host byte order, so successive calls pack the fields with no padding
// between them. T has to be trivially copyable; a struct goes in whole, its own padding included.
template <class T>
void put(std::string& body, T value) {
    body.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

class ResultSceneTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        state = cSingleton<cGlobal>::sharedClass();
        // The result data lives in the cGlobal singleton and would carry over from the test
        // before. The record inside it is zeroed after the assignment, which replaces it too.
        state->m_stGameSceneResultData = SGameSceneResultData();
        std::memset(static_cast<void*>(&state->m_stGameSceneResultData.m_GOR), 0, sizeof(GAMEOVERRESULT));
        scene = cGameResultScene::node();
        running->addChild(scene);
        // The scene has to be the current one, because message 25133 is taken only then. TearDown
        // sets SCENE_NONE again since the scene manager is shared.
        cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_GAMERESULT);
    }
    void TearDown() override {
        cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_NONE);
        ResultFixture::TearDown();
    }
    // OnReceive gets a writable copy and the length of header and body together: a 68-byte body
    // arrives as 84 bytes.
    void receive(int id, const std::string& body) {
        std::string bytes = message(body);
        scene->OnReceive(&bytes[0], id, static_cast<int>(bytes.size()));
    }
    // The fields stand in the order the handler reads them and add up to 68 bytes, four of 8 and
    // nine of 4. The larger values all differ, so a swapped or shifted field shows up in the
    // checks. The last value is 2, which shows that a flag need not be exactly 1 to count as set.
    static std::string expRankScore() {
        std::string b;
        put<int64_t>(b, 1500);  // rank score after
        put<int32_t>(b, 100);   // experience before
        put<int32_t>(b, 180);   // experience after
        put<int32_t>(b, 30);    // experience bonus
        put<int64_t>(b, 77);    // gold of a player who left
        put<int32_t>(b, 0);
        put<int32_t>(b, 1);     // level-up
        put<int64_t>(b, -40);   // score of a player who left
        put<int64_t>(b, 25);    // protection
        put<int32_t>(b, 3);     // lose count
        put<int32_t>(b, 1);     // gold cancelled
        put<int32_t>(b, 0);     // abuse A
        put<int32_t>(b, 2);     // abuse B
        return b;
    }

    cGlobal* state = nullptr;
    cGameResultScene* scene = nullptr;
};

}  // namespace

TEST_F(ResultSceneTest, TheExperienceAndRankScoreMessageIsStoredWholeOrNotAtAll) {
    const std::string whole = expRankScore();
    // Cuts off the last byte, leaving 67 of 68, so only the final field is incomplete. It is sent
    // first because the whole message sets the flag, and nothing here clears it again.
    receive(20008, whole.substr(0, whole.size() - 1));
    EXPECT_FALSE(state->m_stGameSceneResultData.m_bRcvSC_PLAYER_EXP_RANKSCORE) << "a truncated body is dropped";
    receive(20008, whole);
    const SGameSceneResultData& d = state->m_stGameSceneResultData;
    EXPECT_TRUE(d.m_bRcvSC_PLAYER_EXP_RANKSCORE);
    EXPECT_EQ(1500, d.m_totalRankScore);
    EXPECT_EQ(100, d.m_nowExp);
    EXPECT_EQ(180, d.m_nextExp);
    EXPECT_EQ(30, d.m_addExp_Booster);
    EXPECT_EQ(77, d.m_rewardGold);
    EXPECT_TRUE(d.m_levelUP);
    EXPECT_EQ(-40, d.m_weekRankScore);
    EXPECT_EQ(25, d.m_rankingShieldScore);
    EXPECT_EQ(3, d.m_loseStack);
    EXPECT_TRUE(d.m_bDayForPlayMoneyGameCountOver);
    EXPECT_FALSE(d.m_bFriendAbuse);
    EXPECT_TRUE(d.m_bRoomAbuse);
    // The experience after the game also goes into the player's own info. It is 180 as sent,
    // without the bonus of 30 on top.
    EXPECT_EQ(180, static_cast<int>(state->GetMyPlayerInfo()->UI.exp));
}

TEST_F(ResultSceneTest, RankScoreAndGameRewardMessages) {
    std::string score;
    // The kind leads the body. This one differs from the accepted body below only in 30 against
    // 31, so the kind alone decides.
    put<int32_t>(score, 30);
    put<int64_t>(score, 999);
    receive(18028, score);
    EXPECT_EQ(0, state->m_stGameSceneResultData.m_weekRankScore) << "only kind 31";
    std::string kind31;
    put<int32_t>(kind31, 31);
    put<int64_t>(kind31, 999);
    receive(18028, kind31);
    EXPECT_EQ(999, state->m_stGameSceneResultData.m_weekRankScore);
    EXPECT_EQ(999, static_cast<int64_t>(state->GetMyPlayerInfo()->UI.weekRankScore));

    std::string reward;
    // This body ends after four 4-byte fields. The play-count record is an optional tail: without
    // it the rewards are stored and option 1007 stays empty; once it is appended below, the same
    // message also fills the record and the option.
    put<int32_t>(reward, 4100);
    put<int32_t>(reward, 1);
    put<int32_t>(reward, 5);
    put<int32_t>(reward, 0);
    receive(25018, reward);
    cPlayer* me = state->GetMyPlayerInfo();
    EXPECT_EQ(4100, me->m_nGamePlayReward);
    EXPECT_EQ(1, me->m_nRewardCubeCheck);
    EXPECT_EQ(5, me->m_nGamePlayBonusReward);
    EXPECT_EQ("", cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(1007)) << "no play-count record";
    stRewardThreeTimeGame played{};
    played.nPlayMaxCount = 3;
    played.rewardInfo.nThreeTimePlayCount = 2;
    put(reward, played);
    receive(25018, reward);
    EXPECT_EQ(3, me->m_stRewardThreeTimeGame.nPlayMaxCount);
    EXPECT_EQ("1", cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(1007));
}

TEST_F(ResultSceneTest, ThePlayBonusRecordIsTakenOnlyWhileTheSceneIsShown) {
    stRewardThreeTimeGame played{};
    played.rewardInfo.nThreeTimePlayCount = 7;
    std::string body;
    put(body, played);
    // Both refusals come before the accepted message, since nothing clears the flag in between.
    // The whole record is sent here with the lobby current, so only the scene can be the reason it
    // is dropped.
    cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_LOBBY);
    receive(25133, body);
    EXPECT_FALSE(state->getHasDirectPlayBonus());
    cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_GAMERESULT);
    receive(25133, body.substr(0, 43));
    EXPECT_FALSE(state->getHasDirectPlayBonus()) << "a short record is dropped";
    receive(25133, body);
    EXPECT_TRUE(state->getHasDirectPlayBonus());
    EXPECT_EQ(7, state->m_PlayBonusRewardInfo.nThreeTimePlayCount);
    // The flag sits in the cGlobal singleton, so it is cleared to keep later tests from seeing a
    // bonus.
    state->setHasDirectPlayBonus(false);
}

TEST_F(ResultSceneTest, AnUnknownViewKindShowsThePlayerResultOverTheDim) {
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_GAMERESULT, 3);
    scene->StartScene();
    EXPECT_EQ(0, scene->getViewKind());
    EXPECT_NE(nullptr, dynamic_cast<cResult*>(scene->getChildByTag(cGameResultScene::kTagView)));
    gfx::Node* dim = scene->getChildByTag(cGameResultScene::kTagDim);
    ASSERT_NE(nullptr, dim);
    // The opacity is read only after time has passed, since the dim need not have its full 200 at
    // the moment it is added.
    advance(120);
    EXPECT_EQ(200, dim->getOpacity());
    scene->EndScene();
    EXPECT_EQ(nullptr, scene->getChildByTag(cGameResultScene::kTagView));
    EXPECT_EQ(nullptr, scene->getChildByTag(cGameResultScene::kTagDim));
}

TEST_F(ResultSceneTest, TheCoinSoundLoopsUntilStopped) {
    scene->playCoinCountSound();
    EXPECT_NE(nullptr, scene->getActionByTag(cGameResultScene::kTagCoinSound));
    // Finding the action again after this time tells a repeating action from one that played once
    // and was removed.
    advance(3000);
    EXPECT_NE(nullptr, scene->getActionByTag(cGameResultScene::kTagCoinSound));
    scene->stopCoinCountSound();
    EXPECT_EQ(nullptr, scene->getActionByTag(cGameResultScene::kTagCoinSound));
    EXPECT_EQ(0u, scene->getCoinCountSound());
}

TEST_F(ResultSceneTest, AStoryResultShowsThePopupOfTheStagesOutcome) {
    state->m_stStoryModeGameEndInfo = stSTORYMODE_GAMEENDINFO();
    state->m_stStoryModeGameEndInfo.nStage = 1203;
    state->m_stStoryModeGameEndInfo.nBonusRewardFlag = 1;
    struct Case {
        bool won, quest, special;
        const char* what;
    };
    cDataFileManager stageRows;  // the stage's sub-info row says whether it is an episode quest
    cDataFileManager* savedTables = gDataFileMan;
    // The local table is lent only when no global one is set; an existing one is used as it is.
    // The saved pointer goes back at the end because stageRows dies with this function.
    if (!gDataFileMan) gDataFileMan = &stageRows;
    // The rounds cover each outcome: a loss gives the fail popup, a won quest the quest result,
    // any other win on a normal stage the reward popup, and a won special stage its own popup,
    // which has no file here.
    for (const Case& c : {Case{false, false, false, "lost"}, Case{true, true, false, "quest"},
                          Case{true, false, false, "stage"}, Case{true, false, true, "special"}}) {
        storytest::SetStoryMode(true);
        storytest::SetGameWin(c.won);
        storytest::PlayStage(1203, c.quest ? 2 : 0);
        storytest::SetSpecialStage(c.special);
        cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_GAMERESULT, 1);
        scene->StartScene();
        EXPECT_EQ(1, scene->getViewKind()) << c.what;
        gfx::Node* view = scene->getChildByTag(cGameResultScene::kTagView);
        // This also holds when the view is null, as dynamic_cast of a null pointer gives null; the
        // special round relies on that.
        EXPECT_EQ(nullptr, dynamic_cast<cResult*>(view)) << c.what << ": no player result";
        if (!c.won) {
            auto* fail = dynamic_cast<CGameResultFailPopup*>(view);
            ASSERT_NE(nullptr, fail) << c.what;
            EXPECT_EQ(1203, fail->getStage());
            EXPECT_EQ(103, fail->getLocalZOrder());
        } else if (c.quest) {
            EXPECT_NE(nullptr, dynamic_cast<CEpisodeQuestResult*>(view)) << c.what;
        } else if (c.special) {
            EXPECT_EQ(nullptr, view) << "without its file the special stage's reward popup shows nothing";
        } else {
            auto* reward = dynamic_cast<CGameResultPopup*>(view);
            ASSERT_NE(nullptr, reward) << c.what;
            EXPECT_EQ(1, static_cast<int>(reward->getEndInfo().nBonusRewardFlag)) << "the story game-end record is handed over";
        }
        // The dim does not depend on the view: it is expected in the special round too, where no
        // view is found.
        EXPECT_NE(nullptr, scene->getChildByTag(cGameResultScene::kTagDim)) << c.what;
        scene->EndScene();
        EXPECT_EQ(nullptr, scene->getChildByTag(cGameResultScene::kTagView)) << c.what;
    }
    storytest::SetStoryMode(false);
    gDataFileMan = savedTables;
}

TEST_F(ResultSceneTest, TheRankReceivedInTheGameBecomesTheWeeksRankAndLeavesTheRewardShownFlag) {
    cPlayer* me = state->GetMyPlayerInfo();
    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    navigation->setSceneOptionData(SCENE_GAMERESULT, 0);
    struct Case {
        int option;
        int rank;
    };
    for (const Case& c : {Case{12, 12}, Case{0, 5}, Case{-3, 5}}) {
        // Set again in each round, because the first leaves 12 here and the next two must show
        // that 5 is kept. Only a positive option replaces the rank: 12 does, 0 and -3 do not.
        me->UI.totUserRankThisWeek = 5;
        me->m_nRewardCubeCheck = 1;
        navigation->setSceneOptionData(1003, c.option);
        scene->StartScene();
        // The unary plus yields a temporary value, so EXPECT_EQ does not bind a reference to the
        // member itself.
        EXPECT_EQ(c.rank, +me->UI.totUserRankThisWeek) << c.option;
        EXPECT_EQ(1, me->m_nRewardCubeCheck) << c.option;
        scene->EndScene();
    }
    // The navigation system is a singleton, so an option 1003 left behind could change the rank
    // when a later test starts the scene.
    navigation->removeSceneOptionData(1003);
}

// A script's init changes nothing on the built scene, ClearScene takes the result's children and the coin loop off,
// and one coin beat stops the previous effect before it plays the next.
TEST_F(ResultSceneTest, AScriptClearsTheResultAndPlaysOneCoinBeat) {
    luatest::LuaState lua(tolua_Gfx2d_open);
    lua.global("scene", scene, "cGameResultScene");
    // The size serves as a marker: an init that set the scene up again could replace it, and the
    // width would no longer be 10.
    scene->setContentSize(gfx::Size(10, 20));
    EXPECT_EQ(lua.eval("scene:init()"), "true");
    EXPECT_EQ(10, scene->getContentSize().width) << "a second init changes nothing";

    // Bare nodes under these tags are enough, so StartScene is not needed. Tag 42 belongs to no
    // part of the result and shows that ClearScene does not simply remove all children.
    for (int tag : {cGameResultScene::kTagDim, cGameResultScene::kTagView, 535, 0x200006, 0x400003, 42})
        scene->addChild(gfx::Node::create(), 0, tag);
    scene->playCoinCountSound();
    ASSERT_EQ(lua.run("scene:ClearScene()"), "");
    for (int tag : {cGameResultScene::kTagDim, cGameResultScene::kTagView, 535, 0x200006, 0x400003})
        EXPECT_EQ(nullptr, scene->getChildByTag(tag)) << tag;
    EXPECT_NE(nullptr, scene->getChildByTag(42)) << "other children stay";
    EXPECT_EQ(nullptr, scene->getActionByTag(cGameResultScene::kTagCoinSound));

    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    // The effect table and both sound switches are shared, so they are saved here and put back at
    // the end. The option and the audio helper have a switch each, and both are turned on for the
    // beats.
    const cSoundManager::SoundTable effects = sound->getSETable();
    const bool optionOn = state->getOption()->getSEOn();
    const bool helperOn = CCQ7AudioHelper::sharedHelper()->getSEOn();
    sound->setSETable({{53, "coin.ogg"}});
    state->getOption()->setSEOn(true);
    CCQ7AudioHelper::sharedHelper()->setSEOn(true);
    ASSERT_EQ(lua.run("scene:_playCoinCountSound()"), "");
    // The id of the first beat is kept because the second overwrites it in the scene; a nonzero
    // first id and a different second one show that both beats really played.
    const unsigned int first = scene->getCoinCountSound();
    ASSERT_EQ(lua.run("scene:_playCoinCountSound()"), "");
    EXPECT_NE(0u, first);
    EXPECT_NE(first, scene->getCoinCountSound()) << "the beat plays a new effect";
    scene->stopCoinCountSound();
    sound->setSETable(effects);
    state->getOption()->setSEOn(optionOn);
    CCQ7AudioHelper::sharedHelper()->setSEOn(helperOn);
}
