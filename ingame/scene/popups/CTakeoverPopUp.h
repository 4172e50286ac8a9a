// @file The takeover question and the short notice of a deed changing hands.
#pragma once

#include <cstdint>

#include "ingame/scene/CUIPopUp.h"
#include "ui/CCQ7PopupX.h"

/// The takeover question (type 3): buy an opponent's block out. Answers `NET_TAKE_OVER`, or `NET_FORCE_TAKE_OVER`
/// for the forced takeover of a given block, and closes.
///
/// Points of attention:
/// - Cancel is ignored while the tutorial's script layer is shown.
/// - Main thread only.
class CTakeoverPopUp : public CUIPopUp {
public:
    /// Price kinds.
    enum : int { kNormal = 0, kFree = 1, kFixed = 2 };

    int GetType() const override { return 3; }
    /// Money M, price P, reduction R, block, price kind, fixed cost F; false when the popup file cannot be opened.
    virtual bool initPopup(long long money, long long price, long long reduction, int block, int priceKind,
                           long long fixedCost);
    void OnCommand(gfx::Node* sender, void* command) override;

    /// Builds and attaches the question for the taker's seat (the factory's steps); `forced` makes the answer the
    /// forced takeover of the block. Null when a step fails (the half-built popup is destroyed).
    static CTakeoverPopUp* open(int seat, long long money, long long price, long long reduction, int block,
                                int priceKind, long long fixedCost, bool forced);

    int getBlock() const { return m_nBlock; }
    bool isForced() const { return m_bForced; }

protected:
    CTakeoverPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    void putPictures();
    void answer(bool accept);

    int m_nBlock = -1;
    bool m_bForced = false;  ///< the forced takeover of `m_nBlock` (block 0 is a valid block)
};

/// The notice of a deed changing hands between two players: names both, fades in and out by the board's receipt
/// times and closes itself. Answers nothing.
class CTakeoverExpansionPopUp : public CCQ7PopupX {
public:
    /// Notice kind, the two blocks, the two players' client seats and an unused amount; an autoreleased popup or
    /// null (a seat without a player, a missing scene).
    static CTakeoverExpansionPopUp* createPopup(int kind, int blockA, int blockB, int seatA, int seatB,
                                                long long amount);
    /// Builds the notice; false when a seat has no player or the scene is missing.
    bool SetTakeover(int kind, int blockA, int blockB, int seatA, int seatB, long long amount);
    /// World centre of "<layer>borad_block_1" or "_2"; without it the popup's origin in world space.
    gfx::Vec2 GetBlockPosition(int anchor) const;

protected:
    CTakeoverExpansionPopUp() = default;
};
