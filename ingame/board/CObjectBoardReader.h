// @file The board view as the rules engine's board reader: the advisor's queries over the board globals.
#pragma once

#include "rules/IBoardReader.h"

/// `IBoardReader` over the running game's board objects (`g_pObjBoard`, `g_pObjBlock`, `g_pObjPlayer`), the
/// board queries of `INGAME::DATA` / `INGAME::BLOCK`, the rule-change controller and the guide popup. It holds
/// no state: outside a game the globals are null and it answers "none".
///
/// Points of attention:
/// - Main thread only.
class CObjectBoardReader : public IBoardReader {
public:
    /// The one reader of the process.
    static CObjectBoardReader& shared();

    const stMapRgnInfo* GetMapRgnInfo() const override;
    int GetBlockViewCount() const override;
    const stSTRUCT_INFO* GetStructInfo(int block) const override;
    bool IsOwnedBy(int block, int serverSeat) const override;
    bool IsOwnedByTeam(int block, int serverSeat) const override;
    bool IsOwnedByEnemy(int block, int serverSeat) const override;
    int64_t GetDefaultStructPrice(int block, int kind) const override;
    bool IsAdditionalConstruction(const stSTRUCT_INFO& record, int seat) const override;
    bool IsApplyMonopoly(int seed, EFinishType type) const override;

    int GetTokenBlock(int seat) const override;
    int GetTokenLapCount(int seat) const override;

    bool HasBoard() const override;
    int GetApplyAbility(int kind, int seat) const override;
    int GetTurnState() const override;
    bool GetTipShown() const override;
    int GetNowTurnPNum() const override;
    int GetPendingRuleChoice() const override;

    void RemoveEasyRecom() override;
    void MarkEasyRecom(int block) override;
    void ClearTurnStateTipData() override;
    void ShowTipThinkBox(int delayMs, int seat, int state, int value) override;
    void ShowTipAdvice(int delayMs, int seat, int state, int value) override;
    void ShowTipCenterBox(int delayMs, int seat, int state, int value, bool flag) override;
    void ShowGuidePopup(int type, bool first, float value, const std::string& text) override;
};
