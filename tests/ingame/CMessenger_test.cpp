// @file Tests of the delayed-telegram queue: delivery order, posts during delivery, removal, pause and resume, the filter.
#include "ingame/controller/CMessenger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "IngameFixture.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CSceneGame.h"

namespace {

using ingame_test::IngameFixture;

/// A pack that counts its deletions.
struct CountedTel : stPNumTel {
    explicit CountedTel(int value, int* deletions) : deleted(deletions) { iValue = value; }
    // A null counter is accepted and simply turns the counting off.
    ~CountedTel() override {
        if (deleted) ++*deleted;
    }
    int* deleted;
};

/// Records "name:id:value" for each delivery; `onDelivery` runs inside the delivery.
class Receiver : public CMessengerObject {
public:
    // Without a shared log each receiver writes to its own. With one, deliveries to several
    // receivers land in a single list, so a test can compare their order. Because log may point at
    // the object's own member, a copy would still write to the original's list.
    explicit Receiver(std::string receiverName, std::vector<std::string>* sharedLog = nullptr)
        : name(std::move(receiverName)), log(sharedLog ? sharedLog : &ownLog) {}
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject*) override {
        // A null telegram, or a pack of another type, is logged with the value -1 instead of
        // failing here.
        auto* pack = dynamic_cast<stPNumTel*>(telegram);
        log->push_back(name + ":" + std::to_string(messageId) + ":" + std::to_string(pack ? pack->iValue : -1));
        // The hook runs after the entry is written, so a delivery nested inside it is logged
        // behind the outer one.
        if (onDelivery) onDelivery(messageId);
        return 1;
    }
    std::string name;
    std::vector<std::string> ownLog;
    std::vector<std::string>* log;
    std::function<void(int)> onDelivery;
};

// The caller hands the pack to sendMessage1 and doesn't delete it; from then on the queue owns it.
stPNumTel* pack(int value) {
    auto* p = new stPNumTel();
    p->iValue = value;
    return p;
}

class CMessengerTest : public IngameFixture {};

TEST_F(CMessengerTest, DueTelegramsOfOneTickGoInPostingOrderNotDueOrder) {
    Receiver r("r");
    queue->sendMessage1(pack(1), 500, nullptr, &r, 10);  // A
    queue->sendMessage1(pack(2), 100, nullptr, &r, 11);  // B
    // advance runs ticks along the way, so the tick that passes 100 ms delivers B long before the
    // clock reaches 500 ms.
    advance(600);
    EXPECT_EQ((std::vector<std::string>{"r:11:2", "r:10:1"}), r.ownLog) << "B became due first, a tick earlier";

    r.ownLog.clear();
    queue->sendMessage1(pack(1), 500, nullptr, &r, 10);
    queue->sendMessage1(pack(2), 100, nullptr, &r, 11);
    tickOnce();                       // both taken into the active list, none due
    // The clock jumps without a frame, so neither telegram can go out before the single tick that
    // finds both overdue.
    gfx::Clock::advanceMilliseconds(600);
    tickOnce();                       // both overdue in the same tick
    EXPECT_EQ((std::vector<std::string>{"r:10:1", "r:11:2"}), r.ownLog) << "A was posted first";
}

TEST_F(CMessengerTest, DueMeansStrictlyBeforeTheTickClockAndTheTickFollowsItsInterval) {
    Receiver r("r");
    queue->sendMessage1(pack(7), 40, nullptr, &r, 12);
    // The telegram is due at 40 and the clock stands at 40: 40 < 40 is false, so it waits. One
    // millisecond later 40 < 41 holds and it goes out.
    gfx::Clock::advanceMilliseconds(40);
    tickOnce();
    EXPECT_TRUE(r.ownLog.empty()) << "due time equal to now is not yet delivered";
    gfx::Clock::advanceMilliseconds(1);
    tickOnce();
    EXPECT_EQ(1u, r.ownLog.size());
    EXPECT_TRUE(queue->isTicking());
    EXPECT_FLOAT_EQ(0.01667f, CMessenger::kTickInterval);
}

TEST_F(CMessengerTest, AZeroDelayPostDuringADeliveryWaitsForTheNextTick) {
    Receiver r("r");
    r.onDelivery = [&](int id) {
        // The check for 20 ends the chain; without it telegram 21 would post a successor at every
        // delivery.
        if (id == 20) queue->sendMessage1(pack(9), 0, nullptr, &r, 21);
    };
    queue->sendMessage1(pack(1), 0, nullptr, &r, 20);
    // A zero delay makes the telegram due at the very time it was posted, and due has to be
    // earlier than now, so the clock must move before the tick.
    gfx::Clock::advanceMilliseconds(5);
    tickOnce();
    EXPECT_EQ((std::vector<std::string>{"r:20:1"}), r.ownLog) << "not in the same tick";
    gfx::Clock::advanceMilliseconds(5);
    tickOnce();
    EXPECT_EQ((std::vector<std::string>{"r:20:1", "r:21:9"}), r.ownLog);
}

TEST_F(CMessengerTest, RemoveMessageDeliversFirstOrDropsAndMatchesSenderAndReceiver) {
    std::vector<std::string> log;
    Receiver a("a", &log), b("b", &log);
    int deletions = 0;
    queue->sendMessage1(new CountedTel(1, &deletions), 5000, &b, &a, 30);
    queue->sendMessage1(new CountedTel(2, &deletions), 5000, nullptr, &b, 30);
    tickOnce();  // the first two wait in the active list
    queue->sendMessage1(new CountedTel(3, &deletions), 5000, nullptr, &a, 30);  // still incoming

    // A null sender in the query matches whatever sender the telegram has: telegram 1 comes from b
    // and telegram 3 from nobody, and both are found.
    EXPECT_TRUE(queue->RemoveMessage(30, true, nullptr, &a));
    EXPECT_EQ((std::vector<std::string>{"a:30:1", "a:30:3"}), log) << "active list first, then incoming, at once";
    EXPECT_FALSE(queue->RemoveMessage(30, true, nullptr, &a)) << "nothing left for a";
    EXPECT_FALSE(queue->IsValidMessage(30, nullptr, &a));
    EXPECT_TRUE(queue->IsValidMessage(30, nullptr, &b));

    // A named sender has to match exactly. The call fails and leaves the telegram queued, which is
    // why the next removal still finds it.
    EXPECT_FALSE(queue->RemoveMessage(30, false, &a, &b)) << "b's telegram has no sender a";
    EXPECT_TRUE(queue->RemoveMessage(30, false, nullptr, &b));
    EXPECT_EQ(2u, log.size()) << "dropped undelivered";
    // Removal takes a telegram out of reach at once but leaves the deletion to the tick, so the
    // counter is read only after one.
    tickOnce();
    EXPECT_EQ(3, deletions) << "removed telegrams are deleted with their packs at the next tick";
    EXPECT_EQ(0, queue->getPendingCount());
}

TEST_F(CMessengerTest, AReceiverRemovingItsOwnIdDuringDeliveryGetsItOnce) {
    Receiver r("r");
    // The telegram being delivered must not match its own removal, or this would recurse without
    // end. Delivery 1 removes and so delivers 2; the removal inside 2 finds nothing; back in the
    // tick, 2 has to be skipped.
    r.onDelivery = [&](int id) { queue->RemoveMessage(id, true, nullptr, &r); };
    queue->sendMessage1(pack(1), 0, nullptr, &r, 40);
    queue->sendMessage1(pack(2), 0, nullptr, &r, 40);
    gfx::Clock::advanceMilliseconds(5);
    tickOnce();
    // The second tick would expose a telegram that was delivered by removal but left in a list.
    tickOnce();
    EXPECT_EQ((std::vector<std::string>{"r:40:1", "r:40:2"}), r.ownLog)
        << "the second is delivered by the first's removal, and each only once";
}

TEST_F(CMessengerTest, RemainTimeOfWaitingOverdueAndAbsentTelegrams) {
    Receiver r("r");
    queue->sendMessage1(pack(1), 300, nullptr, &r, 50);
    // 300 - 100 = 200. No tick has run, so the remaining time is also found for a telegram that is
    // still incoming.
    gfx::Clock::advanceMilliseconds(100);
    EXPECT_EQ(200, queue->GetMessageRemainTime(50, nullptr, &r));
    gfx::Clock::advanceMilliseconds(500);  // no frame runs: it stays queued, overdue
    EXPECT_EQ(0, queue->GetMessageRemainTime(50, nullptr, &r)) << "overdue";
    // Zero stands for both overdue and absent, so the remaining time alone can't tell whether a
    // telegram exists.
    EXPECT_EQ(0, queue->GetMessageRemainTime(51, nullptr, &r)) << "absent";
}

TEST_F(CMessengerTest, PauseAndResumeShiftTheDueTimesByTheTimeAway) {
    Receiver r("r");
    queue->sendMessage1(pack(1), 1200, nullptr, &r, 60);
    advance(1000);
    ASSERT_TRUE(r.ownLog.empty());
    queue->pause();
    // 200 ms were left at the pause. Resuming adds the ten seconds away to the due time; without
    // that shift the telegram would be overdue at once.
    gfx::Clock::advanceMilliseconds(10000);  // ten seconds in the background, no frames
    queue->resume();
    EXPECT_NEAR(200, queue->GetMessageRemainTime(60, nullptr, &r), 1);
    // 180 ms are less than the 200 left, 180 + 40 = 220 are more, so the delivery falls between
    // the two checks.
    advance(180);
    EXPECT_TRUE(r.ownLog.empty());
    advance(40);
    EXPECT_EQ(1u, r.ownLog.size());

    queue->sendMessage1(pack(2), 100, nullptr, &r, 61);
    gfx::Clock::advanceMilliseconds(50);
    queue->resume();  // no pause pending: nothing moves
    EXPECT_EQ(50, queue->GetMessageRemainTime(61, nullptr, &r));
}

TEST_F(CMessengerTest, TheInvisibleProcessFlagDropsIdsOutsideTheAlwaysPassRange) {
    gfx::RefPtr<CSceneGame> scene = CSceneGame::node();
    // The queue reaches the flag through the scene registered here, so setting it on a scene that
    // isn't registered has no effect, as the end of the test shows.
    cSingleton<CInGameData>::sharedClass()->setGameScene(scene.get());
    scene->setInVisibleProcess(true);
    Receiver r("r");
    int deletions = 0;
    queue->sendMessage1(new CountedTel(1, &deletions), 0, nullptr, &r, TELEGRAM::BOARD_FLYING_MONEY);
    EXPECT_EQ(1, deletions) << "dropped and deleted at once";
    queue->sendMessage1(new CountedTel(2, &deletions), 0, nullptr, &r, TELEGRAM::PLAYER_REFRESH);
    queue->sendMessage1(new CountedTel(3, &deletions), 0, nullptr, &r, TELEGRAM::INGAME_GAMEOVER);
    queue->sendMessage1(new CountedTel(4, &deletions), 0, nullptr, &r, 336);
    queue->sendMessage1(new CountedTel(5, &deletions), 0, nullptr, &r, 337);
    // The two deletions are packs 1 and 5. Packs 2, 3 and 4 were accepted, which makes the three
    // pending telegrams below.
    EXPECT_EQ(2, deletions) << "337 is outside 295..336";
    EXPECT_EQ(3, queue->getPendingCount());

    // The flag is consulted when a telegram is posted, so the same id is accepted again as soon as
    // the flag is cleared.
    scene->setInVisibleProcess(false);
    queue->sendMessage1(pack(6), 0, nullptr, &r, TELEGRAM::BOARD_FLYING_MONEY);
    EXPECT_EQ(4, queue->getPendingCount());
    cSingleton<CInGameData>::sharedClass()->setGameScene(nullptr);
    scene->setInVisibleProcess(true);
    queue->sendMessage1(pack(7), 0, nullptr, &r, TELEGRAM::BOARD_FLYING_MONEY);
    EXPECT_EQ(5, queue->getPendingCount()) << "without a game scene the flag counts as not set";
}

TEST_F(CMessengerTest, APostWithoutReceiverIsDeleted) {
    int deletions = 0;
    // Even with a delay the pack is deleted inside the call, so the poster has nothing to clean
    // up.
    queue->sendMessage1(new CountedTel(1, &deletions), 100, nullptr, nullptr, 70);
    EXPECT_EQ(1, deletions);
    EXPECT_EQ(0, queue->getPendingCount());
}

TEST_F(CMessengerTest, ClearDeletesEverythingAndStopsTheTickUntilInit) {
    Receiver r("r");
    int deletions = 0;
    queue->sendMessage1(new CountedTel(1, &deletions), 0, nullptr, &r, 80);
    // The clock hasn't moved, so this tick takes the first telegram into the active list without
    // delivering it. The next post stays incoming, and clear has to empty both lists.
    tickOnce();
    queue->sendMessage1(new CountedTel(2, &deletions), 0, nullptr, &r, 81);
    queue->clear();
    EXPECT_EQ(2, deletions);
    EXPECT_FALSE(queue->isTicking());
    // A stopped queue still accepts posts and keeps them; they go out once init restarts the tick.
    queue->sendMessage1(pack(3), 0, nullptr, &r, 82);
    advance(100);
    EXPECT_TRUE(r.ownLog.empty()) << "nothing is delivered until init";
    queue->init();
    advance(40);
    EXPECT_EQ((std::vector<std::string>{"r:82:3"}), r.ownLog);
}

TEST_F(CMessengerTest, ClearDuringADeliveryKeepsTheRunningTelegramAliveAndDropsTheRest) {
    Receiver r("r");
    int deletions = 0;
    r.onDelivery = [&](int) {
        // The telegram whose handler is running is still in use by the tick, so clear must put off
        // deleting it. Both packs are gone only after the tick has returned.
        queue->clear();
        EXPECT_EQ(0, deletions) << "the telegram being read is still alive";
        queue->init();
        queue->sendMessage1(pack(99), 0, nullptr, &r, 91);  // a new game starts inside the delivery
    };
    queue->sendMessage1(new CountedTel(1, &deletions), 0, nullptr, &r, 90);
    queue->sendMessage1(new CountedTel(2, &deletions), 0, nullptr, &r, 90);
    gfx::Clock::advanceMilliseconds(5);
    tickOnce();
    EXPECT_EQ(2, deletions);
    EXPECT_EQ((std::vector<std::string>{"r:90:1"}), r.ownLog);
    // Without this reset, delivering 91 would clear the queue and post another 91.
    r.onDelivery = nullptr;
    advance(40);
    EXPECT_EQ((std::vector<std::string>{"r:90:1", "r:91:99"}), r.ownLog);
}

TEST_F(CMessengerTest, ADestroyedReceiverOrSenderTakesItsTelegramsWithIt) {
    std::vector<std::string> log;
    auto gone = std::make_unique<Receiver>("gone", &log);
    Receiver stays("stays", &log);
    queue->sendMessage1(pack(1), 100, nullptr, gone.get(), 100);      // to the dying object
    // This tick moves the first telegram to the active list while the second stays incoming, so
    // the destruction has to clean both lists, by receiver and by sender.
    tickOnce();
    queue->sendMessage1(pack(2), 100, gone.get(), &stays, 101);       // from it
    queue->sendMessage1(pack(3), 100, nullptr, &stays, 102);          // unrelated
    gone.reset();
    EXPECT_EQ(1, queue->getPendingCount());
    advance(200);
    EXPECT_EQ((std::vector<std::string>{"stays:102:3"}), log);
}

TEST_F(CMessengerTest, TheQueueClockIsTheMonotonicTickNotTheWallClock) {
    Receiver r("r");
    queue->sendMessage1(pack(1), 1000, nullptr, &r, 110);
    gfx::Clock::setWallMilliseconds(1);  // the wall clock jumps back
    advance(500);
    EXPECT_EQ(500, queue->GetMessageRemainTime(110, nullptr, &r));
    gfx::Clock::advanceMilliseconds(-3600000);  // a negative advance moves only the wall clock
    EXPECT_EQ(500, queue->GetMessageRemainTime(110, nullptr, &r));
    // 500 + 520 = 1020 ms on the monotonic clock, just past the 1000 ms delay, whatever the wall
    // clock shows.
    advance(520);
    EXPECT_EQ(1u, r.ownLog.size());
}

}  // namespace
