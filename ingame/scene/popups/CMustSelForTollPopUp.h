// @file The sale of own blocks to pay a toll larger than the cash at hand.
#pragma once

#include <cstdint>
#include <vector>

#include "ingame/scene/CUIPopUp.h"

/// One own block offered to the automatic choice: index and real sale price.
struct SELL_BLOCK_TYP {
    int32_t iBlock;
    int64_t llPrice;
};
/// Cheapest first (signed 64-bit prices).
bool compare_SellBlock(const SELL_BLOCK_TYP& a, const SELL_BLOCK_TYP& b);

/// The sale for the toll (type 17): the debtor marks own blocks (state 14) until they cover the debt, lets the
/// popup choose them, takes a loan or goes bankrupt. "<btn>sellok" answers `cNet::SendCS_SELL_FOR_TOLL`.
///
/// Points of attention:
/// - The answer carries 40 block flags; marks on blocks past index 39 are not sent.
/// - Main thread only.
class CMustSelForTollPopUp : public CUIPopUp {
public:
    /// The answer's block table.
    static constexpr int kSellFlags = 40;

    int GetType() const override { return 17; }
    /// The debt still missing and the loans allowed; false when the popup file cannot be opened.
    virtual bool initPopup(long long debt, int loans);
    /// The new total of the marked blocks, reported by the board after each tap.
    void setSaleCost(long long total);
    /// 0 a loan is possible; 1 no loans on this channel; 2 no loans left; 3 too little gold for the fee; 4 no
    /// channel guide row.
    int GetLoanEnableState() const;
    /// Removes the recommendation marks of the buttons (tag 300) and of "<layer>recom_ok" (tag 301).
    void clearRecommendEffect();
    /// The subscription's loan pictures.
    void setVIP();
    /// Removes the board background of type 17, then the base close.
    void PopupClose() override;
    void OnCommand(gfx::Node* sender, void* command) override;

    /// The blocks the automatic choice marks for a debt: cheapest first, none when all together fall short.
    static std::vector<SELL_BLOCK_TYP> chooseBlocks(std::vector<SELL_BLOCK_TYP> own, int64_t debt);

    int64_t getSaleTotal() const { return m_llSaleTotal; }
    int64_t getDebt() const { return m_llDebt; }
    int getLoans() const { return m_nLoans; }
    const bool* getSellFlags() const { return m_bSellFlags; }

protected:
    CMustSelForTollPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    void autoSell();
    void refuseLoan(int state);
    void sell();

    int64_t m_llSaleTotal = 0;
    int64_t m_llDebt = 0;
    int m_nLoans = 0;
    bool m_bSellFlags[kSellFlags] = {};
};
