// @file The map events of one game (rule-change board events that take over a state processing).
#pragma once

/// The map-event manager of a room, reached through CRoomBase::GetMapEventManager.
///
/// --- Points of attention ---
/// - Only the member the turn engine calls exists so far.
class CMapEventManager {
public:
    virtual ~CMapEventManager() = default;
    // Not wired yet: will run the map event of a state processing; 0 (the state goes on).
    virtual int ProcessTurnState(int pnum, bool timedOut, int state) {
        (void)pnum;
        (void)timedOut;
        (void)state;
        return 0;
    }
};
