// @file Story mode's local turn engine (only what the manager and the story events call exist yet).
#pragma once

#include <cstdint>
#include <vector>

#include "rules/stSTRUCT_INFO.h"

namespace STORYMODE {

/// The local turn engine of a story game, held by the local room. Only the members the story manager and
/// the story events call exist yet; the engine itself comes with the local server.
///
/// Points of attention:
/// - Seat 0 is the human player, seats 1 to 3 the computer players; a seat outside 0..3 answers 0.
/// - Blocks are 0..39; a block outside answers null or 0.
/// - Main thread only.
class CBoardProcessClient {
public:
    /// One effect handed to the turn engine by a story event.
    struct OccurEvent {
        int kind;   ///< eSTORYMODE_EVENT_OCCUR_*
        int value;  ///< the effect's argument
        int group;  ///< the event's group number
    };

    // Not wired yet: will queue the effect for the turn engine to play at its next step; records it for now.
    void AddOccurEvent(int kind, int value, int group) { m_occur.push_back({kind, value, group}); }
    const std::vector<OccurEvent>& getOccurEvents() const { return m_occur; }

    // Not wired yet: the engine's ownership record of a block (the engine will fill the records); the records
    // given by SetStructInfo for now.
    const stSTRUCT_INFO* GetStructInfo(int block) const;
    void SetStructInfo(int block, const stSTRUCT_INFO& record);
    /// Structures of the kind (enPROPERTY_KIND) standing on blocks the seat owns.
    int GetStructCount(int seat, int kind) const;

    // Not wired yet: will be the block kind of the story board (EPosType: 0 city, 1 tour, 2 beach ...); the
    // kinds SetPosType gave (0 at first) for now.
    int GetPosType(int block) const;
    void SetPosType(int block, int type);
    // Not wired yet: will be the colour group of a block (-1 none) from the story board rules; the groups
    // SetBlockGroup gave (-1 at first) for now.
    int GetBlockGroup(int block) const;
    void SetBlockGroup(int block, int group);
    /// Colour groups whose every block the seat owns with the monopoly flag set (groups of GetBlockGroup).
    int GetMonopolyCount(int seat) const;

    // Not wired yet: will be the seat's money and total assets from the engine's play records; the values
    // SetMoney gave for now.
    int64_t GetPlayerMoney(int seat) const;
    int64_t GetTotalAsset(int seat) const;
    void SetMoney(int seat, int64_t money, int64_t assets);
    // Not wired yet: will be the seat's double count of this turn; the value SetDoubleCount gave for now.
    int GetDoubleCount(int seat) const;
    void SetDoubleCount(int seat, int count);
    // Not wired yet: will be set by the turn engine when it throws the dice of a dice-control event.
    bool getEventDiceFlag() const { return m_eventDice; }
    void setEventDiceFlag(bool on) { m_eventDice = on; }
    // Not wired yet: will be the seat whose turn it is; the value set below (0 at first) for now.
    int GetNowTurnPNum() const { return m_turnSeat; }
    void SetNowTurnPNum(int seat) { m_turnSeat = seat; }

    /// What SendSpecialBonusUpdate was given.
    struct BonusUpdate {
        int seat;
        bool updated;
        int type;
    };
    // Not wired yet: will send the special-bonus update message of the local server to the player; records
    // the call for now.
    void SendSpecialBonusUpdate(int seat, bool updated, int type) { m_bonusUpdates.push_back({seat, updated, type}); }
    const std::vector<BonusUpdate>& getBonusUpdates() const { return m_bonusUpdates; }

private:
    static bool validBlock(int block) { return block >= 0 && block < MAX_STRUCT_INFO_NUM; }
    static bool validSeat(int seat) { return seat >= 0 && seat < 4; }

    std::vector<OccurEvent> m_occur;                  ///< effects handed over, in order
    std::vector<BonusUpdate> m_bonusUpdates;          ///< bonus updates sent, in order
    stSTRUCT_INFO m_struct[MAX_STRUCT_INFO_NUM]{};    ///< ownership records by block
    int m_posType[MAX_STRUCT_INFO_NUM]{};             ///< block kinds
    int m_group[MAX_STRUCT_INFO_NUM] = {};            ///< colour groups (stored + 1: 0 means none)
    int64_t m_money[4]{};                             ///< money by seat
    int64_t m_assets[4]{};                            ///< total assets by seat
    int m_doubles[4]{};                               ///< double counts by seat
    bool m_eventDice = false;                         ///< the last throw was an event's controlled throw
    int m_turnSeat = 0;                               ///< seat whose turn it is
};

}  // namespace STORYMODE
