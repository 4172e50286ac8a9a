// @file The scene manager: living scenes, their switching, restart, reconnect start, broadcast and overlays.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneTypes.h"
#include "core/VantorDataType.h"
#include "core/cLifeToken.h"
#include "core/cSingleton.h"
#include "host/engine/Node.h"
#include "host/engine/Ref.h"
#include "net/cPingMessage.h"

namespace gfx {
class Image;
class Scene;
}  // namespace gfx

struct cJSON;
class cCubeMessage;
class cSceneBase;
class cUiPopupLayer;
class PatchManager;

/// One store purchase as the Java side reports it.
struct stIAPInfo {
    std::string orderID;         ///< "orderID"
    std::string productID;       ///< "productID"
    int64_t transactionID = 0;   ///< "transactionID", 0 when absent
    std::string purchaseData;    ///< "purchaseData"
    std::string signature;       ///< "signature"
};

/// The process-wide registry and switcher of the game's scenes (cSingleton<cSceneManager>).
///
/// Every scene is an engine scene created once by its class's `scene()` and holding its
/// cSceneBase layer as child tag 6; the registry keeps one reference per scene until the
/// scene is removed (restart) or `Exit` runs. A scene change only switches which living
/// scene the engine shows, so every scene also receives every broadcast message
/// (`RecvPacketProcess`). Owned by the application object, which purges it at its end.
///
/// What always holds:
/// - A registered id keeps its scene: inserting under a used id changes nothing.
/// - `m_changeSceneRegValue` is -1 except between an accepted `ChangeScene` and the start of
///   its `_ChangeScene` (which may be 0.01 s later while a tutorial runs).
/// - The reserved change id is cleared when its scene becomes current or a forced change starts.
/// - `m_keyBackDisableCount` never goes below 0.
///
/// --- Points of attention ---
/// - Main thread only. Delayed work (tutorial-safe changes, reconnect start, reserved changes,
///   indicator time-outs) runs as engine actions on the current scene: it ends with that scene.
/// - `ChangeScene` is the one public change; `_ChangeScene` runs only from it.
/// - A change that fails a check after the "BeginChangeScene" hook ends silently: no later hook runs.
/// - Ids 100 (heartbeat) and 101 (ping answer) never reach scripts, the global state or scenes.
/// - The text handed to the Lua receive hooks stops at the message's first zero byte; every
///   other receiver gets the whole message and its full length.
class cSceneManager : public gfx::Ref, public cSingleton<cSceneManager> {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    /// Child tags the scene manager puts on the current scene's layer.
    static constexpr int kTagBuildInfo = 2;           ///< build information box
    static constexpr int kTagSceneLayer = 6;          ///< the cSceneBase of an engine scene
    static constexpr int kTagTopNavigationBar = 8;    ///< top navigation bar of a scene layer
    static constexpr int kTagWaitingIndicator = 23;   ///< waiting indicator
    static constexpr int kTagKeyBackNotice = 30;      ///< "network is busy" notice
    static constexpr int kTagReconnectIndicator = 35; ///< reconnect indicator
    static constexpr int kTagPingBox = 699;           ///< ping box
    static constexpr int kTagPingLabel = 100;         ///< text label of the ping box
    static constexpr int kZOrderIndicator = 1073741824;  ///< indicators and notices
    static constexpr int kZOrderBuildInfo = 1000001;     ///< build information box
    static constexpr int kZOrderPingBox = 1000002;       ///< ping box
    static constexpr int kHeartbeatId = 100;          ///< heartbeat message id
    static constexpr int kPingAnswerId = 101;         ///< ping answer message id
    static constexpr const char* kLuaMainFile = "luaMain.lua";  ///< file of the eight hooks

    cSceneManager();
    ~cSceneManager() override;
    cSceneManager(const cSceneManager&) = delete;
    cSceneManager& operator=(const cSceneManager&) = delete;

    // --- accessors (virtual, in this order) ---
    virtual SCENE getReserveChangeSceneID();
    virtual void setReserveChangeSceneID(SCENE id);
    virtual bool getEasyGameLoading();
    virtual void setEasyGameLoading(bool on);
    virtual bool getIsOnResume();
    virtual void setIsOnResume(bool on);
    virtual bool getIsSceneTransition();
    virtual void setIsSceneTransition(bool on);

    // --- registry ---
    /// Once at launch: data storage, intro, patch and reconnect scenes, ping callback, restart scene.
    void Init();
    /// The registered engine scene or null; `makeCurrent` makes its layer current and starts it.
    gfx::Scene* GetScene(SCENE id, bool makeCurrent);
    /// The scene's layer (child tag 6) or null.
    cSceneBase* GetSceneBase(SCENE id);
    cSceneBase* getCurScene();
    SCENE getCurSceneID();
    SCENE getPrevSceneID();
    void setPrevSceneID(SCENE id);
    /// Previous = current, current = id; clears the reservation when it names id.
    void setCurSceneID(SCENE id);
    /// Nothing when already current; otherwise stores it and picks the texture retain mode.
    void setCurScene(cSceneBase* layer);

    // --- scene change ---
    /// The public scene change (checks, tutorial-safe delay, room leaving, slide follow-up).
    void ChangeScene(SCENE target, bool force = false);
    /// The second half of ChangeScene: hooks, clean-ups and the switch itself.
    void _ChangeScene(SCENE target, bool force);
    /// Hands a registered scene to the engine, through the slide transition where it applies.
    void TransitionReplaceScene(SCENE id, gfx::Image* image);
    void ReserveChangeScene(SCENE id, float delay);
    void ReserveChangeScene(float delay);
    void ReserveChangeSceneNoneParameter();
    /// True (and the change reserved) when the current scene shows the reconnect indicator.
    bool CheckReserveChangeScene(SCENE target);
    /// True for 1, 2, 3, 35, 36; otherwise true when the master or the game socket is connected.
    bool CheckNetworkScoket(SCENE target);
    /// False when a pending link action (id 0 or 15) changed the scene itself or refuses the change.
    bool CheckRunParamChangeScene(SCENE target);
    /// Closes an out-of-game tutorial script in use and releases the tutorial overlay.
    void checkgarbageTutorial();

    // --- scene set, restart, reconnect, exit ---
    /// Removes ids 3..33 (keeping 10 when keep is 10) and creates every later scene.
    void RestoreScene(SCENE keep);
    void RestartApp();
    void _RestartApp();
    void _RemoveScenesByRestart();
    void _RemoveScene(int id);
    void _InsertScene(SCENE id, gfx::Scene* scene);
    void _InitScene();
    void startReconnect();
    /// Releases everything and ends the process with status 0; does not return.
    [[noreturn]] void Exit();

    // --- Back key ---
    void setKeyBackEnabled(bool enabled);
    /// False during a scene transition; otherwise true exactly when no block is outstanding.
    bool GetKeyBackEnable();

    // --- current scene services ---
    void PauseScene();
    void ResumeScene();
    cUiPopupLayer* getCurScenePopupLayer();
    cUiPopupLayer* getCurSceneSystemPopupLayer();
    void updateCurrentScene(eVantorDataType kind, void* data);
    /// updateCurrentScene(37, null): the function switches changed.
    void UpdateMailBtn();
    void UpdateOption();
    bool isMatchModeScene();
    int getCurSceneState();
    void HideKeyboard();
    /// Stops the action tagged 10010 on the node; the seconds are not used.
    void ignoreTouchWithTime(gfx::Node* node, float seconds);
    void refreshCurSceneTouchDispatcher();
    /// Rebuilds the render-texture fonts of every registered scene.
    void RestoreResource();
    /// Drops the render texture of every styled text node in the tree (made again at its next draw).
    void RecursiveQ7FontExRestore(gfx::Node* node);
    /// Removes the render texture of every styled text node in the tree.
    void RecursiveQ7FontExRemove(gfx::Node* node);

    // --- broadcast, indicators and overlays ---
    /// One received message (16-byte header and body), its id and its total length.
    void RecvPacketProcess(char* message, int id, int length);
    void BuildIndicator(bool show);
    void removeBuildIndicator(cSceneBase* scene);
    void SetShowReconnectIndicator();
    void _BuildShowReconnectIndicator(float reconnectCheckDelay, float restartDelay);
    bool SetHideReconnectIndicator(float delay, bool reconnected);
    void _BuildHideReconnectIndicator(float delay, bool reconnected);
    void ShowKeyBackNotice();
    void CloseKeyBackNotice();
    void DisplayPing(bool on);
    void onChangePingValue(int milliseconds);
    void AddBuildInfo();
    void StartSceneMessage();

    cCubeMessage* getCubueMessageClass() { return m_pCubeMessage.get(); }
    cPingMessage* getPingMessage() { return &m_pingMessage; }

    // --- cross-scene services ---
    /// A store result: not JSON ends in the failure path (code -1, not told to the server; the purchase stays
    /// with the store); otherwise the text is kept (the attribution log) and the purchase sent for verification.
    void ParsePurchases(const std::string& json);
    /// The purchase of the store's JSON object ("orderID", "productID", "transactionID" as a 64-bit number or
    /// 0, "purchaseData", "signature"; missing texts empty).
    void ParsePurchasesJson(cJSON* object, stIAPInfo* info);
    /// Message 10013 for the purchase; without one the failure path (code -1, told to the server).
    void SendPurchases(stIAPInfo* info);
    /// Hides the indicator, shows the failure popup with the code, tells the server when asked (the verify
    /// key) and resets the purchase state (item -1, product "", verify key -1, present -1).
    void PurchasesError(int code, bool notify);
    /// Every element of the "purchase" array goes to the attribution log and is sent as message 10014.
    void ParseRemainTransactions(const std::string& json);
    void SendRemainTranaction(const std::vector<stIAPInfo*>& list);
    /// Shows the purchase result popup of the purchased item, or hides it (tag 508 of the system popup layer).
    void BuildIAPBuySuccess(bool show);
    /// Removes child 24 of the current scene, then opens the currency shop: 2 tab 8 (with flag), 4 tab 6,
    /// 5 tab 7; any other position nothing.
    void BuildGotoShop(int position, bool flag);
    /// Shows the pending room invitation (popup layer, tag 16) when the inviter is known, else refuses it
    /// (answer 3); an inviter who sits in the player's room drops it.
    void BuildFriendInvite(bool flag);
    /// After a scene change: answers the pending invitation automatically (0 in a room, 1 in the game, 2 while
    /// loading, 1 in an out-game tutorial, 7 for a locked channel) or shows it.
    void CheckFriendInviteResponse();
    /// The invitation that could not be taken: a rolling notice in the game scene, else the failed popup.
    void BuildSomeOneFriendInvite(bool flag, int value);
    /// Observes the game of a uid from the observe list, a messenger friend, a bookmark or a clan member:
    /// more than 3 observers "mg14075", no game "mg14089"; else the room keeps it and 15085 goes out (in the
    /// game's channel) or first 9004.
    void EnterObserveGame(int64_t uid, eOBSERVE_SEARCH_TYPE source);
    /// Starts an in-game tutorial (kind 1): scene option 37, then after 0.01 s (action 10012) or after the map
    /// download question (popup 698) `_startIngameTutorial`; false without a scene or for another tutorial.
    bool GotoIngameTutorial(int tutorialId);
    /// Takes scene option 37; with ok and three integers the room's map kind and seed type, scene option 10
    /// and the change to scene 9; otherwise both tutorial script modes off.
    void _startIngameTutorial(bool ok);
    /// Installs a listed content pack: the callbacks go to the download list, a new installer reads the pack's
    /// information, polled every 0.2 s; false for a pack not listed or already installed.
    bool InstallContentsReq(const char* name, std::function<void(int)> onDone, std::function<void(int)> onProgress,
                            bool autoInstall);
    /// Starts the installer, polled every 0.2 s; false without one.
    bool StartInstallContents();
    /// -1 when the pack is not in the content list, else 1 when its installed version (resource type 3) is
    /// non-zero, 0 when not installed.
    int isInstalledContents(const char* name);
    bool isInstallingNow();
    void stopInstallContents();
    /// The information poll: state 2 with a size starts (automatic) or asks (install popup).
    void updateInstallReq(float dt);
    /// The progress poll: 16 ends after 0.2 s (action 10008) with success, 128 stopped, others fail.
    void updateInstallState(float dt);
    /// Message box "mg1306" / "mg1305", then the failed end.
    void installError();
    /// Deletes the installer and reports 0 (node given) or -1 to the download list.
    void endInstall(gfx::Node* node);
    /// Replaces the node's callback or appends the pair (the list retains the node).
    void insertChangeMyInfoCallback(gfx::Node* node, std::function<void()> callback);
    void removeChangeMyInfoCallback(gfx::Node* node);
    /// Runs the callbacks of living nodes in order; then drops the entries whose node only the
    /// list still holds (the node was released everywhere else).
    void runMyInfoCallbackFunc();
    /// Empties the list and resets the exchange system's chest reward marker.
    void clearSceneCallBackFunctionList();
    size_t getMyInfoCallbackCount() const { return m_myInfoCallbacks.size(); }
    /// "uid" and "pic_square" of a picture JSON to the room scene while it is shown.
    void ParseUserPicture(const std::string& json);
    void UpdateUserPicture(const std::string& uid, const std::string& picture);

    /// Test hook: the ids of the registry in ascending order.
    std::vector<int> getRegisteredSceneIDs() const;
    /// Test hook: the engine scene handed over last by TransitionReplaceScene (not retained).
    gfx::Scene* getLastReplacedScene() const { return m_pLastReplacedScene; }

    // --- fields the scripts reach by name ---
    int32_t m_keyBackDisableCount = 0;   ///< outstanding Back-key blocks, never below 0
    cSceneBase* m_pCurScene = nullptr;   ///< layer of the current scene, not owned
    bool m_displayPing = false;          ///< the ping box is wanted
    SCENE m_changeSceneRegValue = static_cast<SCENE>(-1);  ///< accepted change not yet begun; -1 none
    int32_t m_debuginfo[2] = {-1, -1};   ///< content versions of the build info; -1 not read yet
    PatchManager* m_pPatchManager = nullptr;  ///< content installer, owned; null when idle

private:
    /// One my-info callback: the node (retained by the list; alive while anything else holds it) and its call.
    struct MyInfoCallback {
        gfx::RefPtr<gfx::Node> node;     ///< the node the callback belongs to
        std::function<void()> callback;  ///< called without arguments
    };

    /// Deletes the content installer and stops its polls (nothing without one).
    void deleteInstaller();
    /// Runs `call` on the current scene's layer after `delay` seconds (engine actions).
    void runDelayedOnCurScene(float delay, std::function<void()> call, int tag = -1);
    /// Scenes 9 and 10 when the global state does not keep the login and story mode is off.
    static bool isDisconnectBackToLobbyScene(SCENE id);
    /// The "luaMain.lua" hook with the scene id at entry and the target.
    void callSceneHook(const char* hook, int entryId, int target);
    /// Hands a broadcast message to the cube message handler.
    void feedCubeMessage(char* message, int id, int length);

    std::map<int32_t, gfx::Scene*>* m_pSceneMap;  ///< owned registry; each scene retained once; null after Exit
    SCENE m_curSceneID = SCENE_NONE;              ///< id of the scene last switched to
    SCENE m_prevSceneID = SCENE_NONE;             ///< id current before the last switch
    SCENE m_reserveChangeSceneID = SCENE_NONE;    ///< reserved change, 0 = none
    bool m_easyGameLoading = false;               ///< script flag, not acted on here
    bool m_isOnResume = false;                    ///< the application runs its foreground handling
    bool m_isSceneTransition = false;             ///< a slide transition runs
    std::vector<MyInfoCallback> m_myInfoCallbacks;  ///< my-info callbacks, one per node, in insertion order
    std::unique_ptr<cCubeMessage> m_pCubeMessage;  ///< receives every broadcast message; owned, never null
    cPingMessage m_pingMessage;                   ///< round-trip meter
    gfx::Scene* m_pLastReplacedScene = nullptr;   ///< scene handed to the engine last (not retained)
};
