// @file The turn-order popup: each player picks one face-down card; the starting card flies to its HUD.
#pragma once

#include "ingame/scene/CUIPopUp.h"

class CCQ7MenuItemSprite;
class CCQ7Sprite;

/// The turn-order cards (type 20). The local player's tap sends `NET_DECIDED_PLAY_TURN`; the board reports each
/// pick (`setDecidedCard`) and the end (`moveDecidedCard`). When one card is left and none is the local
/// player's, it is picked without a tap.
///
/// Points of attention:
/// - Main thread only. The pickers live in the board's card-owner table.
class CDecisionTurnPopUp : public CUIPopUp {
public:
    int GetType() const override { return 20; }
    /// Scene "chooseCard1".."chooseCard4" of the card count; false without a game scene or for another count.
    virtual bool initPopup(int cardCount, int startingSeat);
    /// The card button of index 0..3, null for other indexes.
    CCQ7MenuItemSprite* getCard(int index) const;
    /// Seat `seat` took card `index`.
    void setDecidedCard(int seat, int index);
    /// The starting card flies to its owner's HUD; the others fade.
    void moveDecidedCard();
    /// End of the timer during the tutorial: card 0 is picked.
    void ScriptTimeOverSelect(gfx::Node* sender);
    void OnCommand(gfx::Node* sender, void* command) override;
    bool onPadKeyState(int key, bool pressed, float dt) override;

    int getCardCount() const { return m_nCardCount; }
    int getStartingSeat() const { return m_nStartingSeat; }
    bool getNoCardOfMine() const { return m_bNoCardOfMine; }

protected:
    CDecisionTurnPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    void pick(int index);
    CCQ7Sprite* timer() const;

    int m_nCardCount = 0;        ///< 1..4, the room's player count
    int m_nStartingSeat = -1;    ///< client seat of the player who starts
    bool m_bNoCardOfMine = false;  ///< no taken card is the local player's
    bool m_bAutoPicked = false;    ///< the last card was picked for the local player
};
