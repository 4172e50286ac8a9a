// @file The matching and loading scene: matching slots, computer-player wait, content pack, preload, loading done.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "core/SceneFactory.h"
#include "core/cInGameLoadData.h"
#include "core/cSceneBase.h"
#include "host/engine/Ref.h"

class CCQ7UILayer;
struct LoadingImageInfo;

/// Scene SCENE_INGAMELOADING (the matching and loading scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// In a room it shows the matching slots, asks for computer players when the wait runs out and turns into the
/// loading screen when matching ends; it installs the map's content pack, preloads the board files on the
/// worker (`cInGameLoadData`) and sends loading complete once both matching and preloading are over. Story
/// mode, observers and clients outside a room get a screen with a tip instead.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
/// - Main thread only; the worker's state is polled by the 1 s loading tick.
/// - The room protocol calls `didEndMatch`, `updateUserInfoByPNum`, `updateLoadingUi`,
///   `CheckStartTogetherMember`, `resetAiWaitTime` and `setCancelBTNState` while the scene is shown.
class cInGameLoadingScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cInGameLoadingScene, SCENE_INGAMELOADING);
    ~cInGameLoadingScene() override;

    bool init() override;
    void StartScene() override;
    void EndScene() override;
    void ReconnectBeforeProcess() override;
    void ReconnectAfterProcess() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    /// True (the restart waits for the end of loading) while the preload worker still loads.
    bool reserveRestartApp() override;
    bool getMatchedReconnect() const { return m_matchedReconnect; }
    void setMatchedReconnect(bool matched) { m_matchedReconnect = matched; }
    /// Sends loading complete (15044), once per visit.
    void gameLoadingComplete();

    // --- called by the room protocol ---
    void didEndMatch();
    void updateUserInfoByPNum(int seat, bool entered);
    void updateLoadingUi();
    void CheckStartTogetherMember();
    void resetAiWaitTime();
    void setCancelBTNState(bool enabled, bool shown);

    // --- steps (public for the room protocol and the tests) ---
    void onDownloadContentComplete(int failed);
    void startSchedule();
    void stopSchedule();
    void matching(float dt);
    void loading(float dt);
    void updateFastStartLogic(float dt);
    void resetFastStartTimer();
    bool isEnableAIStartSeed(int seed);
    void SetRequestAIMatch();
    void onCommand(gfx::Node* sender, void* data);
    /// The slot of a seat; -1 when it has none (and may not get one).
    int GetSlotNumber(int seat, bool giveNew);
    void setUserSlot(int slot, int seat, bool animate);
    void setUserGauge(int slot, int seat, bool shown, bool animate);
    void setLoadingUi();
    void showLoadingGuage(bool shown);

    /// The weighted pick of the story loading animation: the index into `rows` or -1 (draw in 0..sum-1 given).
    static int pickLoadingImage(const LoadingImageInfo* rows, const int* weights, int count, int64_t draw);

    // --- state, for the tests ---
    cInGameLoadData* getPreload() const { return m_preload.get(); }
    int getSlotSeat(int slot) const { return slot >= 0 && slot < 4 ? m_slotSeats[slot] : -1; }
    int getUiTag() const { return m_uiTag; }
    bool getFullAtStart() const { return m_fullAtStart; }
    bool getAiRequested() const { return m_aiRequested; }
    float getElapsed() const { return m_elapsed; }
    float getAiWaitLimit() const { return m_aiWaitLimit; }
    float getFastStartTimer() const { return m_fastStartTimer; }
    const std::string& getTip() const { return m_tip; }
    const std::string& getStoryLoadingFile() const { return m_storyFile; }
    const std::string& getStoryLoadingScene() const { return m_storyScene; }
    const std::set<int64_t>& getStartTogether() const { return m_startTogether; }
    CCQ7UILayer* getMatchingUi() const;
    CCQ7UILayer* getLoadingUi() const;

    static constexpr int kTagMatchingUi = 272;
    static constexpr int kTagLoadingUi = 273;
    static constexpr int kTagReconnectUi = 274;
    static constexpr int kTagStoryUi = 275;
    static constexpr int kTagSlotContent = 277;
    static constexpr int kTagSlotAnimation = 280;
    static constexpr int kTagAiRequestAction = 10019;

protected:
    cInGameLoadingScene() = default;

private:
    void makeBackground();
    void buildMatchingUi();
    void buildLoadingUi();
    void setMatchingUi();
    void setMatchingUiTip();
    void setMatchingUiGauge();
    void updateTip(int tag);
    void setUserEmptyUI(int slot);
    void setUserLoadingUi(int slot, int seat);
    void setUserCoverUI(int slot);
    gfx::Node* slotLayer(int slot) const;
    void installFailAction();
    void installFailActionNode(gfx::Node* box);
    void endCommon();
    void runAfter(float delay, int tag, std::function<void()> fn);
    int maxUsers() const;

    gfx::RefPtr<cInGameLoadData> m_preload;  ///< the preload of this visit, or null
    bool m_savedLazy = false;       ///< the lazy texture mode before loading
    bool m_aiRequested = false;     ///< the computer-player request (or the leave) went out
    bool m_loadingCompleteSent = false;  ///< loading complete went out in this visit
    float m_elapsed = 0.0f;         ///< seconds of matching counted by the tick
    float m_aiWaitLimit = 0.0f;     ///< elapsed time of the computer-player request, 0 = never
    float m_fastStartTimer = 0.0f;  ///< seconds before the master asks early, 0 = off
    float m_storyRemaining = 0.0f;  ///< seconds the story screen stays at least
    int m_uiTag = kTagMatchingUi;   ///< 272 matching, 274 reconnect, 275 story
    std::string m_storyFile;        ///< story loading animation file
    std::string m_storyScene;       ///< and its multi-scene
    std::string m_tip;              ///< the tip of this visit
    int m_slotSeats[4] = {-1, -1, -1, -1};  ///< client seat per slot, -1 empty
    bool m_fullAtStart = false;     ///< the room was complete at the start (or matching ended)
    std::set<int64_t> m_startTogether;  ///< uids that entered matching with the local player
    bool m_gaugeFinished[4] = {};   ///< the slot's loading gauge ran to its end
    bool m_matchedReconnect = false;  ///< ignore the reconnect-after step
};
