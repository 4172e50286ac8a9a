// @file The collection book view: tabs, title, level badge, arrows and news marks, the box, its slots and panel,
// paging by arrows and swipes.
#pragma once

#include <cstdint>
#include <string>

#include "progress/cCollectionObserver.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

class cCollectionAchievementScene;
class cCollectionBoxItem;

/// The book view of the collections scene ("spr/achievements.q7spr" "achievements_main"): one collection group
/// as a page, with the box of the current type, its six slots, the title, the level badge, the reward or buff
/// panel, two tabs and arrows.
///
/// Made by `create_func<cCollectionAchievementMain>::create(scene)` in the scene's `StartScene`; owned by the scene.
///
/// Points of attention:
/// - `updateUIMain` empties the scene's observer list and registers the book view, the box, the slots and the
///   panel again, in that order.
/// - A swipe must move more than 32 points; one pending page turn (action tag 101010) or the 0.7 s command delay
///   absorbs a second one.
/// - Commands and swipes are ignored while the command delay 10009 runs on the current scene.
class cCollectionAchievementMain : public cQ7UiLayer, public cObserverInterface,
                                   public create_func<cCollectionAchievementMain> {
public:
    static constexpr int kTagRewardPanel = 9999;
    static constexpr int kTagBuffPanel = 10000;
    static constexpr int kTagCardSlot = 10001;
    static constexpr int kTagLandmarkSlot = 10002;
    static constexpr int kTagPageTurn = 101010;
    static constexpr int kTagHintBalloon = 606;
    static constexpr int kArrowTag = 708;
    static constexpr float kSwipeDistance = 32.0f;
    static constexpr float kArrowDelay = 0.7f;
    static constexpr float kListDelay = 1.0f;
    static constexpr float kRegisterDelay = 2.1f;
    static constexpr float kPageRebuildDelay = 0.5f;
    static constexpr float kPageTurnDelay = 0.05f;

    bool init(cCollectionAchievementScene* scene);
    using cQ7UiLayer::init;

    void buildCollectionAchievementMain();
    void updateUIMain();
    void updateTab(int type, bool useLastSeen);
    void setTab();
    void updateBoxItem();
    void updateUIslot();
    void updateCharacterSlot();
    void updateLandMarkSlot();
    void updateSubUI();
    void updateTitle();
    void updateCharacterCollectionLv(bool show, int mode);
    void setArrowButton();
    void setTabNewIcon(bool landmark, bool character);
    /// Replays the arrow animation of the button in the layer (0.5 s, tag 708).
    void updateAniArrow(const char* button, const char* layer);
    void updatePage(int direction, int explicitGroup);
    /// Every landmark or card slot waiting for an answer returns to its state (a reconnect).
    void cancelPendingRegistrations();

    void OnCommand(gfx::Node* node, void* command);
    void onNotify(int event, gfx::Node* sender) override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    void onExit() override;

    /// A title template with the group's title, collected and maximum counts and level (0 for landmarks).
    static std::string titleText(const char* templateKey, int type, int group);
    /// Where a group stands in the paging order of its type (character: display order, then group; landmark:
    /// its place in the achievement list); false when it is not paged.
    static bool pagingPosition(cCollectionAchievementScene* scene, int type, int group, int64_t* position);

    cCollectionBoxItem* getBoxItem() const { return m_pBoxItem; }
    /// The box on the page that shows the scene's current group (looked up among the box hosts' children);
    /// null when none is shown or without a scene.
    cCollectionBoxItem* getBoxItembyCurGroupIndex();

protected:
    template <class T>
    friend struct create_func;
    cCollectionAchievementMain() = default;

private:
    cCollectionAchievementScene* m_pScene = nullptr;  ///< the owning scene
    gfx::Vec2 m_ptTouchStart;                         ///< the touch start point, node space
    cCollectionBoxItem* m_pBoxItem = nullptr;         ///< the box shown (a child of its host)
    bool m_bLandmarkTabVisited = false;               ///< the landmark tab was chosen once
};
