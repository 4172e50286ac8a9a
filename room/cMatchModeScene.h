// @file The match-mode scene: the single-player channel card, the roll of multiplayer channels and their messages.
#pragma once

#include <cstdint>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"
#include "room/RoomCodes.h"

class CCQ7AnimationUILayerEx;
class CCQ7ScrollLayer;
class cChannelSelectLayer;
class cSeedUILayer;

/// Scene SCENE_MATCHMODE (6): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// The player picks a channel (seed type): the single-player card (seed 3) in "<layer>single" and a roll of
/// the multiplayer channels the rules tables enable (candidate order 0, 6, 1, 2), one card in the centre with
/// its neighbours, moved by the arrows or a swipe. The centred channel's seed type is kept in the settings
/// under "SaveSeedNum" (the roll finds its index again; an unknown value opens on the first card).
///
/// Points of attention:
/// - `StartScene` rebuilds everything; `EndScene` removes the children tagged `tagMatchMode` to
///   `tagMatchMode_SelectModePopup`.
/// - While a roll layer plays the arrows are disabled and the cards ignore taps (`IsMultiSeedSelectEnable`).
/// - Every received message is offered whether the scene is shown or not (19014, 18006, 25085).
/// - Main thread only.
class cMatchModeScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cMatchModeScene, SCENE_MATCHMODE);

    static constexpr const char* kFile = "spr/ChannalSelect.q7spr";
    static constexpr const char* kSaveSeedKey = "SaveSeedNum";
    static constexpr int kSingleSeed = 3;
    static constexpr int kBounceTag = 100;
    static constexpr int kTicketsRefresh = 48;  ///< refresh kind of the ticket counts
    /// Candidate order of the multiplayer roll.
    static constexpr int MultiSeedType[4] = {0, 6, 1, 2};

    /// An in-game tutorial reserved by other scenes to start when this scene starts; -1 for none.
    static int s_iReserveDotoInGameTutorial;

    // --- scene hooks ---
    void StartScene() override;
    void EndScene() override;
    void OnReceive(char* message, int id, int length) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void onEnterTransitionDidFinish() override;
    void refresh(eVantorDataType kind, void* data) override;
    int onscriptCommandMessage(const char* command, int value, int unused) override;

    // --- building ---
    void buildMainUi();
    void buildSeedLayer();
    cChannelSelectLayer* getMainUi();
    CCQ7ScrollLayer* getScrollLayer();
    void setScrollPos(float position);
    float getScrollPos();
    void setSeedListScrollLock(bool lock);
    void showBannerGuideIfNeed();

    // --- the roll ---
    /// The seed list from the rules tables of the current mode, in candidate order.
    static std::vector<int> enabledMultiSeeds();
    /// A card for the seed at `index` (wrapping only with three or more seeds) in the slot layer; null when
    /// none is made.
    cSeedUILayer* AddSeedUI(gfx::Node* layer, int index, bool effects);
    void SetMultiSeedUI(int index, int direction);
    void ExcuteMultiSeedLeftMove();
    void ExcuteMultiSeedRightMove();
    /// The jump of the centre node (height 21, two jumps, 0.55 s, action tag 100), not restarted while it runs.
    void BounceMultiSeedLayer(bool left);
    bool IsValidMultiSeedIndex(int index) const;
    /// False while either roll layer plays.
    bool IsMultiSeedSelectEnable();
    CCQ7AnimationUILayerEx* GetMultiSeedRollLeft();
    CCQ7AnimationUILayerEx* GetMultiSeedRollRight();
    void SetEnableArrBtn(bool enable);
    void SetVisibleArrBtn();
    /// End of a roll animation: arrows on again and the centred seed type saved.
    void endRoll(gfx::Node* node);
    /// The ticket counts of the roll's cards.
    void setScrollTicketCount();

    /// Stores the seed type under "SaveSeedNum" and flushes.
    static void SaveSeedNum(int seedType);
    /// The stored seed type, 0 without one.
    static int GetSeedNum();

    void OnCommand(gfx::Node* node, void* command);

    // --- state read by the tests ---
    const std::vector<int>& getSeedList() const { return m_seedList; }
    int getCenterIndex() const { return m_centerIndex; }
    gfx::Node* getCenterNode() const { return m_centerNode; }
    cSeedUILayer* getSingleSeed() const { return m_singleSeed; }
    bool areArrowsEnabled() const { return m_arrowsEnabled; }
    /// The card in a slot ("<_layer>left", "<_layer>center", "<_layer>right") of the shown roll layer.
    cSeedUILayer* cardInSlot(const char* slot);

protected:
    cMatchModeScene() = default;

private:
    bool isCurrent();
    CCQ7AnimationUILayerEx* rollLayer(int tag);
    void fillSlot(CCQ7AnimationUILayerEx* roll, const char* slot, const char* background, int index, bool centre);
    void handleTutorialList(char* message, int length, bool success);

    float m_savedScrollPos = 0.0f;     ///< "<scroll>scroll" position kept between visits
    int m_centerIndex = 0;             ///< index of the centred seed in the list
    std::vector<int> m_seedList;       ///< multiplayer seeds in roll order
    cSeedUILayer* m_singleSeed = nullptr;  ///< the seed-3 card (not owned)
    gfx::Node* m_centerNode = nullptr;     ///< the centre card, or the bouncing centre layer (not owned)
    bool m_arrowsEnabled = true;       ///< the arrow buttons take commands
};
