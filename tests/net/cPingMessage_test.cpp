// @file Tests of the ping meter: a burst of seven exchanges, the truncated average and stray answers.
#include "net/cPingMessage.h"

#include <gtest/gtest.h>

#include <vector>

#include "NetTestFixture.h"
#include "core/cGlobal.h"

namespace {

using net_test::NetFixture;

// Each test starts connected and with ping checks on, so a test of the refusing case has to switch
// the checks off itself; reported averages collect in results.
class PingTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        net->setServerConnected(true);
        cGlobal::sharedClass()->setenablePingCheck(true);
        ping.setResultCallback([this](int ms) { results.push_back(ms); });
    }
    void answer(int afterMs) {
        // The clock moves before the answer is handed over, so the meter sees exactly afterMs
        // between its last keep-alive and this answer.
        gfx::Clock::advanceMilliseconds(afterMs);
        char message[16] = {};
        ping.OnReceive(message, cNet::kHeartbeatAnswerId, 16);
    }

    cPingMessage ping;
    std::vector<int> results;
};

TEST_F(PingTest, ABurstSendsSevenKeepAlivesAndReportsTheTruncatedAverage) {
    ping.ReqPing();
    EXPECT_EQ(1, sent(cNet::kHeartbeatId));
    ping.ReqPing();
    EXPECT_EQ(1, sent(cNet::kHeartbeatId)) << "a request while a burst runs is ignored";
    const int delays[] = {10, 20, 30, 40, 50, 60, 71};  // 281 ms over 7: 40.14 ms
    for (int delay : delays) answer(delay);
    // ReqPing sends the first keep-alive and each of the first six answers the next one; the
    // seventh answer ends the burst, so the total is seven and not eight.
    EXPECT_EQ(7, sent(cNet::kHeartbeatId));
    EXPECT_EQ(std::vector<int>{40}, results);
    EXPECT_EQ(40, ping.getLastResult());
    EXPECT_EQ(-1, ping.getCounter());
    EXPECT_FALSE(ping.isRunning());
}

TEST_F(PingTest, AnswersOutsideABurstAndOtherIdsAreIgnored) {
    answer(5);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(0, sent(cNet::kHeartbeatId));
    ping.ReqPing();
    char message[16] = {};
    ping.OnReceive(message, 100, 16);
    EXPECT_EQ(1, sent(cNet::kHeartbeatId)) << "only 101 counts";
    ping.Reset();
    // During a burst this answer would have sent a second keep-alive, so an unchanged count shows
    // that Reset ended the burst.
    answer(5);
    EXPECT_EQ(1, sent(cNet::kHeartbeatId)) << "reset: idle again";
    EXPECT_TRUE(results.empty());
}

TEST_F(PingTest, NothingStartsWhilePingChecksAreOff) {
    cGlobal::sharedClass()->setenablePingCheck(false);
    ping.ReqPing();
    EXPECT_EQ(0, sent(cNet::kHeartbeatId));
    EXPECT_FALSE(ping.isRunning());
    // The request is counted even though it is refused: the counter holds calls, not bursts.
    EXPECT_EQ(1, ping.getReqPingCount());
}

}  // namespace
