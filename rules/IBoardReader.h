// @file The running game's board as the play advisor reads it, and the few marks and guides it shows there.
#pragma once

#include <cstdint>
#include <string>

#include "rules/RulesTypes.h"

struct stSTRUCT_INFO;

/// The board of the running game, seen from the rules engine. The board view implements it; the advisor
/// reads blocks, tokens and the board's turn state through it and hands it its recommendation marks, turn-state
/// tips and guide popups. Block numbers are board block indexes, seats are client seats unless named server
/// seats.
///
/// What always holds: outside a game every query answers "none" (null, 0, false, -1) and the shows do nothing.
///
/// Points of attention:
/// - Main thread only.
class IBoardReader {
public:
    virtual ~IBoardReader() = default;

    // --- the board's definition and its blocks ---
    /// The running board's definition, or null.
    virtual const stMapRgnInfo* GetMapRgnInfo() const = 0;
    /// The number of block objects on the board (0 without a board).
    virtual int GetBlockViewCount() const = 0;
    /// The ownership and structure record of a block object, or null without one.
    virtual const stSTRUCT_INFO* GetStructInfo(int block) const = 0;
    /// The block is owned by the server seat.
    virtual bool IsOwnedBy(int block, int serverSeat) const = 0;
    /// The block is owned by the server seat or its team mate.
    virtual bool IsOwnedByTeam(int block, int serverSeat) const = 0;
    /// The block is owned by an opponent of the server seat.
    virtual bool IsOwnedByEnemy(int block, int serverSeat) const = 0;
    /// The block's price of a structure kind before reductions, 0 without one.
    virtual int64_t GetDefaultStructPrice(int block, int kind) const = 0;
    /// One more structure may be added for the seat on a block of this record.
    virtual bool IsAdditionalConstruction(const stSTRUCT_INFO& record, int seat) const = 0;
    /// The seed's rules apply the finish type.
    virtual bool IsApplyMonopoly(int seed, EFinishType type) const = 0;

    // --- the tokens ---
    /// The block the seat's token stands on, 0 without a token.
    virtual int GetTokenBlock(int seat) const = 0;
    /// The laps the seat's token has made, 0 without a token.
    virtual int GetTokenLapCount(int seat) const = 0;

    // --- the board's state ---
    /// A board is shown.
    virtual bool HasBoard() const = 0;
    /// The seat's summed ability of a kind in thousandths.
    virtual int GetApplyAbility(int kind, int seat) const = 0;
    /// The turn state the board shows, -1 without a board.
    virtual int GetTurnState() const = 0;
    /// The tips of that turn state were shown.
    virtual bool GetTipShown() const = 0;
    /// The client seat whose turn it is, -1 without a board.
    virtual int GetNowTurnPNum() const = 0;
    /// The rule-change board's pending block choice (0 none).
    virtual int GetPendingRuleChoice() const = 0;

    // --- what the advisor shows ---
    /// Removes every recommendation mark of the blocks.
    virtual void RemoveEasyRecom() = 0;
    /// Marks the recommended block.
    virtual void MarkEasyRecom(int block) = 0;
    /// Removes the shown turn-state tips.
    virtual void ClearTurnStateTipData() = 0;
    /// The think box, the advice and the centre box of a turn-state tip of the seat.
    virtual void ShowTipThinkBox(int delayMs, int seat, int state, int value) = 0;
    virtual void ShowTipAdvice(int delayMs, int seat, int state, int value) = 0;
    virtual void ShowTipCenterBox(int delayMs, int seat, int state, int value, bool flag) = 0;
    /// Opens the guide popup of a type with its "first" mark, its number and its text.
    virtual void ShowGuidePopup(int type, bool first, float value, const std::string& text) = 0;
};
