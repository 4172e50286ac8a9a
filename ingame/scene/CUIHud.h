// @file One player's HUD of a running game: the panel, counting money, rank, turn timer, marks and the effect queue;
// and the boss board's HUD.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "host/engine/Layer.h"
#include "ingame/board/INGAME_KEYPAD.h"
#include "ingame/controller/CActiveSkillEffect.h"
#include "rules/GamePacketRecords.h"

struct ACTIVE_SKILL_INFO;
class CActiveSkillEffect;
class CCQ7AnimationUILayerEx;
class CCQ7PopupX;
class CCQ7Sprite;
class CCQ7UILayer;
class Q7String;
class cPlayer;

/// The HUD of one seat, held by the board (one per client seat). `doHud` builds its panel from "spr/hud.q7spr" at
/// the slot's screen corner; `setHud` fills it and snaps the money; later money changes arrive as targets that the
/// per-frame `update` counts toward by a step fixed when the target was set (1/16 of the gap), keeping the pending
/// display money out of the shown cash.
///
/// Made by `create`/`node`/`creatUIHud` (autoreleased, null on failure); owned by the board.
///
/// Always holds:
/// - Without a panel (an empty seat, or before `doHud`) every operation that needs it does nothing.
/// - One queued HUD animation shows at a time, as the child tagged 950; the one before it is tagged 951 until the
///   next advance removes it.
///
/// Points of attention:
/// - `SetBankrupt` chooses the targets by the HUD's own seat (a bankrupt HUD counts down to 0 whoever is watching).
/// - The bank counter is kept but never advanced nor drawn.
/// - Main thread only.
class CUIHud : public gfx::Layer, public CCIngameKeypadDelegate {
public:
    GFX_CREATE_FUNC(CUIHud)
    static CUIHud* node() { return create(); }
    static CUIHud* creatUIHud() { return create(); }
    ~CUIHud() override;

    /// Content size = the logical window size, all state cleared, shown rank -1.
    bool init() override;
    /// Counts the turn time down, advances the cash and total counters, redraws the rank.
    void update(float dt) override;

    // --- virtual operations, in slot order ---
    /// Does nothing; the key is not handled.
    bool onIngamePadKeyState(int key, bool pressed) override;
    /// The panel of the slot: "hud_%d" (slot + 1) of "spr/hud.q7spr", no dim, open type 1; null when missing.
    virtual CCQ7PopupX* createHudPopup(int slot);
    /// "hud_btn_adventure" on the boss board (map kind 5), else "hud_btn".
    virtual const char* getHudBtnMSceneName() const;
    /// (Re)builds the HUD of the server seat at the slot's corner; `noPanel` leaves the seat without a panel.
    virtual void doHud(const void* itemInfo, int serverSeat, int slot, bool noPanel);
    /// Puts the money at its final values without counting, the rank, the bankrupt marks, and fills the panel.
    virtual void setHud(cPlayer* player, long long totalAsset, int rank, bool bankrupt);
    /// The theme HUD's second panel; nothing here.
    virtual void setAdditionalHud() {}
    /// Counting targets (a new target fixes the step).
    virtual void setAsset(long long value);
    virtual void setTotalAsset(long long value);
    virtual void setBankMoney(long long value);
    /// Ranks by the total target; ties go to the player who moves earlier.
    virtual void setRanking();
    virtual int getRanking() const;
    virtual int getTurnOrderNum() const;
    /// One counting step of `displayed` toward `target` by `step` (clamped); answers the new displayed value.
    virtual long long calAniMoney(const long long* target, long long* displayed, long long step);

    // --- money ---
    /// Pending display money: amounts already in the cash but not yet counted on screen.
    virtual void AddDisplayMoney(long long amount);
    /// Removes the first entry equal to the amount.
    void DelMoneyDisplay(long long amount);
    void ClearDisplayMoney() { m_pendingMoney.clear(); }

    // --- marks and switches ---
    void SetBankrupt();
    void SetBankruptImage();
    /// Stores the state (recomputed for a computer player), shows the auto-play mark at 2 and opens or closes the
    /// board's auto-play popup for the own player.
    virtual void setAutoPlayer(char state);
    virtual void setBadNetworkFlag(bool bad);
    virtual void setExitBtnVisible(bool visible);
    /// "<btn>back" enabled or not.
    virtual void SetIsHudTouchEnable(bool enabled);
    /// The controller's name of the touch switch: the same.
    virtual void setHudTouchEnabled(bool enabled) { SetIsHudTouchEnable(enabled); }
    /// Marks the seat as in play (kept for the controller's refresh).
    virtual void setInPlay(bool inPlay) { m_bInPlay = inPlay; }
    /// Shows or hides "<btn>Chat" of the panel.
    virtual void setChatButtonVisible(bool visible);
    virtual bool isChatButtonVisible() const { return m_bChatButtonVisible; }
    /// The panel tints back to white over the seconds (a target choice dims the others); at once for Reset.
    virtual void TintToWhite(float seconds);
    virtual void ResetTintWhite();

    // --- rank ---
    void UpdateRankUI();

    // --- turn ---
    /// Seconds of a new turn (0 lights the colour only), or -1 end, -2 pause the bar, -3 resume it.
    virtual void setTurn(int seconds);
    virtual void SetTurnColor(bool on);
    void CreateHurryTimer();
    void RemoveHurryTimer();
    void timerEnd() {}
    virtual float getTurnTimeLeft() const { return m_fTurnTimeLeft; }
    void setTurnTimeLeft(float seconds) { m_fTurnTimeLeft = seconds; }

    // --- effects ---
    /// Queues (or shows) a HUD animation; a money one counts its amount on its "<_imgNum>money".
    void SetHudEffect(CCQ7AnimationUILayerEx* layer, bool countsMoney, long long amount);
    void NextHudEffect();
    /// Booster kinds: 0 odd/even dice, 1 salary, 2 double.
    void playEffectVipBooster(int kind);
    void playEffectSalaryBooster() { playEffectVipBooster(1); }
    /// The controller's name of the salary booster: the same.
    virtual void playEffectWithDrawBooster() { playEffectSalaryBooster(); }
    virtual void playEffectDoubleBooster() { playEffectVipBooster(2); }
    /// Kind 0 only while the board's dice button marks an odd/even button.
    virtual void playOddEvenBooster();
    void clearEffectBooster();
    void PlayEffectWin();
    virtual void CloseWinEffect();
    virtual void Set1stRecaptureEffect();
    /// Target choice: the arrow on, or off with the "Choice%d" flash.
    virtual void setSelectArrowVisible(bool visible);
    /// Moves and scales the panel for a dialogue (on), or back (off), over the duration.
    void SetHudScaleEffect(bool on, float duration, float x, float y, float scaleX, float scaleY, int anchor);

    /// An ability effect (kind 0..12) queued without money; a negative percent reads the board's ability / 10.
    virtual void viewAbilityEffect(int kind, int percent, long long gold);
    /// A card skill's animation (active type 1 "ability_skill0%d", 2 "ability_home0%d") queued without money.
    void PlayCardSkillEffect(const CActiveSkillEffect& effect);
    virtual void viewCardSkillEffect(const CActiveSkillEffect& effect) { PlayCardSkillEffect(effect); }

    // --- lucky items ---
    /// The preview flash of the next slot.
    virtual void SetLuckyItemEffectPreview();
    /// A slot for the effect (the same skill's old slot goes; the oldest goes past 4 shown).
    virtual void SetLuckyItemEffect(const CActiveSkillEffect& effect);
    virtual void SetLuckyItemEffectEnd(const CActiveSkillEffect& effect);
    /// A skill id below 1 drops the oldest only when 5 or more are held.
    void DeleteLuckyItemEffect(int skillId, int skillType);
    /// Re-seats every slot by list position from "<layer>itemlucky01".
    void AdvanceLuckyitemEffect();
    void viewLuckyItemInfo(int skillId, int skillType);
    void viewLuckyItemtoDisappear();
    void onCommandLuckyItem(gfx::Ref* sender);
    /// The floating lucky-item effect node of a fired skill in the popup of the multi-scene name (the betting view
    /// passes "LuckyItem_Bonusgame"); an empty node for a skill the skill table does not know.
    virtual gfx::Node* setluckyitemEffect(ACTIVE_SKILL_INFO& skill, int seat, const char* name);
    std::size_t getLuckyItemCount() const { return m_luckyItems.size(); }
    int getLuckyPreviewsPending() const { return m_nLuckyPreviews; }
    /// The slot layer of the list position, or null.
    CCQ7UILayer* getLuckyItemLayer(std::size_t index) const;

    // --- map event ---
    /// The map event's panel into "<layer>special_time" (while a map event runs).
    virtual void CreateMapEventInfo();
    /// Plays the panel and shows the most counting reward's amount and icon.
    virtual void UpdateMapEventInfo(const sMapEventInfo_CurrencyReward* currency,
                                    const sMapEventInfo_StockReward* stock);
    void PlayMapEventAnimation();
    /// The icon index last shown (-1 none: "i_logo").
    int getMapEventIcon() const { return m_nMapEventIcon; }

    // --- balloons ---
    void CreateEmoticonBalloon();
    void DeleteEmoticonBalloon();
    void CreateChattingBalloon();
    void DeleteChattingBalloon();

    // --- geometry ---
    /// World centre of "<_layer>face"; (0,0) without a panel.
    virtual gfx::Vec2 getHudFaceCenterPosition() const;
    /// Whether the panel (moved by the HUD position, in `node` space when given) meets the rectangle; on a hit
    /// `overlap` = (0, rectangle top - panel bottom).
    bool checkOverlap(gfx::Node* node, const gfx::Vec2& position, const gfx::Size& size, gfx::Size& overlap) const;

    // --- commands ---
    void onCommand(gfx::Node* sender, void* command);

    // --- state ---
    int getServerSeat() const { return m_nServerSeat; }
    int getSeat() const { return m_nSeat; }
    int getSlot() const { return m_nSlot; }
    int getPlayerColor() const { return m_nColor; }
    int getRank() const { return m_nRank; }
    void setRank(int rank) { m_nRank = rank; }
    int getShownRank() const { return m_nShownRank; }
    bool getRankingEnabled() const { return m_bRankingEnabled; }
    void setRankingEnabled(bool on) { m_bRankingEnabled = on; }
    long long getAssetTarget() const { return m_llAsset[0]; }
    long long getAssetDisplayed() const { return m_llAsset[1]; }
    long long getAssetStep() const { return m_llAsset[2]; }
    long long getTotalTarget() const { return m_llTotal[0]; }
    long long getTotalDisplayed() const { return m_llTotal[1]; }
    long long getTotalStep() const { return m_llTotal[2]; }
    long long getBankTarget() const { return m_llBank[0]; }
    long long getBankDisplayed() const { return m_llBank[1]; }
    /// Sum of the pending display money.
    long long getDisplayMoney() const;
    const std::list<long long>& getPendingMoney() const { return m_pendingMoney; }
    char getAutoPlayer() const { return m_cAutoPlayer; }
    bool getBankruptPending() const { return m_bBankruptPending; }
    bool getBadNetworkFlag() const { return m_bBadNetwork; }
    bool getExitBtnVisible() const { return m_bExitBtnVisible; }
    bool getTurnColor() const { return m_bTurnColor; }
    bool getHudTouchEnabled() const { return m_bTouchEnabled; }
    bool getInPlay() const { return m_bInPlay; }
    int getTurn() const { return m_nTurn; }
    float getTurnTime() const { return m_fTurnTime; }
    bool getSelectArrowVisible() const { return m_bSelectArrow; }
    CCQ7PopupX* getUILayer() const { return m_pUILayer; }
    CCQ7Sprite* getTimerBar() const { return m_pTimerBar; }
    std::size_t getQueuedEffectCount() const { return m_effects.size(); }
    /// True for the own player's HUD (client seat 0).
    bool isMine() const { return m_nSeat == 0; }

    /// One counter's target rule: nothing when equal; else the target and the step |(displayed - v) >> 4|, at least 1.
    static void setCountTarget(long long value, long long& target, long long displayed, long long& step);

protected:
    CUIHud();

    /// One queued HUD animation.
    struct HudEffect {
        CCQ7AnimationUILayerEx* layer = nullptr;  ///< retained while queued
        bool countsMoney = false;                 ///< counts its amount on "<_imgNum>money"
        long long amount = 0;                     ///< money amount
    };

    /// The seat's room player, or null.
    cPlayer* seatPlayer() const;
    /// A control of the panel, or null.
    gfx::Node* control(const char* name) const;
    void showControl(const char* name, bool visible) const;
    /// Fills the panel from the player (card, bar, team, house, name, emblem, flag).
    void SetHudExpansion(cPlayer* player);
    /// Releases the layer's pending money and counts its amount on its "<_imgNum>money".
    void startEffectMoney(const HudEffect& effect);
    /// Runs (wait min(length - 0.1, 2.0) - from, NextHudEffect) tagged 10013 on the HUD.
    void scheduleNextEffect(float wait);
    void writeMoney(const char* control, long long value) const;
    /// Fills a lucky-item info panel from the effect.
    static void fillLuckyItemInfo(CCQ7UILayer* layer, const CActiveSkillEffect& effect);
    /// One lucky-item slot: the effect and its retained "LuckItem_Slot" layer.
    struct LuckyItem {
        CActiveSkillEffect effect;       ///< copy of the fired effect
        CCQ7UILayer* layer = nullptr;    ///< retained slot layer
    };
    void seatLuckyItem(std::size_t index);
    void dropLuckyItem(std::list<LuckyItem>::iterator entry);
    void clearState();

    CCQ7PopupX* m_pUILayer = nullptr;           ///< the panel (a child), or null
    gfx::Node* m_pAdditionalUILayer = nullptr;  ///< the theme HUD's second panel (a child), or null
    CCQ7Sprite* m_pTimerBar = nullptr;          ///< "<_scene>timeBar" of the panel, or null
    int m_nServerSeat = -1;                     ///< server seat of the player
    int m_nSeat = -1;                           ///< client seat 0..3
    int m_nColor = 0;                           ///< the player's colour
    int m_nSlot = 0;                            ///< screen corner 0..3
    long long m_llAsset[3] = {0, 0, 0};         ///< cash target, displayed, step
    long long m_llTotal[3] = {0, 0, 0};         ///< total target, displayed, step
    long long m_llBank[3] = {0, 0, 0};          ///< bank target, displayed, step
    int m_nRank = 0;                            ///< rank in this game (0 none)
    int m_nShownRank = -1;                      ///< rank last drawn
    bool m_bRankingEnabled = false;             ///< the board ranks this HUD
    char m_cAutoPlayer = 0;                     ///< auto-play state last set
    bool m_bBankruptPending = false;            ///< bankrupt picture still to draw
    float m_fTurnTimeLeft = 0.0f;               ///< seconds left of the turn
    float m_fTurnTime = 0.0f;                   ///< seconds of the turn
    int m_nTurn = 0;                            ///< value last given to setTurn
    std::list<HudEffect> m_effects;             ///< queued HUD animations
    std::list<long long> m_pendingMoney;        ///< pending display money
    bool m_bBadNetwork = false;                 ///< bad-network mark
    bool m_bExitBtnVisible = false;             ///< exit button shown
    bool m_bTurnColor = false;                  ///< turn colour switched on
    bool m_bTouchEnabled = true;                ///< "<btn>back" enabled
    bool m_bInPlay = false;                     ///< the seat is in play
    bool m_bSelectArrow = false;                ///< selection arrow shown
    bool m_bChatButtonVisible = false;          ///< "<btn>Chat" shown
    std::list<LuckyItem> m_luckyItems;          ///< lucky-item slots, oldest first
    int m_nLuckyPreviews = 0;                   ///< previews shown whose effect has not arrived
    CCQ7UILayer* m_pMapEventPanel = nullptr;    ///< the map-event panel (a child of the panel), or null
    CCQ7Sprite* m_pMapEventAnimation = nullptr; ///< its "%s_eft" animation, or null
    sMapEventInfo_CurrencyReward m_lastCurrency[2] = {};  ///< last map-event currency rewards
    sMapEventInfo_StockReward m_lastStock[2] = {};        ///< last map-event stock rewards
    int m_nMapEventIcon = -1;                   ///< icon index last shown
};

/// The HUD of the boss-raid board: a second panel under the player's panel with the adventure level and a
/// counting attack value, point gains, the boss damage effect, the alert banner and, for the own player, the
/// help popup that breaks the attack value down.
///
/// Always holds:
/// - Without the second panel (an empty seat) the attack value stays as it was.
/// - The shown attack value counts toward the target by |(shown - target) >> 4| (at least 1) per frame.
///
/// Points of attention:
/// - The help popup lives on the game scene (z-order and tag 0x2000000 | 45) until closed or reopened.
/// - Main thread only.
class CUIHUdTervania : public CUIHud {
public:
    GFX_CREATE_FUNC(CUIHUdTervania)
    static CUIHUdTervania* node() { return create(); }
    static CUIHUdTervania* creatUIHud() { return create(); }

    bool init() override;
    /// The base update, then one step of the attack counter (or a refresh of the help popup once it landed).
    void update(float dt) override;
    /// The base panel, then the second panel of "spr/Additional_hud.q7spr".
    void doHud(const void* itemInfo, int serverSeat, int slot, bool noPanel) override;
    /// The base filling, then the adventure level and the attack value of the seat.
    void setHud(cPlayer* player, long long totalAsset, int rank, bool bankrupt) override;

    /// A new attack target (only with the supporting panel and when it differs).
    virtual void setAttackValue(int value);
    virtual void setAdventureLevel(int level);
    /// The boss damage animation with the dice's percentage (200 + the weak-hit skill when doubled).
    virtual void viewDamageEffect(bool doubled, int dice);
    /// The alert banner over the panel.
    virtual void viewAlertMessage(const Q7String& text);
    /// The banner "alert_message_%02d" (slot + 1) with the text, playing and volatile; null without the file.
    static CCQ7AnimationUILayerEx* setAlertMessage(int slot, const Q7String& text);
    /// A point gain shown after `delaySeconds` + 1.5 s; the attack value then counts to `attack`.
    virtual void updatePoint(float delaySeconds, int points, int attack);
    /// Counts an image number from the value held in its tag to twice that value.
    void aniDamage2XEffect(gfx::Node* node);
    void showGuidePointPopup();
    void updateGuidePointPopup();
    void onCommand(gfx::Node* sender, void* command);

    int getAdventureLevel() const { return m_nAdventureLevel; }
    int getAttackValue() const { return m_nAttackTarget; }
    int getAttackDisplayed() const { return m_nAttackDisplayed; }
    int getAttackStep() const { return m_nAttackStep; }
    CCQ7UILayer* getSupportingPanel() const { return m_pSupportingPanel; }

protected:
    CUIHUdTervania() = default;

    /// A control of the supporting panel, else of the second panel; null when missing.
    gfx::Node* panelControl(const char* name) const;

    int m_nAdventureLevel = 0;                  ///< adventure level shown
    int m_nAttackTarget = 0;                    ///< attack value to show
    int m_nAttackDisplayed = 0;                 ///< attack value shown now
    int m_nAttackStep = 0;                      ///< counting step
    CCQ7UILayer* m_pSupportingPanel = nullptr;  ///< "supporting_right" (a child of the second panel), or null
};
