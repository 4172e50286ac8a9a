// @file The popup of the UI framework: a UI layer with a dim layer, typed open and close animations, Back-key and tap closing.
#pragma once

#include <functional>

#include "host/engine/Types.h"
#include "ui/CCQ7UILayer.h"

namespace gfx {
class FiniteTimeAction;
class LayerColor;
class RenderTexture;
}  // namespace gfx

/// Open animations of popups (values as scripts see them).
enum ePopupOpenActionType {
    kPopupOpenActionType_None = 0,
    kPopupOpenActionType_Default = 1,
    kPopupOpenActionType_VividScaleIn = 2,
    kPopupOpenActionType_VerticalScaleIn = 3,
    kPopupOpenActionType_HorizontalScaleIn = 4,
    kPopupOpenActionType_FadeIn = 5,
    kPopupOpenActionType_RotateIn = 6,
    kPopupOpenActionType_MoveUpIn = 7,
    kPopupOpenActionType_FullScreenPopup = 8,
};

/// Close animations of popups.
enum ePopupCloseActionType {
    kPopupCloseActionType_None = 0,
    kPopupCloseActionType_Default = 1,
    kPopupCloseActionType_FadeScaleOut = 2,
    kPopupCloseActionType_VerticalScaleOut = 3,
    kPopupCloseActionType_HorizontalScaleOut = 4,
    kPopupCloseActionType_FadeOut = 5,
    kPopupCloseActionType_RotateOut = 6,
    kPopupCloseActionType_MoveDownOut = 7,
};

/// A UI layer shown above a screen: an optional dim layer, an open animation chosen by type, a
/// close that runs once (on-close callback, close animation, then `destroyUI`), Back-key closing
/// under process-wide rules, touch swallowing inside and outside its UI rectangle, closing by a
/// tap and dragging.
///
/// Made by `simplePopup` (autoreleased, null when the file or multi-scene cannot be loaded);
/// owned by the node it is added to. `destroyUI` removes it from its parent with clean-up.
///
/// Always holds:
/// - The on-close callback (or `onClosePopup` when none is set) fires exactly once, at the first
///   `closePopup`; later closes, Back keys, taps and "<btn>ok" do nothing.
/// - The dim layer is a child at z-order -1 (black, fading to 130 at creation).
/// - Open and close animations run on the UI root node.
///
/// Points of attention:
/// - The Back key is handled only for key code 6, only when the popup and every ancestor are
///   visible and `s_bKeypad_allPopupEnabled` is on; see `eKeypadProcessType` for the stop rules.
/// - A close action that is not finite (or none for the type) destroys the popup at once.
/// - A tap closing on "touch began" does not take the touch: it reaches what lies below.
/// - Dragging moves the root but not the UI rectangle used for touch tests.
/// - The class statics are process-wide; start-up sets them. Main thread only.
class CCQ7Popup : public CCQ7UILayer {
public:
    /// How popups treat the Back key.
    enum eKeypadProcessType {
        kKeypadProcessTypeDefault = 0,               ///< a closing popup stops the key event
        kKeypadProcessTypeStopDelegateClose = 1,     ///< every visible popup stops the key event
        kKeypadProcessTypeNoneStopDelegateClose = 2, ///< popups close but never stop the event
    };

    /// Whether the UI of a popup takes commands while it opens.
    enum ePopupUIState {
        PopupUIState_Inherit = -1,
        PopupUIState_Default = 0,
        PopupUIState_EnableAlways = 0,
        PopupUIState_DisableOnOpenAction = 1,
    };

    using CloseFunc = std::function<void(gfx::Node*)>;

    static int s_defaultPopupOpenActionType;   ///< open action of popups asking for the default (2)
    static int s_defaultPopupCloseActionType;  ///< close action of popups asking for the default (2)
    static bool s_bKeypad_allPopupEnabled;     ///< popups react to the Back key at all
    static int s_eKeypadProcessType;           ///< eKeypadProcessType (0 until start-up)
    static int s_GlobalPopupUIState;           ///< state of popups that inherit (0 at load)

    static void setDefaultPopupOpenActionType(int type) { s_defaultPopupOpenActionType = type; }
    static void setDefaultPopupCloseActionType(int type) { s_defaultPopupCloseActionType = type; }
    /// Switches Back-key closing of all popups and sets the process type.
    static void setIsKeypad_allPopupEnabled(bool enabled, int processType);
    static void setGlobalPopupUIState(int state) { s_GlobalPopupUIState = state; }
    static int getGlobalPopupUIState() { return s_GlobalPopupUIState; }

    /// New popup through the virtual `initWithMultiSceneOfFile`, autoreleased; null on failure.
    static CCQ7Popup* simplePopup(const char* file, const char* multiScene, bool dim, int openActionType);

    /// Uninitialised: an init function follows (the factories do both).
    CCQ7Popup();
    ~CCQ7Popup() override;

    // --- virtual operations added, in slot order ---
    /// The UI layer build; touch on, `preventTouchInside` on, keypad on; with `dim` a black layer
    /// at z-order -1 fading to 130 in 0.1 s; the UI centred; the open type stored.
    virtual bool initWithMultiSceneOfFile(const char* file, const char* multiScene, bool dim, int openActionType);
    using CCQ7UILayer::initWithMultiSceneOfFile;
    /// Runs once: callback, UI and touch off, dim fade, `action` (or the close action), `destroyUI`.
    virtual void closePopup(gfx::FiniteTimeAction* action = nullptr);
    /// The open action of the stored type (the root is set to the start state), or null.
    virtual gfx::FiniteTimeAction* createPopupOpenAction();
    /// The close action of the stored close type, or null.
    virtual gfx::FiniteTimeAction* createPopupCloseAction();
    /// Called at the first close when no on-close target is set; the base does nothing.
    virtual void onClosePopup() {}

    void onEnter() override;
    /// "<btn>ok" and "<btn>cancel" (without case) close the popup with the default close action.
    void onCommand(gfx::Node* sender, const char* command) override;

    // --- on-close target ---
    template <class T>
    void setOnClosePopupTarget(T* receiver, void (T::*member)(gfx::Node*)) {
        m_closeReceiver = receiver;
        m_closeFunc = (receiver && member) ? CloseFunc([receiver, member](gfx::Node* n) { (receiver->*member)(n); })
                                           : CloseFunc();
    }
    /// The same with a function (an empty one or a null receiver clears).
    void setOnClosePopupTarget(void* receiver, CloseFunc func);
    void* getOnClosePopupReceiver() const { return m_closeReceiver; }

    // --- state ---
    gfx::LayerColor* getBackColorLayer() const { return m_layerColorBG; }
    void enablePopupUI() { enableUI(true); }
    void disablePopupUI() { enableUI(false); }
    bool getIsClosingPopup() const { return m_bClosingPopup; }
    int getPopupUIState() const { return m_popupUIState; }
    void setPopupUIState(int state) { m_popupUIState = state; }
    /// The own state unless Inherit; else the global state (Inherit counting as Default).
    int getEffectivePopupUIState() const;
    void setPopupCloseActionType(int type) { m_closeActionType = type; }
    int getPopupCloseActionType() const { return m_closeActionType; }
    void setPopupOpenActionType(int type) { m_openActionType = type; }
    int getPopupOpenActionType() const { return m_openActionType; }
    void setIsKeypad_closePopupEnabled(bool enabled) { m_bKeypadClose = enabled; }
    bool getIsKeypad_closePopupEnabled() const { return m_bKeypadClose; }
    void preventTouchOutside(bool prevent) { m_bPreventTouchOutside = prevent; }
    bool isPreventTouchOutside() const { return m_bPreventTouchOutside; }
    void enableMovingPopup(bool enable) { m_bMovable = enable; }
    bool isMovingPopupEnabled() const { return m_bMovable; }
    void enableAutoCloseByTouch(bool inside, bool outside) { m_bCloseOnInsideTap = inside; m_bCloseOnOutsideTap = outside; }
    bool isMovingPosition() const { return m_bMovingPosition; }
    const gfx::Vec2& getLastTouchPoint() const { return m_lastTouchPoint; }
    int getLastTouchID() const { return m_lastTouchID; }
    bool getInsideTouchBegan() const { return m_bInsideTouchBegan; }

    /// An image of the root (content size when a side is 0), or null.
    gfx::RenderTexture* createPopupCaptureImage(int width = 0, int height = 0);

    // --- touch and keys ---
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    /// What onTouchBegan would do (`claimAsPopup`); Unknown for a subclass, which may take touches its own way.
    gfx::TouchClaim touchClaim(gfx::Touch* touch) const override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchCancelled(gfx::Touch* touch, gfx::Event* event) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;

protected:
    /// What this class's onTouchBegan would do with the touch: Background where the popup keeps it (inside or
    /// outside as it prevents), Unknown where the touch would close or drag it, else None. A subclass that
    /// takes touches as this class does may answer with it.
    gfx::TouchClaim claimAsPopup(gfx::Touch* touch) const;
    /// True when this popup and every ancestor are visible.
    bool isVisibleUpTheTree() const;
    /// Whether a world point lies in the UI rectangle (in this layer's space).
    bool isInsideUIRect(const gfx::Vec2& worldPoint) const;
    /// The Back-key rules of the process type; true when the popup handled the key.
    bool handleBackKey(gfx::Event* event);
    /// Ends the drag when the touch is the dragging one.
    void endDrag(const gfx::Touch* touch);

    gfx::LayerColor* m_layerColorBG = nullptr;  ///< dim background (child), or null
    bool m_bMovingPosition = false;             ///< a drag is under way
    gfx::Vec2 m_lastTouchPoint;                 ///< last world position of the dragging touch
    int m_lastTouchID = -1;                     ///< id of the dragging touch
    gfx::Vec2 m_dragOffset;                     ///< sum of the drag moves of the root (world)
    bool m_bInsideTouchBegan = false;           ///< the current touch began inside the UI rectangle
    int m_popupUIState = PopupUIState_Inherit;  ///< own UI state
    bool m_bKeypadClose = false;                ///< the Back key closes this popup
    bool m_bClosingPopup = false;               ///< closePopup started
    bool m_bPreventTouchOutside = false;        ///< take touches outside the UI rectangle
    bool m_bMovable = false;                    ///< dragging allowed
    bool m_bCloseOnInsideTap = false;           ///< a tap inside closes
    bool m_bCloseOnOutsideTap = false;          ///< a tap outside closes
    void* m_closeReceiver = nullptr;            ///< on-close target object
    CloseFunc m_closeFunc;                      ///< on-close target member
    int m_openActionType = kPopupOpenActionType_Default;    ///< ePopupOpenActionType
    int m_closeActionType = kPopupCloseActionType_Default;  ///< ePopupCloseActionType
};
