// @file Tests of the global state's event rules: events by kind, term events, S-point overlays, notices,
// banners, timeline events and the once-a-day gate.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/GlobalStateFixture.h"
#include "data/GlobalDataManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "data/cTermEventInfo.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7Json.h"
#include "support/ScopedTempDir.h"

namespace {

using testsupport::GlobalStateTest;

// Runs the event rules against the fixture's server clock. The windows are set relative to now(),
// often to within one second, because the rules differ in whether the end second still belongs to
// the event.
class GlobalEventsTest : public GlobalStateTest {
protected:
    /// An event of the inventory with its sequence, kind, state, window and condition values.
    cEventInfo* addEvent(int64_t seq, int kind, int state, int64_t start, int64_t end) {
        // The inventory keeps this very object, so a test can change the event later through the
        // returned pointer. Adding another event with the same sequence supersedes the earlier
        // one, and its old pointer should no longer be used.
        cEventInfo* e = new cEventInfo();
        e->GetEventInfo().EVENT_SEQ = seq;
        e->GetEventInfo().KIND = kind;
        e->GetEventInfo().STATE = state;
        // Each condition gets its own value, 100 to 107, so a result shows which index was read.
        for (int i = 0; i < 8; ++i) e->GetEventInfo().CONDITION[i] = 100 + i;
        e->GetEventInfo().START_DATETIME = start;
        e->GetEventInfo().END_DATETIME = end;
        global->getInventory()->AddEventInfo(e);
        return e;
    }
    int64_t now() { return global->getServerTime(); }
};

TEST_F(GlobalEventsTest, EventsByKindHonourTheEndTime) {
    EXPECT_FALSE(global->checkValidEvent(4));
    EXPECT_EQ(0, global->GetEventEndTime(4));
    // With the end equal to the server time the two rules part: the event still counts as valid,
    // but its condition values already read as 0.
    addEvent(7, 4, 1, now() - 10, now());  // ends right now
    EXPECT_TRUE(global->checkValidEvent(4));          // end time not below server time
    EXPECT_EQ(0, global->GetConditionValueEvent(4, 2));  // server time not below the end
    EXPECT_EQ(now(), global->GetEventEndTime(4));

    // One second before the end both rules agree, and condition 2 gives 100 + 2 = 102.
    addEvent(7, 4, 1, now() - 10, now() + 1);
    EXPECT_EQ(102, global->GetConditionValueEvent(4, 2));
    EXPECT_EQ(107, global->GetConditionValueEvent(4, 7));
    // Index 8 is just past the eight conditions and gives 0.
    EXPECT_EQ(0, global->GetConditionValueEvent(4, 8));

    addEvent(7, 4, 1, now() - 10, now() - 1);
    EXPECT_FALSE(global->checkValidEvent(4));
    EXPECT_FALSE(global->StopEvent(99));
    // StopEvent takes the event's sequence, not its kind. The event stays in the inventory with
    // state 0.
    EXPECT_TRUE(global->StopEvent(7));
    EXPECT_EQ(0, global->getInventory()->GetEventInfo(7)->getState());
}

TEST_F(GlobalEventsTest, TermEventsResetOnceAndCheckTheirEventWindow) {
    EXPECT_FALSE(global->CheckTermEvent(115));
    TERM_EVENT_INFO term{};
    term.eventSeq = 30;
    term.eventKind = 115;
    term.joinCount = 4;
    // The reset date is still ahead, so the first check leaves the join count at 4.
    term.resetDate = now() + 100;
    global->getInventory()->AddTermEventInfo(&term);
    // The test works on the record the inventory holds from here on; the local one only served to
    // add it.
    cTermEventInfo* held = global->getInventory()->GetTermEventInfo(30);
    ASSERT_NE(nullptr, held);
    EXPECT_TRUE(global->CheckTermEvent(115));
    EXPECT_EQ(4, held->getTermEventInfo()->joinCount);
    EXPECT_FALSE(held->getIsResetted());

    // Once the reset date has passed, the check itself clears the join count and notes that it did
    // so. It is more than a query.
    held->getTermEventInfo()->resetDate = now() - 1;
    EXPECT_TRUE(global->CheckTermEvent(115));
    EXPECT_TRUE(held->getIsResetted());
    EXPECT_EQ(0, held->getTermEventInfo()->joinCount);
    // The reset date still lies in the past, so only the resetted mark protects the new count of 2
    // from being cleared again.
    held->getTermEventInfo()->joinCount = 2;
    EXPECT_TRUE(global->CheckTermEvent(115));  // already reset: progress stays
    EXPECT_EQ(2, held->getTermEventInfo()->joinCount);

    EXPECT_FALSE(global->IsAbleTermEvent(115));  // no event of its sequence
    // The event is matched to the term record by sequence 30; its kind 50 differs from the term
    // kind 115 and plays no part. The start second belongs to the window, while the end second
    // does not.
    addEvent(30, 50, 1, now(), now() + 5);
    EXPECT_TRUE(global->IsAbleTermEvent(115));   // start <= server time
    addEvent(30, 50, 1, now() - 5, now());
    EXPECT_FALSE(global->IsAbleTermEvent(115));  // server time not below the end

    EXPECT_FALSE(global->StopTermEvent(31));
    // Unlike StopEvent, this removes the record from the inventory.
    EXPECT_TRUE(global->StopTermEvent(30));
    EXPECT_EQ(nullptr, global->getInventory()->GetTermEventInfo(30));
}

TEST_F(GlobalEventsTest, SPointOverlaysAreAppliedAndRestored) {
    GlobalDataManager data;
    global->getInventory()->setGlobalDataManager(&data);
    // One overlaid option is enough to see the moment the overlay is removed, as the list then
    // becomes empty.
    data.SetForceOptionData({_OPTION_DATA{36, 7}});

    cEventInfo* options = addEvent(41, 9, 1, now() - 5, now() + 50);
    cEventInfo* items = addEvent(42, 11, 1, now() - 5, now() + 50);
    // Set to true beforehand so that the later false shows that applying an event consumed the
    // pending change.
    global->setIsSPointChange(true);
    // Kind 9 covers options and kind 11 items. Each has its own applied flag and sequence, so both
    // can be active at once and can end separately.
    global->UpdateSPointEvent(options);
    global->UpdateSPointEvent(items);
    global->UpdateSPointEvent(addEvent(43, 4, 1, 0, 0));  // other kinds are ignored
    EXPECT_TRUE(global->getIsSPointApply());
    EXPECT_EQ(41, global->getApplySPointEventSeq());
    EXPECT_FALSE(global->getIsSPointChange());
    EXPECT_TRUE(global->getIsSPointItemApply());
    EXPECT_EQ(42, global->getApplySPointItemEventSeq());
    EXPECT_TRUE(global->CheckSPointEvent(9));
    EXPECT_TRUE(global->CheckSPointEvent(11));
    EXPECT_FALSE(global->CheckSPointEvent(4));
    EXPECT_EQ(1u, data.GetForceOptionData().size());  // still overlaid

    // An end equal to the server time already counts as expired. The check then clears the forced
    // options, the applied flag and the stored sequence, so calling it can change the state.
    options->GetEventInfo().END_DATETIME = now();  // expired: the check removes the overlay
    EXPECT_FALSE(global->CheckSPointEvent(9));
    EXPECT_FALSE(global->getIsSPointApply());
    EXPECT_EQ(0, global->getApplySPointEventSeq());
    EXPECT_TRUE(data.GetForceOptionData().empty());
    EXPECT_FALSE(global->CheckSPointEvent(9));  // nothing applied any more

    // Stopping the applied event by its sequence also ends its overlay, without waiting for a
    // check after the end time.
    EXPECT_TRUE(global->StopEvent(42));
    EXPECT_FALSE(global->getIsSPointItemApply());
    EXPECT_EQ(0, global->getApplySPointItemEventSeq());
    // The data manager is a local variable, so the inventory must let go of it before the test
    // returns.
    global->getInventory()->setGlobalDataManager(nullptr);
}

/// Item tables with one item whose file value and overlay are set in memory.
class OverlayItems : public cTarnelItemManager {
public:
    using cTarnelItemManager::m_mapItemFileValue;
    using cTarnelItemManager::m_mapItemInfo;
};

TEST_F(GlobalEventsTest, RemovingTheItemOverlayRestoresTheItemValues) {
    OverlayItems items;
    _ITEM_INFO row{};
    row.itemInfoUID = 300;
    row.rewardSPointExp = 5;
    items.m_mapItemInfo[300] = row;
    // The file value is what a removed overlay falls back to. It equals the item's original value,
    // 5.
    items.m_mapItemFileValue[300] = _ITEM_MODIFY_INFO{300, 5};
    // The overlay takes effect at once and raises the value from 5 to 50, before an event is
    // applied. The event only decides when it is taken away.
    items.SetItemModifyInfo({_ITEM_MODIFY_INFO{300, 50}});
    global->getInventory()->setTarnelItemManager(&items);
    ASSERT_EQ(50, global->GetItemInfo(300)->rewardSPointExp);

    cEventInfo* event = addEvent(42, 11, 1, now() - 5, now() + 50);
    global->UpdateSPointEvent(event);
    EXPECT_TRUE(global->CheckSPointEvent(11));
    EXPECT_EQ(50, global->GetItemInfo(300)->rewardSPointExp);  // still overlaid
    event->GetEventInfo().END_DATETIME = now();  // expired: the check restores the items
    EXPECT_FALSE(global->CheckSPointEvent(11));
    EXPECT_EQ(5, global->GetItemInfo(300)->rewardSPointExp);
    EXPECT_TRUE(items.GetItemModifyInfoList().empty());

    // A second overlay of 70 covers the other way out: stopping the event by its sequence restores
    // 5 just as the expiry did.
    items.SetItemModifyInfo({_ITEM_MODIFY_INFO{300, 70}});
    global->UpdateSPointEvent(addEvent(43, 11, 1, now() - 5, now() + 50));
    EXPECT_TRUE(global->StopEvent(43));
    EXPECT_EQ(5, global->GetItemInfo(300)->rewardSPointExp);
    // The item tables live on this test's stack, so the inventory's pointer is cleared before they
    // go.
    global->getInventory()->setTarnelItemManager(nullptr);
}

TEST_F(GlobalEventsTest, NearEndKindPrefersTheFirstStartedNoticeEndingSoonest) {
    EXPECT_EQ(-1, global->getEventNearEndKind());
    // Appends a notice to the list. The order of the calls matters, as a tie goes to the notice
    // that was added first.
    auto notice = [&](int kind, int state, int64_t start, int64_t end) {
        _NOTICE_INFO n{};
        n.KIND = kind;
        n.STATE = state;
        n.START_DATETIME = start;
        n.END_DATETIME = end;
        global->m_notice.push_back(n);
    };
    notice(4, 1, now() + 10, now() + 20);  // not started
    notice(5, 1, now() + 30, now() + 40);  // not started, latest start
    notice(6, 0, now() - 10, now() + 1);   // inactive
    // No active notice has started yet, so the one with the latest start wins, now + 30 over now +
    // 10. Notice 6 has started and ends soonest, but it is inactive and ignored.
    EXPECT_EQ(5, global->getEventNearEndKind());
    // A started notice is preferred even though notice 5 would end ten seconds earlier.
    notice(7, 1, now() - 10, now() + 50);
    notice(8, 1, now() - 20, now() + 50);  // same end: the first found stands
    EXPECT_EQ(7, global->getEventNearEndKind());
    // Ending one second sooner, at now + 49 instead of now + 50, is enough to replace notice 7.
    notice(9, 1, now() - 1, now() + 49);
    EXPECT_EQ(9, global->getEventNearEndKind());
}

TEST_F(GlobalEventsTest, BannerCloseTimesAndBannerStore) {
    // Two entries make 0 and 1 the valid indexes. Setting 2 or -1 is ignored and does not grow the
    // list, and reading index 2 gives 0.
    global->m_vecEventCloseTime.assign(2, 0);
    global->setEventBannerCloseTime(1);
    global->setEventBannerCloseTime(2);
    global->setEventBannerCloseTime(-1);
    EXPECT_EQ(now(), global->getEventBannerCloseTime(1));
    EXPECT_EQ(0, global->getEventBannerCloseTime(0));
    EXPECT_EQ(0, global->getEventBannerCloseTime(2));

    _USER_BANNER_INFO banner{};
    banner.bannerId = 12;
    banner.discountPercent = 5;
    global->SetBannerStoreInfo(&banner);
    banner.discountPercent = 9;
    // The same banner id overwrites the stored discount of 5 with 9, and a null pointer afterwards
    // changes nothing.
    global->SetBannerStoreInfo(&banner);
    global->SetBannerStoreInfo(nullptr);
    // A fresh record, so the 9 read below must come from the store and not from the variable used
    // for adding.
    _USER_BANNER_INFO out{};
    ASSERT_TRUE(global->GetUserBannerInfo(12, &out));
    EXPECT_EQ(9, out.discountPercent);
    global->RemoveBannerStoreInfo(12);
    EXPECT_FALSE(global->GetUserBannerInfo(12, &out));
}

TEST_F(GlobalEventsTest, TimelineEventsNeedBothFlagsAndARemainingUse) {
    OWNED_TIMELINE_EVENT event{};
    event.timelineKind = 3;
    event.showEventDialog = 1;
    event.rewardPaid = 1;
    // Two uses a day with two already made leaves none, so the event can be found by its kind but
    // does not pass the check.
    event.rewardLimitPerDay = 2;
    event.joinCount = 2;
    global->AddTimeLineEvent(event);
    EXPECT_EQ(nullptr, global->GetTimeLineEvent(0));
    ASSERT_NE(nullptr, global->GetTimeLineEvent(3));
    EXPECT_EQ(nullptr, global->ChecktTimeLineEvent(3));  // used count equals the limit
    // GetTimeLineEvent returns a pointer into the stored list, so this edit changes the event that
    // the next check sees.
    global->GetTimeLineEvent(3)->joinCount = 1;
    EXPECT_NE(nullptr, global->ChecktTimeLineEvent(3));
    // A use is still left at this point, so the refusal comes from the cleared flag alone.
    global->GetTimeLineEvent(3)->rewardPaid = 0;
    EXPECT_EQ(nullptr, global->ChecktTimeLineEvent(3));
    global->ClearTimeLineEventList();
    EXPECT_EQ(nullptr, global->GetTimeLineEvent(3));
}

TEST_F(GlobalEventsTest, TimelinePostEscapesItsTexts) {
    cGlobal::SarnTimeLinePost post;
    post.region = "kr";
    post.feedNo = 5;
    post.templateId = 77;
    post.object = "o";
    // Quotes and a line break would make the JSON invalid if they were copied as they are. Parsing
    // the result and comparing the text shows that they were escaped.
    post.titleText = "say \"hi\"\n";
    post.thumbnailUrl = "http://127.0.0.1/t.png";
    for (bool withTemplate : {true, false}) {
        cJSON* root = Q7JSON_Parse(cGlobal::GetSarnTimeLineString(post, withTemplate).c_str());
        ASSERT_NE(nullptr, root);
        const cJSON* content = Q7JSON_GetObjectItem(root, "content");
        const cJSON* templ = Q7JSON_GetObjectItem(content, "template");
        EXPECT_STREQ("say \"hi\"\n", Q7JSON_GetString(Q7JSON_GetObjectItem(templ, "titleText")));
        EXPECT_EQ(5, Q7JSON_GetInt64(Q7JSON_GetObjectItem(content, "feedNo")));
        // The template id is left out altogether when it is not wanted, instead of being written
        // with an empty value.
        EXPECT_EQ(withTemplate, Q7JSON_GetObjectItem(templ, "templateId") != nullptr);
        EXPECT_STREQ("o", Q7JSON_GetString(Q7JSON_GetObjectItem(Q7JSON_GetObjectItem(templ, "dynamicObjs"), "object")));
        EXPECT_STREQ("http://127.0.0.1/t.png",
                     Q7JSON_GetString(Q7JSON_GetObjectItem(Q7JSON_GetObjectItem(content, "thumbnail"), "url")));
        // The nodes read above are parts of this tree, so it is deleted only after the last
        // comparison.
        Q7JSON_Delete(root);
    }
}

TEST_F(GlobalEventsTest, OnceADayGateOpensAfter86401Seconds) {
    testsupport::ScopedTempDir dir("checktime");
    // The current settings object is dropped first, so the next getInstance starts from the file
    // in the temporary directory.
    gfx::UserDefault::destroyInstance();
    gfx::UserDefault::setFileLocation(dir.path() + "/settings.txt");
    // Puts the server 500 seconds ahead of the wall clock. With the wall clock at kNow + 86401 the
    // server is exactly 86401 seconds past the saved time, while a gate comparing wall time would
    // see only 85901 and stay shut.
    global->setServerTime(kNow + 500);  // the gate follows the server's clock
    // Nothing has been saved under this key, so the gate is open.
    EXPECT_TRUE(global->CheckOpenTime("DAILY_GATE"));
    global->SaveCheckTime("DAILY_GATE");
    EXPECT_EQ(std::to_string(kNow + 500), gfx::UserDefault::getInstance()->getStringForKey("DAILY_GATE"));
    EXPECT_FALSE(global->CheckOpenTime("DAILY_GATE"));
    // Exactly one day after the saved time is still too early, as the gate needs more than 86400
    // seconds.
    gfx::Clock::setWallSeconds(kNow + 86400);
    EXPECT_FALSE(global->CheckOpenTime("DAILY_GATE"));
    gfx::Clock::setWallSeconds(kNow + 86401);
    EXPECT_TRUE(global->CheckOpenTime("DAILY_GATE"));
    // Opening the gate clears the saved time, so the following check is open as well and remains
    // so until SaveCheckTime runs again.
    EXPECT_EQ("", gfx::UserDefault::getInstance()->getStringForKey("DAILY_GATE", "x"));
    EXPECT_TRUE(global->CheckOpenTime("DAILY_GATE"));
    gfx::UserDefault::destroyInstance();
    gfx::UserDefault::setFileLocation("");
}

TEST_F(GlobalEventsTest, TheDailyGateOfStoredTimesAndClocksAtTheEndsOfTheRange) {
    testsupport::ScopedTempDir dir("checktime");
    gfx::UserDefault::destroyInstance();
    gfx::UserDefault::setFileLocation(dir.path() + "/settings.txt");
    // Restores the settings location however the test ends. It is declared after the directory and
    // therefore destroyed before it, so the settings object is gone by the time the directory is
    // removed.
    const struct UserDefaultReset {
        ~UserDefaultReset() {
            gfx::UserDefault::destroyInstance();
            gfx::UserDefault::setFileLocation("");
        }
    } reset;
    // In each row the plain difference between clock and stored time does not fit into 64 bits,
    // and a wrapped result could have the wrong sign. Far in the past must read as open, and far
    // in the future as closed.
    const struct {
        const char* name;
        int64_t clock;
        const char* stored;
        bool open;
    } rows[] = {
        {"a stored time at the bottom", kNow, "-9223372036854775808", true},
        {"a stored time at the top, a clock at the bottom", INT64_MIN, "9223372036854775807", false},
        {"a stored time at the bottom, a clock at the top", INT64_MAX, "-9223372036854775808", true},
    };
    for (const auto& row : rows) {
        global->setServerTime(row.clock);
        // Written anew for each row, because an open gate clears the saved time.
        gfx::UserDefault::getInstance()->setStringForKey("DAILY_GATE", row.stored);
        EXPECT_EQ(row.open, global->CheckOpenTime("DAILY_GATE")) << row.name;
    }
}

}  // namespace
