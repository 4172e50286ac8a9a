// @file The lucky-bonus roulette and its result popup.
#pragma once

#include <cstdint>

#include "ui/CCQ7PopupEx.h"
#include "ui/InitOnce.h"

class CCQ7UILayer;
class cTermEventInfo;

/// The roulette ("wheel_lucky" of "spr/LuckyBonus.q7spr"): one free spin per period of the term event of kind
/// 100, otherwise paid spins in diamonds. A spin sends 10021; the lobby hands 18019's slot to
/// `ShowGotchRandomItem`, which plays the lucky chance (when drawn) and the result animation, then receives the
/// prize mail (kind 58) or keeps it when it would pass the currency's maximum, and shows the result popup (121).
/// In the popup queue as sequence 62, or tagged 120 on the popup layer. Made by `create` (autoreleased).
///
/// Points of attention:
/// - A missing layout still gives the popup (it shows nothing).
/// - While spinning (button state 1) the spin buttons and close are locked; a failed diamond check, a spin kind
///   outside 0..2 and the result popup's close unlock them.
/// - The prize is never shown before its mail is in the mailbox; skipping needs the mail too.
/// - Main thread only.
class cLuckyBonusGamePopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 120;
    static constexpr int kResultTag = 121;
    static constexpr int kFreeEventKind = 100;
    static constexpr int kMailKind = 58;
    enum eFreeLuckyBonus { kFree = 0, kDia = 1, kDiaAgain = 2 };
    enum eTag {
        LUCKY_BONUS_DEFAULT_ROULETTE = 0,
        LUCKY_BONUS_SPIN_BUTTON = 1,
        LUCKY_BONUS_READY_EFFECT = 2,
        LUCKY_BONUS_ROULETTE_ARROW = 3,
        LUCKY_BONUS_ROULETTE_CHANGE = 4,
        LUCKY_BONUS_ANIMATION_LUCKYCHANCE = 5,
        LUCKY_BONUS_ANIMATION_ROULETTE = 6,
        LUCKY_BONUS_ANIMATION_LUCKYROULETTE = 7,
        LUCKY_BONUS_ANIMATION_RESULT = 8,
        LUCKY_BONUS_SPIN_BUTTON_EFFECT = 9,
        LUCKY_BONUS_EVENT_LIST = 10,
        LUCKY_BONUS_EVENT_TIME = 11,
        enLuckyBonusTag_Roulette = 12,
        enLuckyBonusTag_Arrow = 13,
        enLuckyBonusTag_BackEffect = 14,
        enLuckyBonusTag_FrontEffect = 15,
    };
    enum enLuckyBonusButtonState { LUCKY_BONUS_BUTTON_AUTO = 0, LUCKY_BONUS_BUTTON_DISABLE = 1 };

    /// A new popup (autoreleased); null when it cannot be made.
    static cLuckyBonusGamePopup* create();
    static cLuckyBonusGamePopup* node() { return create(); }
    /// The factory's build ("wheel_lucky", the close kind, the command target), once; a later call answers the
    /// first's result.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    gfx::FiniteTimeAction* createPopupCloseAction() override;
    /// Closes as any popup, then tells the open JSON popups ("magicbean").
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    /// The close step: the JSON popups listening to "magicbean" reload.
    void OnCallFuncClose(gfx::Node* node);

    /// The roulette: popup-queue sequence 62, else tag 120 of the current popup layer; null when none.
    static cLuckyBonusGamePopup* find();
    /// The kind-100 term event (the latest), or null.
    static cTermEventInfo* freeEvent();
    /// Next free time of the kind-100 event, -1 without the event.
    static int64_t getNextFreeTime();
    /// A free spin is available: the event exists and its reset time passed or it was not used yet.
    static bool checkTermEventFreeLuckyBonus();
    bool checkFreeLuckyBonus() const { return checkTermEventFreeLuckyBonus(); }
    bool checkLuckyBonusEventTime() const { return freeEvent() != nullptr; }
    /// The item's event store price, when it has one.
    static bool checkLuckyBonusEventPrice(int itemId, int& price);

    void OnCommand(gfx::Node* sender, void* command);
    void spin(int kind);
    /// Starts the result presentation of 18019's prize and slot.
    void ShowGotchRandomItem(int prize, int slot, bool prizeIsItem, bool luckyChance);
    void playRoulette(int slot);
    void ActiveRunningLuckyChance();
    void onLuckyChanceEffectCallBack();

    /// The prize receipt: waits for the prize mail, receives it or keeps it at the currency maximum.
    void DirectResultGetting();
    bool CheckWaitSendMail(int64_t mailUid) const;
    void DirectGetEffectForGoodsLuckyBonusRewardPopup();
    void ShowResultPopup();
    void ShowResultPopupEffect(gfx::Node* popup);
    void checkExchangeShowReward();

    void SkipAnimationRoulette();
    void removeAnimationRoulette(bool refresh);
    void ClearRoulette() { removeAnimationRoulette(true); }

    void updateRouletteType(int kind);
    void resetRouletteType() { updateRouletteType(checkFreeLuckyBonus() ? kFree : kDia); }
    void createDefaultRoulette();
    void resetDefaultRoulette();
    void OnResetRouletteEffect();
    void updateGotchaItems(CCQ7UILayer* layer, int variant);

    void updateBtn();
    void updateBtnPrice(CCQ7UILayer* layer);
    void updateSpinButton(CCQ7UILayer* layer, bool enabled);
    void updateButtonState(int state);
    void updateArrow();
    void setArrowVisible(bool visible);
    void setReadyEffectVisible(bool visible);
    void createEffect();
    /// The paid box's lucky-chance row names up to three event texts: the keys other than "-1" fill the scene
    /// "event_box<n>" under "<layer>event<n>" (n keys; added once).
    void updateShowEventUI();
    void updateTimeUI();
    void UpdateTime(float dt);

    int getCurrentKind() const { return m_kind; }
    int getButtonState() const { return m_buttonState; }
    bool isWaitingForMail() const { return m_waitingForMail; }
    float getAnimationLength() const { return m_animationLength; }
    /// The spin kind's item (options 138..140), 0 outside 0..2.
    static int ItemOf(int kind);

protected:
    cLuckyBonusGamePopup() = default;

private:
    gfx::Node* content() { return this; }
    /// Builds "wheel_lucky" (an empty popup when it is missing) and sets the popup up.
    bool build();
    InitOnce m_init;
    /// The built layer of a content tag, or null.
    CCQ7UILayer* contentLayer(int tag);
    void waitForRevealThenShowResult();

    int m_prize = -1;              ///< item id or accessory store id of the last prize
    bool m_prizeIsItem = false;    ///< the prize is an item id
    int m_slot = 0;                ///< wheel slot the spin stops on
    bool m_luckyChance = false;    ///< the last result carries the lucky chance
    bool m_skipped = false;        ///< the player skipped the result animation
    bool m_freePressed = false;    ///< the free button started the spin
    bool m_eventPressed = false;   ///< the event-price button started the spin
    int m_kind = -1;               ///< the kind the wheel shows and spins, -1 none yet
    float m_animationLength = 0;   ///< seconds of the running result animation
    int m_buttonState = LUCKY_BONUS_BUTTON_AUTO;  ///< 0 usable, 1 spinning
    bool m_waitingForMail = false; ///< the prize mail has not arrived yet
    bool m_built = false;          ///< the layout loaded
};

/// The result popup of a spin ("LuckyBonus_N" of "spr/Popup.q7spr", tag 121): the prize and, after a paid or
/// free spin, the offer of a second paid spin.
class cLuckyBonusRewardPopup : public CCQ7PopupEx {
public:
    static cLuckyBonusRewardPopup* node();
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    virtual int getFreeLuckyBonus() const { return m_kind; }
    virtual void setFreeLuckyBonus(int kind) { m_kind = kind; }

    void InitLuckyBonusRewardPopup(int prize, bool prizeIsItem, int kind);
    void updateItemUIDtoDisplay(int prize, bool prizeIsItem);
    void SetButtonAfterDirectGet();
    /// The roulette's clearing, the first time only.
    void UpdateLuckyBonusPopup();
    void ActiveRewardGetting() { UpdateLuckyBonusPopup(); }
    void OnCommand(gfx::Node* sender, void* command);
    /// The prize shown is an item id.
    bool getPrizeIsItem() const { return m_prizeIsItem; }
    /// The factory's build (the layout and the command target), once; a later call answers the first's result.
    bool init() override;

    bool m_bFirstButtonTouch = false;  ///< a button cleared the roulette (done once)
    bool m_bCloseBtn = false;          ///< kept for scripts; the popup does not read it

protected:
    cLuckyBonusRewardPopup() = default;

private:
    bool build();
    InitOnce m_init;
    int m_kind = 0;             ///< the spin kind (0 shown as 2)
    bool m_prizeIsItem = false; ///< the prize is an item id
};
