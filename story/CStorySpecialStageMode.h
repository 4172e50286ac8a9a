// @file The special-stage picker of story mode (so far only what the play bar opens).
#pragma once

#include "core/SceneFactory.h"
#include "ui/CCQ7PopupEx.h"

/// The picker of today's special stages, on the current popup layer under tag 481.
///
/// Points of attention:
/// - Main thread only.
class CStorySpecialStageMode : public CCQ7PopupEx {
public:
    static constexpr int kTag = 481;

    // Not wired yet: will build the picker of today's special stages (the carousel of three positions); an
    // empty popup for now.
    static CStorySpecialStageMode* node();
    // Not wired yet: will select the stage played last and redraw the roll, reward and description; counts.
    void UpdatePrevMode() { ++m_prevModeCount; }
    // Not wired yet: will redraw the selected stage, its reward and its description; counts for now.
    void UpdateAfterCharge() { ++m_afterChargeCount; }
    int getPrevModeCountForTest() const { return m_prevModeCount; }
    int getAfterChargeCountForTest() const { return m_afterChargeCount; }

    template <class U>
    friend U* ::createSceneLayer();

protected:
    CStorySpecialStageMode() = default;

private:
    int m_prevModeCount = 0;    ///< UpdatePrevMode calls
    int m_afterChargeCount = 0; ///< UpdateAfterCharge calls
};
