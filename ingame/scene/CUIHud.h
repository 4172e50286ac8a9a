// @file One player's HUD of a running game (so far the switches the controller sets) and the boss board's HUD.
#pragma once

#include "host/engine/Node.h"
#include "rules/GamePacketRecords.h"

struct ACTIVE_SKILL_INFO;
class CActiveSkillEffect;
class CCQ7AnimationUILayerEx;
class CCQ7PopupX;
class Q7String;
class cPlayer;

/// The HUD of one seat, held by the board. Only what the controller sets exists yet; the switches are
/// virtual so that a HUD stand-in can record them.
///
/// Points of attention:
/// - Main thread only.
class CUIHud : public gfx::Node {
public:
    GFX_CREATE_FUNC(CUIHud)

    // Not wired yet: will answer the centre of the HUD's face picture in world space; the HUD's position.
    virtual gfx::Vec2 getHudFaceCenterPosition() const { return getPosition(); }
    // Not wired yet: will show or hide the HUD's "<btn>Chat"; keeps the flag.
    virtual bool isChatButtonVisible() const { return m_bChatButtonVisible; }
    virtual void setChatButtonVisible(bool visible) { m_bChatButtonVisible = visible; }

    // Not wired yet: will show or clear the seat's automatic-play mark (level 0 none); keeps the level.
    virtual void setAutoPlayer(char level) { m_cAutoPlayer = level; }
    // Not wired yet: will show the bad-network mark; keeps the flag.
    virtual void setBadNetworkFlag(bool bad) { m_bBadNetwork = bad; }
    // Not wired yet: will show or hide the own HUD's exit button; keeps the flag.
    virtual void setExitBtnVisible(bool visible) { m_bExitBtnVisible = visible; }
    // Not wired yet: will colour the HUD as the one whose turn it is; keeps the flag.
    virtual void SetTurnColor(bool on) { m_bTurnColor = on; }
    // Not wired yet: will close the HUD's win effect; does nothing.
    virtual void CloseWinEffect() {}
    // Not wired yet: will play the double-booster effect; does nothing.
    virtual void playEffectDoubleBooster() {}
    // Not wired yet: will play the odd-even booster effect; does nothing.
    virtual void playOddEvenBooster() {}
    // Not wired yet: will switch every touch of the HUD; keeps the flag.
    virtual void setHudTouchEnabled(bool enabled) { m_bTouchEnabled = enabled; }
    // Not wired yet: will show the HUD as a seat in play; keeps the flag.
    virtual void setInPlay(bool inPlay) { m_bInPlay = inPlay; }
    // Not wired yet: will reset the HUD's tint to white at once; does nothing.
    virtual void ResetTintWhite() {}
    // Not wired yet: will build the floating lucky-item effect node of the fired skill under the effect name
    // (the betting view passes "LuckyItem_Bonusgame"); none yet (null).
    virtual gfx::Node* setluckyitemEffect(ACTIVE_SKILL_INFO& skill, int seat, const char* name) {
        (void)skill;
        (void)seat;
        (void)name;
        return nullptr;
    }
    // Not wired yet: will show the turn counter with the value (-2 hides it); keeps the value.
    virtual void setTurn(int value) { m_nTurn = value; }
    // Not wired yet: will count down the turn timer that the board starts; answers the seconds last set
    // with setTurnTimeLeft.
    virtual float getTurnTimeLeft() const { return m_fTurnTimeLeft; }
    void setTurnTimeLeft(float seconds) { m_fTurnTimeLeft = seconds; }
    // Not wired yet: will tint the HUD back to white over the seconds; does nothing.
    virtual void TintToWhite(float seconds) { (void)seconds; }
    // Not wired yet: will show or hide the HUD's selection arrow; keeps the flag.
    virtual void setSelectArrowVisible(bool visible) { m_bSelectArrow = visible; }
    // Not wired yet: will add to the money the HUD shows; keeps the sum.
    virtual void AddDisplayMoney(long long amount) { m_llDisplayMoney += amount; }
    // Not wired yet: will play the salary-booster effect; does nothing.
    virtual void playEffectWithDrawBooster() {}
    // Not wired yet: will create the HUD's map-event panel; does nothing.
    virtual void CreateMapEventInfo() {}
    // Not wired yet: will show the seat's map-event rewards (arrays of the packet's reward count); does nothing.
    virtual void UpdateMapEventInfo(const sMapEventInfo_CurrencyReward* currency,
                                    const sMapEventInfo_StockReward* stock) {
        (void)currency;
        (void)stock;
    }

    char getAutoPlayer() const { return m_cAutoPlayer; }
    bool getBadNetworkFlag() const { return m_bBadNetwork; }
    bool getExitBtnVisible() const { return m_bExitBtnVisible; }
    bool getTurnColor() const { return m_bTurnColor; }
    bool getHudTouchEnabled() const { return m_bTouchEnabled; }
    bool getInPlay() const { return m_bInPlay; }
    int getTurn() const { return m_nTurn; }
    bool getSelectArrowVisible() const { return m_bSelectArrow; }
    long long getDisplayMoney() const { return m_llDisplayMoney; }

protected:
    CUIHud() = default;

    char m_cAutoPlayer = 0;         ///< automatic-play level shown
    bool m_bBadNetwork = false;     ///< bad-network mark
    bool m_bExitBtnVisible = true;  ///< exit button shown
    bool m_bTurnColor = false;      ///< turn colour on
    bool m_bTouchEnabled = true;    ///< the HUD takes touches
    bool m_bInPlay = false;         ///< the seat is in play
    int m_nTurn = 0;                ///< value of the turn counter (-2 hidden)
    float m_fTurnTimeLeft = 0.0f;   ///< seconds left on the turn timer
    bool m_bSelectArrow = false;    ///< selection arrow shown
    bool m_bChatButtonVisible = false;  ///< the chat button shown
    long long m_llDisplayMoney = 0; ///< money added to the display

public:
    // --- what the board view calls (bodies in CUIHud_board.cpp) ---
    // Not wired yet: will (re)build the panel of the server seat at the slot's corner; keeps the seat and slot.
    virtual void doHud(const void* itemInfo, int serverSeat, int slot, bool noPanel);
    // Not wired yet: will fill the panel and snap the money; sets the three targets and the rank.
    virtual void setHud(cPlayer* player, long long totalAsset, int rank, bool bankrupt);
    // Not wired yet: will count toward the targets; keeps them.
    virtual void setAsset(long long value) { m_llAssetTarget = value; }
    virtual void setTotalAsset(long long value) { m_llTotalTarget = value; }
    virtual void setBankMoney(long long value) { m_llBankTarget = value; }
    // Not wired yet: will rank the seat by the total target; does nothing.
    virtual void setRanking() {}
    void setRankingEnabled(bool on) { m_bRankingEnabled = on; }
    bool getRankingEnabled() const { return m_bRankingEnabled; }
    long long getAssetTarget() const { return m_llAssetTarget; }
    long long getTotalTarget() const { return m_llTotalTarget; }
    long long getBankTarget() const { return m_llBankTarget; }
    int getServerSeat() const { return m_nServerSeat; }
    int getSlot() const { return m_nSlot; }
    // Not wired yet: will empty the pending display money; clears the sum.
    void ClearDisplayMoney() { m_llDisplayMoney = 0; }
    // Not wired yet: will count the seat's money down to its end and draw the bankrupt mark; does nothing.
    virtual void SetBankrupt() {}
    // Not wired yet: will queue the HUD animation (a money one counting its amount); shows the first as the
    // child tagged 950 and drops the pending amount.
    void SetHudEffect(CCQ7AnimationUILayerEx* layer, bool countsMoney, long long amount);
    // Not wired yet: will play the first-place recapture effect; does nothing.
    virtual void Set1stRecaptureEffect() {}
    // Not wired yet: will move and scale the panel for a dialogue; does nothing.
    void SetHudScaleEffect(bool on, float duration, float x, float y, float scaleX, float scaleY, int anchor);
    // Not wired yet: will queue the ability animation of a kind; does nothing.
    virtual void viewAbilityEffect(int kind, int percent, long long gold);
    // Not wired yet: will queue the card-skill animation; does nothing.
    virtual void viewCardSkillEffect(const CActiveSkillEffect& effect);
    // Not wired yet: will play the lucky-item preview, show the item's slot and end it; do nothing.
    virtual void SetLuckyItemEffectPreview() {}
    virtual void SetLuckyItemEffect(const CActiveSkillEffect& effect);
    virtual void SetLuckyItemEffectEnd(const CActiveSkillEffect& effect);
    // Not wired yet: the panel built by doHud; none yet (null).
    CCQ7PopupX* getUILayer() const { return nullptr; }

protected:
    int m_nServerSeat = -1;            ///< server seat given to doHud
    int m_nSlot = 0;                   ///< screen corner given to doHud
    long long m_llAssetTarget = 0;     ///< cash target
    long long m_llTotalTarget = 0;     ///< total assets target
    long long m_llBankTarget = 0;      ///< bank money target
    bool m_bRankingEnabled = false;    ///< the board ranks this HUD
};

/// The HUD of the boss board: also the player's adventure level and attack value.
class CUIHUdTervania : public CUIHud {
public:
    GFX_CREATE_FUNC(CUIHUdTervania)

    // Not wired yet: will show the adventure level; keeps it.
    virtual void setAdventureLevel(int level) { m_nAdventureLevel = level; }
    // Not wired yet: will show the attack value; keeps it.
    virtual void setAttackValue(int value) { m_nAttackValue = value; }
    int getAdventureLevel() const { return m_nAdventureLevel; }
    int getAttackValue() const { return m_nAttackValue; }

protected:
    CUIHUdTervania() = default;

    int m_nAdventureLevel = 0;  ///< adventure level shown
    int m_nAttackValue = 0;     ///< attack value shown

public:
    // Not wired yet: will show the damage of a boss attack (flag: success); does nothing.
    virtual void viewDamageEffect(bool flag, int amount) {
        (void)flag;
        (void)amount;
    }
    // Not wired yet: will show an alert text; does nothing.
    virtual void viewAlertMessage(const Q7String& text) { (void)text; }
};
