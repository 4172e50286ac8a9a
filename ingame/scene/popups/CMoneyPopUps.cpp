// @file The bank loan, bankruptcy and tax popups.
#include "ingame/scene/popups/CMoneyPopUps.h"

#include "data/cPlayer.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "rules/ChannelGuideInfo.h"
#include "rules/CRgnInfo.h"
#include "ui/CCQ7PopupX.h"
#include "ui/Q7String.h"

using namespace popupcommon;

namespace {

// Runs the loan, bankruptcy and tax popups, each of which sends a network answer and closes. The
// loan and bankruptcy popups keep the missing amount and the loan count from initPopup, so that
// backing out can open the forced sale again with the same values. The loan fee comes from the
// board's forced-sale record and passes through the channel's cap and then the subscription
// discount. The tax notice has only one way out, since every command confirms it.
const char* const kNoticeFile = "spr/pop_notice_base.q7spr";
enum : int { kLoanTicket14 = 100003, kLoanTicket29 = 100004 };

/// The sale for the toll opens again with the values the popup was opened with.
void reopenSale(int seat, long long missing, int loans) {
    if (g_pObjBoard) g_pObjBoard->BOARD_POP_MUST_SELL_FOR_TOLL(0, nullptr, seat, missing, loans);
}

}  // namespace

// ---- the bank loan ----

int CBankLoanPopUp::subscriptionLoanValue() const { return popupcommon::subscriptionLoanValue(); }

bool CBankLoanPopUp::initPopup(long long missing, int loans) {
    if (!CreatePopup(kNoticeFile, "BankLoan", false)) return false;
    m_llMissing = missing;
    m_nLoans = loans;
    // Read once into a local, so fee, skill and shortfall belong to the same sale. Without a board
    // a default record stands in.
    const CObjectBoard::ForcedSale sale = g_pObjBoard ? g_pObjBoard->getForcedSale() : CObjectBoard::ForcedSale{};
    m_llFee = sale.loanGold;
    CRgnInfo* tables = rules();
    if (const stChannelGuideInfo* guide = tables ? tables->GetChannelGuideInfo(seed(), mapKind()) : nullptr) {
        // A negative maximum means no cap, while 0 is a real cap. A fee of 900 with a maximum of
        // 500 becomes 500; a fee of exactly 500 does not count as capped.
        if (guide->iMaxLoan >= 0 && m_llFee > guide->iMaxLoan) {
            m_llFee = guide->iMaxLoan;
            m_bCapped = true;
        }
    }
    const cPlayer* player = me();
    // The ticket's id doubles as the flag for an active subscription: 0 means none, and then no
    // discount is looked up.
    const int ticket = player && player->hasDiaTicket() ? player->UI.SubScription_info.SubscriptionID : 0;
    const int loanValue = ticket ? subscriptionLoanValue() : 0;
    if (loanValue > 0) {
        // The value is a percentage taken off the already capped fee, rounded down: 333 with 30
        // gives 333 * 70 / 100 = 233.
        m_llFee = m_llFee * (100 - loanValue) / 100;
        m_bDiscounted = true;
    }
    if (sale.skill.iSkillUID > 0 && g_pObjBoard)
        if (gfx::Node* layer = m_pPopup->getControl("<layer>pop_luckyitem_loan"))
            if (CUIHud* hud = g_pObjBoard->getHud(m_nSeat)) {
                ACTIVE_SKILL_INFO skill = sale.skill;
                // An effect that already hangs in a node is not added again, because a node can
                // have only one parent.
                if (gfx::Node* effect = hud->setluckyitemEffect(skill, m_nSeat, "pop_luckyitem_loan"))
                    if (!effect->getParent()) layer->addChild(effect);
            }
    show(m_pPopup, "<scene>bg_vip_loan_14", m_bDiscounted && ticket == kLoanTicket14);
    show(m_pPopup, "<scene>bg_vip_loan_29", m_bDiscounted && ticket == kLoanTicket29);
    setText(m_pPopup, "<text>subNum_2", money(myMoney()));
    setText(m_pPopup, "<text>subNum_3", money(-(g_pObjBoard ? sale.shortfall : 0)));
    // A fee of 0 shows the "mg5085" text, unless a discount applies; then the 0 is shown as an
    // amount.
    setText(m_pPopup, "<_text>okCost", m_bDiscounted || m_llFee != 0 ? money(m_llFee) : text("mg5085"));
    show(m_pPopup, "<_text>okCost", true);
    show(m_pPopup, "<text>maxGold", m_bCapped);
    if (m_bCapped) {
        Q7String line(text("mg17029").c_str());
        line.Replace("##MAXGOLD##", money(m_llFee).c_str());
        setText(m_pPopup, "<text>maxGold", line.c_str());
    }
    Q7String gold(text("mgi1550").c_str());
    // This is the player's gold, which pays the fee, not the game money shown in "<text>subNum_2".
    gold.Replace("##MYGOLD##", money(player ? player->GetHaveGold() : 0).c_str());
    setText(m_pPopup, "<text>gold", gold.c_str());
    return true;
}

void CBankLoanPopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>ok")) {
        if (cMapBase* map = controller()) map->NET_ADD_LOAN(0, nullptr);
        PopupClose();
    } else if (is(name, "<btn>cancel")) {
        // Cancelling sends nothing; the stored values open the sale again before this popup
        // closes.
        reopenSale(m_nSeat, m_llMissing, m_nLoans);
        PopupClose();
    }
}

// ---- bankruptcy ----

bool CBankruptPopUp::initPopup(long long missing, int loans) {
    if (!CreatePopup(kNoticeFile, "Bankrupt", false)) return false;
    m_llMissing = missing;
    m_nLoans = loans;
    const cPlayer* player = me();
    setText(m_pPopup, "<text>subNum_1", money(player ? player->Ps.tTotWithDrawMoney : 0));
    return true;
}

void CBankruptPopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>ok")) {
        if (cMapBase* map = controller()) map->NET_BANKRUPTCY(0, nullptr);
        PopupClose();
    } else if (is(name, "<btn>closeBtn")) {
        // Backing out declares nothing and returns to the sale, as Cancel does in the loan popup.
        reopenSale(m_nSeat, m_llMissing, m_nLoans);
        PopupClose();
    }
}

// ---- tax ----

bool CTaxPopUp::initPopup(long long money, long long tax, long long reduction) {
    if (!CreatePopup(kNoticeFile, "Tax", false)) return false;
    // The parameter money hides the function of that name, so the calls here need the namespace.
    setText(m_pPopup, "<text>subNum_1", popupcommon::money(tax));
    setText(m_pPopup, "<text>taxdiscountValue", popupcommon::money(-reduction));
    // With money 5000, tax 1000 and reduction 300 the popup shows 1000, -300 and 700, and 4300 as
    // what remains.
    setText(m_pPopup, "<_text>tax", popupcommon::money(tax - reduction));
    Q7String line(text("mg4101").c_str());
    line.Replace("##REMAININGCOIN##", popupcommon::money(money - (tax - reduction)).c_str());
    setText(m_pPopup, "<text>tarnelvalue", line.c_str());
    return true;
}

void CTaxPopUp::OnCommand(gfx::Node*, void*) {
    if (cMapBase* map = controller()) map->NET_TAX_CHECK(0, nullptr);
    PopupClose();
}
