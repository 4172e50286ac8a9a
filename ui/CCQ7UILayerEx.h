// @file The extended UI layer: Lua command target, command handlers on, radio groups, screen anchoring and recursive touch.
#pragma once

#include "script/CLuaCommandEx.h"
#include "ui/CCQ7UILayer.h"
#include "ui/Interface_customBackground.h"
#include "ui/cLayout.h"

class CCQ7FontEx;
class CCQ7MenuItemSpriteEx;
class CCQ7RadioMenuItemSprite;
class CCQ7ScrollLayerEx;
class Q7String;
class cImgNumber;

/// The UI layer most screens use: `CCQ7UILayer` with a Lua command target, command handlers on
/// from creation, radio-button groups under its root, custom backgrounds, vertical anchoring to
/// the device screen and a recursive touch switch that follows its visibility.
///
/// Made by `simpleUI` / `createGameUI` (autoreleased, null on failure) or as a base; owned by
/// its parent.
///
/// Controls: "<text>" tracks become scrolling texts, "<scroll>" tracks with a script meta-described
/// scroll layers, "<imgNum>" tracks image numbers, "<btn>" extended buttons and "<radio>" radio
/// buttons (each in a radio menu of its own); "<layout>" tracks set the vertical anchor and the
/// layout rectangle and "<custom>" tracks the custom-background directives, without a control.
///
/// Points of attention:
/// - A Lua command target makes the layer its own command target: a command naming a ".lua"
///   file still runs that file (under the script folder) instead of the function.
/// - A handler track with a script runs "luaCommandFunc.lua" and its "onCommandHandlerByJSON"
///   with the script text and the track's text; the command goes no further when the file ran.
/// - `setVisible` also switches touch of the whole subtree while recursive touch is on.
/// - Main thread only.
class CCQ7UILayerEx : public CCQ7UILayer, public CLuaCommandEx, public Interface_customBackground {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7UILayerEx();
    static CCQ7UILayerEx* simpleUI(const char* file, const char* multiScene);
    /// `simpleUI` of the preload file of a game file name.
    static CCQ7UILayerEx* createGameUI(const char* gameFile, const char* multiScene);
    /// As the base layer's (its touches are the base's); Unknown for a subclass.
    gfx::TouchClaim touchClaim(gfx::Touch* touch) const override;

    // --- virtual operations added, in slot order ---
    virtual bool getRecursiveTouchEnabled() const { return m_recursiveTouch; }
    virtual void setRecursiveTouchEnabled(bool enable) { m_recursiveTouch = enable; }
    /// `CLuaCommandEx::setLuaCommandTarget(function, this)`.
    void setLuaCommandTarget(const char* function) override;
    using CLuaCommandEx::setLuaCommandTarget;
    /// Makes the layer its own command target with `OnCommand`.
    CLuaCommandEx* OnLuaCommandTarget() override;

    /// The base build, then the vertical anchoring to the screen.
    bool initWithMultiSceneOfFile(const char* file, const char* multiScene);
    /// A pending custom background first, then the framework layer's draw.
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override;
    void setVisible(bool visible) override;
    /// The base enter, then the "<custom>" directives fit the layer to the screen (once).
    void onEnter() override;
    /// Hands the command to the Lua function.
    void OnCommand(gfx::Node* node, void* command);
    /// The controls of the extended layer (see the class comment).
    gfx::Node* createDefaultControl(ControlProperty* record) override;
    /// A handler track with a non-empty script: the Lua fallback (see the class comment).
    void onCommandHandler(gfx::Node* sender, const char* command, const XTrackData* handlerTrack,
                          bool& handled) override;
    /// Dispatches a cancelled touch event for that one touch and marks the event stopped; nothing
    /// for a null touch or event.
    void setTouchCancelled(gfx::Touch* touch, gfx::Event* event);

    /// Checks the radio menu holding the sender, unchecks the other radio menus under the root,
    /// then dispatches the sender's command.
    void callbackCCQ7RadioMenuItemSprite(gfx::Node* sender);
    /// The same for the named control, as if it were pressed.
    void checkCCQ7RadioMenuItemSprite(const char* name);

    CCQ7MenuItemSpriteEx* getControlAsCCQ7MenuItemSpriteEx(const char* name) const;
    CCQ7RadioMenuItemSprite* getControlAsCCQ7RadioMenuItemSprite(const char* name) const;
    CCQ7FontEx* getControlAsCCQ7FontEx(const char* name) const;
    CCQ7ScrollLayerEx* getControlAsCCQ7ScrollLayerEx(const char* name) const;
    cImgNumber* getControlAsImgNumber(const char* name) const;
    /// Removes the layer from its parent with clean-up.
    void selfDestroyAndCleanup();
    /// Grows the UI rectangle to a taller text of the named extended font control.
    void resizeHeightbyFont(const char* name);
    /// Sets the text of the named extended font control (nothing without a root or such a control).
    void resizeHeightbyFont2(const Q7String& name, const char* text);

    void setVerticalAnchor(cLayout::eVerticalAnchor anchor) { m_verticalAnchor = anchor; }
    cLayout::eVerticalAnchor getVerticalAnchor() const { return m_verticalAnchor; }
    /// The script rectangle of the last "<layout>" track.
    const gfx::Rect& getLayoutRect() const { return m_layoutRect; }

protected:
    bool m_recursiveTouch = false;                                            ///< setVisible switches subtree touch
    cLayout::eVerticalAnchor m_verticalAnchor = cLayout::eVerticalAnchor_Bottom;  ///< screen anchoring
    gfx::Rect m_layoutRect;                                                   ///< of the "<layout>" track
};
