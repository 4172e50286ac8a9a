// @file Tests of the story events and special bonuses: the comparisons, playing and re-arming events, the
// play conditions and the packet hook fed from message bytes.
#include "story/CStoryModeEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rules/GamePacketBodies.h"
#include "story/CBoardProcessClient.h"
#include "story/CNetworkManager.h"
#include "story/CRoomClient.h"
#include "tests/story/StoryFixture.h"

using namespace STORYMODE;

namespace {

// Feeds the story event manager with condition values and raw server messages, then checks which
// effects it plays and which special bonuses it completes. A test adds its event rows first, and
// startStage then writes the group and bonuses into stage 1001's row and starts it. Values enter
// directly through SendEventTrigger or as message bytes through hook. Results are read from the
// turn engine's list of occurred events, from the bonus flags and from the 30004 reports in the
// relay queues. Both the manager and the turn engine are shared objects, so results add up within
// a test.
class StoryEventTest : public storytest::StoryFixture {
protected:
    /// Starts stage 1001 with the event group and the bonuses (type, target, lower bound) of kinds 0..2.
    void startStage(int eventGroup, const std::vector<STORYMODE_SPECIAL_BONUS>& bonuses = {}) {
        // The row is filled through the reference before start, because the bonuses and the event
        // group have to be in the table when the stage begins. A fourth bonus in the list would be
        // dropped, and kinds without an entry keep what addStage gave them.
        _STORYMODE_SUBINFO& row = addStage(1001);
        row.EventIndex = eventGroup;
        for (size_t kind = 0; kind < bonuses.size() && kind < 3; ++kind) row.SpecialBonus[kind] = bonuses[kind];
        ASSERT_EQ(1, start(1001));
        // The step is set by hand because the hook ignores a dice result until the play order is
        // decided. An ASSERT failing on the line above leaves only this helper, not the calling
        // test, so the step would then stay unset.
        stories()->setStoryModeGameStep(eSTORYMODE_INGAMESTEP_DECIDED_PLAYTURN);
    }
    // The argument order differs from the fields: the target lands in value and the lower bound in
    // subType. For example, a target of 9 with a lower bound of 7 describes the range 7 to 9.
    static STORYMODE_SPECIAL_BONUS bonus(int type, int target, int lower = 0) {
        STORYMODE_SPECIAL_BONUS b{};
        b.type = type;
        b.subType = lower;
        b.value = target;
        b.text[0] = 'k';
        return b;
    }
    /// The effects handed to the turn engine so far.
    static std::vector<int> played() {
        // The list is in the order the effects occurred and is not emptied by reading, so each
        // later expectation repeats the earlier effects in front of the new ones.
        std::vector<int> kinds;
        for (const auto& e : GetBoardProcessClient()->getOccurEvents()) kinds.push_back(e.nOccurEvent);
        return kinds;
    }
    /// The local turn engine on a board of 40 cities of colour group 0.
    static CBoardProcessClient* useCityBoard() {
        stMapRgnInfo cities;
        cities.iBlockNum = 40;
        cities.iSideBlockNum = 10;
        GetBoardProcessClient()->SetMapRgnInfo(&cities);
        return GetBoardProcessClient();
    }
    /// The completed byte of each special-bonus report (30004) the local server queued for the player.
    static std::vector<bool> bonusReports() {
        std::vector<bool> completed;
        // Both queues are searched because a report may already have moved from the packet queue
        // to the temporary one. A report has a 16-byte header and a 17-byte body, and its
        // completed flag is body byte 12, which is byte 28 of 33. Checking the size first keeps
        // that read inside the data.
        for (const CNetworkManager::Queue* queue : {&relay()->getPacketQueue(), &relay()->getTemporaryQueue()})
            for (const auto& entry : *queue)
                if (entry.second->getId() == 30004 && entry.second->getSize() == 16 + 17)
                    completed.push_back(entry.second->getData()[16 + 12] != 0);
        return completed;
    }
    /// The local server sends the message with the body to the player.
    template <class T>
    static void hook(int id, const T& body, int cut = 0) {
        // The cut shortens the size that is passed on, not the bytes themselves. With a cut of 1
        // the manager is told of a message one byte too short while the body behind it is still
        // complete, so a refusal can come only from the length check.
        const std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Fields().rec(body).bytes());
        events()->CheckServerPacket_EventTrigger(message.data(), static_cast<int>(message.size()) - cut, id);
    }
};

}  // namespace

TEST(StoryConditions, EachComparisonRecordsAndJudgesAsItsSubTypeSays) {
    struct Step {
        int value;
        bool achieved;
    };
    // Each row has its own progress object, and its steps build on one another. In the ALWAYS row
    // the value 5 arrives twice against a target of 2 and completes on the second call, so calls
    // are counted and the values are not summed.
    const struct {
        const char* name;
        int type, target, lower;
        std::vector<Step> steps;
    } rows[] = {
        {"ALWAYS counts", 150, 2, 0, {{5, false}, {5, true}}},
        {"EQUAL needs the target", 30, 7, 0, {{5, false}, {7, true}}},
        {"NOT_EQUAL starts at its target", 211, 2, 0, {{2, false}, {3, true}}},
        {"MAINTAIN_LESS keeps the smallest", 191, 5, 0, {{8, false}, {4, true}, {9, true}}},
        {"MAINTAIN_GREATER keeps the largest", 190, 9, 0, {{5, false}, {10, true}, {3, true}}},
        {"LESS is lost again above the target", 6, 20, 0, {{15, true}, {25, false}, {18, true}}},
        {"GREATER is lost again below the target", 304, 100, 0, {{150, true}, {50, false}}},
        {"LESS_THAN_MORE holds once in range", 192, 9, 7, {{6, false}, {8, true}, {12, true}}},
    };
    for (const auto& row : rows) {
        CEventProgressSpecialBonus progress(0, row.type, row.target, row.lower);
        // A NOT_EQUAL progress is armed by storing its target as the current value. With target 2,
        // the value 2 therefore leaves it unmet, and 3 is the first value that differs and
        // completes it.
        if (GetSubType(row.type) == eSTORYMODE_SUBTYPE_NOT_EQUAL) progress.SetCheckValue(row.target);
        for (const Step& step : row.steps) {
            // The value is recorded first, then the progress is marked as checked, and only then
            // is it judged. The loop itself sets completion only to true. The LESS row, complete
            // at 15 and open again at 25 against a target of 20, thus shows that the progress
            // object takes its own completion back.
            progress.CheckValue(GetSubType(row.type), step.value);
            progress.SetCheckStart(true);
            if (progress.IsNowAchieve()) progress.SetComplete(true);
            EXPECT_EQ(step.achieved, progress.IsComplete()) << row.name << " after " << step.value;
        }
    }
    // The table sees only completion, so this second progress looks at the stored number: of 8, 4
    // and 9 the smallest, 4, must remain.
    CEventProgress smallest(191, 5, 0);
    for (int v : {8, 4, 9}) {
        smallest.CheckValue(eSTORYMODE_SUBTYPE_MAINTAIN_LESS, v);
        smallest.SetCheckStart(true);
    }
    EXPECT_EQ(4, smallest.GetCheckValue());
    EXPECT_FALSE(CEventProgress(1, 1, 0).CheckValue(99, 1)) << "an unknown sub type changes nothing";
    EXPECT_STREQ("eSTORYMODE_CONDITIONTYPE_TAKEOVER_TARGET_AI2", GetStoryMode_ConditionTypeStr(44));
    EXPECT_STREQ("eSTORYMODE_CONDITIONTYPE_UNKNOWN", GetStoryMode_ConditionTypeStr(7));
    EXPECT_STREQ("eSTORYMODE_SUBTYPE_UNKNOWN", GetStoryMode_SubTypeStr(9));
    EXPECT_EQ(eSTORYMODE_SUBTYPE_EQUAL, GetSubType(400)) << "an unlisted type compares with EQUAL";
}

TEST_F(StoryEventTest, EventsPlayAtOnceRepeatCompleteAndAddTheirGroupsAfterThePass) {
    // The arguments start with group, trigger, target, number of plays and effect. The trailing 30
    // in the next row names the group that is added once that row has used up its three plays.
    addEvent(10, -1, 0, 1, eSTORYMODE_EVENT_OCCUR_DIALOG);
    addEvent(10, eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1, 3, eSTORYMODE_EVENT_OCCUR_GAMEMONEYADD, 0, -2, 30);
    addEvent(30, eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1, -1, eSTORYMODE_EVENT_OCCUR_DICE_NUM);
    startStage(10);
    EXPECT_EQ((std::vector<int>{0}), played()) << "trigger -1 plays as the stage starts";
    // The third value completes the money event and brings in group 30, whose row waits for the
    // same condition and target. It must join after the pass: if it joined during it, the third
    // value would play it too and a 6 would follow the last 4.
    for (int n = 0; n < 3; ++n) events()->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1);
    EXPECT_EQ((std::vector<int>{0, 4, 4, 4}), played()) << "three plays; the end group waits for the next value";
    // The two running events are the spent money event, which stays until the turn end, and the
    // new one from group 30. The empty pending list shows that the group has already been moved
    // over.
    EXPECT_EQ(2u, events()->getRunningEvents().size());
    EXPECT_TRUE(events()->getPendingEvents().empty());
    events()->UpdateRealTimeEvent();
    EXPECT_EQ(1u, events()->getRunningEvents().size()) << "the complete event is dropped at the turn end";
    events()->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1);
    EXPECT_EQ((std::vector<int>{0, 4, 4, 4, 6}), played());
    storytest::SetStoryMode(false);
    events()->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1);
    EXPECT_EQ(5u, played().size()) << "nothing outside story mode";
}

TEST_F(StoryEventTest, ANotEqualEventIsReArmedAtItsTargetAndAGroupCanBeCancelled) {
    addEvent(10, eSTORYMODE_CONDITIONTYPE_DICE_RANDOM_PREVIEW, 2, -1, eSTORYMODE_EVENT_OCCUR_MOVE);
    addEvent(10, eSTORYMODE_CONDITIONTYPE_ARRIVE_POS, 4, -1, eSTORYMODE_EVENT_OCCUR_CHANCECARD, 0, -2, 0, 77);
    startStage(10);
    // The target is 2, so zone 3 plays, zone 2 only arms the event again, and the second 3 plays
    // once more. That makes two plays from three values.
    for (int zone : {3, 2, 3}) events()->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DICE_RANDOM_PREVIEW, zone);
    EXPECT_EQ((std::vector<int>{2, 2}), played()) << "the target zone plays nothing";
    EXPECT_EQ(2, events()->GetRealTimeEventTargetValue(eSTORYMODE_CONDITIONTYPE_DICE_RANDOM_PREVIEW));
    EXPECT_EQ(-1, GetEventDiceControl()) << "the gauge is hidden without a sub-info switch";
    // The 77 is the last argument of the second event row. Block 4 is exactly that event's target,
    // so without the cancellation the next trigger would add a third effect.
    events()->DeleteGroupNormalEvent(77);
    events()->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_ARRIVE_POS, 4);
    EXPECT_EQ(2u, played().size()) << "a cancelled group plays no more";
}

TEST_F(StoryEventTest, PlayConditionsFollowTheStagesRecord) {
    startStage(0);
    // replay -> (no record, bonus 1 achieved before, cleared before).
    const struct {
        int replay;
        bool none, bonus, cleared;
    } rows[] = {{eSTORYMODE_EVENT_REPLAY_ALWAYS, true, true, true},
                {eSTORYMODE_EVENT_REPLAY_ONEMORE, true, false, false},
                {eSTORYMODE_EVENT_REPLAY_CLEAR, true, true, false},
                {eSTORYMODE_EVENT_REPLAY_SPECIALBONUS1, true, false, true},
                {eSTORYMODE_EVENT_REPLAY_SPECIALBONUS2, true, true, true},
                {eSTORYMODE_EVENT_REPLAY_ONESTAGE, true, true, true},
                {7, false, false, false}};
    for (const auto& row : rows) {
        // The records are cleared before each case because AddStageInfo keeps a record that is
        // already there. Without this the cleared case would still be judged on the bonus record.
        stories()->ClearStageInfo();
        EXPECT_EQ(row.none, events()->IsEventPlayCondition(row.replay)) << row.replay << " first play";
        _stSTORY_STAGE_INFO bonus = record(1001, 1, 0);
        stories()->AddStageInfo(&bonus);
        EXPECT_EQ(row.bonus, events()->IsEventPlayCondition(row.replay)) << row.replay << " bonus 1 held";
        stories()->ClearStageInfo();
        _stSTORY_STAGE_INFO cleared = record(1001, 0, 1);
        stories()->AddStageInfo(&cleared);
        EXPECT_EQ(row.cleared, events()->IsEventPlayCondition(row.replay)) << row.replay << " cleared";
    }
    // The stored record holds a clear but no bonus bits, and with it this replay kind was allowed
    // a moment ago. The refusal below therefore comes from bonus 2 being completed in the running
    // game.
    events()->AddSpecialBonus(1, eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1, 0);
    events()->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1);
    EXPECT_FALSE(events()->IsEventPlayCondition(eSTORYMODE_EVENT_REPLAY_SPECIALBONUS2)) << "achieved in this game";
}

TEST_F(StoryEventTest, AWinWithinNTurnsIsOnlyCountedByTurnChangesAndLostPastN) {
    startStage(0, {bonus(eSTORYMODE_CONDITIONTYPE_VICTORY_TURN, 20)});
    // The turns played are the maximum minus the turns left, so the maximum has to be known first.
    // With 20 of 30 left, 10 turns are played, which is within the limit of 20; with 5 left, 25
    // are played and the bonus is lost.
    GetRoomClient()->GetRoomInfo()->shMAXGameTurnCount = 30;
    SScTurnChanged turn{};
    turn.iLeftTurnToTheEnd = 20;
    hook(21011, turn);
    EXPECT_FALSE(events()->IsEventAchieve_SpecialBonus(0)) << "a turn change never completes it by itself";
    ASSERT_EQ(1u, bonusReports().size());
    EXPECT_TRUE(bonusReports()[0]);
    EXPECT_FALSE(events()->getIsSpecialBonusUpdate()) << "cleared after the update message";
    events()->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_VICTORY_TURN, 12);  // a won game over
    EXPECT_TRUE(events()->IsEventAchieve_SpecialBonus(0));
    EXPECT_EQ(1, GetBitFlag_CurrentSpecialBonus());
    turn.iLeftTurnToTheEnd = 5;
    hook(21011, turn);
    EXPECT_FALSE(events()->IsEventAchieve_SpecialBonus(0)) << "25 turns played: lost again";
}

TEST_F(StoryEventTest, TheDiceResultFeedsSeatZerosThrowsOnly) {
    startStage(0, {bonus(eSTORYMODE_CONDITIONTYPE_DICE_VALUE_GREATER, 7),
                   bonus(eSTORYMODE_CONDITIONTYPE_DICE_CONTORL_REAL, 1),
                   bonus(eSTORYMODE_CONDITIONTYPE_DICE_VALUE_LESS_THAN_MORE, 9, 7)});
    SScDoneThrowDice dice{};
    dice.iSvrPNum = 1;
    dice.iDiceCount = 2;
    dice.iDice[0] = 3;
    dice.iDice[1] = 4;
    dice.applyAbilityDiceGage = 1;
    hook(21013, dice);
    EXPECT_EQ(0, GetBitFlag_CurrentSpecialBonus()) << "a computer player's throw";
    // The seat is now the player's, so the next two refusals have other causes: first the missing
    // byte, then the game step.
    dice.iSvrPNum = 0;
    hook(21013, dice, 1);
    EXPECT_EQ(0, GetBitFlag_CurrentSpecialBonus()) << "a truncated body changes nothing";
    stories()->setStoryModeGameStep(eSTORYMODE_INGAMESTEP_NONE);
    hook(21013, dice);
    EXPECT_EQ(0, GetBitFlag_CurrentSpecialBonus()) << "nothing before the play order is decided";
    stories()->setStoryModeGameStep(eSTORYMODE_INGAMESTEP_DECIDED_PLAYTURN);
    dice.iDiceCount = 1000;  // more values than the record holds: the three it has
    hook(21013, dice);
    // The dice add up to 3 + 4 + 0 = 7, as the third value is zero from the initialisation. That
    // meets both the minimum of 7 and the lower end of the range 7 to 9, so both bounds are
    // inclusive. The expected 7 here is the bit mask 1 | 2 | 4 for three completed bonuses.
    EXPECT_EQ(7, GetBitFlag_CurrentSpecialBonus());
    EXPECT_TRUE(IsEventAchieve_AllClear());
}

TEST_F(StoryEventTest, BuildsTakeoversAndMonopoliesFeedTheirConditionsFromTheBytes) {
    addEvent(10, eSTORYMODE_CONDITIONTYPE_BUILD_VILLA, 5, 1, 1);
    addEvent(10, eSTORYMODE_CONDITIONTYPE_BUILD_HOTEL, 5, 1, 3);
    addEvent(10, eSTORYMODE_CONDITIONTYPE_COMPLETION_TARGET, 2, 1, 8);
    startStage(10, {bonus(eSTORYMODE_CONDITIONTYPE_TAKEOVER_TARGET_AI2, 9),
                    bonus(eSTORYMODE_CONDITIONTYPE_BUILD_LAND_COUNT, 2),
                    bonus(eSTORYMODE_CONDITIONTYPE_COMPLETION_SAMETIME, 1)});
    CBoardProcessClient* board = useCityBoard();
    SScChangeStruct build{};
    build.iSvrPNum = 0;
    build.iRgnNum = 5;
    build.stStructInfo.bOwnerFlag = 1;
    build.stStructInfo.OwnerServPNum = 0;
    build.stStructInfo.stStruct.cCell[PROPERTY_KIND_LAND] = 1;
    build.stStructInfo.stStruct.cCell[PROPERTY_KIND_VILLA] = 1;
    build.stStructInfo.stStruct.cCell[PROPERTY_KIND_HOTEL] = 1;
    // The board gets the structure before the message is hooked, because the land count is taken
    // over the board. Block 5 counts one land here, and block 9 brings it to the target of 2 after
    // the takeover.
    board->SetStructInfo(5, build.stStructInfo);
    hook(22004, build);
    EXPECT_EQ((std::vector<int>{1, 3}), played()) << "villa then hotel, with the block number";

    stSTRUCT_INFO land{};
    land.bOwnerFlag = 1;
    land.stStruct.cCell[PROPERTY_KIND_LAND] = 1;
    board->SetStructInfo(9, land);
    SScTakeOver take{};
    take.iTakerSvrPNum = 0;
    take.iTakenSvrPNum = 2;
    take.iRgnNum = 9;
    hook(22013, take);
    EXPECT_TRUE(events()->IsEventAchieve_SpecialBonus(0)) << "block 9 of the second computer player";
    EXPECT_TRUE(events()->IsEventAchieve_SpecialBonus(1)) << "the same-time check counts two lands";

    for (int block : {5, 9}) {
        board->SetBlockGroup(block, 2);
        // The record is copied, changed and written back, so the buildings set earlier survive and
        // only the monopoly flag is new.
        stSTRUCT_INFO record = *board->GetStructInfo(block);
        record.bMonopolyFlag = 1;
        board->SetStructInfo(block, record);
    }
    SScMonopoly group{};
    group.iMGNum = 2;
    group.bMonopoly = 1;
    // The count says two groups while the bytes hold one. The whole message is dropped, including
    // the group that is complete, so effect 8 must not appear until the list with the right count
    // arrives.
    const std::string truncated = nettest::Plain(22018, nettest::Fields().u16(2).rec(group).bytes());
    events()->CheckServerPacket_EventTrigger(truncated.data(), static_cast<int>(truncated.size()), 22018);
    EXPECT_EQ(2u, played().size()) << "a count beyond the body is dropped";
    const std::string list = nettest::Plain(22018, nettest::Fields().u16(1).rec(group).bytes());
    events()->CheckServerPacket_EventTrigger(list.data(), static_cast<int>(list.size()), 22018);
    EXPECT_EQ((std::vector<int>{1, 3, 8}), played());
    EXPECT_TRUE(events()->IsEventAchieve_SpecialBonus(2));
}

TEST_F(StoryEventTest, TheBonusPanelValuesFollowTheUpdateNumber) {
    startStage(0, {bonus(eSTORYMODE_CONDITIONTYPE_VICTORY_TURN, 20), bonus(eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 4),
                   bonus(eSTORYMODE_CONDITIONTYPE_BUILD_HOTEL, 12)});
    events()->SendEventTrigger(eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 1);
    // Starting at -1 makes it visible that the call writes both outputs, since 0 is a valid
    // current value.
    int current = -1, maximum = -1;
    EXPECT_EQ(2, events()->GetSpecialBonusValue_UI(0, current, maximum));
    EXPECT_EQ(20, maximum);
    EXPECT_EQ(1, events()->GetSpecialBonusValue_UI(1, current, maximum));
    EXPECT_EQ(1, current);
    EXPECT_EQ(4, maximum) << "a count keeps its counts";
    events()->GetSpecialBonusValue_UI(2, current, maximum);
    EXPECT_EQ(0, current);
    EXPECT_EQ(1, maximum) << "an EQUAL condition shows as done or not";
    // The target 12 of a hotel condition is a block number and would make no sense as a maximum,
    // so the panel gets 1. A dice count of 4 is a real amount and stays 4.
    EXPECT_EQ(1, CStoryModeEventManager::GetSpecialBonusValue_Target(eSTORYMODE_CONDITIONTYPE_BUILD_HOTEL, 12));
    EXPECT_EQ(4, CStoryModeEventManager::GetSpecialBonusValue_Target(eSTORYMODE_CONDITIONTYPE_DICE_COUNT, 4));
}

TEST_F(StoryEventTest, EachHookedMessageFeedsItsConditionWhoeverSendsIt) {
    startStage(0);
    CBoardProcessClient* board = useCityBoard();
    stSTRUCT_INFO villa{};
    villa.bOwnerFlag = 1;
    villa.stStruct.cCell[PROPERTY_KIND_LAND] = 1;
    villa.stStruct.cCell[PROPERTY_KIND_VILLA] = 1;
    board->SetStructInfo(7, villa);
    SScChangeStruct byComputer{};
    byComputer.iSvrPNum = 1;  // a computer player's card builds on the player's city
    byComputer.iRgnNum = 7;
    byComputer.stStructInfo = villa;
    SScPlayMoneyState paid{};
    paid.iSrcSvrPNum = 2;
    paid.iDstSvrPNum = 0;
    paid.iMoneyState = 7;
    SScPlayMoneyState paidToOther = paid;
    paidToOther.iDstSvrPNum = 1;
    SScBettingMacauResult lost{};
    SScThemeparkParadeCarArrival parade{2, {1, 0, -1, -1}};
    SScCreateOlympic festival{};
    festival.iRgnNum = 3;
    festival.stSturctInfo.bOwnerFlag = 1;
    festival.stSturctInfo.cOlympicCnt = 2;
    const SScSpaceTravel travel{0, 5};
    const SScSpaceTravel declined{0, -1};
    // The sends are stored as functions because each message must go out after its own bonus has
    // been added. A message hooked while the table is being built would find no bonus to feed.
    const struct {
        const char* what;
        int type;
        std::function<void()> send;
        bool achieved;
    } rows[] = {
        {"a travel", eSTORYMODE_CONDITIONTYPE_WORLDTOUR_COUNT, [&] { hook(22009, travel); }, true},
        {"a declined travel", eSTORYMODE_CONDITIONTYPE_WORLDTOUR_COUNT, [&] { hook(22009, declined); }, false},
        {"seat 2 pays", eSTORYMODE_CONDITIONTYPE_PASSMONEY_COUNT_AI2, [&] { hook(22022, paid); }, true},
        {"any seat pays", eSTORYMODE_CONDITIONTYPE_PASSMONEY_COUNT_ALL, [&] { hook(22022, paid); }, true},
        {"paid to another", eSTORYMODE_CONDITIONTYPE_PASSMONEY_COUNT_AI2, [&] { hook(22022, paidToOther); }, false},
        {"a lost bet", eSTORYMODE_CONDITIONTYPE_BONUSGAME_LOSE, [&] { hook(23013, lost); }, true},
        {"a bet played out", eSTORYMODE_CONDITIONTYPE_BONUSGAME_ALL, [&] { hook(23013, lost); }, true},
        {"carried by the parade", eSTORYMODE_CONDITIONTYPE_TAKEN_PARADE, [&] { hook(24006, parade); }, true},
        {"a festival", eSTORYMODE_CONDITIONTYPE_OLYMPIC_MULTIPLE, [&] { hook(22020, festival); }, false},
        {"a festival made", eSTORYMODE_CONDITIONTYPE_OLYMPIC_COUNT, [&] { hook(22020, festival); }, true},
        {"a villa built by another seat", eSTORYMODE_CONDITIONTYPE_BUILD_VILLA_COUNT, [&] { hook(22004, byComputer); },
         true},
        {"not the player's own build", eSTORYMODE_CONDITIONTYPE_BUILD_VILLA, [&] { hook(22004, byComputer); }, false},
    };
    for (const auto& row : rows) {
        events()->Clear();
        // A row expected to fail needs a target that makes the failure meaningful. Two festivals
        // stay below 3, and 7 is the very block of the villa, so a wrongly fed build would
        // complete the bonus and be noticed.
        const int target = row.type == eSTORYMODE_CONDITIONTYPE_OLYMPIC_MULTIPLE ? 3  // two festivals: below it
                           : row.type == eSTORYMODE_CONDITIONTYPE_BUILD_VILLA   ? 7  // the block, were it fed
                                                                               : 1;
        events()->AddSpecialBonus(0, row.type, target, 0);
        row.send();
        EXPECT_EQ(row.achieved, events()->IsEventAchieve_SpecialBonus(0)) << row.what;
    }
}
