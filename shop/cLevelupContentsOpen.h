// @file The level-up ceremony: the new level, its reward and mail, and the contents it opens.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/cLifeToken.h"
#include "data/ClientLobbyRecords.h"
#include "ingame/scene/hud/CSarnTimeLineLayer.h"
#include "rules/RgnTableRecords.h"

class CCQ7PopupX;
class cContentsOpenLayer;

/// The ceremony over a result scene ("popGameReward_Max_N" of "spr/pop_result.q7spr"): a queue of timed steps
/// chosen by the level's reward kind (1 level and reward, 2 opened contents, 3 both), each playing an animation
/// and moving on after its length; "<btn>popClose1" and Back finish the running step at once. The reward step
/// receives the level-up mail (kind 70) and waits 3 s for it; the contents step rolls the level's contents rows
/// (`cContentsOpenLayer`); the end buttons close it or run the centre row's go-now link. Made by `show`.
///
/// Points of attention:
/// - A ceremony that starts no step (no reward row, no contents row, a reward kind outside 1..3) ends one frame
///   after it is shown, as `destroy` does; Back with no step left ends it the same way.
/// - Main thread only.
class cLevelupContentsOpen : public CSarnTimeLineLayer {
public:
    static constexpr int kStepTimerTag = 6;
    static constexpr int kMailWaitTag = 2;
    static constexpr float kMailWaitSeconds = 3.0f;
    static constexpr float kEndButtonDelay = 2.0f;
    /// Content node tags.
    enum { kLevelTag = 0, kRewardBackTag = 1, kRewardFrontTag = 2, kTitleTag = 3, kRollTag = 4, kSelectTag = 5 };

    /// An empty ceremony (autoreleased, no steps); null when it cannot be made.
    static cLevelupContentsOpen* create();
    /// The ceremony of the level (autoreleased); null when its popup cannot be built.
    static cLevelupContentsOpen* create(int level);
    /// Replaces the parent's child of the tag (null parent: the current scene) with the ceremony of the level.
    static cLevelupContentsOpen* show(int level, gfx::Node* parent, int zOrder, int tag);

    bool init(int level);
    using gfx::Layer::init;
    void RegScriptCallBackFunc(std::function<void()> callback) { m_endCallback = std::move(callback); }

    /// The reward mail's receipt: from the step (fromStep) or again from the direct-receive callback.
    void DirectGetProcLevelUp(gfx::Node* sender, bool fromStep);
    /// Shows the received goods; their close finishes the running step.
    void DirectGetEffectForGoodsLevelUp();

    void setFunction(std::function<void()> step) { m_steps.push_back(std::move(step)); }
    /// Stops the step timer and runs the next step after the seconds, as an action of the tag.
    void delayNextFunction(float seconds, int tag);
    /// Removes the front step and runs it.
    void runFunction();

    void setStepLevel();
    void skipStepLevel();
    void setStepLevelReward();
    void skipStepLevelReward();
    void setStepReceiveReward();
    void skipStepReceiveReward();
    void setContentsText();
    void skipContentsText();
    void setContentsOpen();
    void skipContentsOpen();
    void setStepEnd();

    void OnCommand(gfx::Node* sender, void* command);
    void OnCommandContentsBtn();
    void SetHideAction();
    /// Removes the popup, runs the end callback, leaves the parent.
    void destroy();
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void onExit() override;

    /// The contents row the end buttons act on (the roll's centre row).
    void setCurrentContents(const _stContentsOpenData& row) { m_contents = row; }
    const _stContentsOpenData& getCurrentContents() const { return m_contents; }
    CCQ7PopupX* getCeremonyPopup() const { return m_ceremony; }
    gfx::Node* getContentNode() const;
    size_t getStepsLeft() const { return m_steps.size(); }

    /// Splits a go-now link at "$": the target and the number after it (0 when absent or not a number).
    static std::pair<std::string, int> SplitLink(const std::string& link);

protected:
    cLevelupContentsOpen() = default;

private:
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this
    /// Schedules the next step after the seconds (the step timer).
    void nextAfter(float seconds) { delayNextFunction(seconds, kStepTimerTag); }
    void endNextFrame();
    void showAfter(const char* control, float delay, float raise);

    CCQ7PopupX* m_ceremony = nullptr;        ///< the ceremony popup (child), or null
    std::function<void()> m_endCallback;     ///< runs when the ceremony ends
    int m_level = 0;                         ///< the level reached
    bool m_goNow = false;                    ///< the go-now button was pressed
    bool m_hasReward = false;                ///< the level has a reward row
    stLevelRewardTableInfo m_reward{};       ///< the level's reward row
    bool m_hasContents = false;              ///< the level has a contents row
    _stContentsOpenData m_contents{};        ///< the first contents row, later the roll's centre row
    std::deque<std::function<void()>> m_steps;  ///< the step queue, run front first
    bool m_ended = false;                    ///< destroy ran
};
