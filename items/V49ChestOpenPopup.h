// @file The reward reveal popup: what a chest, card pack, accessory box, cube or tutorial reward gave.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "social/cMailboxReceiveEffect.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class CCQ7AnimationUILayerEx;
class CCQ7UILayerEx;
struct _CardPackSpr;

/// The one reward reveal popup of the program ("main" of "spr/buy_character_card.q7spr").
///
/// Its creator attaches it (`attachPopupLayer`), inserts the rewards and ends the insert phase
/// (`doneInserItem`); the chest's show animation plays meanwhile. Once both happened the rewards are revealed
/// one at a time (a card gauge fills for cards and accessories in 0.1 s ticks), then an overview of all
/// rewards is shown (none for a single reward) and the queued currency fly-ins play on closing.
///
/// Steps: 2 created (inserting, show animation playing), 3 one of the two done, 4 both done, 5 revealing,
/// 6 all revealed, 7 overview shown. Step 1 only restarts the show animation.
///
/// --- Points of attention ---
/// - `isAlive` is set on entering the scene graph and cleared on leaving it; `openRequestTime` is the
///   server time (s) of the last open request and is cleared with `isAlive`.
/// - An insert restarts the 18.1 s insert time-out; a disconnect stops it.
/// - Made by `create_func<V49ChestOpenPopup>::create(chest type, item id)` (null without an item or skill
///   store row, a card pack or the "<layer>layer" control); owned by the layer it is attached to.
/// - Main thread only.
class V49ChestOpenPopup : public CCQ7PopupEx, public create_func<V49ChestOpenPopup> {
public:
    /// Constants scripts read on the class table.
    enum { CARDPACK_BUY_CHEST = 1, CARDPACK_REWARD_CHEST = 2, MAGICITEM_CHEST = 3, MAGICBEAN_CHEST = 4, ZORDER_CARDPACK_OPEN_BACK = 1, ZORDER_CARDPACK_TOUCH_BACK = 2, ZORDER_CARDPACK_OPEN = 3, ZORDER_CARDPACK_UI = 4, ZORDER_CARD_UI = 5, ZORDER_CARD_BUTTON_UI = 6, ZORDER_CARDPACK_TOUCH = 7, ZORDER_CARDPACK_OPEN_EFFECT = 8, ZORDER_CARDPACK_OPEN_FRONT = 9, ZORDER_CARDPACK_TOUCH_FRONT = 10, CS_WAIT4REWARD = 1, CS_TOUCH_CHEST = 2, CS_ITEMRECIVEDONE = 3, CS_POPUP_CHEST = 4, CS_GETITEM_ONEBYEONE = 5, CS_EMPTY_CHEST = 6, CS_SHOW_ALL_REWARDS = 7, CS_CLOSECHEST = 8 };
    static constexpr const char* kFile = "spr/buy_character_card.q7spr";
    static constexpr const char* kCommonFile = "spr/chestopen_eft.q7spr";
    enum CHEST_TYPE { CHEST_TYPE_DRAW = 2, CHEST_TYPE_ACCESSORY = 3, CHEST_TYPE_CUBE = 4 };
    enum CHEST_ITEM_TYPE { CHEST_ITEM_CARD = 1, CHEST_ITEM_ACCESSORY = 2, CHEST_ITEM_OTHER = 3 };
    enum Tag {
        kTagShow = 551, kTagOpen = 552, kTagGrade = 553, kTagCounter = 554, kTagResult = 555, kTagGaugeBox = 556,
        kTagGauge = 557, kTagGaugeText = 558, kTagGaugeBoom = 559, kTagDetail = 593
    };
    enum ActionTag { kActionCardFly = 121, kActionNext = 99999, kActionGaugeStart = 100000 };
    static constexpr float kInsertTimeOut = 18.1f;
    static constexpr float kSecondEventTimeOut = 20.1f;
    static constexpr int kOverviewMax = 15;

    /// One queued reward.
    struct stChestObject {
        bool isNew = false;      ///< only the first reward of an item id keeps it
        int itemId = 0;          ///< item id (card item, skill id or goods)
        int64_t count = 0;       ///< how many
        int kind = 0;            ///< CHEST_ITEM_TYPE
        int effectIndex = -1;    ///< the currency effect queued last at insert (kind 3), else -1
    };

    static V49ChestOpenPopup* isAlive;    ///< the reveal popup on screen, or null
    static int64_t openRequestTime;       ///< server time (s) of the last open request

    /// No reveal popup alive and the server time strictly later than the last request + 3 s.
    static bool isEnableOpenRequest();
    /// Onto the tutorial script layer (direct receive of kind 18 with that layer), else the current popup layer.
    static void attachPopupLayer(V49ChestOpenPopup* popup);
    /// Shows the notice "s6344" once when the settings flag "chestopen" was left true.
    static void checkSullage();
    static void saveLocalDisk_WarringInfo(bool value);
    /// Announces a collection exchange entry that completed while a reward popup was shown.
    static void checkExchangeShowReward(gfx::Node* node);

    ~V49ChestOpenPopup() override;
    bool init(int chestType, int itemId);
    using CCQ7PopupEx::init;

    // --- feeding ---
    void insertItem(int kind, int itemId, int64_t count, bool isNew);
    void insertLuckyFilterItemInfoUID(int itemId);
    void insertCurrencyEffect(const _st_MailBoxReceviEffectInfo* effect);
    /// True when the popup took over (rewards queued, or it closed); false while the creator should go on.
    bool doneInserItem();
    void onReconnect(bool reconnected);
    void onDisconnect();
    void resetTimeOut();
    /// The time-out handler: acts only when more than 10 s passed.
    void onTimeOutClose(float elapsed);

    // --- steps ---
    void onCheckItemReceiveDone();
    void step1_start_touchChest();
    void step2_show_chestOpenAnimation() {}
    void onOpenEffectEnd(gfx::Node* node);
    void onNext(bool skip, bool fast);
    void step3_continue_getRewardAnimation(bool fast);
    void onEndCardFlyAnimation(bool skip, bool isNew, int itemId, int64_t count, int kind, int effectIndex, float x,
                               float y);
    void step4_show_all_rewards();
    void step4_makeScrollView();
    void showRewardItemInfo(int kind, int itemId);

    // --- gauge and effects ---
    void InitPlayEffectValue();
    /// Builds the gauge of the revealed item: start count, target, needed count and level.
    void PlayGetItem(bool skip, bool isNew, int itemId, int64_t count, int kind, int level, int needed,
                     int64_t owned, bool atMax);
    /// Takes the reward's count off the item's merged total and fills the gauge by `fill` copies.
    void RunGaugeFunc(int itemId, int64_t count, int64_t fill, int level, int needed, bool atMax);
    void UpdateGauge(float dt);
    void PlaylockAnimation();
    void AfterFirstGetEffect(CCQ7AnimationUILayerEx* gauge, CCQ7UILayerEx* texts);
    void showCardGradeEffect();

    // --- closing and input ---
    void setCloseFunc();
    void CloseFunc(gfx::Node* node);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void onPopupCommand(gfx::Node* sender, void* command);

    // --- the popup a reveal closes with (the lucky-bonus roulette sets itself) ---
    void setCloseTarget(gfx::Node* node) { m_closeTarget = node; }
    void removeCloseTarget(gfx::Node* node) {
        if (m_closeTarget == node) m_closeTarget = nullptr;
    }
    gfx::Node* getCloseTarget() const { return m_closeTarget; }

    // --- state ---
    int getChestType() const { return m_chestType; }
    /// A value kept for scripts (0 at construction); nothing of the popup reads it.
    int getCubueSize() const { return m_cubueSize; }
    void setCubueSize(int size) { m_cubueSize = size; }
    int getChestItemId() const { return m_itemId; }
    int getRepurchaseItemId() const { return m_repurchaseId; }
    int getStep() const { return m_step; }
    int getInsertCount() const { return m_insertCount; }
    int getEmptyDoneCount() const { return m_emptyDoneCount; }
    bool getShowOverview() const { return m_showOverview; }
    const std::deque<stChestObject>& getPendingRewards() const { return m_pending; }
    const std::vector<stChestObject>& getShownRewards() const { return m_shown; }
    int64_t getMergedTotal(int itemId) const;
    bool isLuckyFilterItem(int itemId) const { return m_luckyFilter.count(itemId) > 0; }
    const std::vector<_st_MailBoxReceviEffectInfo>& getCurrencyEffects() const { return m_currencyEffects; }
    bool isTimeOutRunning() const;
    float getGaugeCurrent() const { return m_current; }
    /// Sets up a fill as `RunGaugeFunc` does, with given increments (tests step it tick by tick).
    void setGaugeFill(const std::vector<float>& increments, float current, int target, int needed, int roundingMode,
                      bool atMax);

protected:
    V49ChestOpenPopup() = default;
    friend struct create_func<V49ChestOpenPopup>;

private:
    /// "<prefix><pack part>" of the pack's file, else "<prefix>Common" of the common file; null when neither.
    CCQ7AnimationUILayerEx* packScene(const char* prefix) const;
    CCQ7UILayerEx* makeCard(bool isNew, int itemId, int64_t count, int kind, bool small) const;
    void makeCardEffect(const stChestObject& reward, bool fast);
    void stopReveal();
    void playCurrencyEffects();
    void closeReveal();
    CCQ7AnimationUILayerEx* gauge() const;
    CCQ7UILayerEx* gaugeTexts() const;
    gfx::Node* layerControl() const;
    void scheduleTimeOut(float seconds);
    void forgetBackKey();

    int m_chestType = 0;                     ///< CHEST_TYPE
    int m_cubueSize = 0;                     ///< see getCubueSize
    int m_itemId = 0;                        ///< chest item id
    int m_repurchaseId = -1;                 ///< item sold to buy this chest again, -1 none
    std::string m_packFile;                  ///< the pack's sprite file ("" none)
    std::string m_packPart;                  ///< the pack's scene name part
    std::string m_packTitle;                 ///< string key of the overview title
    int m_step = 2;                          ///< 1..7
    int m_insertCount = 0;                   ///< rewards inserted
    int m_emptyDoneCount = 0;                ///< insert-phase ends with nothing pending
    bool m_showOverview = true;              ///< cleared when at most one reward was shown
    std::deque<stChestObject> m_pending;     ///< rewards still to reveal
    std::vector<stChestObject> m_shown;      ///< revealed rewards in order
    std::map<int, int64_t> m_merged;         ///< item id -> total still to show on the gauge (kinds 1, 2)
    std::vector<_st_MailBoxReceviEffectInfo> m_currencyEffects;  ///< fly-ins played on closing
    std::set<int> m_luckyFilter;             ///< item ids a lucky item pack marks
    float m_timeOutSeconds = 0.0f;           ///< length of the running time-out, 0 none
    gfx::Node* m_closeTarget = nullptr;      ///< popup closed with the reveal (not owned)
    bool m_closing = false;                  ///< closeReveal ran
    bool m_backKeyRegistered = false;        ///< the tutorial manager's Back key calls this popup

    // Card gauge fill state (InitPlayEffectValue resets it).
    std::vector<float> m_increments;         ///< amount per tick
    int m_tickIndex = 0;                     ///< next increment
    float m_current = -1.0f;                 ///< animated copy count, negative: not started
    int m_target = 0;                        ///< copy count at which the fill stops
    int m_needed = 0;                        ///< copies needed for the next level
    float m_ratio = 0.0f;                    ///< current ÷ needed, last drawn
    bool m_atMax = false;                    ///< at the maximum level
    bool m_showUpgradeText = false;          ///< keep the upgrade text visible
    float m_timeScale = 0.0f;                ///< speed of the gauge animations
    int m_roundingMode = 0;                  ///< 1: round to a whole copy on ticks below the next copy
    int m_spare = -1;                        ///< reset to -1
};
