// @file The diamond ticket choice popup.
#include "shop/cShopDiaTicketPopup.h"

#include <cstdio>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "shop/ShopUi.h"
#include "shop/cPurchaseGuideView.h"
#include "shop/cShopPopUp.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

using namespace shopui;

namespace {

// Runs the popup in which the player picks one of two diamond tickets. `show` builds it and puts
// it on the current scene's popup layer; `init` loads the layout and hands the items to
// `UpdateDiaTicket`, which fills both columns and, for a ticket holder, starts a one-second
// countdown. A press arrives in `OnCommand`, which leads to the purchase popup or, for a holder,
// to a message box. The methods share `m_items`, which the buttons point into, and `m_ownedIndex`,
// which has to be set before the countdown text is drawn.
constexpr const char* kCountdownKey = "diaTicketPopupCountdown";

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

// Without an option object the answer is false, so the notice stays allowed.
bool IgnoreNotice() {
    cOption* option = Global()->getOption();
    return option && option->getIgnoreDrawWithdrawal();
}

}  // namespace

void cShopDiaTicketPopup::show(const std::vector<const _ITEM_INFO*>& products, int selected) {
    cCallTrace::recordCall("cShopDiaTicketPopup::show", std::to_string(products.size()) + "," + std::to_string(selected));
    cItemInfo items[2];
    // Takes at most two rows; a missing row leaves its item view as constructed, so `init` still
    // receives two elements.
    for (size_t i = 0; i < 2 && i < products.size(); ++i) items[i].setItemInfo(products[i], 0, 0);
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    auto* popup = layer ? create_func<cShopDiaTicketPopup>::create(items, selected) : nullptr;
    if (!popup) return;
    // The popup already shown goes only after the new one was built, so a failed build leaves it
    // on screen. Without this removal two popups would share the tag.
    layer->removeChildByTag(kTag, true);
    layer->addChild(popup, 0, kTag);
}

bool cShopDiaTicketPopup::init(const cItemInfo items[2], int ownedIndex) {
    if (!initWithMultiSceneOfFile("spr/store.q7spr", "dia_Subscription_popup", true, 1)) return false;
    setCommandTarget(this, &cShopDiaTicketPopup::OnCommand);
    // Needs the loaded layout, because it writes straight into its controls.
    UpdateDiaTicket(items, ownedIndex);
    preventTouchOutside(true);
    setPurchaseGuideView(!(Global()->GetMyPlayerInfo() && Global()->GetMyPlayerInfo()->hasDiaTicket()));
    return true;
}

void cShopDiaTicketPopup::UpdateDiaTicket(const cItemInfo items[2], int ownedIndex) {
    // The copies are made first because the buttons below get pointers into `m_items`; the
    // caller's array may be gone by the time of a press.
    for (int i = 0; i < 2; ++i) m_items[i].setItemInfo(&items[i]);
    cPlayer* player = Global()->GetMyPlayerInfo();
    // In the Apple confirm mode a holder sees the same popup as a player without a ticket: no
    // column owned, none locked, no countdown.
    const bool shown = player && player->hasDiaTicket() && !Global()->isAppleConfirmMode();
    if (shown) {
        m_ownedIndex = ownedIndex;
        // The guard keeps a running timer when the popup is filled again.
        if (!isScheduled(kCountdownKey)) schedule([this](float dt) { UpdateDiaTicketTime(dt); }, 1.0f, kCountdownKey);
        // Writes the time at once instead of leaving the authored text for the first second; it
        // reads the `m_ownedIndex` set above.
        UpdateDiaTicketTime(0.0f);
        setPurchaseGuideView(false);
    }
    for (int i = 0; i < 2; ++i) {
        const int n = i + 1;
        // With owned index 0, column 1 is owned and column 2 locked. With no ticket shown both
        // flags are false, and with index -1 for a holder both columns are locked.
        const bool owned = shown && i == m_ownedIndex;
        const bool locked = shown && i != m_ownedIndex;
        for (const std::string& button : {STRINGUTIL::printed("<btn>item%d", n), STRINGUTIL::printed("<_btn>item%d", n)})
            if (gfx::Node* node = getControl(button)) node->setUserData(&m_items[i]);
        Show(this, STRINGUTIL::printed("<_scene>bg_dark%d", n).c_str(), locked);
        Show(this, STRINGUTIL::printed("<_scene>lock%d", n).c_str(), locked);
        Show(this, STRINGUTIL::printed("<_scene>ing%d", n).c_str(), owned);
        Show(this, STRINGUTIL::printed("<_text>time%d", n).c_str(), owned);
        Show(this, STRINGUTIL::printed("<_text>Can_not_buy%d", n).c_str(), locked);
        if (CCQ7Font* title = getControlAsCCQ7Font(STRINGUTIL::printed("<_text>title%d", n).c_str())) {
            // The key must come from here and not from the control: after the first `setText` the
            // control holds the finished title, in which there is no key left to look up.
            const std::string key = getTextTrackKey(STRINGUTIL::printed("<_text>title%d", n).c_str());
            Q7String text = Text(key.c_str());
            text.Replace("##storeitemname##", m_items[i].getItemName().c_str());
            title->setText(text.c_str());
        }
        const _TICKET_GROW_DATA* row = TicketRow(m_items[i].getItemInfoUid());
        cPlayer* me = player;
        if (row) {
            // The owned column words its total as diamonds still to come, the other as the total
            // of the whole ticket; each slot has its own text.
            const char* key = owned ? (i == 0 ? "mg5602" : "mg5603") : (i == 0 ? "mg5607" : "mg5608");
            Q7String text = Text(key);
            const int64_t daily = TicketDailyDiamonds(row);
            // Example: 100 diamonds a day with 12 days left gives 1200. `me` is not null here,
            // since `owned` implies a player.
            if (owned) text.Replace("##DiaRemaining##", Grouped(SaturatingMul(daily, me->getDiaTicketRemainTimeDay())).c_str());
            else text.Replace("##DiaTotal##", Grouped(daily * TicketDays(row)).c_str());
            SetText(this, STRINGUTIL::printed("<_text>total%d", n).c_str(), text.c_str());
        }
        const std::string day = STRINGUTIL::printed("<_text>day%d", n);
        Show(this, day.c_str(), owned);
        if (owned) SetText(this, day.c_str(), Replaced("mg3297", "##TICKETDAY##", std::to_string(me->getDiaTicketRemainTimeDay())));
    }
}

// Remembers a title's text on the first call and returns that copy afterwards, so the first call
// has to come before the title is overwritten. A missing control gives an empty string.
std::string cShopDiaTicketPopup::getTextTrackKey(const char* control) const {
    CCQ7Font* font = getControlAsCCQ7Font(control);
    if (!font) return std::string();
    if (m_titleKeys.count(control) == 0) m_titleKeys[control] = font->getText().c_str();
    return m_titleKeys[control];
}

void cShopDiaTicketPopup::UpdateDiaTicketTime(float) {
    cPlayer* player = Global()->GetMyPlayerInfo();
    if (!player || m_ownedIndex < 0) return;
    // One second is added and the result held at 0 or more: 59 shows as 60, 0 as 1, and -5 as 0.
    const int64_t remaining = std::max<int64_t>(0, SaturatingAdd(player->getDiaTicketNextGetRemainTime(), 1));
    // Control names count from 1, so owned index 0 writes `<_text>time1`.
    SetText(this, STRINGUTIL::printed("<_text>time%d", m_ownedIndex + 1).c_str(), TimeText("mg4223", remaining));
}

void cShopDiaTicketPopup::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = Name(command);
    // A press held back here ends without sound or tutorial step, the close button included.
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>close") {
        closePopup(nullptr);
        return;
    }
    if (name != "<btn>item1" && name != "<btn>item2" && name != "<_btn>item1" && name != "<_btn>item2") return;
    const cItemInfo* carried = sender ? static_cast<const cItemInfo*>(sender->getUserData()) : nullptr;
    cItemInfo ticket;  // taken again with the inventory's current sale event
    // Without a carried item the last character of the name decides: `<btn>item2` takes
    // `m_items[1]`. The name check above leaves only names ending in 1 or 2.
    ticket.setItemInfo(carried ? carried : &m_items[name.back() == '2' ? 1 : 0]);
    if (!cUtil::checkMaxCurrency(ticket.getGiveCurrency(), true)) return;
    const _TICKET_GROW_DATA* row = TicketRow(ticket.getItemInfoUid());
    const std::string key = TicketMessageKey(row);
    if (row) {
        const int days = TicketDays(row);
        m_ownedIndex = days == 14 ? 0 : days == 29 ? 1 : -1;
    }
    cPlayer* player = Global()->GetMyPlayerInfo();
    // The purchase popup opens for a player without a ticket, and in the Apple confirm mode for a
    // holder too; otherwise the ticket's message is shown.
    if (!player || !player->hasDiaTicket() || Global()->isAppleConfirmMode())
        cShopPopUp::show(10, ticket, cShopPopUp::kTag, 1);
    else
        cMessageBox::ShowMessageBox(0, key.c_str(), "mg3843");
}

void cShopDiaTicketPopup::buildPurchaseGuideView() {
    // The tag check keeps a second call from adding a second notice.
    if (IgnoreNotice() || getChildByTag(cPurchaseGuideView::kTag)) return;
    if (cPurchaseGuideView* notice = cPurchaseGuideView::node()) {
        notice->setPositionY(0);
        addChild(notice, 0, cPurchaseGuideView::kTag);
    }
}

void cShopDiaTicketPopup::setPurchaseGuideView(bool show) {
    // Changes only a notice that is already a child; before `buildPurchaseGuideView` has added
    // one, the call does nothing. Asking to show it is not enough: the option and the notice's own
    // active state must agree.
    if (auto* notice = dynamic_cast<cPurchaseGuideView*>(getChildByTag(cPurchaseGuideView::kTag)))
        notice->setVisible(show && !IgnoreNotice() && cPurchaseGuideView::isActiveObject(notice));
}

void cShopDiaTicketPopup::closePopup(gfx::FiniteTimeAction* action) {
    // Runs ahead of the base close, while this popup is certainly still alive to be named as the
    // notice's owner.
    cPurchaseGuideView::unregisterNoticeOf(this);
    CCQ7PopupEx::closePopup(action);
}
