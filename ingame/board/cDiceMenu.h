// @file The dice buttons of the board (`cDiceItem`) and the menu that holds them with its tool tip (`cDiceMenu`).
#pragma once

#include <functional>

#include "host/engine/Types.h"
#include "ui/CCQ7Menu.h"
#include "ui/CCQ7MenuItemSprite.h"

class CCQ7PopupX;
class CCQ7Sprite;

/// One dice button (the dice, odd, even, front or back button): three multi-scene images (normal, selected
/// "_s", disabled "_d") of a file, each with a text sprite (child 200) of "spr/GameBtnDiceText.q7spr" that shows
/// the scene of the same name; a touch rectangle, a dice type and a network callback.
///
/// Made by `create` (autoreleased, null without its file or normal image); owned by its dice menu. It owns its
/// network callback.
///
/// Points of attention:
/// - `selected` and `unselected` do nothing while the item is disabled.
/// - Pressing while the local player's auto-play level is 2 ends auto-play through the controller.
/// - Main thread only.
class cDiceItem : public CCQ7MenuItemSprite {
public:
    static constexpr int kTextTag = 200;
    /// Called when the item is activated (released on it).
    using PressHandler = std::function<void(cDiceItem*)>;
    /// The network callback (two values: the power and choice, or the function value and choice).
    using NetFunc = std::function<void(int, int)>;

    static cDiceItem* create(const char* file, const char* normal, const char* selected, const char* disabled,
                             PressHandler handler);

    void selected() override;
    void unselected() override;
    void setOpacity(gfx::GLubyte opacity) override;

    /// Replaces the three images and their texts and restarts the normal animation; false without the file.
    bool setMultiSceneOfFileWithText(const char* file, const char* normal, const char* selected,
                                     const char* disabled);
    /// Gives an image its text sprite (child `tag`) showing the image's multi-scene (or scene) name.
    void setEqualMultiSceneNameWithText(CCQ7Sprite* image, int tag);
    void setDisabledSpriteWithText(CCQ7Sprite* image);
    /// Gives every text sprite the scene name of its image.
    void updateText();
    /// Plays the normal image and its text from the start.
    void updateNormalAnimation();
    CCQ7Sprite* getNormalSpriteText() const;
    CCQ7Sprite* getSelectedSpriteText() const;
    CCQ7Sprite* getDisabledSpriteText() const;

    /// The rectangle (in the parent's space) a touch must hit; the item's own rectangle when empty.
    gfx::Rect getTouchRect() const;
    void setTouchRect(const gfx::Rect& rect) { m_touchRect = rect; }
    int getDiceType() const { return m_diceType; }
    void setDiceType(int type) { m_diceType = type; }
    void setNetFunc(NetFunc func) { m_netFunc = std::move(func); }
    bool hasNetFunc() const { return static_cast<bool>(m_netFunc); }
    /// Calls the network callback (nothing without one).
    void callNetFunc(int a, int b);

protected:
    cDiceItem() = default;

private:
    static CCQ7Sprite* textOf(CCQ7Sprite* image);

    gfx::Rect m_touchRect;   ///< empty: the item's own rectangle
    int m_diceType = -1;     ///< dice type, -1 until set
    NetFunc m_netFunc;       ///< owned
};

/// The menu above the dice button holding the dice button (z 151, tag 201), the odd or front button (z 11, tag
/// 202), the even or back button (z 61, tag 203) and the tool tip (z 4, tag 5260). It tracks its own touch: the
/// item under the finger is selected, sliding onto another item selects that one instead (the tool tip fades
/// out while a button is held), and the release activates only the item the finger ends on.
///
/// Made by `menuWithItems` (autoreleased); owned by the board. It owns nothing beyond its children.
///
/// Points of attention:
/// - Hits use each item's touch rectangle; the tool tip and other nodes are never hit.
/// - Main thread only.
class cDiceMenu : public CCQ7Menu {
public:
    static constexpr int kDiceTag = 201, kOddTag = 202, kEvenTag = 203, kToolTipTag = 5260;

    static cDiceMenu* menuWithItems(cDiceItem* dice, cDiceItem* odd, cDiceItem* even);
    ~cDiceMenu() override;

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchCancelled(gfx::Touch* touch, gfx::Event* event) override;

    /// The first visible, enabled dice item whose touch rectangle holds the touch, or null.
    cDiceItem* itemForTouch(gfx::Touch* touch) const;
    /// A tracked item that is no longer the selected one returns to its state at the touch's start.
    void setSelectedCheck();

    /// Makes the popup the tool tip (nothing kept without a popup or with `on` false).
    void insertToolTip(const gfx::Vec2& position, CCQ7PopupX* popup, bool on);
    void setVisibleToolTip(bool visible);
    /// The bomb dice (type 2) shows the coins a bomb takes; other types leave the text.
    void updateToolTip(int diceType);
    /// Marks the tool tip with the odd (1) or even (2) message.
    void setDiceType(int kind);
    /// Shows and fades the tool tip in (0.2 s), or fades it out and hides it.
    void DiceMsgFadeInOut(bool in);
    CCQ7PopupX* getToolTip() const { return m_toolTip; }
    cDiceItem* getTrackedItem() const { return m_trackedItem; }

protected:
    cDiceMenu() = default;

private:
    CCQ7PopupX* m_toolTip = nullptr;     ///< child, or null
    cDiceItem* m_trackedItem = nullptr;  ///< the item the touch began on (a child)
    bool m_trackedWasSelected = false;   ///< its selected state then
};
