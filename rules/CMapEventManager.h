// @file The map events of one game: event rewards placed on blocks and handed to the players who land on them.
#pragma once

#include <cstdint>
#include <map>

#include "rules/TarnelItemRecords_events.h"

class CRoomBase;

/// The reward placed on one block: an item (id and count) or, without an item id, a currency amount.
struct stMAP_EVENT_ENTRY {
    int32_t iItemId = 0;        ///< item id, 0 none
    int32_t iItemCount = 0;     ///< how many
    int32_t iCurrencyKind = 0;  ///< currency kind (when no item)
    int32_t iCurrencyValue = 0; ///< currency amount
};

/// The map-event manager of a room (one per room, reached through CRoomBase::GetMapEventManager).
///
/// Ownership: the room holds it and hands itself over with SetRoom; Init empties it for a new game.
///
/// --- Points of attention ---
/// - Nothing happens while it is inactive (SetEvent switches it on); how the entries are placed is the
///   host's business (SetEntry before the game starts).
/// - Entries disappear as they are collected; at most 32 (blocks 0..31) travel in 25209.
class CMapEventManager {
public:
    virtual ~CMapEventManager() = default;
    void SetRoom(CRoomBase* room) { m_pRoom = room; }
    /// Inactive, no event, no entries, nothing collected, remembered block -1.
    void Init();
    /// Switches the events on with their record.
    void SetEvent(const MAP_EVENT_INFO& info);
    /// Places a reward on a block (replacing one there).
    void SetEntry(int block, const stMAP_EVENT_ENTRY& entry) { m_mapEntry[block] = entry; }
    bool IsActive() const { return m_bActive; }
    const std::map<int, stMAP_EVENT_ENTRY>& GetEntries() const { return m_mapEntry; }
    /// What a player collected: items by id, currencies by kind (empty outside 0..3).
    const std::map<int, int32_t>& GetItems(int pnum) const;
    const std::map<int, int32_t>& GetCurrencies(int pnum) const;
    int GetRememberedBlock() const { return m_iRememberedBlock; }
    /// The pick-up of the block's reward by a player (25210); when `landed`, state 70 follows. Nonzero
    /// when it took the arrival over.
    virtual int GetRgnGold(int pnum, int block, bool landed);
    /// 25209 with the event, the board's entries and the player's first rewards, to everybody or only
    /// to the player.
    virtual void SendMapEventInfo(int pnum, bool toAll);
    /// States 69 and 70 of the turn player; nonzero when handled.
    virtual int ProcessTurnState(int pnum, bool timedOut, int state);

private:
    /// Writes the player's first two currencies and items into the reward arrays of a packet.
    template <class Packet>
    void FillRewards(int pnum, Packet& packet) const;

    CRoomBase* m_pRoom = nullptr;                    ///< the owning room, not owned
    bool m_bActive = false;                          ///< events run in this game
    MAP_EVENT_INFO m_stEvent = {};                   ///< the current event
    std::map<int, stMAP_EVENT_ENTRY> m_mapEntry;     ///< rewards by block
    int m_iRememberedBlock = -1;                     ///< block of the last pick-up, -1 none
    std::map<int, int32_t> m_mapItems[4];            ///< collected items by id, per player
    std::map<int, int32_t> m_mapCurrencies[4];       ///< collected currencies by kind, per player
};
