// @file The rotation card shop popup: the copies of one card banner slot, bought one by one or all at once.
#pragma once

#include <cstdint>
#include <string>

#include "ui/cQ7PopupLayer.h"
#include "ui/create_func.h"

class cCardInfoScene;
struct _ITEM_INFO;

/// The card banner popup (tag 58 of the current scene's popup layer): a strip of at most ten cards, the gauge of
/// the character's upgrade, one-copy and buy-all buttons (message 15068) and the delivery of the bought cards
/// after the shop scene's answer. Made by `show`, owned by the popup layer.
///
/// Points of attention:
/// - Busy from the request until the delivery ends; an unanswered request frees the buttons after 20 s or on
///   reconnect.
/// - Main thread only; every step runs as an action on the popup.
class cShopRotationPopup : public cQ7PopupLayer, public create_func<cShopRotationPopup> {
public:
    static constexpr int kTag = 58;
    static constexpr int kTagItem = 60;
    static constexpr int kTagSpecialCard = 59;
    static constexpr int kTagSpecialItem = 61;
    static constexpr int kTagCardInfo = 62;
    static constexpr int kTagAccessoryDetail = 63;
    static constexpr int kTagGaugeSprite = 693;
    static constexpr float kAnswerTimeout = 20.0f;

    /// Replaces the popup of tag 58 on the current popup layer; nothing without a layer.
    static void show(int bannerId, int slot, long long endTime);
    /// The shown popup of the tag, or null.
    static cShopRotationPopup* shown(int tag = kTag);
    /// Frees a rotation popup (tag 58 or 60) that waits for its answer (the connection came back).
    static void releaseAfterReconnect();

    virtual bool init(int bannerId, int slot, long long endTime);
    using CCQ7PopupEx::init;
    virtual void OnCommand(gfx::Node* sender, void* command);
    void refresh(eVantorDataType kind, void* data) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    void buildShopRotationPopup();
    void UpdateShopRotationPopup();
    cCardInfoScene* AddCard(int position, int number);
    int GetNextCardPos(int shown, int position, cCardInfoScene* card) const;
    bool canBuy(bool single) const;
    void updateButton();
    virtual void receiveBuy();
    void closeForParent();
    void PopupClose();
    void setDirectionFlagFalse();

    void DirectionGetOneCardEffect();
    virtual void UpdateForDirection();
    virtual void SetGageArrowEffect();
    void setBuyGageEffect();
    void AddLastTokenForDirection();

    bool isBusy() const { return m_busy; }
    int getRemaining() const { return m_remaining; }
    int getTarget() const { return m_target; }
    int getLastCard() const { return m_lastCard; }
    int getCardsOwned() const { return m_cardsOwned; }

protected:
    cShopRotationPopup() = default;

    // What the card popup and its accessory twin do differently.
    virtual const char* layoutName() const { return "popup_cardbanner"; }
    virtual const char* stripLayer() const { return "<layer>card"; }
    /// The name, level and gauge counts of what the slot sells.
    virtual void readOwner();
    /// A strip view of the slot's goods sized into the strip, or null.
    virtual gfx::Node* makeStripView(const gfx::Size& size);
    /// The upgrade arrows of the gauge.
    virtual void setArrows(gfx::Node* gauge);
    /// The info button's popup.
    virtual void openInfo(const std::string& name);
    /// The redraw of a skipped delivery.
    virtual void redrawDelivered() { UpdateShopRotationPopup(); }
    gfx::Node* addStripView(int position, int number);
    int stripPos(int shown, int position, gfx::Node* view) const;
    /// Ownership, level and counts of the card of the item row's character.
    void readCardOwner(const _ITEM_INFO* row);
    /// Ownership, level and counts of the accessory.
    void readAccessoryOwner(int skillId);
    /// An accessory view of the skill sized into the strip, or null.
    static gfx::Node* makeAccessoryView(int skillId, const gfx::Size& size);
    void setAccessoryArrows(gfx::Node* gauge);
    void drawGauge(float from, bool animate);
    /// Busy until the answer arrives, 20 s pass or the connection comes back.
    void startWaiting();
    /// The answer came: no time-out any more.
    void stopWaiting();
    void answerTimedOut();
    void closeLater();
    void runAfter(float seconds, int tag, void (cShopRotationPopup::*step)());

private:
    struct Owner;
    /// The character's card lookups of the slot (item row, card item, owned card).
    Owner lookUp() const;
    void drawPrices(int step);
    void sendBuy(int kind);
    float stepTime() const;

protected:
    int m_bannerId = 0;
    int m_slot = 0;
    long long m_endTime = 0;
    int m_remaining = 0;     ///< copies still shown
    int m_target = 0;        ///< copies left after the server's last confirmation
    int m_firstCard = 1;     ///< number of the first card of the strip
    int m_lastCard = 1;      ///< number of the last card of the strip
    int m_stepCount = 0;     ///< rows of the slot's price group
    int m_cardsNeeded = 0;   ///< cards for the next level
    int m_cardsOwned = -1;   ///< the character's card stack, -1 until owned
    int m_cardLevel = 1;     ///< level shown
    int m_cardItemId = 0;    ///< the character's card item id
    int64_t m_ownedUid = 0;  ///< the owned accessory, 0 when not owned
    bool m_owned = false;
    bool m_notMax = true;
    bool m_maxLevel = false;
    bool m_busy = false;
    bool m_skip = false;
    bool m_closePending = false;
    bool m_buyAll = false;
    bool m_waiting = false;  ///< a request waits for its answer
    int m_animStep = 0;      ///< delivery steps of the current buy-all

private:

    template <class U>
    friend struct create_func;
};
