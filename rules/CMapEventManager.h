// @file The map events of one game (rule-change board events that take over a state processing).
#pragma once

/// The map-event manager of a room, reached through CRoomBase::GetMapEventManager.
///
/// --- Points of attention ---
/// - Only the members the turn engine calls exist so far.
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
    // Not wired yet: will pay the map event's gold of a block on arrival; 0 (the arrival goes on).
    virtual int GetRgnGold(int pnum, int block, bool arrival) {
        (void)pnum;
        (void)block;
        (void)arrival;
        return 0;
    }
};
