// @file The extended popup most feature popups derive from: Lua command target, handlers, radio groups, own open animations.
#pragma once

#include <cstdint>

#include "script/CLuaCommandEx.h"
#include "ui/CCQ7Popup.h"
#include "ui/IControllerButtonList.h"
#include "ui/Interface_customBackground.h"

class CCQ7FontEx;
class CCQ7MenuItemSpriteEx;
class CCQ7RadioMenuItemSprite;
class CCQ7ScrollLayerEx;
class cImgNumber;

/// A `CCQ7Popup` with a Lua command target, command handlers on from creation, radio groups and
/// lookups of the extended controls, a custom background, game-pad navigation of its buttons, a
/// Back-key stop flag and open animations of its own (the start state is part of the action).
///
/// Made by `simplePopup` / `createGameUI` (autoreleased, null on failure); owned by its parent.
///
/// Always holds:
/// - After `initWithMultiSceneOfFile` the dim layer fades to 200 and the Back-key stop flag is
///   set: a Back key reaching the popup is marked stopped whatever the process type.
/// - For open types 2 to 6 the root is set to scale 0.01 and opacity 0 at once (no flash of the
///   full popup for a frame); the open action is never wrapped by the UI-state rule.
/// - Close type 0 gives a 0.001 s delay (the popup is destroyed on the next step, not at once).
///
/// Controls: as `CCQ7UILayerEx` builds them, but without "<layout>" tracks; each button is also
/// listed for the game pad and "<dpad>" tracks edit that list. A handler track with a script runs
/// the Lua fallback ("onCommandHandlerByJSON" of "luaCommandFunc.lua" as a function).
///
/// Points of attention:
/// - `setBgColor` and `setBgFadeOpacity` do nothing without a dim layer.
/// - A Lua command target makes the popup its own command target (`OnCommand`).
/// - Main thread only.
class CCQ7PopupEx : public CCQ7Popup,
                    public CLuaCommandEx,
                    public IControllerButtonList,
                    public Interface_customBackground {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7PopupEx();
    static CCQ7PopupEx* simplePopup(const char* file, const char* multiScene, bool dim, int openActionType);
    /// `simplePopup` of the preload file of a game file name.
    static CCQ7PopupEx* createGameUI(const char* gameFile, const char* multiScene, bool dim, int openActionType);

    // --- virtual operations added, in slot order ---
    /// Hands the pad key to the button list.
    virtual bool onPadKeyState(int key, bool pressed, float time);
    /// `CLuaCommandEx::setLuaCommandTarget(function, this)`.
    void setLuaCommandTarget(const char* function) override;
    using CLuaCommandEx::setLuaCommandTarget;
    /// Makes the popup its own command target with `OnCommand`.
    CLuaCommandEx* OnLuaCommandTarget() override;

    // --- overrides ---
    /// As the base popup's (its touches are the base's); Unknown for a subclass.
    gfx::TouchClaim touchClaim(gfx::Touch* touch) const override;
    /// The popup build, then dim opacity 200 and the Back-key stop flag on.
    bool initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim, int openActionType) override;
    using CCQ7Popup::initWithMultiSceneOfFile;
    void onEnter() override;
    /// Back key only: the popup rules, then the event is marked stopped when the stop flag is set
    /// (also while the popup is hidden).
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    gfx::FiniteTimeAction* createPopupOpenAction() override;
    /// Null without a root; type 0 gives a 0.001 s delay; else the popup's action.
    gfx::FiniteTimeAction* createPopupCloseAction() override;
    /// A pending custom background first, then the framework layer's draw.
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    gfx::Node* createDefaultControl(ControlProperty* record) override;
    void onCommandHandler(gfx::Node* sender, const char* command, const XTrackData* handlerTrack,
                          bool& handled) override;
    /// Dispatches a cancelled touch event for that one touch (the event is not marked).
    void setTouchCancelled(gfx::Touch* touch, gfx::Event* event);

    /// Hands the command to the Lua function.
    void OnCommand(gfx::Node* node, void* command);

    // --- dim layer, keys, close target ---
    /// The dim layer's colour becomes the RGB and its opacity the A.
    void setBgColor(const gfx::Color4B& color);
    /// Stops the dim layer's actions and fades it to the opacity in 0.1 s.
    void setBgFadeOpacity(unsigned char opacity);
    void setIsKeypad_stopEnabled(bool enabled) { m_bKeypadStop = enabled; }
    bool getIsKeypad_stopEnabled() const { return m_bKeypadStop; }
    /// True when the object is non-null and is the on-close receiver.
    bool compareOnClosePopupTarget(const void* object) const;

    // --- extended controls ---
    void callbackCCQ7RadioMenuItemSprite(gfx::Node* sender);
    void checkCCQ7RadioMenuItemSprite(const char* name);
    CCQ7FontEx* getControlAsCCQ7FontEx(const char* name) const;
    CCQ7MenuItemSpriteEx* getControlAsCCQ7MenuItemSpriteEx(const char* name) const;
    CCQ7RadioMenuItemSprite* getControlAsCCQ7RadioMenuItemSprite(const char* name) const;
    CCQ7ScrollLayerEx* getControlAsCCQ7ScrollLayerEx(const char* name) const;
    cImgNumber* getControlAsImgNumber(const char* name) const;

protected:
    bool m_bKeypadStop = false;  ///< Back-key events reaching the popup are stopped
};
