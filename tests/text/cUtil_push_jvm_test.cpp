// @file Local notifications of cUtil scheduled through the Java side's notification stand-in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "UtilSceneFixture.h"
#include "core/cGlobal.h"
#include "data/ClientPushFixture.h"
#include "data/GlobalOptionConstants.h"
#include "data/cCubeItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "data/cTermEventInfo.h"
#include "host/engine/Clock.h"
#include "platform/cKZPush.h"
#include "rules/TarnelItemRecords.h"
#include "support/TestJvm.h"
#include "text/cUtil.h"

namespace {

using clientpush::Row;

/// A pending notification as the Java side keeps it.
struct Pending {
    // Stays false when nothing usable came back for the id; the other fields then hold their
    // defaults and say nothing about a notification.
    bool present = false;
    long long delay = 0;
    std::string title;
    std::string text;
    int flag = 0;
};

// Asks the Java side for the id through describe, which answers with four strings in the order
// delay, title, text, flag. The two numbers arrive as text and are parsed here. A null array or
// another length gives a Pending with present false, so callers can test any id without a separate
// existence check.
Pending PendingOf(int id) {
    bool isNull = true;
    const std::vector<std::string> fields =
        testjvm::StaticCall("kr/co/ravnio/utils/LocalNotification", "describe", "(I)[Ljava/lang/String;")
            .callStrings(&isNull, static_cast<jint>(id));
    Pending pending;
    if (isNull || fields.size() != 4) return pending;
    pending.present = true;
    pending.delay = std::atoll(fields[0].c_str());
    pending.title = fields[1];
    pending.text = fields[2];
    pending.flag = std::atoi(fields[3].c_str());
    return pending;
}

// Goes straight to the Java side, not through cUtil, so it clears what is pending whether game
// notifications are on or off. Tests call it between phases so that an earlier notification can't
// satisfy a later check.
void CancelAllOnTheJavaSide() {
    testjvm::StaticCall("kr/co/ravnio/utils/LocalNotification", "CancelNotifications", "()V").callVoid();
}

/// Logged in as "Mira" at a fixed server time (UTC zone, 10:00), game notifications on, a client-push table
/// and the texts of its keys.
class PushJvmTest : public utiltest::UtilSceneFixture {
protected:
    // Expected delays and local hours in these tests are counted from this instant, so moving it
    // also moves the hour checks and the expected date text.
    static constexpr long long kNow = 1700042400;  // 2023-11-15 10:00:00 UTC

    void SetUp() override {
        // A failed assertion leaves SetUp here, before global is set; TearDown still runs, which
        // is why it checks that pointer.
        ASSERT_NE(testjvm::attach(), nullptr);
        UtilSceneFixture::SetUp();
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        // The value is copied because the setenv call below may invalidate the pointer that getenv
        // returned.
        if (tz) m_tz = tz;
        setenv("TZ", "UTC0", 1);
        // Makes the C library pick up the changed TZ, so that local hours equal UTC hours and kNow
        // reads as 10:00.
        tzset();
        testjvm::resetJavaSide();
        CancelAllOnTheJavaSide();
        gfx::Clock::setWallSeconds(kNow);
        cKZPush::setGameEnable(true);
        global = cSingleton<cGlobal>::sharedClass();
        global->setServerTimeDiff(0);
        global->setIsLogin(true);
        USERINFO user{};
        user.userUID = 42;
        std::strncpy(user.NickName, "Mira", sizeof(user.NickName));
        global->SetMyPlayerInfo(&user, nullptr);
        // The cool time is a global shared with other tests, so its old value is kept for
        // TearDown. The free cube cases calculate with the same 3600 seconds.
        m_savedCool = REWARD_FREE_BOX_COOLTIME;
        REWARD_FREE_BOX_COOLTIME = 3600;
        loadTexts({{"t_title", "Hello ##USERNAME##"}, {"t_msg", "Come back ##USERNAME##"},
                   {"t_cube", "##ITEMNAME## is open"}, {"t_cube_msg", "Collect ##ITEMNAME##"},
                   {"i_bean", "Gold bean"}, {"t_other", "Other title"},
                   {"mg3421", "On since ##Year##.##Month##.##Day##"}, {"mg3422", "Off since ##Day##"}});
        // Starts with an empty table, so a test has to load the rows of the ids it expects to see
        // scheduled.
        loadRows({});
    }
    void TearDown() override {
        // The inventory may hold the address of m_items, a member of this fixture, so it is
        // detached before the fixture is destroyed.
        if (global) global->getInventory()->setTarnelItemManager(nullptr);
        REWARD_FREE_BOX_COOLTIME = m_savedCool;
        cKZPush::setGameEnable(false);
        CancelAllOnTheJavaSide();
        testjvm::resetJavaSide();
        cSingleton<cDataFileManager>::purgeSharedClass();
        UtilSceneFixture::TearDown();
        gfx::Clock::clearOverride();
        // A TZ that was not set before is removed, not set to an empty string, since the C library
        // treats the two differently.
        if (m_hadTz) setenv("TZ", m_tz.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    /// A fresh client-push table of these rows.
    void loadRows(const std::vector<ClientPush>& rows) {
        // Dropping the manager first makes the rows replace those of an earlier call in the same
        // test. A failed assertion below leaves only this helper, not the calling test.
        cSingleton<cDataFileManager>::purgeSharedClass();
        ASSERT_TRUE(writeFile("Data/Clientpush.dat", clientpush::File(rows)));
        ASSERT_TRUE(cSingleton<cDataFileManager>::sharedClass()->LoadClientPushData("Data/Clientpush.dat"));
    }
    /// Item 900, named "i_bean", as the inventory's item row of the cubes until the test ends.
    void useBeanItem() {
        _ITEM_INFO bean{};
        bean.itemInfoUID = 900;
        std::strncpy(bean.nameKey, "i_bean", sizeof(bean.nameKey));
        // The file is a single record: the raw bytes of the struct as it lies in memory.
        ASSERT_TRUE(writeFile("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&bean), sizeof(bean))));
        ASSERT_TRUE(m_items.LoadItemInfoList("Data/ItemList.dat"));
        global->getInventory()->setTarnelItemManager(&m_items);
    }
    /// The ids sent to the Java side in this test, in order.
    static int sendCount() { return testjvm::callCount("LocalNotification.SendNotification"); }

    cGlobal* global = nullptr;

private:
    bool m_hadTz = false;
    std::string m_tz;
    int m_savedCool = 0;
    // Must outlive the inventory's use of it, because useBeanItem hands over its address.
    cTarnelItemManager m_items;
};

// Covers what a direct send needs: a delay above zero, a title and a text that are neither null
// nor empty, and the flag set if the text is the hidden marker. Then it follows a send whose texts
// come from the table.
TEST_F(PushJvmTest, TheGateAndTheTableDrivenSend) {
    cUtil::SendNotification(1, 10, "t", "x", 0);
    EXPECT_EQ(PendingOf(1).delay, 10);
    const struct {
        long long delay;
        const char* title;
        const char* text;
        int flag;
    } refused[] = {{0, "t", "x", 0}, {-5, "t", "x", 0}, {5, "", "x", 0}, {5, nullptr, "x", 0},
                   {5, "t", "", 0},  {5, "t", nullptr, 0}, {5, "t", "@hidden@", 0}};
    // The refused inputs share id 2, so one check afterwards is enough: a single accepted one
    // would leave it pending.
    for (const auto& row : refused) cUtil::SendNotification(2, row.delay, row.title, row.text, row.flag);
    EXPECT_FALSE(PendingOf(2).present);
    cUtil::SendNotification(2, 5, "t", "@hidden@", 1);
    EXPECT_EQ(PendingOf(2).text, "@hidden@") << "hidden texts pass with the flag set";

    // The "0" among the message keys stands for no message, so t_msg is the only one that can be
    // picked and the expected text is certain.
    loadRows({Row(1112, "t_title", {"0", "t_msg"}, 1)});
    cUtil::SendClientPush(1112, 600, "", "", true);
    const Pending sent = PendingOf(1112);
    EXPECT_EQ(sent.delay, 600);
    EXPECT_EQ(sent.title, "Hello Mira");
    EXPECT_EQ(sent.text, "Come back Mira");
    EXPECT_EQ(sent.flag, 1);
    EXPECT_EQ(testjvm::lastArgs("LocalNotification.CancelNotification"), std::vector<std::string>{"1112"})
        << "cancelled first";
    // With false as the last argument the given title and text are used instead of the row's keys,
    // and the user name is still filled into the title.
    cUtil::SendClientPush(1112, 600, "Own ##USERNAME##", "As given", false);
    EXPECT_EQ(PendingOf(1112).title, "Own Mira");
    EXPECT_EQ(PendingOf(1112).text, "As given");

    cKZPush::setGameEnable(false);
    CancelAllOnTheJavaSide();
    // Cleared after switching off, so the counts below cover only the calls that follow. The
    // single cancel counted at the end also shows that the three refused sends did not cancel
    // anything.
    testjvm::clearCallLog();
    cUtil::SendClientPush(1112, 600, "", "", true);
    cUtil::SendNotification(1, 10, "t", "x", 0);
    cUtil::SendAllClientPush();
    EXPECT_EQ(sendCount(), 0) << "nothing is scheduled while game notifications are off";
    cUtil::CancelNotification(1112);
    EXPECT_EQ(testjvm::callCount("LocalNotification.CancelNotification"), 1) << "cancelling still works";
}

TEST_F(PushJvmTest, RowsDecideSwitchTimingHoursAndTexts) {
    loadRows({Row(1101, "t_title", {"t_msg"}, 0), Row(1102, "t_title", {"0", "0", "0", "0", "0"}, 1),
              Row(1107, "t_title", {"t_msg"}, 30), Row(1103, "t_title", {"t_msg"}, 1, 21),
              Row(1104, "t_title", {"t_msg"}, 1), Row(1104, "t_other", {"t_msg"}, 1)});
    cUtil::SendClientPush(1101, 100, "", "", true);
    EXPECT_FALSE(PendingOf(1101).present) << "value 0 switches the id off";
    cUtil::SendClientPush(1102, 100, "", "", true);
    EXPECT_FALSE(PendingOf(1102).present) << "no message key: empty text";
    cUtil::SendClientPush(1199, 100, "", "", true);
    EXPECT_FALSE(PendingOf(1199).present) << "no row";
    // The row's value replaces the delay passed in: 30 minutes are 1800 seconds, not the 14400 of
    // the call.
    cUtil::SendClientPush(1107, 14400, "", "", true);
    EXPECT_EQ(PendingOf(1107).delay, 1800) << "a value above 10 gives its minutes";

    // Now is 10:00; the flagged id may only arrive from 09:00 to 20:59.
    cUtil::SendClientPush(1103, 11 * 3600, "", "", true);
    EXPECT_FALSE(PendingOf(1103).present) << "21:00 is dropped, not moved";
    cUtil::SendClientPush(1103, 11 * 3600 - 60, "", "", true);
    EXPECT_EQ(PendingOf(1103).delay, 11 * 3600 - 60) << "20:59 is scheduled";
    // The argument is an offset in seconds from now, so negative values reach the morning limit:
    // two hours back is 08:00, one hour back is 09:00, which already counts as allowed.
    EXPECT_FALSE(cUtil::IsClientPushAbleTime(-2 * 3600)) << "08:00";
    EXPECT_TRUE(cUtil::IsClientPushAbleTime(-3600)) << "09:00";

    std::set<std::string> titles;
    // The row is picked at random, so the loop sends until both titles were seen. The bound of 100
    // ends it with a failure if one row never comes up.
    for (int i = 0; i < 100 && titles.size() < 2; ++i) {
        cUtil::SendClientPush(1104, 60, "", "", true);
        titles.insert(PendingOf(1104).title);
    }
    EXPECT_EQ(titles, (std::set<std::string>{"Hello Mira", "Other title"})) << "either row of a shared id";

    ClientPush row = Row(1, "t", {"0", "b", "0", "c", "a"}, 1);
    std::set<std::string> picked;
    // Enough draws to see each real key; the "0" entries must not turn up even though they lie
    // between used ones.
    for (int i = 0; i < 200; ++i) picked.insert(cUtil::GetClientPushMessage(row));
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(cUtil::GetClientPushMessage(Row(1, "t", {}, 1)), "");

    // 1101 is the only row with value 0. The sends just before concerned 1104, so a last cancel of
    // 1101 has to come from this call.
    cUtil::UpdateClientPush();
    EXPECT_EQ(testjvm::lastArgs("LocalNotification.CancelNotification"), std::vector<std::string>{"1101"});
}

TEST_F(PushJvmTest, WeeklyRankingAndThreeDayReturn) {
    loadRows({Row(1108, "t_title", {"t_msg"}, 1), Row(1109, "t_title", {"t_msg"}, 1),
              Row(1111, "t_title", {"t_msg"}, 1)});
    _WEEK_DATA week{};
    // The reminder 12 hours before the end would lie two hours in the past here, so only 1108 is
    // scheduled. With 20 hours left it falls 8 hours ahead.
    week.m_WeekEndTime = kNow + 10 * 3600;
    global->setWeekData(week);
    cUtil::SendWeeklyRankingPush();
    EXPECT_EQ(PendingOf(1108).delay, 36000);
    EXPECT_FALSE(PendingOf(1109).present) << "10 hours left: only the end";
    week.m_WeekEndTime = kNow + 20 * 3600;
    global->setWeekData(week);
    cUtil::SendWeeklyRankingPush();
    EXPECT_EQ(PendingOf(1109).delay, 8 * 3600) << "12 hours before the end";

    cUtil::SendThreeDayReconnentPush();
    EXPECT_EQ(PendingOf(1111).delay, 259200) << "value 1: three days";
    EXPECT_EQ(PendingOf(1111).text, "Come back Mira");
    // The value is read as hours here, 48 * 3600 = 172800, while value 1 above stands for the
    // standard three days of 259200 seconds.
    loadRows({Row(1111, "t_title", {"t_msg"}, 48)});
    cUtil::SendThreeDayReconnentPush();
    EXPECT_EQ(PendingOf(1111).delay, 172800) << "value 48: 48 hours";

    global->setIsLogin(false);
    // Removes what the logged-in calls scheduled, so anything found below could only come from the
    // calls after logout.
    CancelAllOnTheJavaSide();
    cUtil::SendThreeDayReconnentPush();
    cUtil::SendWeeklyRankingPush();
    EXPECT_FALSE(PendingOf(1111).present) << "only while logged in";
    EXPECT_FALSE(PendingOf(1108).present);
}

TEST_F(PushJvmTest, FreeCubeBoxSituations) {
    loadRows({Row(1112, "t_title", {"t_msg"}, 1), Row(1113, "t_title", {"t_msg"}, 1),
              Row(1114, "t_title", {"t_msg"}, 1), Row(1119, "t_title", {"t_msg"}, 1)});
    const long long cool = 3600;
    // One state of the free cube box and the delays it must lead to. Example with none left and
    // 600 seconds to go: 1119 comes at 600, 1112 at 600 + 3600 + 10 = 4210, and 1114 a day after
    // that at 90610.
    struct Case {
        const char* name;
        long long left;  // r: last open + cool - now
        int draws;
        // The value -1 can't be mistaken for a real delay, since SendNotification refuses delays
        // of zero or less.
        long long d1112, d1114, d1119;  // expected delays, -1 not pending
    };
    // With one draw left and the cool time passed by 600 seconds, the next refill is due at -600 +
    // 3600 = 3000. Passed by 7200, that sum is -3600 and already over, so 1112 is dropped and 1114
    // counts its day from now.
    const Case cases[] = {
        {"r>0, one draw left", 600, 1, 600, 600 + 86400, -1},
        {"r>0, two draws left", 600, 2, -1, 600 + 86400, -1},
        {"r>0, none left", 600, 0, 600 + cool + 10, 600 + 86400 + cool + 10, 600},
        {"r>0, three left", 600, 3, -1, -1, -1},
        {"r<=0, one left, refill pending", -600, 1, -600 + cool, -600 + cool + 86400, -1},
        {"r<=0, one left, long past", -2 * cool, 1, -1, 86400, -1},
        {"r<=0, two left", -600, 2, -1, -600 + cool + 86400, -1},
        {"r<=0, none left", -600, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        CancelAllOnTheJavaSide();
        // Old entries with a delay of 1 show whether the call cancels these two ids even in states
        // where it schedules nothing new.
        cUtil::SendNotification(1112, 1, "stale", "stale", 1);
        cUtil::SendNotification(1114, 1, "stale", "stale", 1);
        global->setRewardFreeBoxLeftCount(c.draws);
        // Solves the definition of left for the last opening: 600 seconds to go with a cool time
        // of 3600 means it was opened 3000 seconds ago.
        global->setRewardFreeBoxLastOpenTime(kNow + c.left - cool);
        cUtil::SendRewardFreeCubePush();
        // A full box with time still running is the one case that leaves earlier notifications
        // alone, so the old delay of 1 survives there.
        const bool keepsStale = c.left > 0 && c.draws == 3;
        EXPECT_EQ(PendingOf(1112).present ? PendingOf(1112).delay : -1, keepsStale ? 1 : c.d1112) << c.name;
        EXPECT_EQ(PendingOf(1114).present ? PendingOf(1114).delay : -1, keepsStale ? 1 : c.d1114) << c.name;
        EXPECT_EQ(PendingOf(1119).present ? PendingOf(1119).delay : -1, c.d1119) << c.name;
    }

    CancelAllOnTheJavaSide();
    global->setRewardFreeBoxLeftCount(1);
    // State 0 lets the reminder be scheduled and moves to 1; state 2, set further down, suppresses
    // it.
    global->m_freeCubeRemindState = 0;
    cUtil::SendRememberFreeCubePush();
    EXPECT_EQ(PendingOf(1113).delay, 180);
    EXPECT_EQ(global->m_freeCubeRemindState, 1);
    CancelAllOnTheJavaSide();
    global->m_freeCubeRemindState = 2;
    cUtil::SendRememberFreeCubePush();
    EXPECT_FALSE(PendingOf(1113).present) << "a passed reminder is not repeated";
}

TEST_F(PushJvmTest, CubeSlotsAndTheLuckySpin) {
    // Each cube slot has its own pair of ids: slot 0 uses 1101 and 1115, slot 1 uses 1102 and
    // 1116. Row 1107 has value 5, which is not above 10, so the delay of 14400 chosen by the code
    // stays.
    loadRows({Row(1101, "t_cube", {"t_cube_msg"}, 1), Row(1116, "t_cube", {"t_cube_msg"}, 24),
              Row(1102, "t_cube", {"t_cube_msg"}, 1), Row(1107, "t_title", {"t_msg"}, 5),
              Row(1110, "t_title", {"t_msg"}, 1)});
    cInventory* inventory = global->getInventory();
    ASSERT_NO_FATAL_FAILURE(useBeanItem());  // 901 has no item row
    // The last argument is the time the cube finishes; 0 marks one that was not started, which is
    // what brings up 1107.
    inventory->SetCubeItemInSlot(1, new cCubeItem(1, 900, kNow + 3600));
    inventory->SetCubeItemInSlot(2, new cCubeItem(2, 900, 0));
    inventory->SetCubeItemInSlot(3, new cCubeItem(3, 901, kNow + 60));  // no item row
    cUtil::SendCubeOpenPush();
    EXPECT_FALSE(PendingOf(1101).present) << "slot 0 is empty";
    const Pending slot1 = PendingOf(1102);
    EXPECT_EQ(slot1.delay, 3600);
    EXPECT_EQ(slot1.title, "Gold bean is open");
    EXPECT_EQ(slot1.text, "Collect Gold bean");
    EXPECT_EQ(PendingOf(1116).delay, 3600 + 24 * 3600) << "slot 1's later reminder, value hours after it finished";
    EXPECT_EQ(PendingOf(1116).title, "Gold bean is open");
    EXPECT_FALSE(PendingOf(1104).present) << "a cube without an item row is skipped";
    EXPECT_EQ(PendingOf(1107).delay, 14400) << "a cube waits to be started";
    EXPECT_EQ(PendingOf(1107).text, "Come back Mira");

    inventory->SetCubeItemInSlot(0, new cCubeItem(4, 900, kNow + 7200));
    // Loads just the two ids of slot 0, now filled. The later one is due at 7200 + 24 * 3600 =
    // 93600 seconds.
    loadRows({Row(1101, "t_cube", {"t_cube_msg"}, 1), Row(1115, "t_cube", {"t_cube_msg"}, 24)});
    cUtil::SendCubeOpenPush();
    EXPECT_EQ(PendingOf(1101).delay, 7200);
    EXPECT_EQ(PendingOf(1115).delay, 7200 + 24 * 3600);

    loadRows({Row(1110, "t_title", {"t_msg"}, 1)});
    TERM_EVENT_INFO spin{};
    spin.eventSeq = 10;
    spin.eventKind = 100;
    spin.nextJoinDate = kNow + 5000;
    inventory->AddTermEventInfo(&spin);
    cUtil::SendLuckySpinPush();
    EXPECT_FALSE(PendingOf(1110).present) << "the event is not marked active";
    spin.eventMessageView = 1;
    // Added again with the same eventSeq; the checks below rely on the newest values being the
    // ones that count.
    inventory->AddTermEventInfo(&spin);
    cUtil::SendLuckySpinPush();
    EXPECT_EQ(PendingOf(1110).delay, 5000);
    CancelAllOnTheJavaSide();
    // A next join time equal to now leaves a delay of zero, so nothing is scheduled.
    spin.nextJoinDate = kNow;
    inventory->AddTermEventInfo(&spin);
    cUtil::SendLuckySpinPush();
    EXPECT_FALSE(PendingOf(1110).present) << "the free spin is already there";
}

// Feeds the largest and smallest 64-bit times into each sender. Sums and differences must stop at
// the limits, because a wrapped result could turn a long past time into a far future one or the
// reverse.
TEST_F(PushJvmTest, TimesAtTheLimitsOfTheClockGiveTheFarthestDelayOrNone) {
    loadRows({Row(1108, "t_title", {"t_msg"}, 1), Row(1109, "t_title", {"t_msg"}, 1),
              Row(1112, "t_title", {"t_msg"}, 1), Row(1114, "t_title", {"t_msg"}, 1),
              Row(1101, "t_cube", {"t_cube_msg"}, 1), Row(1115, "t_cube", {"t_cube_msg"}, 24),
              Row(1110, "t_title", {"t_msg"}, 1)});
    // The longest delay whose due time, counted from kNow, still fits into 64 bits.
    const long long far = INT64_MAX - kNow;
    const auto delayOf = [](int id) { return PendingOf(id).present ? PendingOf(id).delay : -1; };

    _WEEK_DATA week{};
    week.m_WeekEndTime = INT64_MAX;
    global->setWeekData(week);
    cUtil::SendWeeklyRankingPush();
    EXPECT_EQ(delayOf(1108), far);
    EXPECT_EQ(delayOf(1109), far - 43200);
    CancelAllOnTheJavaSide();
    week.m_WeekEndTime = INT64_MIN;
    global->setWeekData(week);
    cUtil::SendWeeklyRankingPush();
    EXPECT_EQ(delayOf(1108), -1) << "a week that ended long ago";

    global->setRewardFreeBoxLeftCount(1);
    // Adding the cool time to this would overflow, so the refill time stays at the maximum and the
    // delay is exactly far.
    global->setRewardFreeBoxLastOpenTime(INT64_MAX);
    cUtil::SendRewardFreeCubePush();
    EXPECT_EQ(delayOf(1112), far);
    // The day is added to the delay, not to the due time. That fits, as far lies kNow seconds
    // below the maximum and kNow is much larger than 86400.
    EXPECT_EQ(delayOf(1114), far + 86400) << "a day later";
    CancelAllOnTheJavaSide();
    global->setRewardFreeBoxLastOpenTime(INT64_MIN);
    cUtil::SendRewardFreeCubePush();
    EXPECT_EQ(delayOf(1112), -1);
    EXPECT_EQ(delayOf(1114), 86400) << "refilled long ago";

    cInventory* inventory = global->getInventory();
    ASSERT_NO_FATAL_FAILURE(useBeanItem());
    inventory->SetCubeItemInSlot(0, new cCubeItem(1, 900, INT64_MAX));
    cUtil::SendCubeOpenPush();
    EXPECT_EQ(delayOf(1101), far);
    // Here the 24 hours are added to the finishing time, which is already the maximum, so both
    // notifications get the same delay.
    EXPECT_EQ(delayOf(1115), far) << "hours after the largest end stop there";
    CancelAllOnTheJavaSide();
    // The smallest time is not 0, so the cube counts as finished long ago and not as waiting to be
    // started.
    inventory->SetCubeItemInSlot(0, new cCubeItem(1, 900, INT64_MIN));
    cUtil::SendCubeOpenPush();
    EXPECT_EQ(delayOf(1101), -1);
    EXPECT_EQ(delayOf(1115), -1);

    TERM_EVENT_INFO spin{};
    spin.eventSeq = 10;
    spin.eventKind = 100;
    spin.eventMessageView = 1;
    spin.nextJoinDate = INT64_MAX;
    inventory->AddTermEventInfo(&spin);
    cUtil::SendLuckySpinPush();
    EXPECT_EQ(delayOf(1110), far);
    EXPECT_FALSE(cUtil::IsClientPushAbleTime(INT64_MAX)) << "no local time that far ahead";
}

// The date comes from the fixed clock, 15 November 2023. The two texts use different placeholders,
// so the second shows that the day is filled in without year and month.
TEST_F(PushJvmTest, AgreementTextCarriesTodaysDate) {
    EXPECT_EQ(cUtil::getPushAgreeString(true), "On since 2023.11.15");
    EXPECT_EQ(cUtil::getPushAgreeString(false), "Off since 15");
}

}  // namespace
