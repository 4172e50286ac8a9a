// @file The play advisor of the local player (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

/// The play advisor of the local player (cSingleton<cCiceroneAi>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class cCiceroneAi : public cSingleton<cCiceroneAi> {
public:
    cCiceroneAi();
    // Not wired yet: will free the advisor's state.
    ~cCiceroneAi() override;

    // Not wired yet: will weigh the turn state of a seat for the advisor's tips; counts the calls.
    void computingPlaying(int seat, int turnState) {
        (void)seat;
        (void)turnState;
        ++m_nComputingPlayingCount;
    }
    // Not wired yet: will show the advisor's tips of a guide type; keeps the last type asked.
    void computingPlayingTipsWithType(int type) { m_nLastTipsType = type; }

    // Not wired yet: will recommend blocks for a board selection of a hint kind; keeps the last kind asked.
    void computingSelecting(int kind, int value) {
        (void)value;
        m_nLastSelectingKind = kind;
    }
    int getLastSelectingKind() const { return m_nLastSelectingKind; }

    int getComputingPlayingCount() const { return m_nComputingPlayingCount; }
    int getLastTipsType() const { return m_nLastTipsType; }

private:
    int m_nComputingPlayingCount = 0;  ///< turn states weighed
    int m_nLastTipsType = -1;          ///< last tip type asked, -1 none
    int m_nLastSelectingKind = -1;     ///< last selection hint kind, -1 none
};
