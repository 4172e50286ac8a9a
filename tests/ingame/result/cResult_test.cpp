// @file Tests of the player result: the step sequence, skips and their minima, the popup phases, the sub-popup
// queue order and the end.
#include "ingame/scene/cResult.h"

#include <gtest/gtest.h>

#include "ingame/scene/popups/CDefencePopUps.h"

#include <cstring>

#include "ResultFixture.h"
#include "script/CScriptMgr.h"
#include "core/cGlobal.h"
#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/scene/result/cRankUp.h"
#include "ingame/scene/result/cRecordBreaking.h"
#include "rules/RgnTableRecords.h"
#include "data/GlobalClientRecords.h"
#include "data/cPlayer.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/result/cGameRewardBonusPopup.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/cImgNumber.h"

using namespace ingame_test;

namespace {

/// The table holder with the result's tables open to the tests.
class ResultTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapGameResultPopup;
    using cDataFileManager::m_mapPlayerLvReward;
};

// The fixture starts from a game that the local player, at Gui[1], won against one other seat.
// Tests change the record and the global result data first, then call make(), which sorts the
// record, computes the figures and starts the step sequence; touch() and run() then stand for the
// player's input and the passing time.
class ResultTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        state = cSingleton<cGlobal>::sharedClass();
        result = winOverOne();
        state->GetMyPlayerInfo()->ClearReward();
        result->Gui[1].goldBase = 3000;
        result->Gui[1].goldTotal = 3000;
    }
    void TearDown() override {
        // The raw pointer is dropped before the base class takes down the nodes, so it is not left
        // pointing at a freed view.
        view = nullptr;
        ResultFixture::TearDown();
    }
    // The type is read from the first four bytes of etc when the result is made, so a later call
    // would not change the figures.
    void setFinishType(int32_t type) { std::memcpy(result->etc, &type, sizeof(type)); }
    cResult* make() { return view = showResult(result); }
    void touch(const char* command) { view->OnCommand(nullptr, const_cast<char*>(command)); }
    /// Seconds of frames of 20 ms.
    static void run(float seconds) { advance(static_cast<int>(seconds * 1000.0f + 0.5f)); }

    cGlobal* state = nullptr;
    GAMEOVERRESULT* result = nullptr;
    cResult* view = nullptr;
};

}  // namespace

TEST_F(ResultTest, TheRecordIsSortedAndTheLocalWinnerFound) {
    make();
    // The local record was written at index 1 and is found at index 0 now, and the rank index
    // follows it.
    EXPECT_EQ(9001, static_cast<int64_t>(result->Gui[0].userUID)) << "the winner moves first";
    EXPECT_EQ(0, view->getMyRankIndex());
    EXPECT_TRUE(view->getMyWinFlag());
    // Marking the unused seats as losers keeps them from being sorted before the real winner.
    EXPECT_EQ(1, result->Gui[2].bLose) << "empty seats lose";
    EXPECT_EQ(500, view->getFigures().fullScore);
    EXPECT_EQ(20, view->getFigures().exp);
    ASSERT_NE(nullptr, view->getMyResult());
}

TEST_F(ResultTest, TheStepsRunInOrderWithTheirDelays) {
    make();
    EXPECT_EQ(1, view->getCurrentStep());
    EXPECT_EQ(0u, view->getStepsRun()) << "step 1 waits for the step delay";
    // Unauthored effects take no time: what remains are the count-ups (1 s each) and the fixed delays.
    struct Mark {
        float at;
        int lastRun;
    } marks[] = {{0.26f, 2}, {1.20f, 2}, {1.30f, 3}, {2.30f, 4}, {3.30f, 6}, {3.40f, 6}, {3.60f, 7},
                 {5.40f, 7}, {5.60f, 8}, {5.80f, 9}, {6.80f, 9}, {7.00f, 10}, {7.20f, 11}, {8.00f, 11},
                 {8.30f, 12}};  // a winner without a multiplier still waits 2 s after step 7
    float now = 0.0f;
    for (const Mark& m : marks) {
        run(m.at - now);
        now = m.at;
        // Steps up to the last one must have run exactly once and later ones not at all, so a step
        // that repeats fails as well.
        for (int step = 1; step <= 12; ++step)
            EXPECT_EQ(step <= m.lastRun ? 1 : 0, view->getStepRuns(step)) << "step " << step << " at " << m.at;
    }
    EXPECT_TRUE(view->getSkipList().empty());
    run(0.2f);
    EXPECT_TRUE(view->getMyResult()->getControl("<btn>OK")->isVisible()) << "the end check shows OK in phase 0";
}

TEST_F(ResultTest, ATouchBeforeTheTitleStartsItAtOnceAndItRunsOnce) {
    make();
    touch("<btn>close");
    run(0.02f);
    EXPECT_EQ(1, view->getStepRuns(1));
    // This passes the moment at which the automatic start would have come, so a second run would
    // show here.
    run(0.4f);
    EXPECT_EQ(1, view->getStepRuns(1)) << "the pending start was cancelled";
}

TEST_F(ResultTest, SkipsNeedTheirMinimumStep) {
    make();
    run(0.3f);
    ASSERT_EQ(1, view->getStepRuns(2));  // counting the score
    touch("<btn>close");
    run(0.02f);
    EXPECT_EQ(1, view->getStepRuns(6)) << "a touch during the count-up jumps to step 6";
    EXPECT_EQ(0, view->getStepRuns(3)) << "the pending steps were cancelled";
    EXPECT_EQ(0, view->getStepRuns(5));
    // From step 6 it takes about 0.2 s to step 7, 2 s more to step 8 and 0.2 s more to step 9.
    // Step 10 comes a good second after that, so 2.5 s end between the two.
    run(2.5f);  // steps 7 and 8, the winner's 2 s between them, step 9
    ASSERT_EQ(1, view->getStepRuns(9));
    ASSERT_EQ(0, view->getStepRuns(10));
    ASSERT_FALSE(view->getSkipList().empty());
    // The front of the list is the target of the next touch; it moves from 6 past the steps
    // already reached to 10, and then to 12.
    EXPECT_EQ(10, view->getSkipList().front());
    touch("<btn>close");
    run(0.02f);
    EXPECT_EQ(1, view->getStepRuns(10)) << "step 9 already made step 10 current, so the bonus rows end at once";
    EXPECT_EQ(12, view->getSkipList().front());
}

TEST_F(ResultTest, ASkipBelowItsMinimumStepIsRefused) {
    make();
    touch("<btn>close");  // starts the title: current step 1
    touch("<btn>close");  // a skip to step 6 needs step 2
    EXPECT_EQ(1, view->getCurrentStep());
    ASSERT_FALSE(view->getSkipList().empty());
    EXPECT_EQ(6, view->getSkipList().front()) << "the refused skip keeps its target";
    // Two frames are enough for step 2 to run on its own, which shows that the refused skip did
    // not stop the normal sequence.
    run(0.04f);
    EXPECT_EQ(0, view->getStepRuns(6));
    EXPECT_EQ(1, view->getStepRuns(2));
}

TEST_F(ResultTest, ALoserHasNoMultiplierAndStepSevenTakesNoTime) {
    // Type 2 gives a winner the multiplier 3, so the 0 expected below comes from losing and not
    // from the finish type.
    setFinishType(2);
    result->Gui[1].bLose = 1;
    // Both flags change together, so the game still has one winner.
    result->Gui[0].bLose = 0;
    make();
    EXPECT_FALSE(view->getMyWinFlag());
    EXPECT_EQ(0, view->getFigures().multiplier);
    run(0.3f);
    touch("<btn>close");  // to step 6
    run(0.24f);
    ASSERT_EQ(1, view->getStepRuns(7));
    EXPECT_EQ(1, view->getStepRuns(8)) << "step 8 follows step 7 at once";
}

TEST_F(ResultTest, AWinnerByALineMonopolySeesAThirdFirst) {
    setFinishType(2);
    // The first figures are a third of the full ones: 900 / 3 = 300 for the score and 3000 / 3 =
    // 1000 for the gold. The rest follows with the multiplier.
    result->Gui[1].scoreChange = 900;
    result->Gui[1].goldBase = 3000;
    make();
    EXPECT_EQ(3, view->getFigures().multiplier);
    EXPECT_EQ(300, view->getFigures().scoreFirst);
    EXPECT_EQ(1000, view->getFigures().goldFirst);
}

TEST_F(ResultTest, WithARewardItemOkOnlyMovesThePhaseOn) {
    // A reward item makes the view start in phase 1 with a very long wait, so the phase does not
    // pass before the player presses OK.
    state->GetMyPlayerInfo()->m_nGamePlayReward = 44;
    make();
    EXPECT_EQ(1, view->getPopupPhase());
    EXPECT_GT(view->getWaitTime(), 90000.0f);
    touch("<btn>OK");
    EXPECT_EQ(2, view->getPopupPhase());
    // Phase 2 works through the sub-popup queue; with nothing queued it falls back to 0, the phase
    // in which OK ends the result.
    run(0.2f);
    EXPECT_EQ(0, view->getPopupPhase()) << "an empty queue ends the phases";
    touch("<btn>OK");
    EXPECT_NE(nullptr, view->getActionByTag(cResult::kTagEnd)) << "the later OK leaves";
}

TEST_F(ResultTest, WhileThePlayBonusIsAwaitedOkWaitsUpToTenSeconds) {
    make();
    view->setPlayBonusTimeRewardWait(true);
    touch("<btn>OK");
    EXPECT_EQ(nullptr, view->getActionByTag(cResult::kTagEnd));
    // The block has a limit of 10 s and lifts by itself, so a bonus answer that does not come
    // cannot hold the player here.
    run(10.1f);
    EXPECT_FALSE(view->isEndBlocked());
    // Arming the wait again and clearing it at once covers the other way out, where the answer
    // arrives before the limit.
    view->setPlayBonusTimeRewardWait(true);
    view->setPlayBonusTimeRewardWait(false);
    EXPECT_FALSE(view->isEndBlocked());
    touch("<btn>OK");
    EXPECT_NE(nullptr, view->getActionByTag(cResult::kTagEnd));
}

TEST_F(ResultTest, SubPopupsShowOneAtATimeInTagOrder) {
    make();
    // The tags go in out of order, so the order 500, 502, 505, 508 seen later comes from the queue
    // and not from the calls.
    for (int tag : {508, 502, 505, 500}) view->queuePopup(tag);
    view->queuePopup(502);
    EXPECT_EQ(4u, view->getPopupQueue().size()) << "a tag is queued once";
    // Phase 2 is set by hand; it is the phase in which queued popups are shown.
    view->setPopupPhase(2);
    run(0.12f);
    ASSERT_EQ(std::vector<int>({500}), view->getShownPopups());
    EXPECT_EQ(1, view->getPopupCounter());
    // A bare node with tag 500 is enough to act as an open popup, because the queue waits for a
    // child with the tag it showed last.
    gfx::Node* open = gfx::Node::create();
    view->addChild(open, 1, 500);  // the first popup is still open
    run(0.3f);
    EXPECT_EQ(std::vector<int>({500}), view->getShownPopups()) << "the next waits until the first is closed";
    open->removeFromParentAndCleanup(true);
    run(0.5f);
    ASSERT_EQ(std::vector<int>({500, 502}), view->getShownPopups());
    gfx::Node* record = view->getChildByTag(502);
    ASSERT_NE(nullptr, record) << "the new best score ceremony waits for its close";
    record->removeFromParentAndCleanup(true);
    // With the record ceremony gone, half a second is enough for both remaining tags to be shown
    // and for the phase to return to 0.
    run(0.5f);
    EXPECT_EQ(std::vector<int>({500, 502, 505, 508}), view->getShownPopups());
    EXPECT_EQ(0, view->getPopupPhase());
}

TEST_F(ResultTest, WhileATutorialRunsSubPopupsWaitAndBackIsIgnored) {
    make();
    // The manager is not handed to the view: creating it and turning its out-game script on is
    // enough for the view to see a running tutorial.
    CScriptMgr* tutorial = new CScriptMgr();
    tutorial->SetUseOutGameScript(true);
    view->queuePopup(500);
    view->setPopupPhase(2);
    run(0.5f);
    EXPECT_TRUE(view->getShownPopups().empty()) << "nothing opens over the tutorial";
    view->onKeyReleased(6, nullptr);
    // The phase would change if Back were handled like OK, so the unchanged 2 shows that the key
    // did nothing.
    EXPECT_EQ(2, view->getPopupPhase()) << "the Back key is ignored";
    tutorial->SetUseOutGameScript(false);
    run(0.5f);
    EXPECT_EQ(std::vector<int>({500}), view->getShownPopups()) << "the queue goes on once the tutorial ended";
    // The test owns this reference and gives it back last, after the final look at the view.
    tutorial->release();
}

TEST_F(ResultTest, TheResultTelegramsAreTaken) {
    make();
    for (int id = 325; id <= 336; ++id) {
        // Taken are 325 to 328 and 332 to 335; 329 to 331 in the middle and 336 past the end must
        // return 0, so that other receivers can have them.
        const bool ours = id <= 335 && (id < 329 || id > 331);
        EXPECT_EQ(ours ? 1 : 0, view->OnMessage(nullptr, id, nullptr)) << id;
    }
}


TEST_F(ResultTest, TheBreakdownPopupFillsItsCellsFromTheRecord) {
    // The fields are set before make(), because sorting moves the records and this reference would
    // then name another seat's slot.
    GAMEOVERUSERINFO& mine = result->Gui[1];
    mine.nCollectRate[1] = 10;  // gold, row 2
    mine.nSecondRate[0] = 50;   // experience, row 4
    mine.scoreBonusA[2] = 40;   // score part 431, row 5
    mine.goldBonus[1] = 7;      // gold hot time, row 6
    mine.expHotTime = 5;
    state->m_stGameSceneResultData.m_addExp_Booster = 3;
    make();
    // The popup is created without arguments, so it takes its figures from shared state that
    // make() and the lines above have filled.
    gfx::RefPtr<cGameRewardBonusPopup> popup(cGameRewardBonusPopup::create());
    ASSERT_NE(nullptr, popup.get());
    auto text = [&](const char* name) {
        auto* font = dynamic_cast<CCQ7Font*>(popup->getControl(name));
        return font ? std::string(font->getText().c_str()) : std::string("<none>");
    };
    EXPECT_EQ("500", text("<text>total01"));
    EXPECT_EQ("3,000", text("<text>total02"));
    EXPECT_EQ("20", text("<text>total03")) << "experience 12 (20 less the bonus 3 and the hot-time 5) plus 3 + 5";
    EXPECT_EQ("k_total", text("<text>list01")) << "a winner keeps the row's title";
    // The base cells are what remains without the bonuses: score 500 - 40 = 460 and experience 20
    // - 3 - 5 = 12. The rates apply to the base: 10 % of 3000 gold is 300 and 50 % of 12
    // experience is 6. Parts that are 0 show a dash.
    struct Cell {
        const char* name;
        const char* shown;
    } cells[] = {{"<text>num01_1", "460"},  {"<text>num01_2", "3,000"}, {"<text>num01_3", "12"},
                 {"<text>num02_1", "-"},    {"<text>num02_2", "300"},   {"<text>num02_3", "-"},
                 {"<text>num03_1", "-"},    {"<text>num03_2", "-"},     {"<text>num03_3", "-"},
                 {"<text>num04_3", "6"},    {"<text>num05_1", "40"},    {"<text>num06_2", "7"},
                 {"<text>num06_3", "5"},    {"<text>num07_1", "-"},     {"<text>num07_2", "-"}};
    for (const Cell& c : cells) EXPECT_EQ(c.shown, text(c.name)) << c.name;
    // The user value of a row's button is the row number from 1 to 7, which lets one handler tell
    // the buttons apart.
    for (int row = 1; row <= 7; ++row) {
        char name[16];
        std::snprintf(name, sizeof(name), "<btn>list%02d", row);
        ASSERT_NE(nullptr, popup->getControl(name));
        EXPECT_EQ(row, static_cast<int>(popup->getControl(name)->getUserValue())) << name;
    }
}

TEST_F(ResultTest, ALoserSeesTheLoseTitleInTheBreakdown) {
    result->Gui[1].bLose = 1;
    result->Gui[0].bLose = 0;
    make();
    gfx::RefPtr<cGameRewardBonusPopup> popup(cGameRewardBonusPopup::create());
    ASSERT_NE(nullptr, popup.get());
    auto* font = dynamic_cast<CCQ7Font*>(popup->getControl("<text>list01"));
    ASSERT_NE(nullptr, font);
    // This fixture loads no texts of its own, so the expected title is the text key itself.
    EXPECT_EQ("mg14055", std::string(font->getText().c_str()));
}

TEST_F(ResultTest, TheQueueTakesTheSubPopupsWhoseRulesHold) {
    ResultTables tables;
    // The tables live on the stack, so the global pointer has to be cleared at the end of the
    // test, before they are destroyed.
    gDataFileMan = &tables;
    cPlayer* me = state->GetMyPlayerInfo();
    me->UI.WinNum = 4;
    SGameSceneResultData& data = state->m_stGameSceneResultData;
    data.m_bRcvSC_PLAYER_EXP_RANKSCORE = true;
    // The total of 1500 beats the old maximum of 1000, which queues the best score popup, but
    // equals the old week score, which leaves the rank alone.
    data.m_totalRankScore = 1500;
    data.m_oldMaxRankScore = 1000;
    data.m_oldWeekRankScore = 1500;  // unchanged: no rank computation
    data.m_levelUP = true;
    // The reward row is stored under the player's current level, so the level must not change
    // between this line and make().
    tables.m_mapPlayerLvReward[me->GetLevel()] = stLevelRewardTableInfo{0, 7, 0};
    make();
    std::vector<int> queued;
    // The queue is keyed by tag and comes out in ascending order, so it can be compared with a
    // sorted list directly.
    for (const auto& entry : view->getPopupQueue()) queued.push_back(entry.first);
    EXPECT_EQ(std::vector<int>({501, 502, 506, 507}), queued) << "507: the other seat is a person, not a friend";
    EXPECT_EQ(0, view->getOldRank()) << "a winner whose rank score did not change gets no rank computation";
    gDataFileMan = nullptr;
}

TEST_F(ResultTest, BelowTheMinimumLevelsTheirPopupsAreNotQueued) {
    ResultTables tables;
    gDataFileMan = &tables;
    // Level 99 is set as the minimum for these kinds, above the level of the test's player.
    for (int kind : {0, 1, 3, 4, 5}) tables.m_mapGameResultPopup[kind] = _GAME_RESULT_POPUP{kind, 99};
    cPlayer* me = state->GetMyPlayerInfo();
    me->UI.WinNum = 4;
    result->Gui[1].bLose = 1;
    result->Gui[0].bLose = 0;
    SGameSceneResultData& data = state->m_stGameSceneResultData;
    data.m_bRcvSC_PLAYER_EXP_RANKSCORE = true;
    // The same amount of 30 queues popup 505 in the following test, where no minimum level is set,
    // so the level is what holds it back here.
    data.m_rankingShieldScore = 30;
    data.m_levelUP = true;
    tables.m_mapPlayerLvReward[me->GetLevel()] = stLevelRewardTableInfo{0, 7, 0};
    make();
    EXPECT_FALSE(view->getRpDefence()) << "a loser below the level of kind 5 gets no protection notice";
    EXPECT_TRUE(view->getPopupQueue().empty());
    gDataFileMan = nullptr;
}

TEST_F(ResultTest, ALoserWithAProtectionAmountGetsTheNotice) {
    result->Gui[1].bLose = 1;
    result->Gui[0].bLose = 0;
    state->m_stGameSceneResultData.m_bRcvSC_PLAYER_EXP_RANKSCORE = true;
    state->m_stGameSceneResultData.m_rankingShieldScore = 30;
    make();
    EXPECT_TRUE(view->getRpDefence());
    EXPECT_EQ(1u, view->getPopupQueue().count(505));
    // The notice has a sprite file of its own. It can be written after make(), since it is needed
    // only when the notice opens.
    Q7SprWriter notice;
    notice.sheet(32, 16);
    notice.scene("plain", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
    notice.multiScene("popRpDefence3_N", 1000).bound(0, {0, 0}, {300, 200});
    ASSERT_TRUE(notice.write(dir.path() + "/spr/pop_notice_base.q7spr"));
    // A delay of 0 opens the notice during the call, so no frames have to pass before the check.
    view->RESULT_POP_GAMEOVER_DEFENCE_RP_CONFIRM(0, nullptr);
    EXPECT_NE(nullptr, dynamic_cast<cDefenceRPConfirm*>(view->getChildByTag(505))) << "the protection notice shows";
}

TEST_F(ResultTest, ADelayedPopupOperationWaitsForItsTelegram) {
    make();
    // The trace is global, so old entries are cleared first and it is reset at the end. The
    // operation is traced when it really runs, not when it is scheduled.
    cCallTrace::setEnabled(true);
    cCallTrace::clear();
    view->RESULT_POP_GAMEOVER_THREE_TIME_REWARD(200, nullptr);
    EXPECT_FALSE(cCallTrace::contains("cResult::RESULT_POP_GAMEOVER_THREE_TIME_REWARD"));
    run(0.1f);
    EXPECT_FALSE(cCallTrace::contains("cResult::RESULT_POP_GAMEOVER_THREE_TIME_REWARD"));
    // The two runs add up to 0.25 s, past the 200 ms delay; at 0.1 s it was still pending.
    run(0.15f);
    EXPECT_TRUE(cCallTrace::contains("cResult::RESULT_POP_GAMEOVER_THREE_TIME_REWARD")) << "telegram 332 ran it";
    cCallTrace::reset();
}

TEST_F(ResultTest, TheNewBestScoreCountsUpThenItsButtonsWork) {
    // The total must lie above the old maximum of 1200 for this to be a new best score; 2000 is
    // also the number the count-up ends at.
    state->m_stGameSceneResultData.m_totalRankScore = 2000;
    state->m_stGameSceneResultData.m_oldMaxRankScore = 1200;
    make();
    view->RESULT_POP_GAMEOVER_RANKUP(0, nullptr, 3, 5, 2000);  // no rank-up scene in the file is fine
    // The popup is opened directly, without going through the queue and its phases.
    view->showPopup(502);
    auto* record = dynamic_cast<cRecordBreaking*>(view->getChildByTag(502));
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(2000, static_cast<int64_t>(state->GetMyPlayerInfo()->UI.MaxRankScore)) << "the best score moves on";
    auto* number = dynamic_cast<cImgNumber*>(record->getPopup()->getControl("<imgNum>score1"));
    ASSERT_NE(nullptr, number);
    auto* close = record->getPopup()->getControlAsCCQ7MenuItemSprite("<btn>popClose");
    ASSERT_NE(nullptr, close);
    EXPECT_FALSE(close->getIsEnabled()) << "disabled while counting";
    run(0.5f);
    // The elapsed value is the fraction of the 1 s count. Half a second gives 1000 of 2000, and
    // the tolerance of 40 is one frame of 20 ms.
    EXPECT_NEAR(1000.0, static_cast<double>(record->getElapsed()) * 2000.0, 40.0);
    run(0.6f);
    // After 1.1 s the fraction must stop at 1, or the number would run past the score.
    EXPECT_FLOAT_EQ(1.0f, record->getElapsed());
    EXPECT_EQ("2,000", std::string(number->getText().c_str()));
    EXPECT_TRUE(close->getIsEnabled());
    record->OnCommand(nullptr, const_cast<char*>("<btn>popClose"));
    run(0.4f);
    EXPECT_EQ(nullptr, view->getChildByTag(502)) << "closing removes the ceremony";
}

TEST_F(ResultTest, AWinnerByALineMonopolyGetsItsHiddenEffectThenSeesItInStepSeven) {
    setFinishType(2);
    make();
    gfx::Node* layer = view->getMyResult()->getControl("<layer>monopoly");
    ASSERT_NE(nullptr, layer);
    // Tag 1 is the effect's UI and tag 2 its sprite. Both are created hidden together with the
    // result, and step 7 only makes them visible.
    gfx::Node* ui = layer->getChildByTag(1);
    ASSERT_NE(nullptr, ui);
    ASSERT_NE(nullptr, layer->getChildByTag(2));
    EXPECT_FALSE(ui->isVisible());
    EXPECT_FALSE(layer->getChildByTag(2)->isVisible());
    run(0.3f);
    touch("<btn>close");  // to step 6, step 7 after the step delay
    run(0.24f);
    ASSERT_EQ(1, view->getStepRuns(7));
    EXPECT_TRUE(ui->isVisible());
    EXPECT_TRUE(layer->getChildByTag(2)->isVisible());
}

TEST_F(ResultTest, ALoserGetsNoMonopolyEffectAndNoFireworks) {
    setFinishType(2);
    result->Gui[1].bLose = 1;
    // The finish type alone would give a winner the effect, so the empty layer below follows from
    // the lose flag.
    result->Gui[0].bLose = 0;
    make();
    EXPECT_EQ(0, view->getMyResult()->getControl("<layer>monopoly")->getChildrenCount());
    EXPECT_EQ(nullptr, running->getChildByTag(cResult::kTagFireworks));
}

TEST_F(ResultTest, TheWinnersFireworksGoAfterTwiceTheirLength) {
    make();
    gfx::Node* fireworks = running->getChildByTag(cResult::kTagFireworks);
    ASSERT_NE(nullptr, fireworks) << "added where the view lives";
    // The two checks at 1.9 s and 2.1 s enclose the removal, which is due at about 2 s.
    run(1.9f);
    EXPECT_NE(nullptr, running->getChildByTag(cResult::kTagFireworks));
    run(0.2f);
    EXPECT_EQ(nullptr, running->getChildByTag(cResult::kTagFireworks));
}

TEST_F(ResultTest, TheBonusRowsWithASumShowTheirText) {
    // 200 gold of bonus gives row 2 a sum, while the score and experience rows stay at 0 and keep
    // their empty texts.
    result->Gui[1].goldBonus[0] = 200;  // a gold bonus part: row 2
    make();
    run(0.3f);
    touch("<btn>close");  // step 6
    run(2.5f);              // steps 7 and 8, the winner's 2 s between them, step 9
    ASSERT_EQ(1, view->getStepRuns(9));
    auto text = [&](const char* name) {
        return std::string(view->getMyResult()->getControlAsCCQ7Font(name)->getText().c_str());
    };
    EXPECT_EQ("", text("<text>bonus_01")) << "no score bonus: untouched";
    EXPECT_EQ("mg14033", text("<text>bonus_02"));
    EXPECT_EQ("", text("<text>bonus_03"));
}

TEST_F(ResultTest, TheRankUpTelegramCarriesItsRanksToTheCeremony) {
    make();
    // The name is set after make(), so the ceremony must read it when it opens.
    std::strcpy(state->GetMyPlayerInfo()->UI.NickName, "me");
    // The delay is 100 ms; current rank 3, old rank 5 and the score 2000 have to travel with the
    // telegram until the ceremony opens.
    view->RESULT_POP_GAMEOVER_RANKUP(100, nullptr, 3, 5, 2000);
    EXPECT_EQ(nullptr, view->getChildByTag(503));
    run(0.15f);
    auto* rankUp = dynamic_cast<cRankUp*>(view->getChildByTag(503));
    ASSERT_NE(nullptr, rankUp) << "telegram 327 opened it";
    EXPECT_EQ(3, rankUp->getCurRank());
    EXPECT_EQ(5, rankUp->getOldRank());
    EXPECT_EQ(2000, rankUp->getHighScore());
    auto* rank = dynamic_cast<cImgNumber*>(rankUp->getPopup()->getControl("<_imgNum>Info_2_rank"));
    ASSERT_NE(nullptr, rank);
    EXPECT_EQ("3", std::string(rank->getText().c_str()));
    EXPECT_EQ("me", std::string(rankUp->getPopup()->getControlAsCCQ7Font("<_text>Info_2_text_1")->getText().c_str()));
    rankUp->OnCommand(nullptr, const_cast<char*>("<btn>popClose"));
    // At 0.4 s the layer is still there and at 0.6 s it is gone, around the 0.5 s removal.
    run(0.4f);
    EXPECT_NE(nullptr, view->getChildByTag(503)) << "the layer goes 0.5 s after the close";
    run(0.2f);
    EXPECT_EQ(nullptr, view->getChildByTag(503));
}

TEST_F(ResultTest, TheMultiplierMarksAreInTheirLayersAfterTheMonopolySteps) {
    setFinishType(2);
    // The flag must be set before make(), as the figures that decide about the gold mark are
    // computed there.
    state->m_stGameSceneResultData.m_bDayForPlayMoneyGameCountOver = true;  // gold cancelled: no gold mark
    make();
    gfx::Node* score = view->getMyResult()->getControl("<layer>win1");
    gfx::Node* gold = view->getMyResult()->getControl("<layer>win2");
    ASSERT_NE(nullptr, score);
    ASSERT_NE(nullptr, gold);
    run(0.3f);
    touch("<btn>close");  // step 6
    run(0.24f);
    ASSERT_EQ(1, view->getStepRuns(7));
    EXPECT_EQ(1, static_cast<int>(score->getChildrenCount())) << "x3 for the score";
    EXPECT_EQ(0, static_cast<int>(gold->getChildrenCount())) << "gold is cancelled";
    // Step 8 sets the marks for a player who skipped step 7, so it has to notice the mark that
    // step 7 left in the layer.
    touch("<btn>close");  // skip to step 8
    run(0.02f);
    ASSERT_EQ(1, view->getStepRuns(8));
    EXPECT_EQ(1, static_cast<int>(score->getChildrenCount())) << "kept, not added twice";
}

TEST_F(ResultTest, StepEightFollowsStepSevenAfterTheSpriteAndTwoSecondsForAWinnerAtOnceForALoser) {
    struct Case {
        const char* name;
        int32_t finishType;
        bool lose;
        float delay;  // after step 7
    };
    // make() sorts the record in place, so each case starts again from this copy. It has to be
    // restored before the finish type and lose flags of the case are written.
    const GAMEOVERRESULT unsorted = *result;
    for (const Case& c : {Case{"line monopoly (1 s sprite)", 2, false, 2.8f}, Case{"no multiplier", 6, false, 2.0f},
                          Case{"loser", 2, true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        *result = unsorted;
        setFinishType(c.finishType);
        result->Gui[1].bLose = c.lose ? 1 : 0;
        result->Gui[0].bLose = c.lose ? 0 : 1;
        // The previous case's view is removed, so its steps do not run on beside the new ones.
        if (view) view->removeFromParent();
        make();
        run(0.3f);
        touch("<btn>close");  // step 6, step 7 after the step delay
        run(0.22f);
        ASSERT_EQ(1, view->getStepRuns(7));
        if (c.delay > 0.0f) {
            // The line monopoly waits for 80 % of its 1 s sprite and then the winner's 2 s, 2.8 s
            // in total. Looking 0.1 s early and again 0.14 s later encloses the start of step 8; a
            // loser skips the first look, as there is no wait.
            run(c.delay - 0.1f);
            EXPECT_EQ(0, view->getStepRuns(8));
        }
        run(0.14f);
        EXPECT_EQ(1, view->getStepRuns(8));
    }
}

TEST_F(ResultTest, StepEightLeavesTheWinnersEffectUIShownWithoutTheSpriteAndTheFullFigures) {
    setFinishType(2);
    make();
    gfx::Node* layer = view->getMyResult()->getControl("<layer>monopoly");
    ASSERT_NE(nullptr, layer);
    run(0.3f);
    touch("<btn>close");
    run(0.24f);
    ASSERT_EQ(1, view->getStepRuns(7));
    gfx::Node* ui = layer->getChildByTag(1);
    ASSERT_NE(nullptr, ui);
    // Hiding the UI by hand proves that step 8 itself shows it, rather than that step 7 left it
    // visible.
    ui->setVisible(false);  // whatever the effect did with it
    touch("<btn>close");    // skip to step 8
    run(0.02f);
    ASSERT_EQ(1, view->getStepRuns(8));
    EXPECT_TRUE(ui->isVisible());
    EXPECT_EQ(nullptr, layer->getChildByTag(2)) << "the sprite is removed";
    auto* score = dynamic_cast<cImgNumber*>(view->getMyResult()->getControl("<imgNum>score_number"));
    ASSERT_NE(nullptr, score);
    // The skip interrupts the count from the first third, so step 8 has to write the full score.
    EXPECT_EQ("500", score->getText());
}
