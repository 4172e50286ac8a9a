// @file The start-up and patch scene: configuration, storage, SDK, terms, patches, server state, sign-in, world.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"
#include "host/engine/Scheduler.h"
#include "platform/cKZUIView.h"

class cJSONScriptLoader;
class cJSONObject;
class PatchManager;
namespace gfx {
class Node;
}

/// Scene SCENE_PATCH: walks a cold start to the login scene through one state machine of 35 states.
///
/// Every change of state goes through `updateState`, which runs the new state's entry action at once; a
/// state that waits schedules a poll (0.01 s, the patch download 0.02 s) that unschedules itself when its
/// outcome is known. States 20 and above (except 25, 26 and 29) show the disconnect box with the code
/// state x 100 + 10.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - A call of `updateState` with the current state does nothing.
/// - The SDK answers reach the scene through the SDK facades: the session state and the profile are polled
///   (`cVelmoraS::createState`, `loginUUID`), the terms views' answers arrive as `cTermsOfServiceListener`
///   calls from `cKZUIView::onResult`, and `callbackOSSocial` and `callbackJPAcount` end their waits; each
///   ignores calls outside the state that expects it.
/// - Patched data (search paths, string table, scripts) is taken up only after the whole patch installed
///   (manager state 16); a failed or refused patch keeps what was loaded.
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
class cPatchScene : public cSceneBase, public cTermsOfServiceListener {
public:
    ORVITH_SCENE_FACTORIES(cPatchScene, SCENE_PATCH);

    enum eState {
        STATE_IDLE = 0,
        STATE_LOAD_GAME_CONFIG = 1,
        STATE_CHECK_DATA_STORAGE = 2,
        STATE_SDK_INIT = 3,
        STATE_TITLE = 4,
        STATE_TERMS = 5,
        STATE_TERMS_COPPA = 6,
        STATE_LOAD_PATCH_INFO = 7,
        STATE_REQ_PATCH_DOWNLOAD = 8,
        STATE_DOWNLOAD = 9,
        STATE_LOAD_SERVER_STATE = 10,
        STATE_SIGN_IN = 11,
        STATE_OS_SOCIAL_CONNECT = 12,
        STATE_OS_SOCIAL_WAIT = 13,
        STATE_SET_SERVER_CODE = 14,
        STATE_LOAD_SERVER_CONFIG = 15,
        STATE_CHANGE_NEXT_SCENE = 16,
        STATE_MAINTENANCE = 17,
        STATE_NEW_VERSION = 18,
        STATE_NO_NETWORK = 19,
        STATE_ERR_GAME_CONFIG = 20,
        STATE_ERR_PATCH_INFO = 21,
        STATE_ERR_SERVER_STATE = 22,
        STATE_ERR_SERVER_CONFIG = 23,
        STATE_ERR_DOWNLOAD = 24,
        STATE_TERMS_CLOSED = 25,
        STATE_TERMS_COPPA_CLOSED = 26,
        STATE_ERR_SDK_INIT = 27,
        STATE_ERR_SIGN_IN_TIMEOUT = 28,
        STATE_OS_SOCIAL_TIMEOUT = 29,
        STATE_ERR_WORLD_WEB2 = 30,
        STATE_ERR_WORLD_WEB3 = 31,
        STATE_ERR_WORLD_WEB = 32,
        STATE_ERR_NO_SERVER = 33,
        STATE_ERR_INTERNAL = 34,
        STATE_ERR_DATA_STORAGE = 35,  ///< the storage check answered a value outside 0..3
    };

    /// Answers of the OS social connection (`callbackOSSocial`).
    enum eOSSocialCallback {
        OSSOCIAL_DONE = 0,     ///< go on with the world request
        OSSOCIAL_WAIT = 1,     ///< connected, more to come (state 13)
        OSSOCIAL_SIGN_IN = 2,  ///< sign in again with the player id cleared
    };

    /// Child tags.
    static constexpr int kTagLogoPublisher = 298;
    static constexpr int kTagLogoLicensor = 299;
    static constexpr int kTagCopyright = 300;
    static constexpr int kTagVersion = 301;
    static constexpr int kTagTitle = 302;
    static constexpr int kTagConnecting = 303;
    static constexpr int kTagLoading = 304;
    static constexpr int kTagLoadingBar = 305;
    static constexpr int kTagResourceCopyPopup = 307;
    static constexpr int kTagStorageQuestion = 498;
    /// Seconds the sign-in and the OS social connection may take.
    static constexpr float kWaitSeconds = 30.0f;
    /// Poll intervals.
    static constexpr float kPollInterval = 0.01f;
    static constexpr float kDownloadPollInterval = 0.02f;
    /// Seconds after a finished download before `endPatch`.
    static constexpr float kEndPatchDelay = 0.2f;
    /// "auto" maintenance lasts this many seconds past its announced end.
    static constexpr int64_t kMaintenanceGraceSeconds = 29;

    // --- maintenance data of the server-state document ---
    static std::string s_strMaintainanceType;
    static int64_t s_i64MaintainanceEndTime;
    static std::vector<int> s_vecMaintainanceRewardItem;

    // --- overridden scene operations ---
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void StartScene() override;
    void EndScene() override;
    void ChangeBGM() override;

    bool getSceneRestore() const { return m_sceneRestore; }
    void setSceneRestore(bool restore) { m_sceneRestore = restore; }

    // --- the state machine ---
    /// The only change of state: nothing for the current state, else store it and run its entry action.
    void updateState(eState state);
    eState getState() const { return m_state; }
    /// After the enter transition: state 1 with a network, else state 19.
    void _DidFinishScene();

    /// The size text of a byte count (see the source for its digits and units).
    static std::string getFileSizeString(long long bytes);

    void showConnectingUi(bool visible, const char* key);
    void showPrecentUi(bool visible);
    void updatePrecent(float ratio, int index, int count, unsigned done, unsigned total);

    // --- answers ---
    /// The patch download prompt: yes downloads (state 9), no returns to the intro.
    void startDownloadByAllow(bool allow);
    /// End of the storage step: data-storage information saved, the content-delivery folder becomes the
    /// writable root, then state 3.
    void EndResourceCopy();
    /// The storage move failed: the old storage stays in use, the player is told, then `EndResourceCopy`.
    void FailResourceCopy();
    /// Sets the terms-opened (coppa false) or the under-13-terms-opened flag.
    void onTermsOfServiceViewOpened(bool coppa) override;
    void callbackTermsOfService(bool closed) override;
    void callbackTermsOfServiceCoppa(int answer) override;
    bool getTermsOpened() const { return m_termsOpened; }
    bool getTermsCoppaOpened() const { return m_termsCoppaOpened; }
    void callbackOSSocial(eOSSocialCallback answer);
    /// States 12 and 13 wait for the OS social channel.
    bool checkOSSocialConnectState() const;
    void callbackJPAcount();
    /// The scene manager's restart: true refuses it (states 5, 6) or defers it (state 9).
    bool reserveRestartApp() override;
    bool getRestartReserved() const { return m_restartReserved; }
    bool getCompulsoryUpdate() const { return m_compulsoryUpdate; }
    void setCompulsoryUpdate(bool on) { m_compulsoryUpdate = on; }
    int getStorageCheckResult() const { return m_storageCheckResult; }
    float getWaitTimer() const { return m_waitTimer; }
    PatchManager* getPatchManager() const { return m_patchManager; }
    cJSONScriptLoader* getLoader() const { return m_loader; }
    /// What the connecting text, the percentage and the bar show (kept also without their layers).
    bool isConnectingVisible() const { return m_connectingVisible; }
    const std::string& getConnectingText() const { return m_connectingText; }
    bool isPercentVisible() const { return m_percentVisible; }
    const std::string& getPercentText() const { return m_percentText; }
    float getBarRatio() const { return m_barRatio; }
    /// The downloaded patch was taken up (search paths, string table, configuration; scripts at the end).
    bool getPatchApplied() const { return m_patchApplied; }

    // --- storage step ---
    void onCheckDataStorage();
    void OnAcceptMoveFileCommand(gfx::Node* node, void* command);
    void optimizeDataStorageInfo(bool move);

    // --- polls (scheduled member callbacks) ---
    void updateLoadGameConfig(float dt);
    void updateVelmoraSInit(float dt);
    void updateLoadPatchInfo(float dt);
    void updateDownloadCDN(float dt);
    void updateLoadServerState(float dt);
    void updateVelmoraSSignIn(float dt);
    void updateOSSocialConnect(float dt);
    void updateSetServerCode(float dt);
    void updateLoadServerConfig(float dt);
    void endTitle(gfx::Node* sender);
    void endPatch(gfx::Node* sender);

protected:
    cPatchScene() = default;
    ~cPatchScene() override;

private:
    enum eLoaderDocument { LOADER_NONE, LOADER_GAME_CONFIG, LOADER_SERVER_STATE, LOADER_SERVER_CONFIG };
    enum eLoaderPoll { POLL_WAIT, POLL_LOADED, POLL_FAILED, POLL_GONE };

    void onLoadGameConfig();
    void onVelmoraSInit();
    void onActiveTitle();
    void onShowTermsOfService();
    void onShowTermsOfServiceCoppa();
    void onLoadPatchInfo();
    void onReqPathDownload();
    void onDownloadCDN();
    void onLoadServerState();
    void onVelmoraSSignIn();
    void onOSSocialConnect();
    void onSetServerCode();
    void onLoadServerConfig();
    void onChangeNextScene();
    void onServerMaintainance();
    void showDisconnect(int kind, int code);
    /// The SDK was opened (state 3 succeeded).
    void onSdkOpened();
    /// The patch list loaded (manager state 2).
    void patchDecision();
    /// Nothing to patch (manager state 32): the bar runs to its end, then `endPatch`.
    void finishWithoutPatch();
    /// The server-state document loaded: maintenance (17) or open (11).
    void serverStateDecision();
    /// Sign-in done: push set-up and the first-run step.
    void signInDone();
    /// Makes a fresh loader in m_loader and starts it; false (state 34) when none could be made.
    bool startLoader(const std::string& url, eLoaderDocument document);
    /// The loader's outcome for a poll (unscheduled unless still waiting).
    eLoaderPoll pollLoader(gfx::SEL_SCHEDULE poll);
    /// The world request; not started while another web request is busy.
    void startWorldRequest();
    float gaugeWidth();
    void releaseLoader();
    void deletePatchManager();
    void buildChildren();
    gfx::Node* loadingBar();
    gfx::Node* gaugeEffect();

    bool m_sceneRestore = true;            ///< every other scene must be (re)created
    bool m_compulsoryUpdate = false;       ///< the build is older than the compulsory version
    bool m_restartReserved = false;        ///< a restart asked for during the download
    int32_t m_storageCheckResult = 0;      ///< the storage check's answer
    eState m_state = STATE_IDLE;           ///< current state
    bool m_termsOpened = false;            ///< the terms view was shown
    bool m_termsCoppaOpened = false;       ///< the under-13 terms view was shown
    float m_waitTimer = 0.0f;              ///< seconds of the sign-in or OS social wait
    cJSONScriptLoader* m_loader = nullptr; ///< retained; the document of the current step
    PatchManager* m_patchManager = nullptr;  ///< owned
    eLoaderDocument m_loaderDocument = LOADER_NONE;  ///< what the loader holds
    bool m_restarting = false;             ///< the reserved restart runs: no longer refused
    bool m_patchApplied = false;           ///< endPatch took the downloaded data up
    bool m_worldRequestStarted = false;    ///< the world request was accepted
    bool m_connectingVisible = false;      ///< the connecting text is shown
    std::string m_connectingText;          ///< its text
    bool m_percentVisible = false;         ///< the percentage is shown
    std::string m_percentText;             ///< what "<_text>Percent" shows
    float m_barRatio = 0.0f;               ///< the bar's ratio
    float m_gaugeBaseX = 0.0f;             ///< the gauge effect's place at ratio 0
};
