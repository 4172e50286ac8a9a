// @file The bank loan, bankruptcy and tax popups.
#pragma once

#include <cstdint>

#include "ingame/scene/CUIPopUp.h"

/// The loan offered for gold to a player who cannot pay a toll (type 19). Answers `NET_ADD_LOAN`; Cancel reopens
/// the sale for the toll.
///
/// Points of attention:
/// - Main thread only.
class CBankLoanPopUp : public CUIPopUp {
public:
    int GetType() const override { return 19; }
    /// The amount missing and the loans allowed; false when the popup file cannot be opened.
    virtual bool initPopup(long long missing, int loans);
    void OnCommand(gfx::Node* sender, void* command) override;

    /// The gold fee shown (after the channel's cap and the subscription discount).
    int64_t getFee() const { return m_llFee; }
    bool isCapped() const { return m_bCapped; }
    bool isDiscounted() const { return m_bDiscounted; }

protected:
    CBankLoanPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
    /// The loan value of the local subscription's ticket-growth row (0: no discount).
    virtual int subscriptionLoanValue() const;

private:
    int64_t m_llMissing = 0;
    int m_nLoans = 0;
    int64_t m_llFee = 0;
    bool m_bCapped = false;
    bool m_bDiscounted = false;
};

/// The bankruptcy confirmation (type 18). Answers `NET_BANKRUPTCY`; the close button reopens the sale.
class CBankruptPopUp : public CUIPopUp {
public:
    int GetType() const override { return 18; }
    virtual bool initPopup(long long missing, int loans);
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    CBankruptPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    int64_t m_llMissing = 0;
    int m_nLoans = 0;
};

/// The tax notice (type 12): money M, tax T, reduction D. Any command answers `NET_TAX_CHECK`.
class CTaxPopUp : public CUIPopUp {
public:
    int GetType() const override { return 12; }
    virtual bool initPopup(long long money, long long tax, long long reduction);
    void OnCommand(gfx::Node* sender, void* command) override;

protected:
    CTaxPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);
};
