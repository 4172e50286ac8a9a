// @file The lucky bonus game popup (so far the members the global state calls).
#pragma once

#include <cstdint>

#include "host/engine/Node.h"

/// The lucky bonus game popup: in the popup queue as `popup_sequence_lobby_lucky_bonus_popup` (62), or tagged 120 on the popup layer. Made by `create` (autoreleased), owned by the node it is added to.
///
/// Points of attention:
/// - Only the members the global state calls exist yet; the node shows nothing of its own.
/// - Main thread only.
class cLuckyBonusGamePopup : public gfx::Node {
public:
    /// A new node (autoreleased); null when it cannot be made.
    static cLuckyBonusGamePopup* create();
    // Not wired yet: will play the reward effect of a direct reward of the lucky bonus game; records the call for now.
    void DirectGetEffectForGoodsLuckyBonusRewardPopup();
    // Not wired yet: will stop and clear the roulette after a refused receipt; records the call for now.
    void clearRoulette();
    // Not wired yet: will show the item won by a free spin (the value, whether the item is the first value, the
    // flag); records the call ("cLuckyBonusGamePopup::ShowGotchRandomItem(item,value,first,flag)") for now.
    void ShowGotchRandomItem(int item, int value, bool itemIsFirstValue, bool flag);
    // Not wired yet: will answer whether the popup waits for the mail of a direct receipt; the uid given to
    // setWaitSendMailForTest for now.
    bool CheckWaitSendMail(int64_t mailUid) const { return mailUid != 0 && mailUid == m_waitMailUid; }
    void setWaitSendMailForTest(int64_t mailUid) { m_waitMailUid = mailUid; }
    // Not wired yet: will show the cards a spin paid with diamonds gave; records the call for now.
    void ShowResultPopup();
    // Not wired yet: will show the result of the direct receipt it waited for; records the call for now.
    void DirectResultGetting();

    // Not wired yet: will answer whether the lucky-bonus term event has a free spin left; the test switch.
    static bool checkTermEventFreeLuckyBonus() { return s_freeSpinForTest; }
    static void setFreeSpinForTest(bool free) { s_freeSpinForTest = free; }
    // Not wired yet: will answer the server time of the next free spin; the value set for tests (0).
    static int64_t getNextFreeTime() { return s_nextFreeTimeForTest; }
    static void setNextFreeTimeForTest(int64_t time) { s_nextFreeTimeForTest = time; }

protected:
    cLuckyBonusGamePopup() = default;

private:
    static bool s_freeSpinForTest;          ///< checkTermEventFreeLuckyBonus's answer
    static int64_t s_nextFreeTimeForTest;   ///< getNextFreeTime's answer
    int64_t m_waitMailUid = 0;  ///< the mail the popup waits for, 0 none
};
