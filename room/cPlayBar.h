// @file The play bar: the strip of ways into a game that slides up over the current scene.
#pragma once

#include <cstdint>
#include <functional>

#include "core/SceneFactory.h"
#include "room/RoomCodes.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// The play bar opened by the bottom bar's play button (tag 112 in its "<layer>playbar"). Quick match
/// ("<btn>private"), team play with friends ("<btn>team"), story mode, the special stage and the arena
/// reward; entries the level has not opened show their lock. Every play entry passes the start hurdle
/// first and takes the shared command delay (0.3 s, key 10009).
///
/// Points of attention:
/// - `Bar` points at the shown bar between its enter transition and its exit; leaving the stage stops its
///   timers (special stage, hot time, golden key).
/// - While it slides touches are swallowed and `hideLayer` does nothing; commands wait for the slide-in.
class cPlayBar : public CCQ7UILayerEx, public create_func<cPlayBar> {
public:
    /// Constants scripts read on the class table.
    enum { eHotTimeMaxValue = 7, eSpecialTimeValue = 8, eHotTimeEventKindMax = 4, eTagHotTimeLayer = 100 };
    static constexpr const char* kFile = "spr/SelectChannel.q7spr";
    static constexpr int kTag = tagLobby_PlayBarInBottom;

    /// Builds the bar; null when its authored scene cannot be opened.
    static cPlayBar* create();
    /// The factory's build: opens the authored scene and sets the bar up; false when the scene cannot be
    /// opened. A second call builds nothing and answers the first call's result.
    bool init() override;
    /// The bar that is shown, null when none.
    inline static cPlayBar* Bar = nullptr;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void showAnimation(bool show);
    void hideLayer();
    void setBackColorLayer();
    void OnCommand(gfx::Node* node, void* command);
    void OnCommandMulti();
    /// A request for a full chest is pending (kept for the bar's owner).
    bool getChestFullReqFlag() const { return m_chestFullReq; }
    void setChestFullReqFlag(bool pending) { m_chestFullReq = pending; }
    /// Stores the friend and invite type, sets the room choice and opens the play popup.
    static void OnCommandWithFriend(int64_t uid, int inviteType, int gameType, int maxUser);
    void OnCommandStoryMode();
    void OnCommandStorySpecialStageMode(bool restore);
    void OnCommandRewardPopup();
    /// Runs `next` unless the start hurdle stops it (then the hurdle request runs it on its yes button).
    static void checkHurdle(std::function<void()> next);
    /// 2 while today's games reach balance option 188 before the reset date, else 0.
    static int getStartHurdle();
    /// Closes the play-related popups of the current scene (see the popup tags).
    static void SetCloseAllPlayPopup(bool viaClose);
    bool onPadKeyState(int key, bool pressed, float dt);

    /// The locks and marks of the entries, and the room's seed type 1.
    void setInfo();
    /// Bits 0 to 3 of the running events of kinds 21, 3, 22 and 147 (started, not ended, state positive);
    /// the earliest end among them goes to `earliestEnd`.
    static int hotTimeBits(int64_t* earliestEnd);
    /// The banner scene of the bits: only kind 147 "Reward_Special_time", 147 with others
    /// "Reward_hot_special", else "Reward_hot_time"; null without bits.
    static const char* hotTimeScene(int bits);
    void setHotTimeLayer();
    void processHotTime(float dt);
    void UpdatespecialStageleftTime(float dt);
    /// The arena emblem in "<_layer>ranking" and the tier name in "<_text>Arena".
    void setRank();
    /// Shows the golden-key chest and runs its 1 s timer while the clan event runs before its gather time.
    void setGoldedKeyEvent();
    void onGoldenKeyEventTime(float dt);
    /// The event of kind 143 has started, not ended, and its reward can still be taken.
    static bool isGoldenKeyActive();
    /// The lock balloons of quick match, story and team play while the level is below their entry level.
    void viewMulitIrestricted();
    void viewStagerestricted();
    void viewMultiTeamresticted();
    /// The balloon of a closed special stage ("mg5300" with its opening stage).
    void viewSpecialStagerestricted();
    /// The bonus balloon of the running hot-time events of kinds 21, 3 and 22.
    void viewHotTimeBalloon();
    /// The balloon key of the hot-time bits 1 to 7; null otherwise.
    static const char* hotTimeBalloonKey(int bits);

    /// A bar is shown (`Bar` is set).
    static bool isShown();
    /// Slides the shown bar away; records "cPlayBar::hide".
    static void hide();

    bool getIsAnimation() const { return m_isAnimation; }
    void setIsAnimation(bool on) { m_isAnimation = on; }
    bool getDisableCommandTouch() const { return m_commandLock; }
    void setDisableCommandTouch(bool on) { m_commandLock = on; }
    bool getPlayStarted() const { return m_playStarted; }
    bool isHotTimeRunning() const { return m_hotTimeRunning; }

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    /// Moves and ends of a touch do nothing (the bar swallowed it when it began).
    void onTouchMoved(gfx::Touch*, gfx::Event*) override {}
    void onTouchEnded(gfx::Touch*, gfx::Event*) override {}

protected:
    cPlayBar() = default;

private:
    static bool commandDelay();
    static int level();
    /// The lock balloon of an entry at `anchor` while the level is below `level`.
    void showLockBalloon(const char* anchor, int level);
    /// A looping animation of the bar's file in the layer control (its children replaced).
    void playLoop(const char* layer, const char* scene);

    bool m_playStarted = false;       ///< quick match or play with friends started
    gfx::Node* m_backColor = nullptr; ///< dimming layer under the bottom bar (not owned)
    bool m_isAnimation = false;       ///< sliding in or out
    bool m_commandLock = true;        ///< commands ignored until the slide-in ends
    bool m_hotTimeRunning = false;    ///< the hot-time timer runs
    int64_t m_hotTimeEnd = 0;         ///< earliest end of the running hot-time events
    CCQ7UILayerEx* m_hotTimeBanner = nullptr; ///< the banner in "<layer>hot_time" (owned by it)
    bool m_chestFullReq = false;      ///< a full-chest request is pending
    bool m_building = false;          ///< inside the scene load (which calls init again)
    int m_built = -1;                 ///< result of the first init: -1 not run, 0 failed, 1 built
};
