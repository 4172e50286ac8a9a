// @file The reveal of copies received from the clan and the result popup that follows it.
#pragma once

#include <cstdint>
#include <vector>

#include "net/MsgWireRecords.h"
#include "ui/CCQ7PopupEx.h"

class CCQ7AnimationUILayerEx;
class CCQ7UILayerEx;
class cCardTarnelItem;

/// The full-screen reveal of the copies received for the player's request ("main2" of
/// "spr/buy_character_card.q7spr"): the item's card-open effect, the result card, and an upgrade gauge counting
/// up from the copies owned before to the copies owned now on 0.1 s ticks. Once the count is done a touch opens
/// `cClanReceiveItemPopup` and removes the effect; earlier touches are swallowed.
///
/// Made by `create(count, record)` (autoreleased, null when the scene does not load), added to the current
/// scene's popup layer by the clan home.
///
/// Points of attention:
/// - Without a gauge, or when the next level needs no copies, the effect is done as soon as the result card is
///   placed.
/// - Main thread only.
class cClanReceiveItemEffectLayer : public CCQ7PopupEx {
public:
    static constexpr int kTagBase = 552, kTagOpenEffect = 553, kTagResult = 555, kTagGaugeBox = 556,
                         kTagGauge = 557, kTagGaugeText = 558, kTagGaugeBoom = 559, kActionStart = 121;
    static constexpr int kClientOptionTicks = 55;
    static constexpr float kTick = 0.1f;

    static cClanReceiveItemEffectLayer* create(int count, const FAMILY_ITEM_SUPPORT_INFO& record);
    using CCQ7PopupEx::init;
    bool init(int count, const FAMILY_ITEM_SUPPORT_INFO& record);
    /// The reveal item of the type (1 accessory, 2 card): null for another type.
    CCQ7UILayerEx* makeCard(bool flag, int itemID, int count, int type, bool small, cCardTarnelItem* owned) const;
    void showCardGradeEffect();
    void onEndCardFlyAnimation(bool flag, int itemID, int count, int type, int value, float x, float y);
    void PlayGetItem(gfx::Node* gaugeLayer, int level, int needed, int owned, bool atMax, int itemID, int received,
                     bool flag, int type);
    /// Plans the per-tick increases of the count-up.
    void CalculateIncreaseValue();
    /// One tick of the count-up (dt 0: the first drawing, nothing added).
    void UpdateGegue(float dt);
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;

    int getCount() const { return m_count; }
    const FAMILY_ITEM_SUPPORT_INFO& getRecord() const { return m_record; }
    bool isDone() const { return m_done; }
    /// The count shown now (-1 before the count-up).
    int shownCount() const { return m_shown; }
    float getStep() const { return m_step; }
    float getEffectSpeed() const { return m_effectSpeed; }
    int getSpacing() const { return m_spacing; }
    const std::vector<float>& getPlan() const { return m_plan; }

protected:
    cClanReceiveItemEffectLayer() = default;

private:
    CCQ7UILayerEx* resultCard() const;
    CCQ7AnimationUILayerEx* gaugeBar() const;
    CCQ7UILayerEx* gaugeTexts() const;
    /// The count-up is over: the closing touch may come.
    void finish();

    int m_count = 0;
    FAMILY_ITEM_SUPPORT_INFO m_record{};
    int m_itemType = 0;
    int m_itemIndex = 0;
    int m_left = 0;             ///< copies still to count
    float m_value = -1.0f;      ///< running value
    int m_received = -1;        ///< R
    int m_target = 0;
    int m_needed = 0;
    int m_level = 0;
    bool m_atMax = false;
    std::vector<float> m_plan;  ///< per-tick increases
    int m_tickIndex = 0;
    int m_spacing = 1;          ///< P
    float m_step = 0.0f;
    float m_effectSpeed = 0.0f;
    float m_previousFill = 0.0f;
    int m_shown = -1;
    bool m_arrowsSet = false;
    bool m_done = false;
    bool m_building = false;
};

/// The result of received copies ("Request_result_pop_card" / "Request_result_pop_item" of "spr/Popup.q7spr"):
/// copies requested, donated and received, the item's level and copies gauge, and the time the request stays
/// open, rewritten each second until it is over.
///
/// Points of attention:
/// - Main thread only.
class cClanReceiveItemPopup : public CCQ7PopupEx {
public:
    static constexpr float kUpdateInterval = 1.0f;

    /// Null for an item type other than 1 or 2, or without the owned item.
    static cClanReceiveItemPopup* create(int count, const FAMILY_ITEM_SUPPORT_INFO& record);
    using CCQ7PopupEx::init;
    bool init(int count, const FAMILY_ITEM_SUPPORT_INFO& record);
    void onUpdate(float dt);
    void onPopupCommand(gfx::Node* sender, void* command);

protected:
    cClanReceiveItemPopup() = default;

private:
    void buildUI();
    bool buildCardUI();
    bool buildItemUI();

    int m_count = 0;
    FAMILY_ITEM_SUPPORT_INFO m_record{};
    bool m_building = false;
};
