// @file The cube message handler: keeps the owned cubes, their notifications and the cube reveal current.
#pragma once

#include <cstdint>
#include <deque>

#include "data/cCubeItem.h"

namespace gfx {
class Node;
}

/// The one receiver of the cube messages, held by value by the scene manager and fed every received message
/// after the scenes: the cube list, new cubes, growth start and end, open at once and currency overcharge.
///
/// Points of attention:
/// - Main thread only.
/// - An unreadable body counts as one with no records and no mail uids; an unreadable 25102 pushes nothing.
/// - The rewards of an opened cube are received one mail at a time; each mail-receive answer comes back
///   through the direct-receive kind 95.
class cCubeMessage {
public:
    enum MessageId {
        kCubeList = 25016,
        kCubeGet = 25017,
        kAssemblyBegin = 18040,
        kAssemblyEnd = 18041,
        kOpenImmediately = 25129,
        kCurrencyOvercharge = 25102
    };
    static constexpr int kDirectKind = 95;     ///< direct-receive kind of a cube reward mail
    static constexpr int kRevealActionTag = 71;
    static constexpr int kPushReady = 1101;    ///< + slot
    static constexpr int kPushReadyLater = 1115;  ///< + slot
    static constexpr int kPushWaiting = 1107;
    static constexpr long long kWaitingDelay = 14400;

    /// Percentage applied to the diamond cost of finishing a cube at once (100 unless changed): the data
    /// model's `cCubeItem::DirectCostValue` under the handler's name.
    static inline int64_t& DirectCostValue = cCubeItem::DirectCostValue;

    cCubeMessage() = default;

    /// Acts on the six cube messages (header included) and ignores every other id.
    void OnReceive(char* message, int id, int length);
    /// Replaces any reveal by a cube reveal of the chest and asks for the first reward mail.
    void AttchSimpleChest(int chestItemId, int rewardCount);
    /// Asks for the next queued reward mail, or ends the reveal's insert phase when none is left.
    void DirectGetProcCubeRewardPopup(gfx::Node* sender);
    /// The goods of the received kind-95 mail go into the reveal; then the next mail is asked for.
    void DirectGetEffectForGoodsCubeRewardPopup();

    const std::deque<int64_t>& getRewardList() const { return m_rewards; }
    /// Messages received (any id), and the length of the last one.
    int getReceiveCount() const { return m_receiveCount; }
    int getLastLength() const { return m_lastLength; }

private:
    void onCubeList(char* message, int length);
    void onCubeGet(char* message, int length);
    void onAssemblyBegin(char* message, int length);
    void onAssemblyEnd(char* message, int length);
    void onOpenImmediately(char* message, int length);
    void onCurrencyOvercharge(char* message, int length);
    /// Cancels the waiting reminder when no held cube waits to be started.
    static void checkWaitingReminder();

    int m_receiveCount = 0;
    int m_lastId = 0;
    int m_lastLength = 0;
    std::deque<int64_t> m_rewards;  ///< reward mail uids of the last opened cube, consumed from the front
};
