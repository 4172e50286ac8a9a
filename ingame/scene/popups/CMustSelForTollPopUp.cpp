// @file The sale of own blocks to pay a toll.
#include "ingame/scene/popups/CMustSelForTollPopUp.h"

#include <algorithm>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "net/cNet.h"
#include "rules/ChannelGuideInfo.h"
#include "rules/CRgnInfo.h"
#include "story/STORYMODE.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cMessageBox.h"

using namespace popupcommon;

namespace {

// Lets a player mark own blocks for sale until they cover a debt, or turn to a loan or bankruptcy
// instead. initPopup compares the offered blocks with the debt and sets up the buttons. The marks
// live in the block views: setSaleCost takes the total of the marked blocks and updates the
// amounts and the sell button, autoSell marks blocks by clicking their views, and sell reads the
// marks back into flags and sends them. The state and selection of the views are therefore the
// data these steps share.
const char* const kNoticeFile = "spr/pop_notice_base.q7spr";
const char* const kRecommendFile = "spr/Block_RecomEasymode.q7spr";
enum : int { kButtonRecomTag = 300, kOkRecomTag = 301, kBalloonTag = 302, kOpenSound = 40 };
// Only blocks in state 14 count towards the debt in initPopup, lose old marks in autoSell or have
// their mark sent by sell. State 15 takes a block out of the offer, and sell puts every block back
// to 1.
enum : int { kStateOffered = 14, kStateNotOffered = 15, kStateNormal = 1 };
enum : int { kLoanTicket14 = 100003, kLoanTicket29 = 100004 };

/// The sale-to-pay balloon of the scene in the layer: centred on its width, resized to the text.
CCQ7ResizablePopupEx* addBalloon(CCQ7PopupX* popup, const char* layerName, const char* scene, const char* key) {
    gfx::Node* layer = popup ? popup->getControl(layerName) : nullptr;
    if (!layer) return nullptr;
    CCQ7ResizablePopupEx* balloon = CCQ7ResizablePopupEx::simplePopup(kNoticeFile, scene, false, 0);
    if (!balloon) return nullptr;
    // The position is relative to the layer, which becomes the balloon's parent below.
    balloon->setPositionX(layer->getContentSize().width / 2.0f);
    balloon->setKeypadEnabled(false);
    balloon->adjustUINodeToPivot(false);
    balloon->resizeWithText(text(key).c_str(), nullptr);
    // The tag lets refuseLoan see that a balloon is already showing.
    layer->addChild(balloon, 0, kBalloonTag);
    return balloon;
}

void removeChildTag(CCQ7PopupX* popup, const char* layerName, int tag) {
    // Loops because several children can carry the same tag.
    if (gfx::Node* layer = popup ? popup->getControl(layerName) : nullptr)
        while (layer->getChildByTag(tag)) layer->removeChildByTag(tag, true);
}

int myServerSeat() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return room ? room->GetServPNum_ByPN(0) : -1;
}

}  // namespace

// Compares the price alone; the stable sort keeps blocks of equal price in their given order.
bool compare_SellBlock(const SELL_BLOCK_TYP& a, const SELL_BLOCK_TYP& b) { return a.llPrice < b.llPrice; }

// Picks cheap blocks that cover the debt, working on its own copy of the list. With prices 100,
// 200 and 500 and a debt of 600, the first pass takes all three for 800; the second drops the 100,
// since 700 still covers, and keeps the 200, since 500 would not. The result is 200 and 500. It is
// empty when all blocks together are not enough, or when there is no debt.
std::vector<SELL_BLOCK_TYP> CMustSelForTollPopUp::chooseBlocks(std::vector<SELL_BLOCK_TYP> own, int64_t debt) {
    int64_t all = 0;
    // The saturating sum stays at the limit instead of wrapping to a negative total, which would
    // look like too little.
    for (const SELL_BLOCK_TYP& entry : own) all = SaturatingAdd(all, entry.llPrice);
    if (all < debt) return {};
    std::stable_sort(own.begin(), own.end(), compare_SellBlock);
    // Cheapest first until the debt is reached; what follows is not needed.
    int64_t sum = 0;
    size_t used = 0;
    while (used < own.size() && sum < debt) sum = SaturatingAdd(sum, own[used++].llPrice);
    own.resize(used);
    // Then drop the cheapest while the rest still covers the debt.
    size_t first = 0;
    // The prices ascend, so when the cheapest block cannot go, no dearer one can, and the loop may
    // stop there.
    while (first < own.size() && SaturatingSub(sum, own[first].llPrice) >= debt)
        sum = SaturatingSub(sum, own[first++].llPrice);
    own.erase(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(first));
    return own;
}

bool CMustSelForTollPopUp::initPopup(long long debt, int loans) {
    if (!CreatePopup(kNoticeFile, "MustSellForToll", false)) return false;
    m_llDebt = debt;
    m_nLoans = loans;
    m_llSaleTotal = 0;
    m_pPopup->setIsTouchEnabled(false);
    m_pPopup->adjustUINodeToPivot(false);
    // Created under this popup's type, the same key with which PopupClose deletes it.
    if (g_pObjBoard) g_pObjBoard->BOARD_BACKGROUND_CREATE(0, nullptr, "BackRhombus2", GetType());
    setText(m_pPopup, "<text>subNum_1", "-" + money(debt));
    setText(m_pPopup, "<text>subNum_2", money(0));
    // Needs m_nLoans, so it comes after the assignment above.
    const int loan = GetLoanEnableState();
    show(m_pPopup, "<btn>coinchance", loan == 0);
    show(m_pPopup, "<btn>coinchance_d", loan != 0);
    const int64_t fee = g_pObjBoard ? g_pObjBoard->getForcedSale().loanGold : 0;
    // The balloon appears only when a loan can be had and costs no gold.
    if (loan == 0 && fee <= 0) addBalloon(m_pPopup, "<layer>balloon1", "MustSellForToll_Balloon1", "mg5085");
    // A loan that is refused for any reason shows 0, even if loans are left.
    const std::string count = loan == 0 ? std::to_string(loans) : std::string("0");
    setText(m_pPopup, "<_text>coinchancevalue", count);
    setText(m_pPopup, "<_text>coinchancevalue_d", count);
    int64_t offered = 0;
    // Counts what the board has already put on offer, so the block states must be set before the
    // popup opens.
    for (CObjectBlock* view : g_pObjBlock)
        if (view && view->getState() == kStateOffered) offered += view->getBlockRealSellPrice();
    // Even selling everything on offer would not pay the debt. The sale buttons go and the blocks
    // leave the offer, which leaves the loan and bankruptcy.
    if (offered < debt) {
        show(m_pPopup, "<btn>sellok", false);
        show(m_pPopup, "<btn>autosell", false);
        for (CObjectBlock* view : g_pObjBlock)
            if (view && view->getState() == kStateOffered) view->changeState(kStateNotOffered);
    } else {
        show(m_pPopup, "<btn>autosell_d", false);
        show(m_pPopup, "<text>the sale of", false);
        // Stays disabled until setSaleCost finds the debt covered.
        setEnabled(m_pPopup, "<btn>sellok", false);
    }
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kOpenSound, false);
    clearRecommendEffect();
    setVIP();
    return true;
}

// Returns 0 when a loan can be had, otherwise the first obstacle found: 4 no guide row, 1 loans
// switched off, 2 none left, 3 too little gold or no player. refuseLoan picks its text by this
// number and OnCommand stays silent for 4, so the numbers must stay in step with both.
int CMustSelForTollPopUp::GetLoanEnableState() const {
    CRgnInfo* tables = rules();
    const stChannelGuideInfo* guide = tables ? tables->GetChannelGuideInfo(seed(), mapKind()) : nullptr;
    if (!guide) return 4;
    if (guide->iLoanOnOff == 0) return 1;
    if (m_nLoans == 0) return 2;
    const cPlayer* player = me();
    const int64_t fee = g_pObjBoard ? g_pObjBoard->getForcedSale().loanGold : 0;
    if (!player || player->GetHaveGold() < fee) return 3;
    return 0;
}

// With a debt of 1000, a total of 700 shows -300 and keeps the sell button disabled; 1200 shows 0
// and a surplus of 200. An exact match counts as covered.
void CMustSelForTollPopUp::setSaleCost(long long total) {
    m_llSaleTotal = total;
    const int64_t rest = SaturatingSub(m_llDebt, total);
    if (rest > 0) {
        setText(m_pPopup, "<text>subNum_1", "-" + money(rest));
        setText(m_pPopup, "<text>subNum_2", money(0));
        setEnabled(m_pPopup, "<btn>sellok", false);
        // The total can fall below the debt again when a mark is cleared, so the hint on the sell
        // button has to go.
        clearRecommendEffect();
        return;
    }
    setText(m_pPopup, "<text>subNum_1", money(0));
    setText(m_pPopup, "<text>subNum_2", money(SaturatingSub(total, m_llDebt)));
    setEnabled(m_pPopup, "<btn>sellok", true);
    gfx::Node* layer = m_pPopup ? m_pPopup->getControl("<layer>recom_ok") : nullptr;
    if (!layer) return;
    // Reuses the mark found by its tag, so that repeated totals do not stack several on the layer.
    if (auto* mark = dynamic_cast<CCQ7SpriteACT*>(layer->getChildByTag(kOkRecomTag))) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
    } else if (CCQ7SpriteACT* created = CCQ7SpriteACT::spriteMultiSceneWithFile(kRecommendFile, "eft_Recom_OK")) {
        created->aniSetPlayLoop(true);
        created->playAnimation();
        layer->addChild(created, 0, kOkRecomTag);
    }
}

void CMustSelForTollPopUp::clearRecommendEffect() {
    for (const char* layer : {"<layer>recom_btn1", "<layer>recom_btn2", "<layer>recom_btn3"})
        removeChildTag(m_pPopup, layer, kButtonRecomTag);
    removeChildTag(m_pPopup, "<layer>recom_ok", kOkRecomTag);
}

void CMustSelForTollPopUp::setVIP() {
    const cPlayer* player = me();
    const int ticket = player && player->hasDiaTicket() ? player->getDiaTicketItemUid() : 0;
    const int value = ticket ? popupcommon::subscriptionLoanValue() : 0;
    // The background needs both the matching ticket and a loan value above 0.
    show(m_pPopup, "<scene>bg_vip_loan_14", ticket == kLoanTicket14 && value > 0);
    show(m_pPopup, "<scene>bg_vip_loan_29", ticket == kLoanTicket29 && value > 0);
}

void CMustSelForTollPopUp::PopupClose() {
    if (g_pObjBoard) g_pObjBoard->BOARD_BACKGROUND_DELETE(0, nullptr, GetType(), false);
    CUIPopUp::PopupClose();
}

void CMustSelForTollPopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>autosell")) {
        autoSell();
    } else if (is(name, "<btn>coinchance") || is(name, "<btn>coinchance_d")) {
        // Asked again at the tap, for the normal and the disabled button alike, so the answer
        // follows the present gold and fee and not the button that was drawn at opening.
        const int loan = GetLoanEnableState();
        if (loan == 0) {
            clearRecommendEffect();
            // Debt and loan count go along because the loan popup hands them back to reopen this
            // sale on Cancel.
            if (g_pObjBoard) g_pObjBoard->BOARD_POP_BANKLOANS(0, nullptr, m_nSeat, m_llDebt, m_nLoans);
        } else if (loan != 4) {
            refuseLoan(loan);
        }
    } else if (is(name, "<btn>bankrupt")) {
        // In story mode the button asks about leaving the game instead of opening the bankruptcy
        // popup.
        if (STORYMODE::IsStoryMode()) {
            CInGameData* data = cSingleton<CInGameData>::getInstance();
            if (CSceneGame* scene = data ? data->getGameScene() : nullptr)
                cMessageBox::ShowMessageBox(1, "mg1547", "mg2860", scene, &CSceneGame::CommandStoryModeLeaveGame);
        } else {
            clearRecommendEffect();
            if (g_pObjBoard) g_pObjBoard->BOARD_POP_BANKRUPTCY(0, nullptr, m_nSeat, m_llDebt, m_nLoans);
        }
    } else if (is(name, "<btn>sellok")) {
        sell();
    }
}

void CMustSelForTollPopUp::autoSell() {
    clearRecommendEffect();
    if (gfx::Node* layer = m_pPopup ? m_pPopup->getControl("<layer>recom_ok") : nullptr)
        if (CCQ7SpriteACT* mark = CCQ7SpriteACT::spriteMultiSceneWithFile(kRecommendFile, "eft_Recom_OK")) {
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
            // Carries the tag that setSaleCost looks for, so the totals reported by the clicks
            // below reuse this mark.
            layer->addChild(mark, 0, kOkRecomTag);
        }
    const int mine = myServerSeat();
    std::vector<SELL_BLOCK_TYP> own;
    for (CObjectBlock* view : g_pObjBlock) {
        if (!view || view->getBlockIndex() >= kSellFlags) continue;  // the answer cannot carry it
        // The owner's number counts only while the owner flag is set, and it is a server seat,
        // hence the comparison with myServerSeat.
        const stSTRUCT_INFO& info = view->getStructInfo();
        if (info.bOwnerFlag && info.OwnerServPNum == mine)
            own.push_back({view->getBlockIndex(), view->getBlockRealSellPrice()});
    }
    int64_t all = 0;
    for (const SELL_BLOCK_TYP& entry : own) all = SaturatingAdd(all, entry.llPrice);
    // chooseBlocks would return nothing here; leaving now keeps the marks the player has already
    // made.
    if (all < m_llDebt) return;
    const std::vector<SELL_BLOCK_TYP> chosen = chooseBlocks(own, m_llDebt);
    // Tapping a marked block clears its mark; tapping the chosen ones marks them and reports the total.
    for (CObjectBlock* view : g_pObjBlock)
        if (view && view->getState() == kStateOffered && view->isMustSellSelected()) view->clickBlock();
    // Has to follow the clearing loop: clickBlock toggles, so a chosen block that was still marked
    // would lose its mark.
    for (const SELL_BLOCK_TYP& entry : chosen)
        if (CObjectBlock* view = popupcommon::block(entry.iBlock)) view->clickBlock();
}

void CMustSelForTollPopUp::refuseLoan(int state) {
    gfx::Node* layer = m_pPopup ? m_pPopup->getControl("<layer>balloon") : nullptr;
    // One balloon at a time: further taps do nothing while it is still there.
    if (!layer || layer->getChildByTag(kBalloonTag)) return;
    // This text is for state 1. Story mode has its own wording for that state only; states 2 and 3
    // read the same in every mode.
    const char* key = "mg4764";
    if (state == 2) key = "mg4765";
    else if (state == 3) key = "mg3906";
    else if (STORYMODE::IsStoryMode()) key = STORYMODE::IsSpecialStageMode() ? "mg5812" : "mg4901";
    if (CCQ7ResizablePopupEx* balloon = addBalloon(m_pPopup, "<layer>balloon", "MustSellForToll_Balloon", key))
        balloon->timeToSayGoodbye(2.0f);
}

void CMustSelForTollPopUp::sell() {
    // The flags are a member, so marks from an earlier call must not remain for blocks that are
    // skipped below.
    std::fill(std::begin(m_bSellFlags), std::end(m_bSellFlags), false);
    const int count = INGAME::DATA::GetBlockCount();
    for (int index = 0; index < count; ++index) {
        CObjectBlock* view = popupcommon::block(index);
        if (!view) continue;
        // The mark is read before the next line changes the view's state. A block whose index does
        // not fit the flags cannot be reported, but is still reset.
        if (view->getState() == kStateOffered && index < kSellFlags) m_bSellFlags[index] = view->isMustSellSelected();
        view->changeState(kStateNormal);
    }
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_SELL_FOR_TOLL(myServerSeat(), true, m_bSellFlags);
    PopupClose();
}
