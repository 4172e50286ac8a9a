// @file Tests of the controller's result handlers and the game-over and story end presentation.
#include <gtest/gtest.h>

#include "clan/cClanManager.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "GameFlowFixture.h"
#include "ingame/controller/TelegramIds.h"
#include "story/CStoryModeManager.h"
#include "ui/cNavigationSystem.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

// Drives the end of a game, from the result packets or the story telegrams to the result scene. A
// result is handled in two phases: the first stores the data, freezes the board and lets the
// tokens play win or lose, and the second runs from a delayed telegram, stops the timer and
// chooses the scene option. Tests therefore send, look at the queue's remaining time, and then
// advance the clock just past it. Because the phases leave state in shared managers, these are
// purged before and after each test.
class cMapBaseGameEndTest : public GameFlowFixture {
protected:
    // The purge follows the base set-up, so the test begins with fresh managers even if that
    // set-up has already created some.
    void SetUp() override {
        GameFlowFixture::SetUp();
        purgeEnd();
    }
    // Purges before the base tear-down, so the managers go while the rest of the game state is
    // still in place.
    void TearDown() override {
        purgeEnd();
        GameFlowFixture::TearDown();
    }
    // Drops the managers that the end of a game writes to: scene, navigation, preload, clan and
    // story. The global state is not among them, so a test that changes the inventory has to clean
    // up itself.
    static void purgeEnd() {
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cNavigationSystem>::purgeSharedClass();
        cSingleton<cPreLoadManager>::purgeSharedClass();
        cSingleton<cClanManager>::purgeSharedClass();
        cSingleton<STORYMODE::CStoryModeManager>::purgeSharedClass();
    }

    /// A result where the own player (uid 9001) and the player at spn 0 (uid 9002) are listed.
    static GAMEOVERRESULT result(bool iLose) {
        // The records are indexed by server seat: entry 0 is the other player and entry 2 is kMe.
        // Exactly one of the two loses, and the remaining entries keep uid 0, which marks them as
        // not listed.
        GAMEOVERRESULT packet;
        std::memset(static_cast<void*>(&packet), 0, sizeof(packet));
        packet.Gui[0].userUID = 9002;
        packet.Gui[0].bLose = iLose ? 0 : 1;
        packet.Gui[2].userUID = 9001;
        packet.Gui[2].bLose = iLose ? 1 : 0;
        // A marker far into the tail, which shows up later only if the result was stored beyond
        // the player records.
        packet.etc[83] = 0x5A;
        return packet;
    }
    // Looks at the option left for scene 25 without leading there. It is empty as long as no
    // result scene was requested; otherwise "0" is the normal result, "1" the story result and "2"
    // the spectator result.
    static std::string resultOption() { return cSingleton<cNavigationSystem>::sharedClass()->peekSceneOptionData(25); }
};

TEST_F(cMapBaseGameEndTest, GameResultStoresFreezesMarksAndLeadsToTheResultScene) {
    // Puts the time in front of each recorded call, hence the "@0" in the token lines below. The
    // clock start must be set right before the send for the times to count from it.
    recordCallTimes() = true;
    callClockStart() = gfx::Clock::wallMilliseconds();
    cSingleton<cGlobal>::sharedClass()->setReconnected(true);
    // A held chance card that the result has to reset to 0.
    room()->GetPlayerInfo(1)->Ps.cChanceCardNo = 9;
    cGlobal* state = cSingleton<cGlobal>::sharedClass();
    // The scores from before the game are saved as the old ones, so the result scene can compare
    // them with new values.
    state->GetMyPlayerInfo()->UI.weekRankScore = 321;
    state->GetMyPlayerInfo()->UI.MaxRankScore = 654;
    send(19010, result(true));
    EXPECT_EQ(321, state->m_stGameSceneResultData.m_oldWeekRankScore);
    EXPECT_EQ(654, state->m_stGameSceneResultData.m_oldMaxRankScore);

    ASSERT_EQ((std::vector<int>{11003}), sentIds());
    // The explicit length is needed because the body contains zero bytes, which would end a plain
    // C string after its first character. 0x4d is 77, lowest byte first.
    EXPECT_EQ(std::string("\x4d\0\0\0\0", 5), sentBody(0)) << "user number 77, ready 0";
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    EXPECT_EQ(0x5A, global->m_stGameSceneResultData.m_GOR.etc[83]);
    EXPECT_EQ(1, scene->getResultKind());
    EXPECT_TRUE(global->m_bGameEnded);
    EXPECT_FALSE(global->getReconnected());
    EXPECT_TRUE(board->getGameEnd());
    // The unary plus passes a promoted copy of the value instead of a reference to the field.
    EXPECT_EQ(0, +(room()->GetPlayerInfo(1)->Ps.cChanceCardNo));
    EXPECT_FALSE(huds[3]->getHudTouchEnabled());
    EXPECT_FALSE(huds[0]->getExitBtnVisible());
    // Only the listed players' tokens play; the others (uid 0 records) do not.
    EXPECT_EQ((Strings{"@0 token1.PLAYER_ACTIVITY_WIN(200)", "@0 token0.PLAYER_ACTIVITY_LOSE(200)"}),
              callsOf({"token"}));
    EXPECT_TRUE(cSingleton<cPreLoadManager>::sharedClass()->IsIgnoreList("spr/pop_result.q7spr"));
    EXPECT_TRUE(cSingleton<cPreLoadManager>::sharedClass()->IsIgnoreList("spr/GameEffectEnd.q7spr"));
    EXPECT_EQ(4000, queue->GetMessageRemainTime(TELEGRAM::INGAME_GAMEOVER_EFFECT, nullptr, map.get()));

    // 4 s later the banner phase: the timer stops, and (no banner yet) the result scene follows at once.
    calls().clear();
    // Stops 10 ms before the telegram is due at 4000 ms, to show that nothing happens early; the
    // next 40 ms carry the clock past it.
    advance(3990);
    EXPECT_TRUE(calls().empty());
    advance(40);
    EXPECT_EQ(1u, callsOf({"BOARD_STOP_TIMER"}).size());
    EXPECT_EQ("0", resultOption());
    EXPECT_EQ(0, cSingleton<cClanManager>::sharedClass()->getGameChestKeyReward()) << "a lost game gives no keys";
}

TEST_F(cMapBaseGameEndTest, AnObserverSendsNoReadyAndGetsTheSpectatorResult) {
    room()->setGameObserver(true);
    send(19010, result(false));
    // A spectator has no part in the next game, so no ready message goes out, but the delayed
    // second phase still runs and picks option "2".
    EXPECT_TRUE(sentIds().empty());
    advance(4020);
    EXPECT_EQ("2", resultOption());
}

TEST_F(cMapBaseGameEndTest, AWinAwardsTheChestKeysOfTheRoomModeAndFinishType) {
    // A running golden-key event before its gathering phase: a win earns keys.
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    ASSERT_NE(inventory, nullptr);
    // The event times are set around the server's present time: it began 10 earlier and ends 100
    // later, so the event is running during the whole test.
    const int64_t now = cSingleton<cGlobal>::sharedClass()->getServerTime();
    cEventInfo* event = new cEventInfo();
    event->GetEventInfo().EVENT_SEQ = int64_t{1};
    event->GetEventInfo().KIND = int32_t{143};
    event->GetEventInfo().STATE = int32_t{1};
    event->GetEventInfo().START_DATETIME = now - 10;
    event->GetEventInfo().END_DATETIME = now + 100;
    event->GetEventInfo().GET_LIMIT_DATETIME = now + 100;
    inventory->AddEventInfo(event);
    // State 0 is the precondition for earning keys; checked here so that a wrong event set-up is
    // not mistaken for a wrong reward.
    ASSERT_EQ(0, cSingleton<cClanManager>::sharedClass()->GetGoldenKeyEventState());
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    // The last value of a row is its number of keys. The three rows end in 3, 7 and 9, so the
    // reward tells which row was picked.
    files->WriteRecords<_stFamilyGetChestKeyData>("GetChestKey.dat", {{4, 0, 1, 3}, {2, 0, 1, 7}, {4, 1, 1, 9}});
    files->ServeFromResourcePath();
    ASSERT_TRUE(tables->LoadFamilyGetChestKeyData("Data/GetChestKey.dat"));
    room()->GetPlayerInfo(0)->Ps.bBankruptFlag = 0;
    GAMEOVERRESULT won = result(false);
    const int32_t finishType = FinishType_3Monopoly;
    // Copied byte by byte because the tail is a plain byte array. It covers only the first bytes
    // and leaves the marker at 83 alone.
    std::memcpy(won.etc, &finishType, sizeof(finishType));  // the finish type heads the tail
    send(19010, won);
    EXPECT_EQ(FinishType_3Monopoly, cSingleton<cGlobal>::sharedClass()->m_nGameEndFinishType);
    EXPECT_EQ(3, cSingleton<cClanManager>::sharedClass()->getGameChestKeyReward()) << "the first row of mode 0, type 1";
    advance(4020);
    // The second phase works the reward out again and must replace the number, not add to it: 3
    // stays 3 and does not become 6.
    EXPECT_EQ(3, cSingleton<cClanManager>::sharedClass()->getGameChestKeyReward()) << "the banner agrees";
    // The event and the table are still in place, so the 0 comes from the finish type alone.
    EXPECT_EQ(0, cMapBase::GameChestKeyReward(FinishType_Turn));
    // The inventory outlives purgeEnd(), so the event has to be removed here or it could give keys
    // in a later test.
    inventory->ClearEventInfo();
}

TEST_F(cMapBaseGameEndTest, ArenaResultReadiesAgainAndKeepsItsBlock) {
    PKGAMEOVERRESULT packet;
    std::memset(static_cast<void*>(&packet), 0, sizeof(packet));
    packet.stGameOverResult = result(false);
    packet.stPkResult[39] = 0x77;
    send(25012, packet);
    ASSERT_EQ((std::vector<int>{11003}), sentIds());
    // The fifth body byte is the ready value after the four-byte user number: 1 for the arena,
    // where the normal result sends 0.
    EXPECT_EQ(1, sentBody(0)[4]);
    EXPECT_EQ(2, scene->getResultKind());
    EXPECT_EQ(0x77, scene->getArenaResult()[39]);
    EXPECT_TRUE(cSingleton<cGlobal>::sharedClass()->getReconnected() == false);
}

TEST_F(cMapBaseGameEndTest, SingleGameResultWaitsByItsFirstValue) {
    SINGLEGAMEOVERRESULT packet{};
    packet.userUID = 9001;
    packet.FinishType = 0;
    packet.iLeftTurn = 4;
    packet.iLeftTime = 99;
    // A leftover from an earlier result. The single-game result has no player records of its own,
    // so the handler must clear the stored ones, or old names would remain.
    cSingleton<cGlobal>::sharedClass()->m_stGameSceneResultData.m_GOR.Gui[0].szNickName[2] = 1;
    send(19011, packet);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    EXPECT_EQ(0, global->m_stGameSceneResultData.m_GOR.Gui[0].szNickName[2]);
    EXPECT_EQ(4, global->m_nSingleGameResult[1]);
    EXPECT_EQ(99, global->m_nSingleGameResult[2]);
    EXPECT_EQ(99, cSingleton<CInGameData>::sharedClass()->getSingleResult()[17]);
    EXPECT_EQ(4000, queue->GetMessageRemainTime(TELEGRAM::INGAME_GAMEOVER_EFFECT, nullptr, map.get()));
    EXPECT_TRUE(board->getGameEnd());
    EXPECT_EQ((Strings{"hud0.setAutoPlayer(0)", "hud1.setAutoPlayer(0)", "hud2.setAutoPlayer(0)", "hud3.setAutoPlayer(0)"}),
              callsOf({"hud0.setAuto", "hud1.setAuto", "hud2.setAuto", "hud3.setAuto"}));

    // The first telegram is still waiting with 4000 ms. Without its removal the next query could
    // find that one instead of the telegram of the second send.
    queue->RemoveMessage(TELEGRAM::INGAME_GAMEOVER_EFFECT, false, nullptr, nullptr);
    // A finish type other than 0 has a shorter wait here, 2000 ms instead of 4000.
    packet.FinishType = 7;
    send(19011, packet);
    EXPECT_EQ(2000, queue->GetMessageRemainTime(TELEGRAM::INGAME_GAMEOVER_EFFECT, nullptr, map.get()));
}

TEST_F(cMapBaseGameEndTest, TheBannerWaitIsItsLengthLessASecond) {
    EXPECT_EQ(4000, cMapBase::GameEndWaitMs(true, 0.5f));
    // A banner of 3 s gives 3000 - 1000 = 2000 ms. One of 0.5 s would come out negative and gets
    // the fixed 4000 ms instead, and without a banner there is no wait.
    EXPECT_EQ(2000, cMapBase::GameEndWaitMs(true, 3.0f));
    EXPECT_EQ(0, cMapBase::GameEndWaitMs(false, 3.0f));
}

TEST_F(cMapBaseGameEndTest, AStoryWinShowsTheSidesAndLeadsToTheStoryResult) {
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->cTeamFlag = 1;
    // The winning side is the own player's team: local seats 0 and 1 share team 1 and play the
    // win, while team 2 plays the loss.
    room()->GetPlayerInfo(0)->Ps.Team = 1;
    room()->GetPlayerInfo(1)->Ps.Team = 1;
    room()->GetPlayerInfo(2)->Ps.Team = 2;
    room()->GetPlayerInfo(3)->Ps.Team = 2;
    cSingleton<cGlobal>::sharedClass()->m_stStoryModeGameEndInfo.nStage = 31;
    tokens[2]->setShownChanceCard(12);
    map->INGAME_STORYMODE_GAMEOVER(0, map.get(), true, 1, 0);
    EXPECT_EQ(-1, tokens[2]->getShownChanceCard()) << "the token shows no chance card any more";
    EXPECT_EQ((Strings{"token0.PLAYER_ACTIVITY_WIN(200)", "token1.PLAYER_ACTIVITY_WIN(200)",
                       "token2.PLAYER_ACTIVITY_LOSE(200)", "token3.PLAYER_ACTIVITY_LOSE(200)"}),
              callsOf({"token"}));
    EXPECT_EQ(1500, queue->GetMessageRemainTime(TELEGRAM::INGAME_STORYMODE_GAMEOVER_EFFECT, nullptr, map.get()));
    // Changed while the effect telegram is still waiting, so the second phase runs with stage 0.
    cSingleton<cGlobal>::sharedClass()->m_stStoryModeGameEndInfo.nStage = 0;
    advance(1520);
    EXPECT_TRUE(board->getGameEnd());
    EXPECT_EQ("1", resultOption());
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(cMapBaseGameEndTest, AStoryLossSkipsTheResultEffectOnTheServer) {
    // Calls the second phase directly with a loss. It sends 30023 and sets the forced turn state,
    // and no result scene is requested, so the option stays empty.
    map->INGAME_STORYMODE_GAMEOVER_EFFECT(0, map.get(), false, 7, 0);
    EXPECT_EQ((std::vector<int>{30023}), sentIds());
    EXPECT_TRUE(cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->getForcedTurnState());
    EXPECT_EQ((Strings{"BOARD_STOP_TIMER(0)", "BOARD_INVISIBLE_DICE_BTN(0)", "BOARD_INVISIBLE_DICE_GAUGE(0)"}),
              callsOf({"BOARD_"}));
    EXPECT_EQ("", resultOption());
}

TEST_F(cMapBaseGameEndTest, StoryChoicesOfferBlocksWhenTheirTelegramArrives) {
    own(5, 0);                      // an enemy's city
    // The lambda is called on the spot and only builds the record: an enemy's block whose cell 4
    // makes it unfit for a takeover, unlike the plain city on block 5.
    blockObjects[9]->setStructInfo([] {
        stSTRUCT_INFO record{};
        record.bOwnerFlag = 1;
        record.OwnerServPNum = 0;
        record.stStruct.cCell[4] = 1;  // a landmark
        return record;
    }());
    own(4, 0);                      // an enemy's tour block
    own(7, kMe);                    // the own city
    map->INGAME_STORYMODE_FORCETAKEOVER_SELECT(300, map.get(), kMe);
    // The delay of 300 ms has not passed yet, so the blocks must still be untouched.
    EXPECT_TRUE(callsOf({"block"}).empty());
    advance(320);
    EXPECT_EQ((Strings{"block5.BLOCK_SELECT_FORCE_TAKEOVER(0)"}), callsOf({"block5."}));
    EXPECT_EQ((Strings{"block9.BLOCK_DONT_TOUCH_ME(0)"}), callsOf({"block9."}));
    EXPECT_EQ((Strings{"block4.BLOCK_DONT_TOUCH_ME(0)"}), callsOf({"block4."}));
    EXPECT_EQ((Strings{"block7.BLOCK_DONT_TOUCH_ME(0)"}), callsOf({"block7."}));
    EXPECT_EQ((Strings{"block2.BLOCK_DONT_TOUCH_ME(0)"}), callsOf({"block2."})) << "a block of nobody is greyed too";
    EXPECT_EQ((Strings{"BOARD_POP_FORCEDTAKEOVER_SELECT(0,0)", "BOARD_DEFAULT_FOCUS(0)"}), callsOf({"BOARD_"}));

    calls().clear();
    // Server seat 0 is not the own player, so no block is offered and only an alarm for local seat
    // 1 appears.
    map->INGAME_STORYMODE_MAGICSTRUCT_SELECT(200, map.get(), 0, 3);
    advance(220);
    EXPECT_EQ((Strings{"PLAYER_ALARM(0,seat=1,alarm=47,4000)"}), calls()) << "another player's choice";

    calls().clear();
    map->INGAME_STORYMODE_EFFECT_GAMEGUIDE(0, map.get());
    // Covers the delayed route as well as the immediate one above; neither reaches the board.
    map->INGAME_STORYMODE_EFFECT_GAMEGUIDE(100, map.get());
    advance(120);
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseGameEndTest, StoryStageElementsClearWhatTheyReplace) {
    // The special-stage notice first drops the popups of types 25 and 26 and the children it replaces.
    scene->addChildWithZorderTag(gfx::Node::create(), 0x2000000, 25);
    scene->addChildWithZorderTag(gfx::Node::create(), 0x2000000, 26);
    scene->addChild(gfx::Node::create(), 0, 0x80000 | 3);
    // Shares the z-order of the two popups but has another tag, which proves that they are removed
    // by tag and not by clearing the whole layer.
    gfx::Node* kept = gfx::Node::create();
    scene->addChildWithZorderTag(kept, 0x2000000, 27);
    map->INGAME_STORYMODE_SPECIALMODENOTICE(0, map.get(), kMe, true);
    EXPECT_EQ(nullptr, scene->getChildWithZorderTag(0x2000000, 25));
    EXPECT_EQ(nullptr, scene->getChildWithZorderTag(0x2000000, 26));
    EXPECT_EQ(nullptr, scene->getChildByTag(0x80000 | 3));
    EXPECT_EQ(kept, scene->getChildWithZorderTag(0x2000000, 27));
    EXPECT_TRUE(sentIds().empty()) << "no notice, so no mode is sent";

    calls().clear();
    map->INGAME_STORYMODE_MAGICWAND(0, map.get(), 3);
    EXPECT_EQ((Strings{"BOARD_DEFAULT_FOCUS(0)"}), callsOf({"BOARD_"})) << "the wand focuses the board";
    // These three run without the elements they work on and only have to return; their calls are
    // cleared before the next check.
    map->INGAME_STORYMODE_GAMESTART_EFFECT(0, map.get());
    map->INGAME_STORYMODE_VISIBLE_GAMEGUIDE(0, map.get(), 1, true);
    map->INGAME_STORYMODE_DIALOGBOX(0, map.get(), 4);
    calls().clear();
    map->INGAME_STORYMODE_UPDATE_GAMEGUIDE(0, map.get(), true, 2, 1);
    EXPECT_EQ((Strings{"BOARD_BACKGROUND_DELETE(0,-1,true)"}), callsOf({"BOARD_"}))
        << "a set flag removes the board background; the stage is not won";
}

}  // namespace
}  // namespace ingame_test
