// @file The card level popup of a character collection slot: the slot's copy and the way to the card's information.
#pragma once

#include <vector>

#include "host/engine/Types.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class cCollectionCharacterSlot;

/// The popup over a set, upgradable card slot ("spr/achievements.q7spr" "new_popup_a01"); node tag 700. It holds a
/// copy of the slot in "<layer>card", and "<btn>lv" opens the card's information popup.
///
/// Made by `create_func<cCollectionCharLvPopup>::create(node, card, copy)`; owned by the current popup layer.
///
/// Points of attention:
/// - A touch outside closes it and goes on to what lies below; one that begins in a pass-through rectangle (the
///   book's card slots and tokens, world space) first drops the close callback, so that close sends no event.
class cCollectionCharLvPopup : public CCQ7PopupEx, public create_func<cCollectionCharLvPopup> {
public:
    static constexpr int kTag = 700;

    bool init(gfx::Node* node, int card, cCollectionCharacterSlot* copy);
    using CCQ7PopupEx::init;
    /// Centres the popup on the node and puts the slot copy in "<layer>card" (a copy that already has a
    /// parent stays where it is).
    void setInfo(gfx::Node* node, cCollectionCharacterSlot* copy);

    /// A rectangle (world space) whose touches close the popup without its close callback.
    void pushPreventRect(const gfx::Rect& rect) { m_vecPreventRects.push_back(rect); }
    const std::vector<gfx::Rect>& getPreventRects() const { return m_vecPreventRects; }
    int getCardItemID() const { return m_nCardItemID; }

    void OnCommand(gfx::Node* node, void* command);
    void OnCommandLvPopup();
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;

protected:
    template <class T>
    friend struct create_func;
    cCollectionCharLvPopup() = default;

private:
    int m_nCardItemID = 0;
    std::vector<gfx::Rect> m_vecPreventRects;  ///< world space
};
