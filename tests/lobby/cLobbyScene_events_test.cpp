// @file Tests of the lobby's event, progress, term event, timeline and notice messages from bytes to model, and of
// the hot-time notice cycle and the time-out box over stepped time.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "LobbyMessageFixture.h"
#include "data/cExchangeInfo.h"
#include "tests/items/ExchangeRows.h"
#include "core/cCallTrace.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cTermEventInfo.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "progress/MISSION.h"
#include "progress/cLobbyEventTimeoutBox.h"
#include "script/CScriptMgr.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "ui/cUiPopupLayer.h"
#include "shop/cFreeGachaEvent.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "support/ScopeExit.h"
#include "ui/cPopUpManager.h"

using lobbytest::LobbyMessageTest;
using nettest::Fields;

namespace {

// Fixed server time that the records' start, end and reset times are measured from. SetUp hands it
// to the global state, so a window of kNow - 100 to kNow + 1000 is open when a test begins.
constexpr int64_t kNow = 1700000000;

// The using-declarations make these three tables public, so a test can put rows straight into them
// instead of loading data files.
class EventTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapDropDownMenu;
    using cDataFileManager::m_mapEventNoticeString;
    using cDataFileManager::m_mapMissionInfo;
};

// The defaults describe a running event, so {11, 4} is enough for sequence 11 of kind 4 with state
// 1 and an open window. A test names the later values only when its case depends on them.
struct EventSpec {
    EventSpec(int64_t seq_, int32_t kind_, int32_t state_ = 1, int64_t start_ = kNow - 100, int64_t end_ = kNow + 1000,
              int32_t mission_ = 0, int32_t rateBonus_ = 0, int32_t extraId_ = 0, std::vector<int32_t> rewards_ = {})
        : seq(seq_), kind(kind_), state(state_), start(start_), end(end_), mission(mission_), rateBonus(rateBonus_),
          extraId(extraId_), rewards(std::move(rewards_)) {}
    int64_t seq;
    int32_t kind;
    int32_t state;
    int64_t start;
    int64_t end;
    int32_t mission;
    int32_t rateBonus;
    int32_t extraId;
    std::vector<int32_t> rewards;
};

// Builds the wire record from a zeroed struct, so whatever the spec does not set is 0. That
// zeroing also ends TITLE, because memcpy copies the six letters without a terminator.
_EVENT_INFO_CL eventRecord(const EventSpec& spec) {
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = spec.seq;
    std::memcpy(e.TITLE, "Spring", 6);
    e.KIND = spec.kind;
    e.STATE = spec.state;
    // REWARD_ITEM takes at most ten entries: surplus rewards are ignored and unused places stay 0.
    for (size_t i = 0; i < spec.rewards.size() && i < 10; ++i) e.REWARD_ITEM[i] = spec.rewards[i];
    e.START_DATETIME = spec.start;
    e.END_DATETIME = spec.end;
    e.Mission = spec.mission;
    // The same slot serves two meanings in these tests: the percentage bonus for the notice rate
    // (50 gives 1.5) and the needed material count for an exchange event (2).
    e.CONDITION_OPTION[0] = spec.rateBonus;
    e.nValue1 = spec.extraId;
    return e;
}

// One user's progress in an event: count goes to ACCOMPLISH[0] and is weighed against the goal in
// CONDITION_OPTION[0]. A goal of 0 leaves the target to the event record, as the exchange test
// does.
_EVENT_USER_INFO_CL progress(int64_t seq, int32_t mission, int32_t count, int32_t goal, int32_t received = 0,
                             int32_t maxRewards = 1) {
    _EVENT_USER_INFO_CL p{};
    p.EVENT_SEQ = seq;
    p.KIND = int32_t{3};  // slide kind
    p.ACCOMPLISH[0] = count;
    p.CONDITION_OPTION[0] = goal;
    // Fills the second placeholder of the mission text, giving the 7 in "Win 5 of 7". The event
    // record leaves its own second option at 0, so a 7 in the text proves that it came from the
    // progress record.
    p.CONDITION_OPTION[1] = int32_t{7};
    p.CURRENT_REWARD_COUNT = received;
    p.MAX_REWARD_COUNT = maxRewards;
    p.Mission = mission;
    return p;
}

// Both dates lie ahead of kNow, so neither has passed when the message arrives. A test that needs
// another time overwrites the field.
TERM_EVENT_INFO term(int64_t seq, int32_t kind, int32_t joinCount) {
    TERM_EVENT_INFO t{};
    t.eventSeq = seq;
    t.eventKind = kind;
    t.joinCount = joinCount;
    t.resetDate = kNow + 50;
    t.nextJoinDate = kNow + 60;
    return t;
}

// The content carries the sequence number, so a box text such as "content 2" tells which notice
// the lobby picked. The title is free text for some notices and a language code for others.
_NOTICE_INFO notice(int64_t seq, int32_t type, int32_t kind, const char* title, int64_t start = kNow - 10,
                    int64_t end = kNow + 1000) {
    _NOTICE_INFO n{};
    n.NOTICE_SEQ = seq;
    std::snprintf(n.TITLE, sizeof(n.TITLE), "%s", title);
    std::snprintf(n.CONTENT, sizeof(n.CONTENT), "content %lld", static_cast<long long>(seq));
    n.KIND = kind;
    n.STATE = 1;
    n.NOTICE_TYPE = type;
    n.START_DATETIME = start;
    n.END_DATETIME = end;
    return n;
}

class LobbyEventTest : public LobbyMessageTest {
protected:
    void SetUp() override {
        LobbyMessageTest::SetUp();
        // The old manager must go before the new one is installed. Afterwards the singleton holds
        // the tables object and TearDown purges it there, so a test must not delete the pointer
        // itself.
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new EventTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        global->setServerTime(kNow);
        global->m_notice.clear();
        global->m_ScrollEventInfos.clear();
        global->m_noticeFloatingBanner.clear();
        global->ClearTimeLineEventList();
        // This flag is static and outlives a test. Left set by an earlier one, it would make the
        // checks for a raised reward flag pass for the wrong reason.
        MISSION::cMissionPopup::s_bRecvRewardFlag = false;
        cLobbyEventTimeoutBox::hide();
    }
    // Empties the shared lists and the inventory while the base fixture is still up, since its
    // TearDown has to run last. Term events are not cleared here; a test that must not leave one
    // behind removes it itself.
    void TearDown() override {
        global->m_notice.clear();
        global->m_ScrollEventInfos.clear();
        global->m_noticeFloatingBanner.clear();
        global->getInventory()->ClearEventInfo();
        global->getInventory()->ClearEventUserInfo();
        cSingleton<cDataFileManager>::purgeSharedClass();
        LobbyMessageTest::TearDown();
    }
    cInventory* inventory() { return global->getInventory(); }
    // Goes through the real 18031 message instead of writing to the inventory, so the tests that
    // use it also depend on that handler working.
    void addEvent(const EventSpec& spec) { receive(18031, Fields().rec(eventRecord(spec))); }

    EventTables* tables = nullptr;
};

}  // namespace

// --- events and progress ---

TEST_F(LobbyEventTest, EventsAreStoredOneOrAListAndShortBodiesAreDropped) {
    // Runs before the complete message on purpose: event 11 must still be unknown for the null
    // check to mean anything. The value n is printed to identify the failing case.
    receiveTruncated(18031, Fields().rec(eventRecord({11, 4})), [&](size_t n) {
        EXPECT_EQ(inventory()->GetEventInfo(11), nullptr) << n;
    });
    addEvent({11, 4});
    ASSERT_NE(inventory()->GetEventInfo(11), nullptr);
    EXPECT_EQ(inventory()->GetEventInfo(11)->getKind(), 4);
    receive(18033, Fields().u16(2).rec(eventRecord({12, 5})).rec(eventRecord({13, 6})));
    EXPECT_NE(inventory()->GetEventInfo(12), nullptr);
    EXPECT_NE(inventory()->GetEventInfo(13), nullptr);
    // The body announces two records but holds one. Event 14 itself is complete, yet it must not
    // be stored: the list is taken as a whole or not at all.
    receive(18033, Fields().u16(2).rec(eventRecord({14, 5})));
    EXPECT_EQ(inventory()->GetEventInfo(14), nullptr) << "a count beyond the body adds nothing";
}

// The slide marks a crossing, so it needs an earlier record below the goal. Counts 5, 2, 4, 5
// against a goal of 5 give: flag without slide, flag off, nothing, then slide and flag.
TEST_F(LobbyEventTest, AMissionReachingItsGoalSlidesInOnceAndSetsTheRewardFlag) {
    testsupport::ScopedTempDir dir("lobby_event_texts");
    // The slide text is built in two stages: "ms_win", the title of mission 900, is filled first
    // and then replaces ##Mission## in "mgi1582", which gives "Done: Win 5 of 7".
    lobbytest::loadTexts(dir, {{"mgi1582", "Done: ##Mission##"}, {"ms_win", "Win ##Condition_Option1## of ##Condition_Option2##"}});
    _MissionInfo row{};
    row.id = 900;
    std::snprintf(row.title, sizeof(row.title), "%s", "ms_win");
    tables->m_mapMissionInfo[900] = row;
    addEvent({21, 30, 1, kNow - 100, kNow + 1000, 900, 0, 0, {501, 502}});

    receive(18032, Fields().rec(progress(21, 900, 5, 5)));
    EXPECT_FALSE(cCallTrace::contains("MISSION::DotoShowPopupMissionSlide(3,Done: Win 5 of 7)"))
        << "no earlier record: no slide";
    EXPECT_TRUE(MISSION::cMissionPopup::s_bRecvRewardFlag);

    receive(18032, Fields().rec(progress(21, 900, 2, 5)));
    EXPECT_FALSE(MISSION::cMissionPopup::s_bRecvRewardFlag) << "below the goal again";
    receive(18032, Fields().rec(progress(21, 900, 4, 5)));
    EXPECT_FALSE(cCallTrace::contains("MISSION::DotoShowPopupMissionSlide(3,Done: Win 5 of 7)"));
    // The crossing arrives in the list form 18034 while the earlier steps used the single form
    // 18032, so both must compare with the same stored record.
    receive(18034, Fields().u16(1).rec(progress(21, 900, 5, 5)));
    EXPECT_TRUE(cCallTrace::contains("MISSION::DotoShowPopupMissionSlide(3,Done: Win 5 of 7)"));
    EXPECT_TRUE(MISSION::cMissionPopup::s_bRecvRewardFlag);

    cCallTrace::clear();
    // The count of 6 is still past the goal of 5, but one of one rewards has been received, so
    // nothing is left to collect and the flag must drop.
    receive(18032, Fields().rec(progress(21, 900, 6, 5, 1, 1)));
    EXPECT_FALSE(cCallTrace::contains("MISSION::DotoShowPopupMissionSlide(3,Done: Win 6 of 7)")) << "already complete";
    EXPECT_FALSE(MISSION::cMissionPopup::s_bRecvRewardFlag) << "every reward received";
    // The string table and the search path are shared by the whole process. Both are reset so that
    // later tests do not find these texts or look in the temporary directory, which disappears at
    // the end of this scope.
    cSingleton<cStringTable>::purgeSharedClass();
    Q7FileUtils::ClearSearchPath();
}

TEST_F(LobbyEventTest, ProgressWithoutItsEventIsStoredButChangesNothingElse) {
    // Sequence 77 was never added as an event. The count meets the goal, so a raised flag could
    // only mean that the handler went on without the event.
    receive(18032, Fields().rec(progress(77, 900, 5, 5)));
    EXPECT_NE(inventory()->GetEventUserInfo(77), nullptr);
    EXPECT_FALSE(MISSION::cMissionPopup::s_bRecvRewardFlag) << "the reward flag only on the full path";
}

TEST_F(LobbyEventTest, ExchangeEventsShowTheirRewardOrWaitForTheChest) {
    itemstest::ExchangeRows rows(kNow);
    rows.add({3001, 1, 2, 2, 3, 1});  // an event exchange of items
    cExchangeSystem* system = cSingleton<cExchangeSystem>::sharedClass();
    system->init();
    // The value 3001 lands in nValue1 and ties the event to the exchange row of that number. The
    // progress messages below name only event 31, so the exchange is reached through this link.
    addEvent({31, 144, 1, kNow - 100, kNow + 1000, 0, 2, 3001});  // 2 of material slot 0 needed
    gfx::Node* rewardPopup = gfx::Node::create();
    // A plain node is enough to play the open reward popup, because the lobby recognises it by tag
    // 58 on the popup layer.
    lobby->getPopupLayer()->addChild(rewardPopup, 0, 58);
    // One of the two needed gives state 3; the second message below brings the count to 2 and the
    // state to 4. The goal passed here is 0, so the 2 comes from the event.
    receive(18032, Fields().rec(progress(31, 0, 1, 0)));
    ASSERT_NE(system->getEvent(3001), nullptr) << "the event now drives exchange 3001";
    EXPECT_EQ(system->getExchangeInfo(3001)->getExchangeState(), 3);
    EXPECT_EQ(system->GetChestOpenAfterShowReward(), 3001) << "a reward popup is shown: announced after it";
    // With tag 58 gone nothing holds the announcement back, so the next progress message can
    // announce 3001 at once.
    lobby->getPopupLayer()->removeChild(rewardPopup, true);
    receive(18032, Fields().rec(progress(31, 0, 2, 0)));
    EXPECT_EQ(system->getExchangeInfo(3001)->getExchangeState(), 4);
    EXPECT_EQ(system->LastRewardUID(), 3001) << "its group re-evaluated and the completed entry announced";
}

TEST_F(LobbyEventTest, ShopsAreReplacedAndStopsRemoveTheProgress) {
    items.add(4001, 1);
    EVENT_STORE_INFO sale{};
    sale.eventStoreSeq = 1;
    sale.iteminfoUID = 4001;
    sale.start_DateTime = kNow - 10;
    sale.end_DateTime = kNow + 10;
    receive(18035, Fields().u16(1).rec(sale));
    EXPECT_NE(inventory()->GetEventStoreInfo(4001), nullptr);
    receive(18035, Fields().u16(1).zeros(10));
    EXPECT_NE(inventory()->GetEventStoreInfo(4001), nullptr) << "a short list keeps the shop";
    // A count of 0 is a valid list here and empties the shop. Timeline and notice lists behave the
    // other way round and keep their old entries.
    receive(18035, Fields().u16(0));
    EXPECT_EQ(inventory()->GetEventStoreInfo(4001), nullptr);

    addEvent({41, 4});
    addEvent({42, 4});
    receive(18032, Fields().rec(progress(41, 0, 1, 0)));
    receive(18032, Fields().rec(progress(42, 0, 1, 0)));
    receive(18036, Fields().i64(41));
    EXPECT_EQ(inventory()->GetEventUserInfo(41), nullptr);
    // Stopping removes the user's progress but leaves the event in the inventory with state 0, so
    // code that looks it up still finds it.
    EXPECT_EQ(inventory()->GetEventInfo(41)->getState(), 0) << "stopped";
    // Sequence 99 has neither event nor progress. The list form must pass over it and still stop
    // 42.
    receive(18037, Fields().u16(2).i64(42).i64(99));
    EXPECT_EQ(inventory()->GetEventUserInfo(42), nullptr);
    receive(18036, Fields().zeros(7));  // short: nothing
}

// --- term events ---

TEST_F(LobbyEventTest, TermEventsAreStoredAndTheirKindsAct) {
    receive(23026, Fields().rec(term(51, 100, 0)));
    ASSERT_NE(inventory()->GetTermEventInfo(51), nullptr);
    receive(23027, Fields().u16(2).rec(term(52, 114, 1)).rec(term(53, 7, 2)));
    EXPECT_NE(inventory()->GetTermEventInfo(53), nullptr);
    EXPECT_TRUE(cSingleton<cFreeGachaEvent>::sharedClass()->getIsEnabled()) << "the free-draw event was reported";
    receiveTruncated(23026, Fields().rec(term(54, 7, 0)), [&](size_t n) {
        EXPECT_EQ(inventory()->GetTermEventInfo(54), nullptr) << n;
    });
}

TEST_F(LobbyEventTest, JoiningTheTermAttendanceQueuesItsPopup) {
    // The global pointer must name a live manager before messages arrive that queue popups. It is
    // set back to null after the purge at the end, since it would otherwise point to a destroyed
    // object.
    gPopMgr = cSingleton<cPopUpManager>::sharedClass();
    const size_t before = gPopMgr->getQueuedCount();
    receive(23025, Fields().rec(term(61, 115, 3)).i32(0));
    EXPECT_EQ(gPopMgr->getQueuedCount(), before) << "without its event there is no popup";
    // The event must share sequence 61 with the term record, because that is how the popup finds
    // its rewards. Only now can the join message queue something.
    addEvent({61, 115, 1, kNow - 100, kNow + 1000, 0, 0, 7, {801, 802, 803}});
    receive(23025, Fields().rec(term(61, 115, 3)));
    EXPECT_EQ(gPopMgr->getQueuedCount(), before) << "the trailing int32 is part of the body";
    receive(23025, Fields().rec(term(61, 115, 3)).i32(0));
    EXPECT_EQ(gPopMgr->getQueuedCount(), before + 1);
    EXPECT_EQ(static_cast<int>(inventory()->GetTermEventInfo(61)->GetTermEventInfo()->joinCount), 3);
    cSingleton<cPopUpManager>::purgeSharedClass();
    gPopMgr = nullptr;
}

// --- timeline events ---

TEST_F(LobbyEventTest, TimelineListsReplaceTheOldOneAndResetPassedCounts) {
    // The wall clock stands still: a second passing on a loaded machine would reset the later record too.
    struct FrozenClock {
        // Bound to the scope, so the override is lifted even when the ASSERT below leaves the test
        // early and later tests get a running clock again.
        FrozenClock() { gfx::Clock::setWallSeconds(kNow); }
        ~FrozenClock() { gfx::Clock::clearOverride(); }
    } frozen;
    // SetUp set the server time while the wall clock was still running, so it is set once more now
    // that the clock stands still.
    global->setServerTime(kNow);
    OWNED_TIMELINE_EVENT passed{};
    passed.eventSeq = 1;
    passed.joinCount = 4;
    // Tests the edge: a reset time equal to the server time counts as passed and clears the join
    // count of 4, while one second later keeps it.
    passed.resetTime = kNow;
    OWNED_TIMELINE_EVENT later = passed;
    later.eventSeq = 2;
    later.resetTime = kNow + 1;
    receive(25010, Fields().u16(2).rec(passed).rec(later));
    ASSERT_EQ(global->getTimeLineEventList().size(), 2u);
    EXPECT_EQ(static_cast<int>(global->getTimeLineEventList()[0].joinCount), 0) << "its reset time has come";
    EXPECT_EQ(static_cast<int>(global->getTimeLineEventList()[1].joinCount), 4);
    receive(25010, Fields().u16(0));
    EXPECT_EQ(global->getTimeLineEventList().size(), 2u) << "an empty list keeps the old one";
    receive(25010, Fields().u16(1).zeros(33));
    EXPECT_EQ(global->getTimeLineEventList().size(), 2u);
}

TEST_F(LobbyEventTest, ATimelinePostResultShowsItsBoxOnce) {
    // Marks a post as awaiting its result. The first 25009 uses the mark up, which is why the
    // second one, despite its different result code, adds no box.
    global->setReqTimeLine(true);
    receive(25009, Fields().i32(0));
    EXPECT_EQ(newBoxes(), 1);
    EXPECT_STREQ(testprobe::lastMessageBoxText(), "gs1049");
    receive(25009, Fields().i32(1));
    EXPECT_EQ(newBoxes(), 1) << "no pending post: no box";
}

// --- notices ---

TEST_F(LobbyEventTest, NoticesGoToTheirListsAndAnEmptyListKeepsThem) {
    const std::string language = CLocalizeManager::sharedClass()->getLanguage();
    // One notice for each outcome: type 0 goes to m_notice, type 1 with kind 10 to the floating
    // banners, type 1 with kind 0 to the scroll list if its title equals the current language. The
    // first two are kept with title "zz", so the language test does not apply to them.
    receive(18030, Fields()
                       .u16(4)
                       .rec(notice(1, 0, 4, "zz"))
                       .rec(notice(2, 1, 10, "zz"))
                       .rec(notice(3, 1, 0, language.c_str()))
                       .rec(notice(4, 1, 0, "zz")));
    ASSERT_EQ(global->m_notice.size(), 1u);
    EXPECT_EQ(static_cast<int64_t>(global->m_notice.front().NOTICE_SEQ), 1);
    ASSERT_EQ(global->m_noticeFloatingBanner.size(), 1u);
    EXPECT_EQ(static_cast<int64_t>(global->m_noticeFloatingBanner.front().NOTICE_SEQ), 2);
    ASSERT_EQ(global->m_ScrollEventInfos.size(), 1u) << "another language's notice is dropped";
    EXPECT_EQ(static_cast<int64_t>(global->m_ScrollEventInfos.front().NOTICE_SEQ), 3);
    EXPECT_TRUE(cCallTrace::contains("cLobbyScene::rebuildLeftMenuList")) << "the event-popup list changed";
    EXPECT_EQ(global->getNoticeKind(), 4) << "the lobby shows the countdown of the event ending first";

    receive(18030, Fields().u16(0));
    EXPECT_EQ(global->m_notice.size(), 1u);
    EXPECT_EQ(global->m_ScrollEventInfos.size(), 1u);
    receive(18030, Fields().u16(1).zeros(894));
    EXPECT_EQ(global->m_noticeFloatingBanner.size(), 1u) << "a short record changes nothing";
}

/// The lobby's last order to the time-out box: "show(text)", "hide" or "" when none.
std::string lastBoxOrder() {
    const std::string prefix = "cLobbyEventTimeoutBox::";
    const std::vector<std::string>& calls = cCallTrace::calls();
    // Searched from the newest call backwards, passing over other classes. The prefix is cut off,
    // so "cLobbyEventTimeoutBox::hide" is returned as "hide".
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->compare(0, prefix.size(), prefix) == 0) return it->substr(prefix.size());
    return "";
}

TEST_F(LobbyEventTest, TheTimeoutBoxShowsOnlyWithAWholeMinuteLeft) {
    // Ends exactly 60 s after the server time, the smallest remainder that still shows the box.
    // One second later 59 s are left and the box is hidden.
    global->m_notice.push_back(notice(1, 0, 5, "", kNow - 10, kNow + 60));
    lobby->showEventTimeoutBox();
    EXPECT_EQ(lastBoxOrder(), "show(content 1)");
    global->setServerTime(kNow + 1);  // 59 s left
    lobby->showEventTimeoutBox();
    EXPECT_EQ(lastBoxOrder(), "hide");
    EXPECT_TRUE(global->m_notice.empty()) << "the notice is dropped";
    // The list is empty after the previous call dropped the notice, so this covers the path
    // without any candidate.
    lobby->showEventTimeoutBox();
    EXPECT_EQ(lastBoxOrder(), "hide") << "no near-end kind: hidden";

    // An end at the limits of the clock: far ahead shows, long past drops the notice.
    global->m_notice.push_back(notice(2, 0, 5, "", INT64_MIN, INT64_MAX));
    lobby->showEventTimeoutBox();
    EXPECT_EQ(lastBoxOrder(), "show(content 2)");
    global->m_notice.clear();
    // Subtracting a positive server time from INT64_MIN overflows, and a wrapped result would look
    // like a huge time left and show the box. This case pins down that such an end counts as past.
    global->m_notice.push_back(notice(3, 0, 5, "", INT64_MIN, INT64_MIN));
    lobby->showEventTimeoutBox();
    EXPECT_EQ(lastBoxOrder(), "hide");
    EXPECT_TRUE(global->m_notice.empty());
}

TEST_F(LobbyEventTest, TheNoticeRateIsTheBonusOverOneHundred) {
    // The 50 is the rate bonus: 1 + 50 / 100 = 1.5. Kind 8 has no event and therefore stays at the
    // neutral 1.0.
    addEvent({71, 4, 1, kNow - 100, kNow + 1000, 0, 50});
    EXPECT_DOUBLE_EQ(cLobbyScene::getEventNoticeRate(4), 1.5);
    EXPECT_DOUBLE_EQ(cLobbyScene::getEventNoticeRate(8), 1.0) << "no event: no bonus";
}

// --- the lucky bonus ---

TEST_F(LobbyEventTest, TheLuckyBonusIsQueuedOnlyWhenAFreeSpinIsDue) {
    gPopMgr = cSingleton<cPopUpManager>::sharedClass();
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    // Runs on every way out, including a failed ASSERT. The stored setting and term event 71 would
    // otherwise reach later tests, as the fixture clears neither.
    const testsupport::ScopeExit cleanUp([&] {
        settings->deleteValueForKey("FirstLuckyBonusGame");
        global->getInventory()->DelTermEventInfo(71);
        cSingleton<cPopUpManager>::purgeSharedClass();
        gPopMgr = nullptr;
    });
    // The setting holds the next free time as decimal seconds. "0" lies in the past, so at first
    // only the term event decides.
    settings->setStringForKey("FirstLuckyBonusGame", "0");
    tables->m_mapDropDownMenu[5] = new DropDownMenu{5, 1, {0, 0, 0, 0}};
    TERM_EVENT_INFO spin = term(71, 100, 1);  // used in this period
    spin.nextJoinDate = kNow + 3600;
    global->getInventory()->AddTermEventInfo(&spin);
    const size_t before = gPopMgr->getQueuedCount();
    EXPECT_FALSE(lobby->CheckToVisibleLuckyBonus(false)) << "no free spin of the term event";
    // Sending the record in again under sequence 71 with no joins makes the free spin due. Its
    // next date stays an hour ahead and is what gets stored below.
    spin.joinCount = 0;
    global->getInventory()->AddTermEventInfo(&spin);
    EXPECT_TRUE(lobby->CheckToVisibleLuckyBonus(false));
    EXPECT_EQ(gPopMgr->getQueuedCount(), before + 1);
    EXPECT_EQ(settings->getStringForKey("FirstLuckyBonusGame", ""), std::to_string(kNow + 3600));
    // The join count is still 0, so it is the time stored by the previous call, 1700003600, that
    // refuses this one.
    EXPECT_FALSE(lobby->CheckToVisibleLuckyBonus(false)) << "the next free time lies ahead";
    // Passing true skips the checks that just refused and puts the popup on the popup layer under
    // tag 120 instead of queueing it.
    EXPECT_TRUE(lobby->CheckToVisibleLuckyBonus(true)) << "shown directly whatever is due";
    ASSERT_NE(lobby->getPopupLayer(), nullptr);
    EXPECT_NE(lobby->getPopupLayer()->getChildByTag(120), nullptr);
}

// --- the hot-time slot over stepped time ---

namespace {

/// The lobby started with a lobby layer holding the hot-time slot, notice rows for kinds 4, 6 and 9 (9 hidden)
/// and the 1 s notice animation "hot".
class HotTimeTest : public LobbyEventTest {
protected:
    void SetUp() override {
        LobbyEventTest::SetUp();
        // The sprite file has to lie in a "spr" folder below the search path, so a small tree is
        // built in the temporary directory before the lobby starts.
        dir = testsupport::TempPath("hot_time_spr/");
        ::mkdir(dir.c_str(), 0755);
        ::mkdir((dir + "spr").c_str(), 0755);
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& face = w.scene("face", 500);
        face.cell(0, 0, 40, 40, -1, 0);
        face.bound(0, {0, 0}, {40, 40});
        auto& frame = w.multiScene("Lobby_frame1", 1000);
        frame.bound(0, {0, 0}, {1280, 720});
        // The track name is the key by which slot() finds the control, so the two must stay the
        // same.
        frame.track("<layer>m_hot_time", 4).setScript("", 0, 100, 300, 0);
        auto& hot = w.multiScene("hot", 1000);
        hot.bound(0, {0, 0}, {300, 100});
        // Index 0 refers to "face", the first scene added to the writer. Adding another scene
        // before it would shift the reference.
        hot.track("<scene>bg", 1).scene = 0;
        ASSERT_TRUE(w.write(dir + "spr/lobby.q7spr"));
        Q7FileUtils::addSearchPath(dir.c_str(), 2, 3);
        for (int kind : {4, 6, 9}) {
            EventNoticeString row{};
            row.eventKind = kind;
            row.lobbyVisible = kind == 9 ? 0 : 1;
            // The rows share one animation, so the tests tell notices apart by their node tag,
            // which is the event kind, and not by their look.
            std::snprintf(row.lobbyMScene, sizeof(row.lobbyMScene), "%s", "hot");
            tables->m_mapEventNoticeString[kind] = row;
        }
        // Comes last, since the lobby layer is built from the sprite file and the notice rows
        // should be in place before its timer runs.
        lobby->StartScene();
        // noticeOf() uses slot() without a null check, so a missing slot has to stop the test
        // here.
        ASSERT_NE(slot(), nullptr);
    }
    void TearDown() override {
        // The scene ends first, while its sprite file and tables still exist. The files then go
        // from the inside out, because rmdir removes only empty directories.
        lobby->EndScene();
        Q7FileUtils::ClearSearchPath();
        std::remove((dir + "spr/lobby.q7spr").c_str());
        ::rmdir((dir + "spr").c_str());
        ::rmdir(dir.c_str());
        LobbyEventTest::TearDown();
    }
    gfx::Node* slot() { return lobby->getLobbyLayer() ? lobby->getLobbyLayer()->getControl("<layer>m_hot_time") : nullptr; }
    // Gives null when the slot has no child with this tag or the child is of another type, which
    // lets a test check that a notice is gone.
    CCQ7AnimationUILayer* noticeOf(int kind) { return dynamic_cast<CCQ7AnimationUILayer*>(slot()->getChildByTag(kind)); }

    std::string dir;
};

}  // namespace

TEST_F(HotTimeTest, TheNoticeCyclesThroughRunningEventsEverySecond) {
    addEvent({81, 4});
    addEvent({82, 6});
    addEvent({83, 9});                                          // its notice is not visible in the lobby
    addEvent({84, 5});                                          // no notice row
    // Four steps make 0.8 s, just short of the first check; the two after them reach 1.2 s and
    // pass it.
    gfx::test::stepFrames(4, 0.2f);
    EXPECT_EQ(lobby->getShowEventKind(), -1) << "the first check runs after one second";
    gfx::test::stepFrames(2, 0.2f);
    ASSERT_EQ(lobby->getShowEventKind(), 4);
    CCQ7AnimationUILayer* first = noticeOf(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getOpacity(), 0) << "transparent while it waits";
    EXPECT_FALSE(first->isPlaying());
    // These 0.8 s cover the 0.75 s of wait and fade, so the notice is opaque and playing.
    gfx::test::stepFrames(4, 0.2f);  // 0.25 s wait, 0.5 s fade
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_TRUE(first->isPlaying());
    gfx::test::stepFrames(6, 0.2f);  // the 1 s animation ends
    EXPECT_EQ(lobby->getShowEventKind(), 6) << "the next running kind";
    ASSERT_NE(noticeOf(6), nullptr);
    gfx::test::stepFrames(4, 0.2f);
    EXPECT_EQ(noticeOf(4), nullptr) << "the old notice faded out and was removed";
    // Another 1.6 s let kind 6 finish. The cycle then returns to 4, which shows that 9 and 5 were
    // passed over.
    gfx::test::stepFrames(8, 0.2f);
    EXPECT_EQ(lobby->getShowEventKind(), 4) << "round to the start again";
}

TEST_F(HotTimeTest, AnOnlyRunningEventReplaysItsNotice) {
    addEvent({81, 4});
    addEvent({82, 6, 0});  // not running
    gfx::test::stepFrames(6, 0.2f);
    CCQ7AnimationUILayer* notice = noticeOf(4);
    ASSERT_NE(notice, nullptr);
    // Two seconds exceed wait, fade and one full run together (0.25 + 0.5 + 1 = 1.75 s), so a
    // notice still playing afterwards must have started again.
    gfx::test::stepFrames(10, 0.2f);
    EXPECT_EQ(lobby->getShowEventKind(), 4);
    EXPECT_EQ(noticeOf(4), notice) << "the same node replays";
    EXPECT_TRUE(notice->isPlaying());
}

TEST_F(HotTimeTest, TheTimerStopsWhenTheLobbyEnds) {
    addEvent({81, 4});
    lobby->EndScene();
    // Cleared after EndScene, so the trace holds only calls from the 2 s that follow, long enough
    // for the one-second timer to show itself if it still ran.
    cCallTrace::clear();
    gfx::test::stepFrames(10, 0.2f);
    EXPECT_FALSE(cCallTrace::contains("cLobbyScene::checkEventNotice")) << "the timer runs only in the lobby";
    EXPECT_EQ(lobby->getShowEventKind(), -1);
    lobby->StartScene();  // TearDown ends it again
}
