// @file The card slot of a character collection: card, lock, set and received looks, level, gauge, set request,
// focus, the level popup and the name balloon.
#pragma once

#include "progress/cCollectionObserver.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class cCollectionBoxItem;

/// One card of the shown character collection below its box ("spr/achievements.q7spr" "character").
///
/// Made by `create_func<cCollectionCharacterSlot>::create(box, group, slot, card, popup)`; owned by its slot host on
/// the book view (tag 10001), or, as the copy shown in the level popup (`popup` true), by that popup.
///
/// Points of attention:
/// - The slot state is -1 while a set request waits, 1 owned and not set, 2 not owned, 3 set, 4 set and
///   upgradable. A wait ends with the card's event 6, a refused send, a reconnect (`cancelPending`) or 20 s
///   without an answer, each back to the state the cards give.
/// - Commands are ignored while the command delay 10009 runs on the slot.
class cCollectionCharacterSlot : public CCQ7UILayerEx, public cObserverInterface,
                                 public create_func<cCollectionCharacterSlot> {
public:
    /// Constants scripts read on the class table.
    enum { eCharacterCollectionItem_Btn_None = -1, eCharacterCollectionItem_Btn_Send = 1, eCharacterCollectionItem_Btn_Balloon = 2, eCharacterCollectionItem_Btn_Focus = 3, eCharacterCollectionItem_Btn_LvUp = 4 };
    static constexpr int kStatePending = -1;
    static constexpr int kStateOwned = 1;
    static constexpr int kStateNotOwned = 2;
    static constexpr int kStateSet = 3;
    static constexpr int kStateUpgradable = 4;
    static constexpr int kFocusNone = -1;
    static constexpr int kFocused = 1;
    static constexpr int kFocusPopup = 2;
    static constexpr int kTagEffect = 10005;
    static constexpr int kTagWait = 10006;  ///< the set request's time-out action
    static constexpr float kWaitSeconds = 20.0f;

    bool init(cCollectionBoxItem* box, int group, int slot, int card, bool popup);
    using CCQ7UILayerEx::init;

    void setInfo();
    void updateBtnState(bool owned, bool set, bool upgradable);
    void OnCommandClickSlot();
    void setFocus(int card);
    void setLvUI();
    void setBalloon();
    void SlotPopupCloseFunc(gfx::Node* node);
    /// A waiting set request gives up: back to the state the cards give.
    void cancelPending();
    void OnCommand(gfx::Node* node, void* command);
    void OnCommandPopup(gfx::Node* node, void* command);
    void onNotify(int event, gfx::Node* sender) override;
    void onExit() override;

    int getSlotState() const { return m_iSlotState; }
    int getFocusState() const { return m_iFocusState; }

    /// The name balloon's tail direction by slot index.
    static int balloonDirection(int slot);

protected:
    template <class T>
    friend struct create_func;
    cCollectionCharacterSlot() = default;

private:
    int m_iFocusState = kFocusNone;
    int m_iSlotState = kStateNotOwned;
    int m_iGroupIndex = 0;
    int m_iSlotIndex = 0;
    int m_nCardItemID = 0;
    cCollectionBoxItem* m_pBoxItem = nullptr;  ///< the box (not retained); null for the popup's copy
    bool m_bPopup = false;                     ///< the copy shown in the level popup
};
