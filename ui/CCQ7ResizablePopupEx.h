// @file The extended resizable popup: message boxes and balloons grow to their texts, close by themselves on time, stop the Back key.
#pragma once

#include <map>
#include <string>

#include "ui/CCQ7ResizablePopup.h"
#include "ui/IControllerButtonList.h"
#include "ui/Interface_customBackground.h"

class CCQ7FontEx;
class CCQ7MenuItemSpriteEx;
class CCQ7RadioMenuItemSprite;
class cImgNumber;

/// Extra arrange marks of the extended resizable popup, taken from control names.
enum eArrangeFlagEx {
    ARRANGE_STRETCH_NATIVE = 0x80,  ///< "@" in the name: a scene control stretches by its native scale
    ARRANGE_NO_HORIZONTAL = 0x100,  ///< "+" in the name: no horizontal fixing
};

/// `CCQ7ResizablePopup` with the extended-popup features: game-pad button list, custom
/// background, a Back-key stop flag, timed self-removal, radio groups and typed lookups, and two
/// arrange marks read from control names ("@" stretch by native scale, "+" keep x).
///
/// Made by `simplePopup` (autoreleased, null when the file or multi-scene cannot be loaded);
/// owned by its parent. The base of `cMessageBox` and the resizable balloons.
///
/// What always holds: after the build the dim layer fades to 200 and the Back-key stop flag is on.
///
/// Controls: "<text>" tracks become scrolling texts, "<imgNum>" tracks image numbers, "<btn>"
/// extended buttons (listed for the game pad), "<radio>" radio buttons; "<custom>" tracks are
/// custom-background directives, "<dpad>" tracks edit the game-pad list and "<resizealign>"
/// tracks give controls arrange marks ("name = @" stretch, "name = +" keep x; one per line).
/// "<scroll>" tracks are plain scroll layers.
///
/// Points of attention:
/// - `timeToSayGoodbye` removes the popup from its parent at the first tick, without the close
///   animation and without the on-close target.
/// - `getTimeSayGoodByeEnabled` tells whether a timer was ever armed (it stays true after
///   `RemoveTimeToSayGoodbye`).
/// - The Back key is marked stopped only while the popup is visible up its ancestors, Back-key
///   closing of popups is on and the stop flag is set.
/// - Main thread only.
class CCQ7ResizablePopupEx : public CCQ7ResizablePopup, public IControllerButtonList, public Interface_customBackground {
public:
    /// Uninitialised: an init function follows (the factories do both).
    CCQ7ResizablePopupEx();
    static CCQ7ResizablePopupEx* simplePopup(const char* file, const char* multiScene, bool dim, int openActionType);
    /// The multi-scene is the file's multi-scene number `index`; null when the file or index is missing.
    static CCQ7ResizablePopupEx* simplePopup(const char* file, int multiSceneIndex, bool dim, int openActionType);

    /// The resizable popup's build, then dim 200 and the Back-key stop flag on.
    bool initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim, int openActionType) override;
    using CCQ7ResizablePopup::initWithMultiSceneOfFile;

    /// 0x80 when the name holds "@", 0x100 when it holds "+", both for both.
    static int GetArrayTypeBycontrolName(const char* name);

    /// Removes the popup from its parent after `seconds` (an armed timer is replaced).
    void timeToSayGoodbye(float seconds);
    /// The timer's callback: clears the seconds, stops the timer and removes the popup from its
    /// parent with cleanup (no close animation, no on-close target).
    void callbackSayGoodbye(float dt);
    /// Cancels the timer; the armed mark stays.
    void RemoveTimeToSayGoodbye();
    bool getTimeSayGoodByeEnabled() const { return m_goodbyeArmed; }
    /// Seconds of the armed timer, 0 when none runs.
    float GetTimeToSayGoodbye() const { return m_goodbyeSeconds; }

    /// The dim layer's colour becomes the RGB and its opacity the A; nothing without a dim layer.
    void setBgColor(const gfx::Color4B& color);
    /// Stops the dim layer's actions and fades it to the opacity in 0.1 s; nothing without one.
    void setBgFadeOpacity(unsigned char opacity);
    void setIsKeypad_stopEnabled(bool enabled) { m_bKeypadStop = enabled; }
    bool getIsKeypad_stopEnabled() const { return m_bKeypadStop; }

    /// The base enter, then the "<custom>" directives fit the popup to the screen (once).
    void onEnter() override;
    /// Back key only: the popup rules, then the event stopped (see the class comment).
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// The controls of the extended resizable popup (see the class comment).
    gfx::Node* createDefaultControl(ControlProperty* record) override;
    /// A "<resizealign>" track (with script data): each "name = marks" line of its text gives the
    /// named control the marks of `GetArrayTypeBycontrolName` (lines without marks are skipped).
    void insertCustomAlign(ControlProperty* record);
    /// The string-table look of the key (size, colour, outline, shadow, rotation) on the body text,
    /// when that is an extended font.
    void changeBodyTextProperty(const char* key);
    /// Null without a root; close type 0 gives a 0.001 s delay; else the popup's action.
    gfx::FiniteTimeAction* createPopupCloseAction() override;
    /// Hands the pad key to the button list.
    virtual bool onPadKeyState(int key, bool pressed, float time);

    void callbackCCQ7RadioMenuItemSprite(gfx::Node* sender);
    void checkCCQ7RadioMenuItemSprite(const char* name);
    CCQ7FontEx* getControlAsCCQ7FontEx(const char* name) const;
    CCQ7MenuItemSpriteEx* getControlAsCCQ7MenuItemSpriteEx(const char* name) const;
    CCQ7RadioMenuItemSprite* getControlAsCCQ7RadioMenuItemSprite(const char* name) const;
    cImgNumber* getControlAsImgNumber(const char* name) const;

    // --- what the scene manager's notices read ---
    int getOpenActionType() const { return getPopupOpenActionType(); }
    /// The body font's text, or the last body given to `resizeWithText` without a body font.
    std::string getBodyText() const;
    bool isPivotPlacement() const { return m_pivotPlacement; }
    void resizeWithText(const char* body, const char* title);

protected:
    int initialArrangeFlag(const char* name) const override;
    bool horizontalFixingAllowed(int flags) const override;
    bool stretchesWidth(int flags) const override;
    gfx::Size defaultMaxSize() const override;
    /// A non-font sprite with 0x80: x back to the record's middle, native scale from the size.
    void afterArrange(gfx::Node* node, ControlProperty* record, const gfx::Size& size) override;

    bool m_goodbyeArmed = false;    ///< a timer was armed on this popup
    float m_goodbyeSeconds = 0.0f;  ///< seconds of the armed timer, 0 when none runs
    bool m_bKeypadStop = false;     ///< Back-key events reaching the popup are stopped
    std::string m_lastBody;         ///< body text of the last resizeWithText
    std::map<std::string, int> m_customAligns;  ///< arrange marks of "<resizealign>" tracks by control name
};
