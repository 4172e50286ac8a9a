// @file The base of every scene's layer: id, popup layers, base frame, Back-key gate and scene hooks.
#pragma once

#include <cstdint>

#include "core/SceneLayerTypes.h"
#include "core/SceneTypes.h"
#include "host/engine/Ref.h"
#include "ui/DPADController_JSON.h"
#include "ui/cUiLayer.h"
#include "ui/cUiPopupLayer.h"

class CCQ7UILayer;
class cChatUiLayer;
class cLeftBackUiDelegate;

namespace gfx {
class Event;
}  // namespace gfx

/// The layer of one scene of the registry: the engine scene holds it as its child with tag 6,
/// and the scene manager reaches it there and calls its hooks at fixed moments.
///
/// Bases in order: `cUiLayer` (the framework layer and the refresh interface), then the
/// game-controller navigation `DPADController_JSON`. Made once per scene id by the scene
/// class's `scene()` (through its `node()` / `create()` factory) and owned by its engine
/// scene; it lives until the scene is removed (restart) or the process ends.
///
/// What always holds:
/// - The constructor makes the popup layer (z-order 33554432) and the system popup layer
///   (z-order 536870912) and adds both as children; a layer that could not be made stays null.
/// - The base hooks do nothing unless said otherwise; scenes override what they need.
///
/// Points of attention:
/// - `_keyBackClicked()` answers true when the Back key must be IGNORED (blocked, during a
///   transition or while a tutorial runs); a scene handles the key only when it is false.
/// - `onPadKeyState` forwards only pressed keys to the navigation; releases answer false.
/// - `ChangeBGM` runs when the layer finished entering, except on the intro (scene 1).
/// - `setPopupLayer` / `setSystemPopupLayer` only store the pointer (retained, so it never
///   dangles); they do not add the layer as a child.
/// - Main thread only.
class cSceneBase : public cUiLayer, public DPADController_JSON {
public:
    ~cSceneBase() override;

    // --- own virtual operations, in slot order ---
    virtual SCENE getSceneID();
    virtual void setSceneID(SCENE id);
    virtual bool getTouchUse();
    virtual void setTouchUse(bool use);
    virtual cUiPopupLayer* getPopupLayer();
    virtual void setPopupLayer(cUiPopupLayer* layer);
    virtual cUiPopupLayer* getSystemPopupLayer();
    virtual void setSystemPopupLayer(cUiPopupLayer* layer);
    virtual bool getIsSPTimeOn();
    virtual void setIsSPTimeOn(bool on);
    virtual int32_t getInforButtonState();
    virtual void setInforButtonState(int32_t state);
    /// After the layer became current; nothing here.
    virtual void StartScene();
    /// Before a change away (or removal while current): navigation groups off, keypad off,
    /// waiting indicator (23) and ping box (699) removed, self-closing nodes closed, the scene
    /// manager's my-info callbacks cleared.
    virtual void EndScene();
    /// Application to the background / back to the foreground; nothing here.
    virtual void PauseScene();
    virtual void ResumeScene();
    /// Called by the scenes themselves; nothing here.
    virtual void UpdateScene(float dt);
    virtual void menuCallback(gfx::Ref* sender);
    /// A change to the reconnect scene starts / the reconnect indicator went after a
    /// successful reconnect; nothing here.
    virtual void ReconnectBeforeProcess();
    virtual void ReconnectAfterProcess();
    /// The scene's UI layer; null here.
    virtual CCQ7UILayer* getUILayer();
    /// Pressed keys go to the navigation (`OnDPADCommand`) and its answer is returned;
    /// released keys answer false.
    virtual bool onPadKeyState(int key, bool pressed, float dt);
    /// Every broadcast message, shown or not; nothing here.
    virtual void OnReceive(char* message, int id, int length);
    /// Music by scene id: 1, 35, 36 stop it; 2 and 3 keep it; any other plays the lobby music.
    virtual void ChangeBGM();
    /// The scene's chat layer; null here.
    virtual cChatUiLayer* getChatLayerUI();
    /// The room-button state the top bar passes on; nothing here.
    virtual void setRoomButtonState(emROOMBUTTONSTATE state);

    // --- requests of other scenes, which reach a scene through the scene manager ---
    /// The room's guard against a second start of the game; nothing here.
    virtual void setStartGameGuard(bool on);
    /// Shows a chat line of the user in the scene; false here (the scene shows no chat).
    virtual bool showChatMessage(int64_t uid, const char* text);
    /// Logs in to the game server again after a lost game; nothing here.
    virtual void loginGameServer(int withdrawRollback);
    /// A restart asked while the scene cannot stop at once: true when the scene keeps it and restarts later
    /// itself; false here.
    virtual bool reserveRestartApp();

    // --- overridden engine operations ---
    void onEnter() override;
    /// Music, keypad on, currency list emptied, transition over; then the tutorial check and,
    /// 0.01 s later, the completed-mission popups (not in the lobby while an in-game tutorial waits).
    void onEnterTransitionDidFinish() override;
    /// Nothing here.
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    // --- further operations ---
    /// Builds the common frame: background multi-scene (tag 7, z 0) when both names are
    /// given, then the navigation bars (and, with the top bar, its back button).
    void buildBaseUI(const char* file, const char* scene, bool top, bool bottom, bool back,
                     cLeftBackUiDelegate* delegate);
    /// Removes the tag-7 frame and clears this layer's navigation bars.
    void removeBaseUI();
    /// Shows or hides the navigation bars of the current scene; nothing while none were made.
    static void setNavigationBarsVisible(bool visible);
    /// The named control of the navigation's top bar; null without a top bar or control.
    static gfx::Node* getTopBarControl(const char* name);
    /// Enables or disables the top bar's buttons (tag 8); nothing without a top bar.
    void setEnableBaseUI(bool on);
    /// Enables or disables the top bar's "<btn>more1..3"; nothing without a top bar or item.
    void SetInforButtonEnable(bool on);
    /// True = ignore the Back key: blocked by the scene manager, or a tutorial runs.
    bool _keyBackClicked();
    /// Shows the missions and events completed meanwhile.
    void AutoRollPopup();
    /// Touch use on, then the layer's touch on.
    void TouchEnable();

    /// Delay before `AutoRollPopup` after the enter transition, in seconds.
    static constexpr float kAutoRollPopupDelay = 0.01f;

protected:
    /// Scene id 0, both popup layers made and added, keypad on.
    cSceneBase();

private:
    SCENE m_sceneID = SCENE_NONE;                  ///< scene id, 0 until `scene()` sets it
    bool m_touchUse = false;                       ///< set by TouchEnable
    gfx::RefPtr<cUiPopupLayer> m_popupLayer;        ///< child at z 33554432; retained, null when not made
    gfx::RefPtr<cUiPopupLayer> m_systemPopupLayer;  ///< child at z 536870912; retained, null when not made
    bool m_isSPTimeOn = false;                     ///< SP time shown
    int32_t m_inforButtonState = ROOM_INFOR_BUTTON_NONE;  ///< room information button state
};
