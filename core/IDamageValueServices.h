// @file What the global state's damage values ask of the running game's board.
#pragma once

#include "core/cServiceLink.h"

struct stMapRgnInfo;

class NeutralDamageValueServices;

/// The running game's board as the damage values of the global state (`cGlobal::GetDemageValue`,
/// `GetDamageValuebyCarrot`) read it (ingame/ links the implementation; `DamageValueServices()`).
///
/// Points of attention:
/// - Seats are client seats unless named server seats; blocks are board block indexes.
/// - Main thread only.
class IDamageValueServices {
public:
    using Neutral = NeutralDamageValueServices;  ///< the link's default

    virtual ~IDamageValueServices() = default;

    /// The running board's definition, or null.
    virtual const stMapRgnInfo* GetMapRgnInfo() = 0;
    /// The number of block views on the board.
    virtual int GetBlockViewCount() = 0;
    /// The block's view is owned by the server seat and holds the olympic mark.
    virtual bool IsOlympicBlockOf(int block, int serverSeat) = 0;
    /// The block's view is a tower of the server seat or its team mate.
    virtual bool IsTowerOfTeam(int block, int serverSeat) = 0;
    /// The adventure level of the seat's token, 0 without one.
    virtual int GetAdventureLevel(int seat) = 0;
};

/// The answers without ingame/ (the link's default): no board, no block, no token, which is what the game answers
/// outside a game.
class NeutralDamageValueServices : public IDamageValueServices {
public:
    const stMapRgnInfo* GetMapRgnInfo() override { return nullptr; }
    int GetBlockViewCount() override { return 0; }
    bool IsOlympicBlockOf(int /*block*/, int /*serverSeat*/) override { return false; }
    bool IsTowerOfTeam(int /*block*/, int /*serverSeat*/) override { return false; }
    int GetAdventureLevel(int /*seat*/) override { return 0; }
};

/// The damage-value services linked by ingame/ (the neutral ones without it).
inline IDamageValueServices& DamageValueServices() { return cServiceLink<IDamageValueServices>::get(); }
