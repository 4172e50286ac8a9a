// @file The cube queue of the lobby and the match-mode screen: four slots, one view per held cube.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class cCubeItem;

/// One queue slot showing a held cube: its state, timer, open-at-once price and start hint. Tag 351 in its
/// "<_layer>queue%d".
///
/// States: -1 no cube layer or no cube record; 0 no cube or a negative slot; 1 the chest just won, not
/// started; 2 not started; 4 growing; 6 ready (3, 5 and 7 are displayed and commanded like 4, 6 and 6).
class magicBeanSlotLayer : public CCQ7UILayerEx, public create_func<magicBeanSlotLayer> {
public:
    static constexpr int kTag = 351;
    static constexpr int kTagReadyEffect = 1916;
    static constexpr int kActionHint = 103;
    static constexpr int kActionHop = 104;

    bool init(const char* file, const char* scene, int64_t cubeUid);
    using CCQ7UILayerEx::init;

    /// Re-evaluates the state from the cube and redraws when it changed.
    void updateState();
    /// The timer of a growing cube: false once the open time is reached (the state is re-evaluated).
    bool checkOpenTime();
    void update(float dt) override;
    void onEnter() override;

    int getState() const { return m_state; }
    int64_t getCubeUid() const { return m_cubeUid; }
    int getSlotIndex() const { return m_slotIndex; }
    cCubeItem* getBeanItem() const;
    gfx::Size getBeanLayerSize() const;
    gfx::Vec2 getBeanLayerPosition() const;
    /// Shows or hides the start hint and the lock text from the inventory's state bits (1 growing, 2 ready).
    void updateAllSlotState(int flags);
    void updateNeedDiamon(long long remaining);
    void updateOpenTime(long long remaining);
    /// The jump-in of a new cube: "<_layer>cube" moves by `offset`, waits `delay` seconds, shows, jumps back
    /// (0.5 s, height offset.y / 2, one jump) and the state is re-evaluated.
    void jumpAnimationStart(float delay, const gfx::Vec2& offset);
    /// One hop of the start hint (state 2, hint shown, no hint action running).
    void onTouchStartAnimation();
    void removeSelf();

protected:
    magicBeanSlotLayer() = default;
    friend struct create_func<magicBeanSlotLayer>;

private:
    /// The state the cube's record gives now (the displayed duration of a waiting cube into m_duration).
    int evaluate();
    void showHint(bool animated);

    int m_state = -1;
    int64_t m_cubeUid = -1;
    int m_slotIndex = -1;
    long long m_duration = 0;          ///< full duration of the cube's time record
    gfx::Vec2 m_cubeBase;              ///< base position of "<_layer>cube"
    gfx::Vec2 m_hintHome;              ///< home position of "<scene>Tab"
    bool m_scheduled = false;          ///< the 1 s timer runs
};

/// The cube queue: a view per held cube in "<_layer>queue1".."4"; its commands start, open or open at once.
///
/// Points of attention:
/// - `displayLayer` names the queue between onEnter and onExit; every cube message checks it first.
/// - A continuation check set by the room refuses opening while the player is ready.
class magicBeanLayer : public CCQ7UILayerEx, public create_func<magicBeanLayer> {
public:
    static constexpr int kTagBalloon = 350;
    static constexpr int kOptionWonChest = 1006;
    static constexpr float kArrivalDelay = 1.0f;
    static constexpr float kLobbyArrivalHeight = 120.0f;

    /// The layer while one is shown, else null.
    static magicBeanLayer* displayLayer;
    /// Cube item id of the chest won in the last game.
    static int gameResultRewardChestIndex;

    static magicBeanLayer* create(const char* file, const char* scene) {
        return create_func<magicBeanLayer>::create(file, scene);
    }
    bool init(const char* file, const char* scene);
    using CCQ7UILayerEx::init;

    /// The continuation check asked before a growing or ready cube is opened (none: always yes).
    void setCommandGuard(std::function<bool()> guard) { m_commandGuard = std::move(guard); }
    bool isChestOpenContinue() const { return !m_commandGuard || m_commandGuard(); }

    void onEnter() override;
    void onExit() override;

    /// Rebuilds every slot from the held cubes.
    void _updateSlot(bool animate);
    /// -1 rebuilds all slots; another value re-applies the state bits to every view.
    void refresh(int slot);
    magicBeanSlotLayer* insert(cCubeItem* cube);
    void onInsertNewBean(int64_t cubeUid);
    void onRemoveBean(int64_t cubeUid);
    void updateMagicbeanState(int64_t cubeUid);
    void updateSlot(int slot);
    /// The chest just won flies from the game result's "<layer>cube" into the slot (tag 69 on the popup layer).
    void showNewBeanAnimation(int slot);
    /// A growing cube's view checks its open time (the player's info changed).
    void onChangePlayerInfo();
    void updateStartTouchAnimation(float dt);
    void OnCommand(gfx::Node* sender, void* command);

    magicBeanSlotLayer* getItembyIndex(long long cubeUid) const;
    magicBeanSlotLayer* getItembySlot(int slot) const;
    const std::vector<magicBeanSlotLayer*>& getSlots() const { return m_slots; }

protected:
    magicBeanLayer() = default;
    friend struct create_func<magicBeanLayer>;

private:
    void onSlotCommand(int slot);

    std::vector<magicBeanSlotLayer*> m_slots;  ///< live views (the list, not the views, is owned)
    std::function<bool()> m_commandGuard;      ///< continuation check, empty for yes
};
