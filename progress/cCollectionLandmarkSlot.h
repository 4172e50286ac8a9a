// @file The landmark slot below the landmark box: state, registration tap, focus and progress balloon.
#pragma once

#include <string>

#include "progress/cCollectionObserver.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class cCollectionAchievementMain;

/// One landmark of the shown achievement ("spr/achievements.q7spr" "landmark"): dimmed while not achieved (a tap
/// shows the progress), with a checkbox and a glow once achieved (a tap registers it, 15077), focusable once
/// registered.
///
/// Made by `create_func<cCollectionLandmarkSlot>::create(main, file, achievement, landmark, need)`; owned by its slot
/// host on the book view (tag 10002).
///
/// Points of attention:
/// - The state is the record's (0 to 3) or -1 while a registration waits; a wait ends with 25121's event, a
///   refused send, a reconnect (`cancelPending`) or 20 s without an answer, each back to the record's state.
/// - Commands are ignored while the command delay 10009 runs on the slot.
class cCollectionLandmarkSlot : public CCQ7UILayerEx, public cObserverInterface,
                                public create_func<cCollectionLandmarkSlot> {
public:
    static constexpr int kStatePending = -1;
    static constexpr int kTagWait = 10003;          ///< the registration's time-out action
    static constexpr float kWaitSeconds = 20.0f;
    static constexpr float kAnswerDelay = 2.1f;

    bool init(cCollectionAchievementMain* main, const char* file, int achievement, int landmark, int needCount);
    using CCQ7UILayerEx::init;

    void buildCollectionLandmarkItem();
    void setLandmarkState(int state);
    void setFocus(int landmark);
    void setBalloon();
    /// A waiting registration gives up: back to the record's state.
    void cancelPending();
    void OnCommand(gfx::Node* node, void* command);
    void onNotify(int event, gfx::Node* sender) override;
    void onExit() override;

    int getSlotState() const { return m_iSlotState; }
    bool isFocused() const { return m_bFocused; }

protected:
    template <class T>
    friend struct create_func;
    cCollectionLandmarkSlot() = default;

private:
    /// The record's state, 0 without a record.
    int recordState() const;

    cCollectionAchievementMain* m_pMain = nullptr;  ///< the book view
    std::string m_strSprName;                       ///< the achievement's sprite file
    int m_nAchievementID = 0;
    int m_nLandmarkID = 0;
    int m_nNeedCount = 0;
    int m_iSlotState = 0;       ///< the record's state, or -1 while a registration waits
    bool m_bFocused = false;
};
